#include "pdf/PdfCanvas.h"

#include "platform/Win1252.h"

PdfCanvas::~PdfCanvas() = default;

bool PdfCanvas::BeginRepeatedPart(const std::string&) {
    return true;
}

void PdfCanvas::EndRepeatedPart() {}

void PdfDrawText(PdfCanvas& page, float top, float left, PdfFont font, double size,
                 const std::string& text, int alignment) {
    page.DrawText(top, left, font, size, text, alignment);
}

void PdfDrawMultilineText(PdfCanvas& page, float top, float left, PdfFont font, double size,
                          const std::string& text) {
    page.DrawMultilineText(top, left, font, size, text);
}

void PdfDrawTextRotated(PdfCanvas& page, float top, float left, PdfFont font, double size,
                        const std::string& text) {
    page.DrawTextRotated(top, left, font, size, text);
}

void PdfDrawSquare(PdfCanvas& page, float top, float left, float side) {
    page.DrawBox(top, left, top + side, left + side, 1.0f);
}

void PdfDrawBox(PdfCanvas& page, float top, float left, float bottom, float right) {
    page.DrawBox(top, left, bottom, right, 1.0f);
}

void PdfDrawBoxWidth(PdfCanvas& page, float top, float left, float bottom, float right,
                     float lineWidth) {
    page.DrawBox(top, left, bottom, right, lineWidth);
}

void PdfDrawShadedBox(PdfCanvas& page, float top, float left, float bottom, float right) {
    page.DrawShadedBox(top, left, bottom, right);
}

void PdfDrawLine(PdfCanvas& page, float top1, float left1, float top2, float left2) {
    page.DrawLine(top1, left1, top2, left2, 1.0f);
}

void PdfDrawLineWidth(PdfCanvas& page, float top1, float left1, float top2, float left2,
                      float lineWidth) {
    page.DrawLine(top1, left1, top2, left2, lineWidth);
}

std::string PdfText(const char* utf8) {
    return platform::ToWin1252(QString::fromUtf8(utf8));
}
