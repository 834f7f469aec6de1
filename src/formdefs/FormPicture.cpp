#include "formdefs/FormPicture.h"

#include "formdefs/FormDefinition.h"

#include <optional>

PicturePoint FaceInchesToPicture(const FormPicture& picture, double top, double left) {
    return {(left - picture.originLeft) * picture.pixelsPerInchX,
            (top - picture.originTop) * picture.pixelsPerInchY};
}

PicturePoint PictureToFaceInches(const FormPicture& picture, double x, double y) {
    return {picture.originLeft + x / picture.pixelsPerInchX,
            picture.originTop + y / picture.pixelsPerInchY};
}

const FormPicture* FindFormPictureById(int imageId) {
    const std::optional<FormId> form = FormIdFromIndex(FormIndexOfPicture(imageId));
    return form ? FindFormPicture(*form) : nullptr;
}

int FormIndexOfPicture(int imageId) {
    if (imageId <= 0)
        return -1;
    for (const FormDefinition* def : AllFormDefinitions())
        if (def->picture && def->picture->imageId == imageId)
            return ToFormIndex(def->info.id);
    return -1;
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
