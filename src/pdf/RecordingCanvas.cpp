#include "pdf/RecordingCanvas.h"

void RecordingCanvas::DrawText(float top, float left, PdfFont font, double size,
                               const std::string& text, int alignment) {
    m_calls.push_back({Kind::Text, top, left, 0, 0, font, size, text, alignment, 1});
}

void RecordingCanvas::DrawMultilineText(float top, float left, PdfFont font, double size,
                                        const std::string& text) {
    m_calls.push_back({Kind::MultilineText, top, left, 0, 0, font, size, text, 0, 1});
}

void RecordingCanvas::DrawTextRotated(float top, float left, PdfFont font, double size,
                                      const std::string& text) {
    m_calls.push_back({Kind::RotatedText, top, left, 0, 0, font, size, text, 0, 1});
}

void RecordingCanvas::DrawBox(float top, float left, float bottom, float right, float lineWidth) {
    m_calls.push_back(
        {Kind::Box, top, left, bottom, right, PdfFont::Helvetica, 0, {}, 0, lineWidth});
}

void RecordingCanvas::DrawShadedBox(float top, float left, float bottom, float right) {
    m_calls.push_back({Kind::ShadedBox, top, left, bottom, right, PdfFont::Helvetica, 0, {}, 0, 1});
}

void RecordingCanvas::DrawLine(float top1, float left1, float top2, float left2, float lineWidth) {
    m_calls.push_back(
        {Kind::Line, top1, left1, top2, left2, PdfFont::Helvetica, 0, {}, 0, lineWidth});
}

std::vector<const RecordingCanvas::Call*> RecordingCanvas::Texts() const {
    std::vector<const Call*> texts;
    for (const Call& call : m_calls)
        if (call.kind == Kind::Text || call.kind == Kind::MultilineText)
            texts.push_back(&call);
    return texts;
}

const RecordingCanvas::Call* RecordingCanvas::FindText(const std::string& text) const {
    for (const Call& call : m_calls)
        if ((call.kind == Kind::Text || call.kind == Kind::MultilineText) && call.text == text)
            return &call;
    return nullptr;
}
