/*
 * Loads, turns, saves and draws one image, and shows it in a widget. Every load ends in Take,
 * which drops the old image before it keeps a new one. The widget's Load, GetPictureSize and
 * DrawPicture each hold m_lock while they use the picture.
 */
#include "controls/PictureControl.h"

#include "formdefs/FormPicture.h"
#include "print/FacePicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>
#include <QtDebug>

bool CPicture::Take(QImage image) {
    Free();
    if (image.isNull())
        return false;
    m_image = std::move(image);
    return true;
}

bool CPicture::LoadFromResource(int id, const QString& type, qreal devicePixelRatio) {
    if (type.compare(QStringLiteral("PNG"), Qt::CaseInsensitive) != 0) {
        Free();
        return false;
    }
    if (FormOfPicture(id))
        return Take(DrawFormPicture(id, devicePixelRatio));
    return LoadFromFile(QStringLiteral(":/resources/%1.png").arg(id));
}

bool CPicture::LoadFromFile(const QString& fileName) {
    QImageReader reader(fileName);
    return Take(reader.read());
}

bool CPicture::LoadFromMemory(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    // The buffer is not opened here because QImageReader opens a closed device itself.
    QImageReader reader(&buffer);
    return Take(reader.read());
}

bool CPicture::Save(const QString& fileName, const QString& mimeType) const {
    QByteArray format;
    for (const QByteArray& type : QImageWriter::supportedMimeTypes()) {
        if (QString::fromLatin1(type) == mimeType) {
            // The writer wants a format name, so the type's first file suffix serves as one:
            // "image/png" gives "png". A type no writer supports leaves the format empty.
            const QStringList suffixes = QMimeDatabase().mimeTypeForName(mimeType).suffixes();
            format = suffixes.isEmpty() ? QByteArray() : suffixes.first().toLatin1();
            break;
        }
    }
    if (format.isEmpty()) {
        qDebug("Cannot get CLSID.\n");
        return false;
    }
    if (m_image.isNull())
        return false;
    QImageWriter writer(fileName, format);
    return writer.write(m_image);
}

bool CPicture::Render(QPainter& painter, QRect rect) const {
    // Only a rectangle with both width and height 0 counts as null; one with a single side of 0 is
    // used as it is.
    if (rect.isNull())
        rect = QRect(QPoint(0, 0), GetSize());
    if (!m_image.isNull())
        painter.drawImage(rect, m_image);
    return true;
}

QSize CPicture::GetSize() const {
    if (m_image.isNull())
        return QSize(0, 0);
    // An image 200 pixels wide with a ratio of 2 counts as 100 wide.
    return m_image.deviceIndependentSize().toSize();
}

void CPicture::RotateFlip(int type) {
    if (m_image.isNull() || type == kRotateNoneFlipNone)
        return;
    const qreal ratio = m_image.devicePixelRatio();
    QTransform turn;
    // The low two bits are the quarter turns and bit 4 the flip, done after the turn: type 5 turns
    // by 90 degrees, then mirrors left to right.
    turn.rotate(90.0 * (type & 3));
    QImage turned = m_image.transformed(turn);
    if (type & 4)
        turned = turned.mirrored(true, false);
    turned.setDevicePixelRatio(ratio);
    m_image = turned;
}

void CPicture::Free() {
    m_image = QImage();
}

CPictureControl::CPictureControl(bool autoLoad, QWidget* parent)
    : QWidget(parent), m_autoLoad(autoLoad) {
    // What lies around the picture shows the parent's background.
    setAttribute(Qt::WA_NoSystemBackground);
}

CPictureControl::~CPictureControl() = default;

bool CPictureControl::Load(int id, const QString& type) {
    QMutexLocker locker(&m_lock);
    // The repaint is only queued, so it comes after the load, and a failed load also clears the
    // old picture from the screen.
    update();
    const bool loaded = m_picture.LoadFromResource(id, type, devicePixelRatioF());
    if (loaded)
        m_picture.RotateFlip(m_rotateFlip);
    m_resourceType = type;
    return loaded;
}

QSize CPictureControl::GetPictureSize() const {
    QMutexLocker locker(&m_lock);
    return m_picture.GetSize();
}

bool CPictureControl::DrawPicture(QPainter& painter) {
    QMutexLocker locker(&m_lock);
    if (!m_picture.IsLoaded())
        return true;
    // Asks m_picture for its size, as GetPictureSize would lock the non-recursive mutex a second
    // time and hang. A picture of 300 by 200 in a control of 150 by 200 is squeezed whole into 150
    // by 200.
    const QRect shown = QRect(m_origin, m_picture.GetSize()).intersected(rect());
    if (shown.isEmpty())
        return false;
    return m_picture.Render(painter, shown);
}

void CPictureControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawPicture(painter);
}
