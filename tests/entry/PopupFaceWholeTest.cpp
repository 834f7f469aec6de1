// Every text the form's face prints shows whole in the record popup: the picture the popup
// draws the face on holds each text's ink, and the popup shows the whole picture.
#include "entry/RecordPopup.h"

#include "FaceGlyphs.h"

#include "controls/PictureControl.h"
#include "controls/PicturePanel.h"
#include "document/FunctionsDate.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/FormPicture.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceList.h"
#include "platform/Numbers.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Where a face text is inked on the picture, in the picture's pixels: measured in Arial of 10
// pixels a point (720 a inch), the face's own size and weight.
QRectF InkOnPicture(const FormPicture& picture, const FaceItem& item, const QString& text) {
    constexpr double kPixelsPerInch = 720;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(static_cast<int>(std::lround(item.size * 10)));
    font.setBold(item.font == FaceFont::Bold);
    const QFontMetricsF metrics(font);
    const double advance = metrics.horizontalAdvance(text);
    const double start = item.align == FaceAlign::Left     ? 0
                         : item.align == FaceAlign::Center ? -advance / 2
                                                           : -advance;
    const QRectF ink = metrics.tightBoundingRect(text).translated(start, metrics.ascent());
    const PicturePoint a = FaceInchesToPicture(picture, item.top + ink.top() / kPixelsPerInch,
                                               item.left + ink.left() / kPixelsPerInch);
    const PicturePoint b = FaceInchesToPicture(
        picture, item.top + ink.bottom() / kPixelsPerInch, item.left + ink.right() / kPixelsPerInch);
    return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

class PopupFaceWhole : public ::testing::TestWithParam<FormId> {};

TEST_P(PopupFaceWhole, EveryTextOfTheFaceShowsWhole) {
    const FormId formId = GetParam();
    const std::string name = GetFormDefinition(formId).info.longName;
    // A new blank record, as Add Record opens the popup.
    RecordTable table{RecordRow(layout::GetFormLayout(formId)->fields.size())};
    auto popup = CreateRecordPopup(formId, nullptr, 0, &table);
    ASSERT_TRUE(popup && popup->PicturePanel()) << name;
    popup->show();
    QCoreApplication::processEvents();
    const CPicturePanel& panel = *popup->PicturePanel();
    const FormPicture& picture = panel.PictureData();
    const CPictureControl& control = *panel.Picture();

    // What of the picture shows: the image, as far as its control and the panel reach.
    const QRect image(QPoint(0, 0), control.GetPictureSize());
    ASSERT_FALSE(image.isEmpty()) << name;
    const QRect shown =
        image & control.rect() & panel.rect().translated(-control.pos());
    EXPECT_EQ(shown, image) << name << ": the popup cuts its picture";

    const std::string year = platform::FormatInt(NewestTaxYear());
    // A pixel of rounding either way.
    const QRectF inside = QRectF(shown).adjusted(-1, -1, 1, 1);
    for (const FaceItem& item : panel.Face().items) {
        if (item.kind != FaceItem::Text || item.media == FaceMedia::Pdf || !item.text[0] ||
            !ShowsOnCopy(item.copies, picture.copy))
            continue;
        const QString text = QString::fromStdString(FaceYearText(item.text, year));
        if (text.trimmed().isEmpty())
            continue;
        const QRectF ink = InkOnPicture(picture, item, text);
        std::ostringstream where;
        where << ink.left() << "," << ink.top() << " to " << ink.right() << ","
              << ink.bottom();
        EXPECT_TRUE(inside.contains(ink))
            << name << ": \"" << text.toStdString() << "\" is inked at " << where.str()
            << ", the popup shows 0,0 to " << shown.right() + 1 << "," << shown.bottom() + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPopup, PopupFaceWhole, ::testing::ValuesIn(face_glyphs::FormsWithPopupPicture()),
                         [](const ::testing::TestParamInfo<FormId>& param) {
                             std::string n = GetFormDefinition(param.param).info.longName;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return "F" + n;
                         });

} // namespace
