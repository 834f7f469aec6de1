#include "pdf/PdfLayoutData.h"

#include "app/FunctionsCommon.h"
#include "app/FunctionsDate.h"
#include "pdf/AddressTexts.h"

void DrawFaceItems(PdfCanvas& page, float faceTop, std::span<const FaceItem> items,
                   const std::string& copyLetter, const std::string& taxYear) {
    for (const FaceItem& item : items) {
        const float top = faceTop + item.top;
        switch (item.kind) {
        case FaceItem::Box:
            PdfDrawBox(page, top, item.left, faceTop + item.bottom, item.right);
            break;
        case FaceItem::Shaded:
            PdfDrawShadedBox(page, top, item.left, faceTop + item.bottom, item.right);
            break;
        case FaceItem::Square:
            PdfDrawSquare(page, top, item.left, item.bottom);
            break;
        case FaceItem::Line:
            PdfDrawLineWidth(page, top, item.left, faceTop + item.bottom, item.right, item.width);
            break;
        case FaceItem::CopyText:
            if (copyLetter != "B")
                break;
            [[fallthrough]];
        case FaceItem::Text:
            PdfDrawText(page, top, item.left, item.font, item.size, PdfText(item.text),
                        item.alignment);
            break;
        case FaceItem::TaxYear:
            PdfDrawText(page, top, item.left, item.font, item.size, taxYear, item.alignment);
            break;
        }
    }
}

void FillRecordItems(PdfCanvas& page, int formIndex, double topOffset, double leftOffset,
                     double fontSize, int cell, std::span<const FillItem> items) {
    for (const FillItem& item : items) {
        const float top = static_cast<float>(topOffset + item.top);
        const float left = static_cast<float>(leftOffset + item.left);
        const int* f = item.fields;
        auto text = [&](const std::string& value) {
            PdfDrawText(page, top, left, PdfFont::Helvetica, fontSize, value, kAlignLeft);
        };
        switch (item.kind) {
        case FillItem::Value:
            text(GetFormStoreText(formIndex, cell + f[0]));
            break;
        case FillItem::Check:
            if (GetFormStoreInt(formIndex, cell + f[0]) != 0)
                text("X");
            break;
        case FillItem::Date:
            text(FormatYyyymmddAsMdy(GetFormStoreText(formIndex, cell + f[0])));
            break;
        case FillItem::PayerTin:
            text(FormatPayerTin(formIndex, cell + f[0]));
            break;
        case FillItem::RecipientTin:
            text(FormatRecipientTin(formIndex, cell + f[0]));
            break;
        case FillItem::AddressBlock:
            PdfDrawMultilineText(page, top, left, PdfFont::Helvetica, fontSize,
                                 FormatAddressBlock(formIndex, cell + f[0], cell + f[1],
                                                    cell + f[2], cell + f[3], cell + f[4]));
            break;
        case FillItem::AddressWithPhone:
            PdfDrawMultilineText(page, top, left, PdfFont::Helvetica, fontSize,
                                 FormatAddressBlockWithPhone(formIndex, cell + f[0], cell + f[1],
                                                             cell + f[2], cell + f[3], cell + f[4],
                                                             cell + f[5]));
            break;
        }
    }
}

void DrawInstructionLines(PdfCanvas& page, float instructionsTop, double size,
                          std::span<const InstructionLine> lines) {
    for (const InstructionLine& line : lines)
        PdfDrawText(page, instructionsTop + line.top, line.left,
                    line.bold ? PdfFont::HelveticaBold : PdfFont::Helvetica, size,
                    PdfText(line.text), kAlignLeft);
}
