#include "print/FacePicture.h"

#include "document/FunctionsDate.h"
#include "formdefs/FormPicture.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceList.h"
#include "platform/Numbers.h"
#include "print/Page.h"
#include "print/PaperFaceCanvas.h"

#include <QPainter>

#include <algorithm>
#include <optional>
#include <cmath>

QImage DrawFacePicture(const FormFace& face, const FormPicture& picture, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int width = static_cast<int>(std::lround(picture.width * ratio));
    const int height = static_cast<int>(std::lround(picture.height * ratio));
    if (width <= 0 || height <= 0 || picture.pixelsPerInchX <= 0 || picture.pixelsPerInchY <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // One scale for the whole face, texts included, so that a picture narrower than the
        // face's proportions squeezes its captions with its boxes: the page draws in a whole
        // number of dots a point, so that every font takes the size the face gives it (a font
        // rounded up to whole dots ran a caption into its box's rule), and the painter
        // shrinks that to the picture.
        const double dotsX = picture.pixelsPerInchX * ratio;
        const double dotsY = picture.pixelsPerInchY * ratio;
        const int dpi = 72 * std::max(1, static_cast<int>(std::ceil(dotsY / 72)));
        const int dpiX = dpi;
        const int dpiY = dpi;
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(dotsX / dpi, dotsY / dpi);
        const double shift = PictureFaceShift(picture);
        painter.translate(-(picture.originLeft - shift) * dpi, -picture.originTop * dpi);
        PrintContext dc(&painter, dpiX, dpiY, false);
        // A page no wider than the 8 inches the faces are laid out for, so nothing is centred.
        const int pageWidth = 8 * dpiX;
        const int pageHeight =
            static_cast<int>(std::lround((picture.originTop + height / dotsY) * dpiY)) + dpiY;
        CPage page(0, 0, pageWidth, pageHeight, &dc, kMapModeText, "Arial", pageWidth,
                   pageHeight);
        PaperFaceCanvas canvas(&page, 0, -shift);
        // The year the filer works in, as the copies print it.
        DrawFace(canvas, face, picture.copy, platform::FormatInt(DefaultTaxYear()));
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage DrawFormPicture(int imageId, qreal devicePixelRatio) {
    const std::optional<FormId> form = FormOfPicture(imageId);
    if (!form)
        return QImage();
    const FormPicture* picture = FindFormPicture(*form);
    const FormFace* face = FindFormFace(*form);
    if (!picture || !face)
        return QImage();
    return DrawFacePicture(*face, *picture, devicePixelRatio);
}
