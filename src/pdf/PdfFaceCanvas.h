#pragma once

#include "formdefs/face/FaceCanvas.h"
#include "pdf/PdfCanvas.h"

// The face engine's canvas on a PDF page: the copy's top-left corner at (top, left) of the page.
class PdfFaceCanvas final : public FaceCanvas {
public:
    PdfFaceCanvas(PdfCanvas& page, float top, float left) : m_page(page), m_top(top), m_left(left) {}

    void Text(float top, float x, FaceFont font, float size, FaceAlign align,
              const std::string& text) override;
    void Value(float top, float left, float size, const std::string& text) override;
    void Box(float top, float left, float bottom, float right, float width) override;
    void Shaded(float top, float left, float bottom, float right) override;
    void Line(float top1, float left1, float top2, float left2, float width) override;
    void CheckBox(float top, float left, float side) override;
    float ValueWidth(float size, const std::string& text) const override;
    float TextWidth(FaceFont font, float size, const std::string& text) const override;
    float ValueHeight(float size, const std::string& text) const override;
    bool SetsValuesAsShared() const override { return true; }
    void LetterText(double top, double left, float size, bool italic,
                    const std::string& text) override;
    FaceMedia Media() const override { return FaceMedia::Pdf; }

private:
    PdfCanvas& m_page;
    float m_top;
    float m_left;
};
