#pragma once

#include <array>

// Where a form's printed copies put their faces on a sheet: the data the one paper dispatcher
// runs. Positions are inches from the sheet's top. The face, fill and instructions themselves
// are the form's face (FormDefinition::face), shared with the PDF copy.
struct PaperCopyLayout {
    // The copy names the two- and three-up layouts answer, one character each ("BC12");
    // null: every copy row of the form's print options.
    const char* copies = nullptr;
    // Whether the one-per-page copy with instructions and the duplex copy (mailing page, then
    // Copy B) exist for the form.
    bool withInstructions = true;
    bool duplex = true;
    // The copies the one-per-page layout with instructions answers; each page shows the copy
    // asked for (1099-B prints Copy C, 1 and 2 with the instructions too).
    const char* instructionsCopies = "B";
    // Faces on a sheet in the two- and three-up layouts (1: one face a page), and the top of each.
    int slotCount = 3;
    std::array<double, 3> slotFaceTops{};
    // The face's top in the one-per-page copy with instructions and in the duplex copy.
    double instructionsFaceTop = 0;
    double duplexFaceTop = 0;
    // The instructions' top: a row, or added to top offset 2 when instructionsFromTop2.
    double instructionsTop = 0;
    bool instructionsFromTop2 = true;
    // The duplex copy always shows masked recipient TINs.
    bool duplexForcesMask = true;

    // Added to each slot's data top, so that at the default offsets the values stand below
    // the slot's face as they stand below the one-copy face (and the PDF copy's).
    std::array<double, 3> slotFillShift{};
    // The slots' faces stand at the lines of the form's "Change Form" file
    // (PrintOptionsFormDef::faceOffsets), a line a slot; a line that is not a number takes its
    // slot's default. A file whose last slot's line is empty or missing gives every face its
    // default; a top read below its slot's minimum (0: none) takes that slot's default.
    bool slotTopsFromFaceFile = false;
    std::array<double, 3> slotFaceTopMinimum{};
    // The duplex copy's instructions stand this much lower than those of the copy with
    // instructions.
    double duplexInstructionsShift = 0;
    // The filer's TIN shows as the PDF copy shows it (two digits, a dash, seven); it is never
    // masked.
    bool dashPayerTin = true;
};
