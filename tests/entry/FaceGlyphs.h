#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "formdefs/FormId.h"

#include <optional>
#include <string>
#include <vector>

class CPicturePanel;

// What the face prints as text (captions, box numbers, "$" and "%" signs, dotted leaders) and its
// rules, each seen apart from the rest, so that a test finds a control lying over any of it.
namespace face_glyphs {

// Every form of the registry whose popup draws its face as its picture.
std::vector<FormId> FormsWithPopupPicture();

// The face's texts alone, drawn as the panel's picture draws its face, at the picture's size.
QImage TextsOfPicture(const CPicturePanel& panel);

// The face's "$" and "%" signs beside values alone, drawn the same way.
QImage SignsOfPicture(const CPicturePanel& panel);

// The face's rules alone (the outlines of its boxes and its lines), drawn the same way.
QImage RulesOfPicture(const CPicturePanel& panel);

// The face's check-box squares alone, drawn the same way.
QImage SquaresOfPicture(const CPicturePanel& panel);

// The first point of a rectangle in the panel's pixels where such a picture shows ink (a grey
// darker than `darkerThan`); none when the rectangle covers none.
std::optional<QPoint> InkUnder(const CPicturePanel& panel, const QImage& picture, const QRect& r,
                               int darkerThan = 160);

// The face's text whose line lies at a point of the panel (what a covered glyph belongs to).
std::string TextAt(const CPicturePanel& panel, const QPoint& at);

} // namespace face_glyphs
