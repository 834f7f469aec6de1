// The page's bitmap operations drawn on a PDF page, read back as poppler renders it.
#include "PrintTestSupport.h"

#include "print/Page.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImage>

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <gtest/gtest.h>

#include <memory>

using testing_support::NewTempFolder;
using testing_support::WriteAll;

namespace {

// A bare bitmap (no file header): 8 bits, a 4-entry colour table, every pixel index 1 (red).
QByteArray RedDib(int width, int height) {
    QByteArray dib(40, '\0');
    auto put = [&dib](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            dib[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    put(0, 40);
    put(4, quint32(width));
    put(8, quint32(height));
    dib[12] = 1;
    dib[14] = 8;
    put(32, 4); // colours used: the table has 4 entries, so the bits start 16 bytes later
    dib.append(QByteArray("\xFF\xFF\xFF\x00\x00\x00\xFF\x00\x00\xFF\x00\x00\x00\x00\x00\x00", 16));
    const int row = ((width * 8 + 31) / 32) * 4;
    dib.append(QByteArray(row * height, '\x01'));
    return dib;
}

QByteArray WithFileHeader(const QByteArray& dib, quint32 bitsOffset) {
    QByteArray file("BM");
    for (const quint32 v : {quint32(dib.size() + 14), 0u, bitsOffset})
        for (int i = 0; i < 4; ++i)
            file.append(char((v >> (8 * i)) & 0xFF));
    return file.append(dib);
}

// The page rendered at 72 dpi; colour at a place in inches.
class RenderedPage {
public:
    explicit RenderedPage(const QString& pdf) {
        m_doc.reset(poppler::document::load_from_file(pdf.toStdString()));
        if (!m_doc || m_doc->pages() < 1)
            return;
        std::unique_ptr<poppler::page> page(m_doc->create_page(0));
        poppler::page_renderer renderer;
        m_image = renderer.render_page(page.get(), 72, 72);
    }
    bool Valid() const { return m_image.is_valid(); }
    // The page centres an 8-inch form on the 8.5-inch sheet: columns start a quarter inch in.
    QRgb At(double xInches, double yInches) const {
        const int x = int((xInches + 0.25) * 72), y = int(yInches * 72);
        const auto* row = reinterpret_cast<const quint32*>(m_image.const_data() + y * m_image.bytes_per_row());
        return row[x] & 0xFFFFFF;
    }

private:
    std::unique_ptr<poppler::document> m_doc;
    poppler::image m_image;
};

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kWhite = 0xFFFFFF;

// Qt may store the picture with lossy compression: each channel within a few steps.
bool Near(QRgb actual, QRgb expected) {
    return std::abs(qRed(actual) - qRed(expected)) <= 8 &&
           std::abs(qGreen(actual) - qGreen(expected)) <= 8 &&
           std::abs(qBlue(actual) - qBlue(expected)) <= 8;
}

TEST(PageBitmaps, BitmapFilesAndResourcesFillTheirRectangles) {
    const QString folder = NewTempFolder(QStringLiteral("page-bitmaps"));
    const QString file = folder + QStringLiteral("/red.bmp");
    WriteAll(file, WithFileHeader(RedDib(3, 2), 14 + 40 + 16));
    const QString resource = folder + QStringLiteral("/red-resource.dib");
    WriteAll(resource, RedDib(5, 5));
    const QString pdf = print_test::RenderPage(QStringLiteral("page-bitmaps"), [&](CPage* page) {
        page->PrintBitmapInches(1.0, 1.0, 2.0, 3.0, file);
        page->PrintBitmapResourceInches(4.0, 1.0, 5.0, 2.0, resource);
    });
    RenderedPage rendered(pdf);
    ASSERT_TRUE(rendered.Valid());
    for (const auto& [x, y] : {std::pair{1.1, 1.1}, {2.9, 1.9}, {2.0, 1.5}})
        EXPECT_PRED2(Near, rendered.At(x, y), kRed) << x << "," << y;
    EXPECT_PRED2(Near, rendered.At(0.9, 1.5), kWhite);
    EXPECT_PRED2(Near, rendered.At(3.1, 1.5), kWhite);
    EXPECT_PRED2(Near, rendered.At(2.0, 2.1), kWhite);
    EXPECT_PRED2(Near, rendered.At(1.5, 4.5), kRed);
    EXPECT_PRED2(Near, rendered.At(2.1, 4.5), kWhite);
}

TEST(PageBitmaps, AMalformedBitmapLeavesThePageBlank) {
    const QString folder = NewTempFolder(QStringLiteral("page-bad-bitmap"));
    QByteArray bad = WithFileHeader(RedDib(3, 2), 14 + 40 + 16);
    bad.chop(3); // pixel rows cut short
    const QString file = folder + QStringLiteral("/short.bmp");
    WriteAll(file, bad);
    const QString pdf = print_test::RenderPage(QStringLiteral("page-bad-bitmap"), [&](CPage* page) {
        page->PrintBitmapInches(1.0, 1.0, 2.0, 3.0, file);
    });
    RenderedPage rendered(pdf);
    ASSERT_TRUE(rendered.Valid());
    EXPECT_PRED2(Near, rendered.At(2.0, 1.5), kWhite);
}

TEST(PageBitmaps, ExtractedResourceCountsItsColourTable) {
    const QString folder = NewTempFolder(QStringLiteral("extract-bitmap"));
    const QString resource = folder + QStringLiteral("/r.dib");
    WriteAll(resource, RedDib(2, 2));
    const QString path = CPage::ExtractBitmapResource(resource);
    ASSERT_FALSE(path.isEmpty());
    const QByteArray bmp = testing_support::ReadAll(path);
    QFile::remove(path);
    ASSERT_GE(bmp.size(), 14);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(quint8(bmp[10]) | quint8(bmp[11]) << 8, 14 + 40 + 16);
    EXPECT_EQ(QImage::fromData(bmp).pixel(0, 0), qRgb(255, 0, 0));
    WriteAll(resource, QByteArray("not a bitmap"));
    EXPECT_TRUE(CPage::ExtractBitmapResource(resource).isEmpty());
    EXPECT_TRUE(CPage::ExtractBitmapResource(folder + QStringLiteral("/missing")).isEmpty());
}

} // namespace
