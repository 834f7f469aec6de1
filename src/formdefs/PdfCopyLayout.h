#pragma once

// How much lower than the top data offset a copy-aware fill starts, in inches.
inline constexpr double kCopyAwareFillDrop = 0.02;

// Where a form's PDF copy (Copy B, one record a page) puts its face and instructions, in inches
// from the page's top. The face itself is the form's face (FormDefinition::face).
struct PdfCopyLayout {
    float faceTop = 0.2f;
    float instructionsTop = 0;
    // Fills that show copy-dependent values start kCopyAwareFillDrop below the top data offset.
    bool copyAwareFill = false;
    float fillLeftAdjust = 0; // added to the left data offset
    float mailingDefaultLeft = 1.0f; // default left of both mailing-page blocks
};
