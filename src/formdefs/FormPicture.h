#pragma once

#include "formdefs/FormId.h"

#include <optional>
#include <span>

// The picture of a form's face that its entry popup, import preview or view shows: the face
// drawn at the picture's pixel size, and where the popup's controls go on it.

// Dialog units of a popup template: x, y, width, height.
struct PictureRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A field whose control misses its box after the one mapping takes this rectangle instead.
struct PictureOverride {
    int field;
    PictureRect rect;
};

struct FormPicture {
    int imageId = 0; // the picture's resource id
    int width = 0;   // pixels at a device-pixel ratio of 1
    int height = 0;
    // The copy whose header the picture shows (VOID and CORRECTED where the form has them).
    const char* copy = "C";
    // The face point at the picture's top-left, in inches, and pixels per inch.
    float originTop = 0;
    float originLeft = 0;
    float pixelsPerInchX = 120;
    float pixelsPerInchY = 120;
    std::span<const PictureOverride> overrides = {};
    // A picture taller than a screen: the popup and the import dialog open 600 pixels high
    // and scroll.
    bool scrolls = false;
};

// Picture pixels (at ratio 1) of a face point in inches, and back.
struct PicturePoint {
    double x;
    double y;
};
PicturePoint FaceInchesToPicture(const FormPicture& picture, double top, double left);
// top = y, left = x of the result.
PicturePoint PictureToFaceInches(const FormPicture& picture, double x, double y);
// How far left the picture draws its face on the 8-inch page it is laid out on, so that a face
// reaching past 8 inches (the title and legends aligned on its right edge) still shows whole.
double PictureFaceShift(const FormPicture& picture);

// The picture of a form, or of a picture's resource id; null where there is none.
const FormPicture* FindFormPicture(FormId form);
const FormPicture* FindFormPictureById(int imageId);
// The form a picture id belongs to; none for other pictures.
std::optional<FormId> FormOfPicture(int imageId);
// The override of a field, or null.
const PictureRect* FindPictureOverride(const FormPicture& picture, int field);
