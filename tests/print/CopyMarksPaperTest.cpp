// The marks a face keeps for Copy B (a shaded area, a box's heavy frame), as a printed page of
// each copy shows them when rendered: on Copy B and on no other copy.
#include "PrintTestSupport.h"

#include "formdefs/FormDefinition.h"
#include "formdefs/face/FaceTypes.h"
#include "print/Page.h"
#include "print/PaperModule.h"

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double kDpi = 200;
constexpr double kFaceTop = 0.5;
// The page centres the 8 inches the forms are laid out for on the sheet.
constexpr double kColumnOrigin = 29 * 8.5 / 1000;

// A page rendered in grey levels; places in the face's inches.
class RenderedFace {
public:
    RenderedFace(const QString& pdf, double faceLeft) : m_faceLeft(faceLeft) {
        std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(pdf.toStdString()));
        if (!doc || doc->pages() < 1)
            return;
        std::unique_ptr<poppler::page> page(doc->create_page(0));
        poppler::page_renderer renderer;
        m_image = renderer.render_page(page.get(), kDpi, kDpi);
    }
    bool Valid() const { return m_image.is_valid(); }
    // 0 black .. 255 white.
    int Grey(double top, double left) const {
        const int x = static_cast<int>((left + m_faceLeft + kColumnOrigin) * kDpi);
        const int y = static_cast<int>((top + kFaceTop) * kDpi);
        const auto* row = reinterpret_cast<const quint32*>(m_image.const_data() +
                                                           y * m_image.bytes_per_row());
        const quint32 p = row[x];
        return static_cast<int>(((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3);
    }
    // The mean grey of a rectangle.
    double Mean(double top, double left, double bottom, double right) const {
        double sum = 0;
        int n = 0;
        for (double y = top; y < bottom; y += 1 / kDpi)
            for (double x = left; x < right; x += 1 / kDpi, ++n)
                sum += Grey(y, x);
        return n ? sum / n : 255;
    }
    // Dark pixels down a column across a horizontal rule at `row` (the caption below it starts
    // lower).
    double RuleInk(double row, double column) const {
        double ink = 0;
        for (double y = row - 0.03; y < row + 0.015; y += 1 / kDpi)
            ink += (255 - Grey(y, column)) / 255.0;
        return ink;
    }

private:
    double m_faceLeft;
    poppler::image m_image;
};

RenderedFace PrintedFace(const FormDefinition& definition, const std::string& copy) {
    const FormFace& face = definition.face();
    const QString pdf = print_test::RenderPage(
        QStringLiteral("copy-marks-%1-%2")
            .arg(QString::fromLatin1(definition.info.shortCode), QString::fromStdString(copy)),
        [&](CPage* page) { PrintFormFace(face, page, kFaceTop, copy, "2025"); });
    return RenderedFace(pdf, face.paper.faceLeft);
}

TEST(CopyMarksPaper, CopyBsShadingAndHeavyFramesOnCopyBOnly) {
    struct Heavy {
        double row, column;        // a point of the heavy frame's top rule
        double plainRow, plainColumn; // a point of an ordinary rule of the face
    };
    struct Case {
        const char* form;
        std::vector<Heavy> heavy;
        std::vector<FaceRect> shaded; // inside the shaded areas
    };
    const Case cases[] = {
        // Box 4's frame; the area left of box 11.
        {"DIV", {{2.31, 6.0, 1.98, 6.0}}, {{3.95f, 1.0f, 4.15f, 2.5f}}},
        // Box 4's frame.
        {"MISC", {{1.21, 5.9, 0.71, 4.5}}, {}},
    };
    for (const Case& c : cases) {
        const FormDefinition& definition = *FindFormDefinition(c.form);
        std::vector<double> onCopyB(c.heavy.size());
        for (const std::string copy : {"B", "C", "1", "2"}) {
            const RenderedFace face = PrintedFace(definition, copy);
            ASSERT_TRUE(face.Valid()) << c.form << " " << copy;
            const bool b = copy == "B";
            for (size_t i = 0; i < c.heavy.size(); ++i) {
                const Heavy& h = c.heavy[i];
                // The ink across each rule, in pixels' worth of black.
                const double heavy = face.RuleInk(h.row, h.column);
                const double plain = face.RuleInk(h.plainRow, h.plainColumn);
                EXPECT_GT(plain, 0.5) << c.form << " copy " << copy;
                // Another copy's rule there is an ordinary one: a pixel either way of the
                // plain rule's, and well short of Copy B's.
                if (b) {
                    onCopyB[i] = heavy;
                    EXPECT_GT(heavy, 1.8 * plain) << c.form << " copy " << copy;
                } else {
                    EXPECT_LE(heavy, plain + 1.01) << c.form << " copy " << copy;
                    EXPECT_LT(heavy, 0.7 * onCopyB[i]) << c.form << " copy " << copy;
                }
            }
            for (const FaceRect& r : c.shaded) {
                const double mean = face.Mean(r.top, r.left, r.bottom, r.right);
                if (b)
                    EXPECT_LT(mean, 245) << c.form << " copy " << copy;
                else
                    EXPECT_GT(mean, 252) << c.form << " copy " << copy;
            }
        }
    }
}

} // namespace
