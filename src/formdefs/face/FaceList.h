#pragma once

#include "formdefs/FormId.h"
#include "formdefs/face/FaceTypes.h"

#include <optional>
#include <string>

// The face of a form (Form 1096's blank form for F1096); null where the form has no face
// yet.
const FormFace* FindFormFace(FormId form);

// What the face prints where a point lies: the box holding the point (outlined or shaded) and
// the caption that box prints, its first line of texts left to right. A point in no box (the
// header's VOID and CORRECTED) takes the text right of it on its line and the square before
// that text. Positions in inches from the copy's top-left.
struct FaceCaption {
    std::string text; // UTF-8; empty where the face prints nothing there
    FaceRect box{};
    bool inBox = false;
};
FaceCaption FaceCaptionAt(const FormFace& face, const std::string& copy, float top, float left);

// The check-box square the face prints under a point (0.03 in of slack), or none.
std::optional<FaceRect> FaceSquareAt(const FormFace& face, const std::string& copy, float top,
                                     float left);
