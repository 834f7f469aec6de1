#pragma once

#include "formdefs/face/FaceTypes.h"

#include <string>

// A page as the face engine sees it: positions in inches from the copy's top-left corner (the
// canvas adds where that corner lies on its page), texts single-byte Windows-1252.
class FaceCanvas {
public:
    virtual ~FaceCanvas();
    // A program text on one line.
    virtual void Text(float top, float x, FaceFont font, float size, FaceAlign align,
                      const std::string& text) = 0;
    // A record value, left-aligned in the regular font; CR LF starts a new line.
    virtual void Value(float top, float left, float size, const std::string& text) = 0;
    virtual void Box(float top, float left, float bottom, float right, float width) = 0;
    virtual void Shaded(float top, float left, float bottom, float right) = 0;
    virtual void Line(float top1, float left1, float top2, float left2, float width) = 0;
    virtual void CheckBox(float top, float left, float side) = 0;
    // The width in inches of a record value at `size`; 0 where the output cannot measure it
    // (then no value is fitted to its box).
    virtual float ValueWidth(float size, const std::string& text) const;
    // The width in inches of a program text in its font at `size`; 0 where the output cannot
    // measure it (then no caption is fitted to its box).
    virtual float TextWidth(FaceFont font, float size, const std::string& text) const;
    // The height in inches of a record value at `size`, from the top it is drawn at to the
    // bottom of its last line; 0 where the output cannot measure it (then no value is fitted to
    // its box's height).
    virtual float ValueHeight(float size, const std::string& text) const;
    // The size a text asked for at `size` is set at (an output may round it).
    virtual float SetSize(float size) const { return size; }
    // True where ValueHeight is SharedValueHeight and every size is set as asked.
    virtual bool SetsValuesAsShared() const { return false; }
    // Which of a face's own entries this canvas draws.
    virtual FaceMedia Media() const = 0;
    // A text of a letter side (the mailing page's addresses and endorsement) in the serif face
    // of letters, plain or italic; CR LF starts a new line. Where a canvas has no serif face, a
    // value.
    virtual void LetterText(double top, double left, float size, bool italic,
                            const std::string& text);
    // A check mark ("X") at `size`, its top at (top, left) as a value's, in `square` (the
    // square it is for, in the same coordinates; empty where not known). Drawn as a value
    // unless the canvas keeps marks inside their squares.
    virtual void Mark(float top, float left, float size, const FaceRect& square);
};

// Another canvas with its origin moved by (top, left): a page's parts placed from offsets of
// their own.
class ShiftedCanvas final : public FaceCanvas {
public:
    ShiftedCanvas(FaceCanvas& inner, float top, float left)
        : m_inner(inner), m_top(top), m_left(left) {}

    void Text(float top, float x, FaceFont font, float size, FaceAlign align,
              const std::string& text) override;
    void Value(float top, float left, float size, const std::string& text) override;
    void Box(float top, float left, float bottom, float right, float width) override;
    void Shaded(float top, float left, float bottom, float right) override;
    void Line(float top1, float left1, float top2, float left2, float width) override;
    void CheckBox(float top, float left, float side) override;
    void Mark(float top, float left, float size, const FaceRect& square) override;
    FaceMedia Media() const override;
    float ValueWidth(float size, const std::string& text) const override;
    float TextWidth(FaceFont font, float size, const std::string& text) const override;
    float ValueHeight(float size, const std::string& text) const override;
    float SetSize(float size) const override { return m_inner.SetSize(size); }
    bool SetsValuesAsShared() const override { return m_inner.SetsValuesAsShared(); }
    void LetterText(double top, double left, float size, bool italic,
                    const std::string& text) override;

private:
    FaceCanvas& m_inner;
    float m_top;
    float m_left;
};

// How far apart the lines of a record value stand, in ems of its size: alike on every copy.
inline constexpr float kValueLinePitchEm = 1.2f;

// The height in inches of a record value at `size` as the copies share it: its first baseline
// 0.925 em below its top (the ascent of the copies' sans-serif face), the next lines
// kValueLinePitchEm apart, the last line's descent (0.207 em) ending it; empty lines take no room.
// A value's size is chosen by this measure on every copy, so one record's copies set it alike.
float SharedValueHeight(float size, const std::string& text);
