#include "PaintRecorder.h"

#include "print/Page.h"
#include "print/Printer.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>
#include <tuple>

namespace print_test {

namespace {

constexpr int kDpi = 600;

auto Key(const Painted& p) {
    return std::tie(p.kind, p.y, p.x, p.bottom, p.right, p.text, p.font, p.points, p.weight,
                    p.italic);
}

// Keeps each painted item, placed by the painter's transform, and draws nothing.
class RecordingEngine final : public QPaintEngine {
public:
    explicit RecordingEngine(std::vector<Painted>* items)
        : QPaintEngine(QPaintEngine::AllFeatures), m_items(items) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QPointF at = m_transform.map(p);
        const QFont font = item.font();
        Painted painted;
        painted.kind = "text";
        painted.text = item.text().toStdString();
        painted.x = at.x();
        painted.y = at.y();
        painted.font = font.family().toStdString();
        painted.points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
        painted.weight = font.weight();
        painted.italic = font.italic();
        m_items->push_back(painted);
    }

    using QPaintEngine::drawLines;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i)
            Shape("lines", QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            Shape("rects", rects[i]);
    }
    void drawPath(const QPainterPath& path) override { Shape("path", path.boundingRect()); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        Shape("polygon", QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    void drawPixmap(const QRectF& rect, const QPixmap&, const QRectF&) override {
        Shape("pixmap", rect);
    }

private:
    void Shape(const char* kind, const QRectF& rect) {
        const QRectF at = m_transform.mapRect(rect);
        Painted painted;
        painted.kind = kind;
        painted.x = at.left();
        painted.y = at.top();
        painted.right = at.right();
        painted.bottom = at.bottom();
        m_items->push_back(painted);
    }

    std::vector<Painted>* m_items;
    QTransform m_transform;
};

// A letter sheet at 600 dots an inch whose engine records.
class RecordingDevice final : public QPaintDevice {
public:
    RecordingDevice() : m_engine(&m_items) {}
    ~RecordingDevice() override = default;
    QPaintEngine* paintEngine() const override { return &m_engine; }
    std::vector<Painted> Items() const { return m_items; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return kDpi * 17 / 2;
        case PdmHeight:
            return kDpi * 11;
        case PdmWidthMM:
            return 216;
        case PdmHeightMM:
            return 279;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kDpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    std::vector<Painted> m_items;
    mutable RecordingEngine m_engine;
};

} // namespace

bool Painted::operator<(const Painted& other) const {
    return Key(*this) < Key(other);
}

std::vector<Painted> PaintedOn(const std::function<void(CPage*)>& draw) {
    RecordingDevice device;
    {
        QPainter painter(&device);
        PrintContext dc(&painter, kDpi, kDpi, true);
        CPage page(0, 0, device.width(), device.height(), &dc, kMapModeAnisotropic,
                   "Times New Roman", 1000, 1000);
        page.SetRightEdge(0);
        page.SetBottomEdgeInches(11.0);
        draw(&page);
    }
    return device.Items();
}

std::vector<Painted> Without(std::vector<Painted> all, std::vector<Painted> part) {
    // The painter's transform builds up over a page's shifts: the same place may come out a few
    // billionths of a dot apart, far below anything a device shows.
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
    auto same = [&](const Painted& a, const Painted& b) {
        return a.kind == b.kind && a.text == b.text && a.font == b.font &&
               a.points == b.points && a.weight == b.weight && a.italic == b.italic &&
               near(a.x, b.x) && near(a.y, b.y) && near(a.right, b.right) &&
               near(a.bottom, b.bottom);
    };
    std::sort(all.begin(), all.end());
    std::vector<bool> used(part.size(), false);
    std::vector<Painted> left;
    for (const Painted& item : all) {
        size_t i = 0;
        while (i < part.size() && (used[i] || !same(item, part[i])))
            ++i;
        if (i < part.size())
            used[i] = true;
        else
            left.push_back(item);
    }
    return left;
}

std::string Describe(const Painted& item) {
    std::ostringstream out;
    out.precision(10);
    out << item.kind << " \"" << item.text << "\" at (" << item.x << ", " << item.y << ")";
    if (item.kind == "text")
        out << " " << item.font << " " << item.points << "pt weight " << item.weight
            << (item.italic ? " italic" : "");
    else
        out << " to (" << item.right << ", " << item.bottom << ")";
    return out.str();
}

} // namespace print_test
