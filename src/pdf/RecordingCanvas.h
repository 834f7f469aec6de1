#pragma once

#include "pdf/PdfCanvas.h"

#include <string>
#include <vector>

// A page that keeps every draw call instead of drawing: the seam tests and benchmarks use.
class RecordingCanvas final : public PdfCanvas {
public:
    enum class Kind { Text, MultilineText, RotatedText, Box, ShadedBox, Line };
    struct Call {
        Kind kind;
        float top = 0, left = 0, bottom = 0, right = 0; // a line's second point in bottom/right
        PdfFont font = PdfFont::Helvetica;
        double size = 0;
        std::string text;
        int alignment = 0;
        float lineWidth = 1;
    };

    void DrawText(float top, float left, PdfFont font, double size, const std::string& text,
                  int alignment) override;
    void DrawMultilineText(float top, float left, PdfFont font, double size,
                           const std::string& text) override;
    void DrawTextRotated(float top, float left, PdfFont font, double size,
                         const std::string& text) override;
    void DrawBox(float top, float left, float bottom, float right, float lineWidth) override;
    void DrawShadedBox(float top, float left, float bottom, float right) override;
    void DrawLine(float top1, float left1, float top2, float left2, float lineWidth) override;

    const std::vector<Call>& Calls() const { return m_calls; }
    // The texts drawn (single and multi-line), in drawing order.
    std::vector<const Call*> Texts() const;
    // The first text call whose text equals `text`, or null.
    const Call* FindText(const std::string& text) const;
    void Clear() { m_calls.clear(); }

private:
    std::vector<Call> m_calls;
};
