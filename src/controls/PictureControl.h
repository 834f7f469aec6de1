#pragma once

#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QWidget>

class QByteArray;
class QPainter;

// A decoded picture: form pictures drawn from the form's face, other images from the
// program's resources, a file or memory. Empty until a load succeeds; a load that fails leaves
// it empty (never a half-loaded image that counts as one).
class CPicture final {
public:
    // Rotate-flip types: the rotation in quarter turns clockwise, plus 4 for a horizontal flip.
    static constexpr int kRotateNoneFlipNone = 0;

    // A form picture id draws the form's face at `devicePixelRatio`; any other id reads
    // ":/resources/<id>.png" of the given type ("PNG").
    bool LoadFromResource(int id, const QString& type, qreal devicePixelRatio = 1.0);
    bool LoadFromFile(const QString& fileName);
    bool LoadFromMemory(const QByteArray& bytes);
    // Saves in the image format of a MIME type ("image/png"); false with the trace
    // "Cannot get CLSID." when no writer has that type.
    bool Save(const QString& fileName, const QString& mimeType) const;
    // The whole picture scaled into `rect`; an empty rect means the picture's own size at 0, 0.
    bool Render(QPainter& painter, QRect rect) const;
    // Width and height in device-independent pixels; 0 by 0 when empty.
    QSize GetSize() const;
    void RotateFlip(int type);
    void Free();
    bool IsLoaded() const { return !m_image.isNull(); }
    const QImage& Image() const { return m_image; }

private:
    bool Take(QImage image);

    QImage m_image;
};

// The picture static of the dialogs and views: shows its picture at its origin, squeezed into
// the control where the control is smaller.
class CPictureControl : public QWidget {
    Q_OBJECT

public:
    explicit CPictureControl(bool autoLoad = true, QWidget* parent = nullptr);
    ~CPictureControl() override;

    // Loads the picture of resource `id` ("PNG") at the screen's device-pixel ratio.
    bool Load(int id, const QString& type);
    QSize GetPictureSize() const;
    virtual bool DrawPicture(QPainter& painter);
    const CPicture& Picture() const { return m_picture; }
    QString ResourceType() const { return m_resourceType; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CPicture m_picture;
    mutable QMutex m_lock;
    bool m_autoLoad;
    QPoint m_origin;
    int m_rotateFlip = CPicture::kRotateNoneFlipNone;
    QString m_resourceType;
};
