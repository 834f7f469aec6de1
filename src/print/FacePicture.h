#pragma once

#include <QImage>

struct FormFace;
struct FormPicture;

// A form's picture: its face (the copy the picture names, no values, no instructions) drawn by
// the paper canvas onto an image of the picture's pixel size times `devicePixelRatio`.
QImage DrawFacePicture(const FormFace& face, const FormPicture& picture, qreal devicePixelRatio);
// The picture of a resource id that belongs to a form with a face; a null image otherwise.
QImage DrawFormPicture(int imageId, qreal devicePixelRatio);
