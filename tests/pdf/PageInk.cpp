#include "PageInk.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <tuple>

namespace pdf_test {

namespace {

// A font's name without the tag a subset carries ("ABCDEF+").
std::string BaseName(const std::string& name) {
    const size_t plus = name.find('+');
    return plus == 6 ? name.substr(7) : name;
}

// The ascent and descent (em) a reader places a font's glyphs with: those of its font
// descriptor, or for a standard font the reader's own, as poppler takes them.
struct Heights {
    double ascent = 0;
    double descent = 0;
};

Heights StandardHeights(const std::string& name) {
    if (name.rfind("Helvetica", 0) == 0)
        return {0.718, -0.207};
    if (name == "Times-Roman")
        return {0.683, -0.217};
    if (name == "Times-Bold")
        return {0.676, -0.205};
    if (name == "Times-Italic")
        return {0.683, -0.205};
    if (name == "Times-BoldItalic")
        return {0.699, -0.205};
    if (name.rfind("Courier", 0) == 0)
        return {0.629, -0.157};
    if (name == "Symbol")
        return {1.010, -0.293};
    if (name == "ZapfDingbats")
        return {0.820, -0.143};
    return {};
}

void CollectFonts(QPDFObjectHandle resources, std::map<std::string, Heights>& out, int depth) {
    if (depth > 5 || !resources.isDictionary())
        return;
    QPDFObjectHandle fonts = resources.getKey("/Font");
    if (fonts.isDictionary())
        for (const std::string& key : fonts.getKeys()) {
            QPDFObjectHandle font = fonts.getKey(key);
            if (!font.isDictionary() || !font.getKey("/BaseFont").isName())
                continue;
            const std::string name = BaseName(font.getKey("/BaseFont").getName().substr(1));
            QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
            QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
            if (!descriptor.isDictionary() && descendants.isArray() &&
                descendants.getArrayNItems() > 0)
                descriptor = descendants.getArrayItem(0).getKey("/FontDescriptor");
            Heights h = StandardHeights(name);
            const bool embedded = descriptor.isDictionary() &&
                                  (descriptor.hasKey("/FontFile") ||
                                   descriptor.hasKey("/FontFile2") ||
                                   descriptor.hasKey("/FontFile3"));
            if (embedded || h.ascent == 0) {
                if (descriptor.isDictionary() && descriptor.getKey("/Ascent").isNumber()) {
                    const double a = std::abs(descriptor.getKey("/Ascent").getNumericValue());
                    if (a != 0 && a < 3000)
                        h.ascent = a / 1000;
                }
                if (descriptor.isDictionary() && descriptor.getKey("/Descent").isNumber()) {
                    const double d = -std::abs(descriptor.getKey("/Descent").getNumericValue());
                    if (d != 0 && d > -3000)
                        h.descent = d / 1000;
                }
            }
            if (h.ascent == 0)
                h = {0.95, -0.35}; // the reader's own guess for a font that says nothing
            out[name] = h;
        }
    QPDFObjectHandle xobjects = resources.getKey("/XObject");
    if (xobjects.isDictionary())
        for (const std::string& key : xobjects.getKeys()) {
            QPDFObjectHandle x = xobjects.getKey(key);
            if (x.isStream() && x.getDict().getKey("/Resources").isDictionary())
                CollectFonts(x.getDict().getKey("/Resources"), out, depth + 1);
        }
}

std::map<std::string, Heights> FontHeights(const QString& path, int page) {
    std::map<std::string, Heights> out;
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (page >= 0 && page < static_cast<int>(pages.size()))
        CollectFonts(pages[static_cast<size_t>(page)].getAttribute("/Resources", false), out, 0);
    return out;
}

// The outlines of a font the page names: a standard font by the free font of the same metrics,
// any other by the installed family of that name. Sized 1000 pixels, so bounds read in
// thousandths of an em.
class Outlines {
public:
    // The bounds of the glyph's outline (y down, from its origin on the baseline); false when the
    // font or the glyph is not to be had. An empty rectangle is a glyph without ink.
    bool Bounds(const std::string& fontName, char16_t c, QRectF& bounds, std::string& error) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto key = std::make_pair(fontName, c);
        const auto hit = m_bounds.find(key);
        if (hit != m_bounds.end()) {
            bounds = hit->second;
            return true;
        }
        const QRawFont* raw = Font(fontName, error);
        if (!raw)
            return false;
        const QList<quint32> glyphs = raw->glyphIndexesForString(QString(QChar(c)));
        if (glyphs.isEmpty() || glyphs[0] == 0) {
            error = "no glyph for U+" + QString::number(c, 16).toStdString() + " in " + fontName;
            return false;
        }
        bounds = raw->pathForGlyph(glyphs[0]).boundingRect();
        m_bounds[key] = bounds;
        return true;
    }

private:
    const QRawFont* Font(const std::string& fontName, std::string& error) {
        const auto hit = m_fonts.find(fontName);
        if (hit != m_fonts.end())
            return hit->second.get();
        std::string family = fontName, style;
        const size_t dash = fontName.find('-');
        if (dash != std::string::npos) {
            family = fontName.substr(0, dash);
            style = fontName.substr(dash + 1);
        }
        static const std::map<std::string, std::string> standard = {
            {"Helvetica", "Nimbus Sans"},   {"Arial", "Nimbus Sans"},
            {"Times", "Nimbus Roman"},      {"TimesNewRoman", "Nimbus Roman"},
            {"Courier", "Nimbus Mono PS"},  {"Symbol", "Standard Symbols PS"},
            {"ZapfDingbats", "D050000L"}};
        QString installed;
        const auto s = standard.find(family);
        if (s != standard.end()) {
            installed = QString::fromStdString(s->second);
        } else {
            const QString wanted = QString::fromStdString(family);
            for (QString f : QFontDatabase::families()) {
                f = f.left(f.indexOf(QStringLiteral(" ["))); // less its foundry
                if (QString(f).remove(QLatin1Char(' ')).compare(wanted, Qt::CaseInsensitive) == 0)
                    installed = f;
            }
        }
        if (installed.isEmpty()) {
            error = "no installed font for " + fontName + " among " +
                    QFontDatabase::families().join(QLatin1Char(',')).toStdString();
            return nullptr;
        }
        QFont font(installed);
        font.setPixelSize(1000);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setBold(style.find("Bold") != std::string::npos);
        font.setItalic(style.find("Italic") != std::string::npos ||
                       style.find("Oblique") != std::string::npos);
        auto raw = std::make_unique<QRawFont>(QRawFont::fromFont(font));
        if (!raw->isValid() || raw->familyName() != installed) {
            error = "the font " + installed.toStdString() + " for " + fontName + " is not installed";
            return nullptr;
        }
        return (m_fonts[fontName] = std::move(raw)).get();
    }

    std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<QRawFont>> m_fonts;
    std::map<std::pair<std::string, char16_t>, QRectF> m_bounds;
};

Outlines& SharedOutlines() {
    static Outlines outlines;
    return outlines;
}

std::string Utf8(char16_t c) {
    const QByteArray bytes = QString(QChar(c)).toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string Where(double top, double left) {
    std::ostringstream out;
    out.precision(3);
    out << std::fixed << "(top " << top << ", left " << left << ")";
    return out.str();
}

} // namespace

PageInk ReadPageInk(const QString& path, int pageIndex) {
    PageInk ink;
    std::unique_ptr<poppler::document> doc(
        poppler::document::load_from_file(QFile::encodeName(path).toStdString()));
    if (!doc || pageIndex < 0 || pageIndex >= doc->pages()) {
        ink.error = "no page " + std::to_string(pageIndex) + " in " + path.toStdString();
        return ink;
    }
    const std::map<std::string, Heights> heights = FontHeights(path, pageIndex);
    std::unique_ptr<poppler::page> page(doc->create_page(pageIndex));
    int wordIndex = 0;
    for (const poppler::text_box& box : page->text_list(poppler::page::text_list_include_font)) {
        ++wordIndex;
        const poppler::ustring text = box.text();
        const poppler::byte_array utf8 = text.to_utf8();
        const std::string word(utf8.begin(), utf8.end());
        const double size = box.get_font_size();
        const int rotation = box.rotation();
        for (size_t i = 0; i < text.size(); ++i) {
            const char16_t c = static_cast<char16_t>(text[i]);
            if (c == u' ')
                continue;
            const std::string font = BaseName(box.get_font_name(static_cast<int>(i)));
            const auto h = heights.find(font);
            const poppler::rectf cell = box.char_bbox(i);
            GlyphInk g{Utf8(c), word, wordIndex, size, cell.left() / 72, cell.top() / 72,
                       cell.right() / 72, cell.bottom() / 72};
            QRectF b;
            std::string error;
            if (h == heights.end()) {
                ink.error = "no font " + font + " on the page";
            } else if (!SharedOutlines().Bounds(font, c, b, error)) {
                ink.error = error;
            } else if (b.isEmpty()) {
                continue; // no ink
            } else {
                // Thousandths of an em to points; x along the text from its origin, y down
                // from the baseline.
                const double s = size / 1000;
                const double x0 = b.left() * s, x1 = b.right() * s;
                const double y0 = b.top() * s, y1 = b.bottom() * s; // y0 < 0 above the baseline
                const double asc = h->second.ascent * size, desc = h->second.descent * size;
                double l = 0, t = 0, r = 0, d = 0;
                switch (rotation) {
                case 1: { // reading down: the glyphs' up is the page's right
                    const double base = cell.left() - desc;
                    l = base - y1, r = base - y0;
                    t = cell.top() + x0, d = cell.top() + x1;
                    break;
                }
                case 2: { // upside down
                    const double base = cell.top() - desc;
                    l = cell.right() - x1, r = cell.right() - x0;
                    t = base - y1, d = base - y0;
                    break;
                }
                case 3: { // reading up: the glyphs' up is the page's left
                    const double base = cell.left() + asc;
                    l = base + y0, r = base + y1;
                    t = cell.bottom() - x1, d = cell.bottom() - x0;
                    break;
                }
                default: {
                    const double base = cell.top() + asc;
                    l = cell.left() + x0, r = cell.left() + x1;
                    t = base + y0, d = base + y1;
                    break;
                }
                }
                g.left = l / 72, g.top = t / 72, g.right = r / 72, g.bottom = d / 72;
            }
            ink.glyphs.push_back(g);
        }
    }
    ink.paint = ReadPagePaint(path, pageIndex);
    return ink;
}

std::vector<std::string> InkFaults(const PageInk& ink, double margin, double pageWidth,
                                   double pageHeight) {
    // Bounds that meet by less than this (0.07 pt) only touch where the outlines' curves do not.
    constexpr double kTouch = 0.001;
    std::vector<std::string> out;
    if (!ink.error.empty())
        out.push_back(ink.error);
    const auto describe = [](const GlyphInk& g) {
        std::ostringstream s;
        s.precision(4);
        s << "'" << g.glyph << "' of \"" << g.word << "\" (" << g.size << " pt) at "
          << Where(g.top, g.left);
        return s.str();
    };
    // Glyph over glyph of another word.
    std::vector<const GlyphInk*> byLeft;
    for (const GlyphInk& g : ink.glyphs)
        byLeft.push_back(&g);
    std::sort(byLeft.begin(), byLeft.end(),
              [](const GlyphInk* a, const GlyphInk* b) { return a->left < b->left; });
    std::set<std::pair<int, int>> reported;
    for (size_t i = 0; i < byLeft.size(); ++i) {
        const GlyphInk& a = *byLeft[i];
        for (size_t k = i + 1; k < byLeft.size() && byLeft[k]->left < a.right - kTouch; ++k) {
            const GlyphInk& b = *byLeft[k];
            if (a.wordIndex == b.wordIndex)
                continue;
            const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
            const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
            if (across > kTouch && down > kTouch &&
                reported.insert(std::minmax(a.wordIndex, b.wordIndex)).second)
                out.push_back("glyph " + describe(a) + " over " + describe(b));
        }
    }
    // Glyph on a rule. A dashed divider typed as hyphens meets the rules at its ends as a
    // drawn dashed line would.
    std::set<std::tuple<int, bool, long>> onRule;
    for (const GlyphInk& g : ink.glyphs) {
        if (g.word.find_first_not_of("-") == std::string::npos)
            continue;
        for (const PageRule& r : ink.paint.rules) {
            const double half = std::max(r.width, 0.001) / 2;
            const double rl = r.horizontal ? r.from : r.at - half;
            const double rr = r.horizontal ? r.to : r.at + half;
            const double rt = r.horizontal ? r.at - half : r.from;
            const double rb = r.horizontal ? r.at + half : r.to;
            const double across = std::min(g.right, rr) - std::max(g.left, rl);
            const double down = std::min(g.bottom, rb) - std::max(g.top, rt);
            if (across > kTouch && down > kTouch &&
                onRule.insert({g.wordIndex, r.horizontal, std::lround(r.at * 1000)}).second) {
                std::ostringstream s;
                s.precision(4);
                s << "glyph " << describe(g) << " inking to (bottom " << g.bottom << ", right "
                  << g.right << ") on the rule " << (r.horizontal ? "across at " : "down at ")
                  << r.at << " in, " << r.width * 72 << " pt wide";
                out.push_back(s.str());
            }
        }
    }
    // Ink within the margin.
    const auto outside = [&](double l, double t, double r, double b) {
        return l < margin - kTouch || t < margin - kTouch || r > pageWidth - margin + kTouch ||
               b > pageHeight - margin + kTouch;
    };
    std::set<int> nearEdge;
    for (const GlyphInk& g : ink.glyphs)
        if (outside(g.left, g.top, g.right, g.bottom) && nearEdge.insert(g.wordIndex).second)
            out.push_back("glyph " + describe(g) + " within " + std::to_string(margin).substr(0, 4) +
                          " in of the sheet's edge (bottom " + std::to_string(g.bottom) + ")");
    for (const PageMark& m : ink.paint.marks)
        if (outside(m.left, m.top, m.right, m.bottom)) {
            std::ostringstream s;
            s.precision(3);
            s << std::fixed << "a mark from " << Where(m.top, m.left) << " to (bottom " << m.bottom
              << ", right " << m.right << ") within " << margin << " in of the sheet's edge";
            out.push_back(s.str());
        }
    return out;
}

std::vector<std::string> ValuesBelow(const PageInk& page, const PageInk& blank, double minimum) {
    // Sizes read back to a hundredth of a point.
    constexpr double kReadBack = 0.05;
    std::vector<std::string> out;
    std::set<int> seen;
    for (const GlyphInk& g : GlyphsNotOn(page.glyphs, blank.glyphs))
        if (g.size < minimum - kReadBack && seen.insert(g.wordIndex).second) {
            std::ostringstream s;
            s.precision(3);
            s << "value \"" << g.word << "\" at " << g.size << " pt at " << Where(g.top, g.left);
            out.push_back(s.str());
        }
    return out;
}

std::vector<GlyphInk> GlyphsNotOn(const std::vector<GlyphInk>& page,
                                  const std::vector<GlyphInk>& blank) {
    constexpr double kSamePlace = 0.005;
    std::vector<GlyphInk> out;
    for (const GlyphInk& g : page) {
        const bool onBlank = std::any_of(blank.begin(), blank.end(), [&](const GlyphInk& b) {
            return b.glyph == g.glyph && std::abs(b.left - g.left) < kSamePlace &&
                   std::abs(b.top - g.top) < kSamePlace;
        });
        if (!onBlank)
            out.push_back(g);
    }
    return out;
}

void AddInkFaults(const QString& pdf, int page, const std::string& what,
                  std::vector<std::string>& faults) {
    const PageInk ink = ReadPageInk(pdf, page);
    if (ink.glyphs.empty())
        faults.push_back(what + ": no glyph read back");
    for (const std::string& fault : InkFaults(ink))
        faults.push_back(what + ": " + fault);
}

std::string ListFaults(const std::vector<std::string>& faults) {
    std::string text = std::to_string(faults.size()) + " faults:";
    for (size_t i = 0; i < faults.size() && i < 40; ++i)
        text += "\n  " + faults[i];
    if (faults.size() > 40)
        text += "\n  and " + std::to_string(faults.size() - 40) + " faults more";
    return text;
}

} // namespace pdf_test
