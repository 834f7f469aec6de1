#include "FaceGlyphs.h"

#include "controls/PictureControl.h"
#include "controls/PicturePanel.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/FormPicture.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceList.h"
#include "formdefs/face/FaceTypes.h"
#include "print/FacePicture.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace face_glyphs {

std::vector<FormId> FormsWithPopupPicture() {
    std::vector<FormId> forms;
    for (const FormDefinition* def : AllFormDefinitions())
        if (layout::GetFormLayout(def->info.id) && FindFormPicture(def->info.id) &&
            FindFormFace(def->info.id))
            forms.push_back(def->info.id);
    return forms;
}

namespace {

QImage PictureOf(const CPicturePanel& panel, std::initializer_list<FaceItem::Kind> kinds,
                 bool signsOnly = false) {
    std::vector<FaceItem> items;
    for (const FaceItem& item : panel.Face().items)
        if (std::find(kinds.begin(), kinds.end(), item.kind) != kinds.end() &&
            (!signsOnly || std::string_view(item.text) == "$" ||
             std::string_view(item.text) == "%"))
            items.push_back(item);
    FormFace face = panel.Face();
    face.items = items;
    return DrawFacePicture(face, panel.PictureData(), 1.0);
}

} // namespace

QImage TextsOfPicture(const CPicturePanel& panel) {
    return PictureOf(panel, {FaceItem::Text});
}

QImage SignsOfPicture(const CPicturePanel& panel) {
    return PictureOf(panel, {FaceItem::Text}, true);
}

QImage RulesOfPicture(const CPicturePanel& panel) {
    // A shaded box's grey is lighter than the ink threshold; its outline is not.
    return PictureOf(panel, {FaceItem::Box, FaceItem::Shaded, FaceItem::Line});
}

QImage SquaresOfPicture(const CPicturePanel& panel) {
    return PictureOf(panel, {FaceItem::CheckBox});
}

std::optional<QPoint> InkUnder(const CPicturePanel& panel, const QImage& picture, const QRect& r,
                               int darkerThan) {
    const QPoint origin = panel.Picture()->pos();
    const QRect inPicture = r.translated(-origin) & picture.rect();
    for (int y = inPicture.top(); y <= inPicture.bottom(); ++y)
        for (int x = inPicture.left(); x <= inPicture.right(); ++x)
            if (qGray(picture.pixel(x, y)) < darkerThan)
                return QPoint(x, y) + origin;
    return std::nullopt;
}

std::string TextAt(const CPicturePanel& panel, const QPoint& at) {
    const PicturePoint p = PictureToFaceInches(panel.PictureData(), at.x() - panel.Picture()->x(),
                                               at.y() - panel.Picture()->y());
    // The item whose line holds the point, by a rough width (half its size a character); the
    // one whose middle lies nearest wins.
    const FaceItem* best = nullptr;
    double nearest = 1e9;
    for (const FaceItem& item : panel.Face().items) {
        if (item.kind != FaceItem::Text || item.media == FaceMedia::Pdf ||
            !ShowsOnCopy(item.copies, panel.PictureData().copy))
            continue;
        constexpr double kSlack = 0.03;
        const double height = item.size / 72.0 * 1.2;
        const double width = std::string(item.text).size() * item.size / 72.0 * 0.5;
        const double left = item.align == FaceAlign::Left     ? item.left
                            : item.align == FaceAlign::Center ? item.left - width / 2
                                                              : item.left - width;
        if (p.y < item.top - kSlack || p.y > item.top + height + kSlack || p.x < left - kSlack ||
            p.x > left + width + kSlack)
            continue;
        const double distance = std::abs(p.x - (left + width / 2));
        if (distance < nearest) {
            nearest = distance;
            best = &item;
        }
    }
    return best ? best->text : std::string("?");
}

} // namespace face_glyphs
