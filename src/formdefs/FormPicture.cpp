#include "formdefs/FormPicture.h"

#include "formdefs/FormDefinition.h"

#include <algorithm>
#include <optional>

PicturePoint FaceInchesToPicture(const FormPicture& picture, double top, double left) {
    return {(left - picture.originLeft) * picture.pixelsPerInchX,
            (top - picture.originTop) * picture.pixelsPerInchY};
}

PicturePoint PictureToFaceInches(const FormPicture& picture, double x, double y) {
    return {picture.originLeft + x / picture.pixelsPerInchX,
            picture.originTop + y / picture.pixelsPerInchY};
}

double PictureFaceShift(const FormPicture& picture) {
    if (picture.pixelsPerInchX <= 0)
        return 0;
    const double right = picture.originLeft + picture.width / picture.pixelsPerInchX;
    return std::clamp(right - 8.0, 0.0, static_cast<double>(picture.originLeft));
}

const FormPicture* FindFormPictureById(int imageId) {
    const std::optional<FormId> form = FormOfPicture(imageId);
    return form ? FindFormPicture(*form) : nullptr;
}

std::optional<FormId> FormOfPicture(int imageId) {
    if (imageId <= 0)
        return std::nullopt;
    for (const FormDefinition* def : AllFormDefinitions())
        if (def->picture && def->picture->imageId == imageId)
            return def->info.id;
    return std::nullopt;
}

const PictureRect* FindPictureOverride(const FormPicture& picture, int field) {
    for (const PictureOverride& o : picture.overrides)
        if (o.field == field)
            return &o.rect;
    return nullptr;
}

const FormPicture* FindFormPicture(FormId form) {
    return GetFormDefinition(form).picture;
}
