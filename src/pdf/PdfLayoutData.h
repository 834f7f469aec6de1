#pragma once

#include "pdf/PdfCanvas.h"

#include <span>
#include <string>

// Forms described as data: the face's boxes, rules and captions, the fill map of a record and
// the instruction lines, each drawn by one routine.

struct FaceItem {
    enum Kind {
        Box,      // top, left, bottom, right
        Shaded,   // top, left, bottom, right
        Square,   // top, left, side in `bottom`
        Line,     // top1, left1, top2 (in `bottom`), left2 (in `right`), width
        Text,     // top, left, font, size, text, alignment
        TaxYear,  // a Text item showing the tax year
        CopyText, // a Text item drawn only on Copy B
    };
    Kind kind;
    float top;
    float left;
    float bottom = 0;
    float right = 0;
    float width = 1;
    PdfFont font = PdfFont::Helvetica;
    float size = 7;
    const char* text = "";
    int alignment = kAlignLeft;
};

// Tops are added to the face top; lefts are page positions.
void DrawFaceItems(PdfCanvas& page, float faceTop, std::span<const FaceItem> items,
                   const std::string& copyLetter, const std::string& taxYear);

// Shorthands for face tables.
constexpr FaceItem FaceBox(float top, float left, float bottom, float right) {
    return {FaceItem::Box, top, left, bottom, right};
}
constexpr FaceItem FaceShaded(float top, float left, float bottom, float right) {
    return {FaceItem::Shaded, top, left, bottom, right};
}
constexpr FaceItem FaceSquare(float top, float left, float side) {
    return {FaceItem::Square, top, left, side};
}
constexpr FaceItem FaceLine(float top1, float left1, float top2, float left2, float width = 1) {
    return {FaceItem::Line, top1, left1, top2, left2, width};
}
constexpr FaceItem FaceText(float top, float left, const char* text, float size = 7,
                            PdfFont font = PdfFont::Helvetica, int alignment = kAlignLeft) {
    return {FaceItem::Text, top, left, 0, 0, 1, font, size, text, alignment};
}
constexpr FaceItem FaceBold(float top, float left, const char* text, float size = 7,
                            int alignment = kAlignLeft) {
    return {FaceItem::Text, top, left, 0, 0, 1, PdfFont::HelveticaBold, size, text, alignment};
}

struct FillItem {
    enum Kind {
        Value,            // fields[0] as stored
        Check,            // "X" when the integer value of fields[0] is not 0
        Date,             // fields[0], YYYYMMDD shown as MM/DD/YYYY
        PayerTin,         // fields[0], two digits, a dash and seven digits
        RecipientTin,     // fields[0], masked
        AddressBlock,     // fields: name, street, city, state, ZIP
        AddressWithPhone, // fields: name, street, city, state, ZIP, telephone
    };
    Kind kind;
    float top;  // added to the top data offset
    float left; // added to the left data offset
    int fields[6] = {};
};

// Draws a record's values in Helvetica at `fontSize`; field numbers are added to `cell`.
void FillRecordItems(PdfCanvas& page, int formIndex, double topOffset, double leftOffset,
                     double fontSize, int cell, std::span<const FillItem> items);

struct InstructionLine {
    float top; // added to the instructions top
    float left;
    bool bold;
    const char* text;
};

void DrawInstructionLines(PdfCanvas& page, float instructionsTop, double size,
                          std::span<const InstructionLine> lines);
