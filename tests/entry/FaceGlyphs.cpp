#include "FaceGlyphs.h"

#include "controls/PictureControl.h"
#include "controls/PicturePanel.h"
#include "formdefs/FormPicture.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceTypes.h"
#include "print/FacePicture.h"

#include <cmath>
#include <vector>

namespace face_glyphs {

QImage TextsOfPicture(const CPicturePanel& panel) {
    std::vector<FaceItem> texts;
    for (const FaceItem& item : panel.Face().items)
        if (item.kind == FaceItem::Text)
            texts.push_back(item);
    FormFace face = panel.Face();
    face.items = texts;
    return DrawFacePicture(face, panel.PictureData(), 1.0);
}

std::optional<QPoint> InkUnder(const CPicturePanel& panel, const QImage& texts, const QRect& r) {
    const QPoint origin = panel.Picture()->pos();
    const QRect inPicture = r.translated(-origin) & texts.rect();
    for (int y = inPicture.top(); y <= inPicture.bottom(); ++y)
        for (int x = inPicture.left(); x <= inPicture.right(); ++x)
            if (qGray(texts.pixel(x, y)) < 160)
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
