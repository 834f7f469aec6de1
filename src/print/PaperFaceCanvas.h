#pragma once

#include "formdefs/face/FaceCanvas.h"

class CPage;

// The face engine's canvas on a printed page: the copy's top-left corner at (top, left) of the
// page, every text in the forms' face.
class PaperFaceCanvas final : public FaceCanvas {
public:
    PaperFaceCanvas(CPage* page, double top, double left);

    void Text(float top, float x, FaceFont font, float size, FaceAlign align,
              const std::string& text) override;
    void Value(float top, float left, float size, const std::string& text) override;
    void Box(float top, float left, float bottom, float right, float width) override;
    void Shaded(float top, float left, float bottom, float right) override;
    void Line(float top1, float left1, float top2, float left2, float width) override;
    void CheckBox(float top, float left, float side) override;
    void Mark(float top, float left, float size, const FaceRect& square) override;
    float ValueWidth(float size, const std::string& text) const override;
    float TextWidth(FaceFont font, float size, const std::string& text) const override;
    float ValueHeight(float size, const std::string& text) const override;
    float SetSize(float size) const override;
    void LetterText(double top, double left, float size, bool italic,
                    const std::string& text) override;
    FaceMedia Media() const override { return FaceMedia::Paper; }

private:
    // How much higher than the paper's own placing a face text stands on the PDF's baseline.
    double Raise(double points, int flags) const;
    CPage* m_page;
    double m_top;
    double m_left;
};
