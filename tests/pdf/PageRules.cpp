#include "PageRules.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>

namespace pdf_test {

namespace {

using Matrix = std::array<double, 6>; // a b c d e f

Matrix Times(const Matrix& m, const Matrix& n) { // m then n
    return {m[0] * n[0] + m[1] * n[2],        m[0] * n[1] + m[1] * n[3],
            m[2] * n[0] + m[3] * n[2],        m[2] * n[1] + m[3] * n[3],
            m[4] * n[0] + m[5] * n[2] + n[4], m[4] * n[1] + m[5] * n[3] + n[5]};
}

struct Point {
    double x, y;
};

// Follows the graphics state and paths of a content stream and keeps the straight rules it
// paints, in page points (origin at the bottom-left).
class RuleCollector final : public QPDFObjectHandle::ParserCallbacks {
public:
    RuleCollector(Matrix ctm, QPDFObjectHandle resources, PagePaint& out, double pageHeight,
                  int depth)
        : m_ctm(ctm), m_resources(resources), m_out(out), m_pageHeight(pageHeight),
          m_depth(depth) {}

    void handleObject(QPDFObjectHandle obj) override {
        if (obj.isOperator())
            Operator(obj.getOperatorValue());
        else
            m_operands.push_back(obj);
    }
    void handleEOF() override {}

private:
    double Num(size_t i) {
        return i < m_operands.size() && m_operands[i].isNumber() ? m_operands[i].getNumericValue()
                                                                 : 0.0;
    }
    Point Map(double x, double y) const {
        return {m_ctm[0] * x + m_ctm[2] * y + m_ctm[4], m_ctm[1] * x + m_ctm[3] * y + m_ctm[5]};
    }

    void Operator(const std::string& op) {
        if (op == "q") {
            m_stack.push_back({m_ctm, m_lineWidth});
        } else if (op == "Q") {
            if (!m_stack.empty()) {
                m_ctm = m_stack.back().first;
                m_lineWidth = m_stack.back().second;
                m_stack.pop_back();
            }
        } else if (op == "w" && m_operands.size() == 1) {
            m_lineWidth = Num(0);
        } else if (op == "cm" && m_operands.size() == 6) {
            m_ctm = Times({Num(0), Num(1), Num(2), Num(3), Num(4), Num(5)}, m_ctm);
        } else if (op == "m" && m_operands.size() == 2) {
            m_current = Map(Num(0), Num(1));
            m_start = m_current;
        } else if (op == "l" && m_operands.size() == 2) {
            const Point next = Map(Num(0), Num(1));
            m_segments.push_back({m_current, next});
            m_current = next;
        } else if ((op == "c" && m_operands.size() == 6) ||
                   ((op == "v" || op == "y") && m_operands.size() == 4)) {
            // A curve bounds the mark by its control points; it is never a rule.
            const size_t n = m_operands.size();
            for (size_t i = 0; i + 1 < n; i += 2)
                m_curvePoints.push_back(Map(Num(i), Num(i + 1)));
            m_current = Map(Num(n - 2), Num(n - 1));
        } else if (op == "h") {
            m_segments.push_back({m_current, m_start});
            m_current = m_start;
        } else if (op == "re" && m_operands.size() == 4) {
            const double x = Num(0), y = Num(1), w = Num(2), h = Num(3);
            const Point a = Map(x, y), b = Map(x + w, y), c = Map(x + w, y + h), d = Map(x, y + h);
            m_segments.push_back({a, b});
            m_segments.push_back({b, c});
            m_segments.push_back({c, d});
            m_segments.push_back({d, a});
            m_rects.push_back({a, c});
            m_current = m_start = a;
        } else if (op == "S" || op == "s" || op == "B" || op == "B*" || op == "b" || op == "b*") {
            // A stroke's width in page points: the line width through the matrix (the larger
            // of its two scales, so a skewed matrix never thins it).
            const double scale = std::max(std::hypot(m_ctm[0], m_ctm[1]),
                                          std::hypot(m_ctm[2], m_ctm[3]));
            const double width = std::max(m_lineWidth, 0.0) * scale;
            for (const auto& [p, q] : m_segments)
                Keep(p, q, width);
            Mark(width / 2);
            m_segments.clear();
            m_rects.clear();
        } else if (op == "f" || op == "F" || op == "f*") {
            Mark(0);
            // A filled bar a point or less thick is a rule; larger fills are shading.
            for (const auto& [p, q] : m_rects) {
                const double w = std::abs(q.x - p.x), h = std::abs(q.y - p.y);
                if (h <= 1.0 && w > h)
                    Keep({p.x, (p.y + q.y) / 2}, {q.x, (p.y + q.y) / 2}, h);
                else if (w <= 1.0 && h > w)
                    Keep({(p.x + q.x) / 2, p.y}, {(p.x + q.x) / 2, q.y}, w);
            }
            m_segments.clear();
            m_rects.clear();
        } else if (op == "n") {
            m_curvePoints.clear();
            m_segments.clear();
            m_rects.clear();
        } else if (op == "Do" && m_operands.size() == 1 && m_operands[0].isName()) {
            Form(m_operands[0].getName());
        }
        m_operands.clear();
    }

    void Form(const std::string& name) {
        if (m_depth > 4 || !m_resources.isDictionary())
            return;
        QPDFObjectHandle xobjects = m_resources.getKey("/XObject");
        if (!xobjects.isDictionary())
            return;
        QPDFObjectHandle form = xobjects.getKey(name);
        if (!form.isStream())
            return;
        if (form.getDict().getKey("/Subtype").isName() &&
            form.getDict().getKey("/Subtype").getName() == "/Image") {
            const Point corners[4] = {Map(0, 0), Map(1, 0), Map(0, 1), Map(1, 1)};
            m_segments.clear();
            for (const Point& c : corners)
                m_segments.push_back({c, c});
            Mark(0);
            m_segments.clear();
            return;
        }
        if (form.getDict().getKey("/Subtype").getName() != "/Form")
            return;
        Matrix matrix{1, 0, 0, 1, 0, 0};
        QPDFObjectHandle m = form.getDict().getKey("/Matrix");
        if (m.isArray() && m.getArrayNItems() == 6)
            for (int i = 0; i < 6; ++i)
                matrix[static_cast<size_t>(i)] = m.getArrayItem(i).getNumericValue();
        QPDFObjectHandle resources = form.getDict().getKey("/Resources");
        RuleCollector inner(Times(matrix, m_ctm),
                            resources.isDictionary() ? resources : m_resources, m_out,
                            m_pageHeight, m_depth + 1);
        inner.m_lineWidth = m_lineWidth;
        form.parseAsContents(&inner);
    }

    void Keep(Point p, Point q, double width) {
        constexpr double kStraight = 0.5; // points
        auto inches = [&](double v) { return v / 72.0; };
        if (std::abs(p.y - q.y) <= kStraight && std::abs(p.x - q.x) > kStraight)
            m_out.rules.push_back({true, inches(m_pageHeight - (p.y + q.y) / 2),
                                   inches(std::min(p.x, q.x)), inches(std::max(p.x, q.x)),
                                   inches(width)});
        else if (std::abs(p.x - q.x) <= kStraight && std::abs(p.y - q.y) > kStraight)
            m_out.rules.push_back({false, inches((p.x + q.x) / 2),
                                   inches(m_pageHeight - std::max(p.y, q.y)),
                                   inches(m_pageHeight - std::min(p.y, q.y)), inches(width)});
    }

    // The bounds of the path being painted, `grow` points more on every side.
    void Mark(double grow) {
        std::vector<Point> points = m_curvePoints;
        m_curvePoints.clear();
        for (const auto& [p, q] : m_segments) {
            points.push_back(p);
            points.push_back(q);
        }
        if (points.empty())
            return;
        double l = points[0].x, r = l, b = points[0].y, t = b;
        for (const Point& e : points) {
            l = std::min(l, e.x);
            r = std::max(r, e.x);
            b = std::min(b, e.y);
            t = std::max(t, e.y);
        }
        m_out.marks.push_back({(l - grow) / 72.0, (m_pageHeight - t - grow) / 72.0,
                               (r + grow) / 72.0, (m_pageHeight - b + grow) / 72.0});
    }

    Matrix m_ctm;
    QPDFObjectHandle m_resources;
    PagePaint& m_out;
    double m_pageHeight;
    int m_depth;
    double m_lineWidth = 1.0;
    std::vector<std::pair<Matrix, double>> m_stack;
    std::vector<QPDFObjectHandle> m_operands;
    std::vector<std::pair<Point, Point>> m_segments;
    std::vector<std::pair<Point, Point>> m_rects;
    std::vector<Point> m_curvePoints;
    Point m_current{0, 0};
    Point m_start{0, 0};
};

} // namespace

PagePaint ReadPagePaint(const QString& path, int page) {
    PagePaint paint;
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (page < 0 || page >= static_cast<int>(pages.size()))
        return paint;
    QPDFPageObjectHelper& helper = pages[static_cast<size_t>(page)];
    const QPDFObjectHandle::Rectangle box = helper.getMediaBox().getArrayAsRectangle();
    RuleCollector collector({1, 0, 0, 1, -box.llx, -box.lly}, helper.getAttribute("/Resources", false),
                            paint, box.ury - box.lly, 0);
    helper.parseContents(&collector);
    return paint;
}

std::vector<PageRule> ReadPageRules(const QString& path, int page) {
    return ReadPagePaint(path, page).rules;
}

std::vector<RuleCrossing> WordsCrossed(const std::vector<testing_support::WordBox>& words,
                                       const std::vector<PageRule>& rules) {
    // The letters stand from the baseline (a fifth of the box above its bottom) to the cap
    // height (about four fifths of the rest). A rule within 0.015 in of either edge grazes the
    // word's foot or head (the estimates of both edges are that close) rather than crossing it.
    constexpr double kDescentShare = 0.2;
    constexpr double kCapShare = 0.79;
    constexpr double kTouch = 0.015;
    std::vector<RuleCrossing> out;
    for (const testing_support::WordBox& w : words) {
        const double baseline = w.bottom - kDescentShare * (w.bottom - w.top);
        const double capTop = baseline - kCapShare * (baseline - w.top);
        const double top = capTop + kTouch, bottom = baseline - kTouch;
        const double left = w.left + kTouch, right = w.right - kTouch;
        if (bottom <= top || right <= left)
            continue;
        for (const PageRule& r : rules) {
            const bool crosses = r.horizontal
                                     ? r.at > top && r.at < bottom && r.from < right && r.to > left
                                     : r.at > left && r.at < right && r.from < bottom && r.to > top;
            if (crosses) {
                out.push_back({w, r});
                break;
            }
        }
    }
    return out;
}

std::string Describe(const RuleCrossing& crossing) {
    std::ostringstream out;
    out.precision(3);
    out << "\"" << crossing.word.text << "\" at (top " << crossing.word.top << ", left "
        << crossing.word.left << ") crossed by the " << (crossing.rule.horizontal ? "rule across at "
                                                                                  : "rule down at ")
        << crossing.rule.at << " in";
    return out.str();
}

} // namespace pdf_test
