#pragma once

// What the faces of Forms 3921 and 3922 print alike: the same rows in the same places.
#include "formdefs/face/CopyLegends.h"

#include <array>

namespace stock_face {

using enum FaceAlign;

constexpr FaceItem Centred(float top, const char* text, float size, bool bold = false) {
    return FaceText(top, 5.65f, text, size, bold ? FaceFont::Bold : FaceFont::Regular, Center);
}

// The box the CORRECTED mark of the copy lands in, and VOID on copies A and C.
constexpr std::array<FaceItem, 4> kMarks = {
    FaceCheckBox(0.00f, 2.91f, 0.15f),
    FaceText(0.02f, 3.11f, "CORRECTED (if checked)", 8),
    OnCopies(FaceCheckBox(0.00f, 2.11f, 0.15f), "AC"),
    OnCopies(FaceText(0.02f, 2.31f, "VOID", 8), "AC"),
};

// The employee's lines, ruled on the left only, and the account number below them.
constexpr std::array<FaceItem, 8> kEmployeeLines = {
    FaceLine(1.55f, 0.25f, 2.06f, 0.25f),
    FaceText(1.58f, 0.30f, "EMPLOYEE'S name"),
    FaceLine(2.06f, 0.25f, 2.39f, 0.25f),
    FaceText(2.09f, 0.30f, "Street address (including apt. no.)"),
    FaceLine(2.39f, 0.25f, 2.72f, 0.25f),
    FaceText(2.42f, 0.30f, "City or town, state or province, country, and ZIP or foreign postal code"),
    FaceBox(2.72f, 0.25f, 3.05f, 3.65f),
    FaceText(2.75f, 0.30f, "Account number (see instructions)"),
};

// Boxes 1 and 2: the dates the option was granted and exercised.
constexpr std::array<FaceItem, 6> kOptionDates = {
    FaceBox(0.22f, 3.65f, 0.72f, 5.05f),
    FaceText(0.24f, 3.70f, "1"),
    FaceText(0.24f, 3.80f, "Date option granted"),
    FaceBox(0.72f, 3.65f, 1.22f, 5.05f),
    FaceText(0.74f, 3.70f, "2"),
    FaceText(0.74f, 3.80f, "Date option exercised"),
};

// The legend column's bottom rule and the footer of a form ("3921", "www.irs.gov/Form3921").
constexpr std::array<FaceItem, 7> Footer(const char* number, const char* page) {
    return {
        FaceLine(3.05f, 6.45f, 3.05f, 7.60f),
        FaceText(3.10f, 0.50f, "Form", 8),
        FaceBold(3.08f, 0.82f, number, 10),
        FaceText(3.10f, 1.35f, "(Rev. 4-2025)"),
        FaceText(3.10f, 2.45f, "(keep for your records)", 9),
        FaceText(3.10f, 4.10f, page),
        FaceText(3.10f, 7.85f, "Department of the Treasury - Internal Revenue Service", 7,
                 FaceFont::Regular, Right),
    };
}

// Copy C's legend as far as both forms word it alike.
constexpr std::array<FaceItem, 4> kCorporationCopy = {
    LegendLine(1.27f, 7.60f, "Copy C", true, 9, "C"),
    LegendLine(1.42f, 7.60f, "For Corporation", true, 9, "C"),
    LegendLine(1.65f, 7.60f, "This copy should", false, 7, "C"),
    LegendLine(1.77f, 7.60f, "be retained by the", false, 7, "C"),
};

} // namespace stock_face
