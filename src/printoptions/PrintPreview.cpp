#include "printoptions/PrintPreview.h"

#include "platform/Profile.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iterator>

PreviewPages::PreviewPages(const PrintChoices& choices, const PrintArea& area)
    : m_pages(choices), m_area(area) {}

const QPicture& PreviewPages::Page(int pageNumber) {
    for (auto it = m_held.begin(); it != m_held.end(); ++it)
        if (it->first == pageNumber) {
            m_held.splice(m_held.begin(), m_held, it);
            return m_held.front().second;
        }
    if (pageNumber < 1 || pageNumber > Count())
        return m_none;
    QPicture picture;
    {
        QPainter painter(&picture);
        m_pages.Paint(painter, m_area, pageNumber);
    }
    m_drawn.push_back(pageNumber);
    m_held.emplace_front(pageNumber, std::move(picture));
    while (m_held.size() > static_cast<size_t>(kPagesHeld))
        m_held.pop_back();
    return m_held.front().second;
}

void PreviewPages::Play(QPainter& painter, const QPicture& page) {
    // A picture plays itself larger on a device of a finer resolution than its own.
    const QPaintDevice* device = painter.device();
    painter.save();
    if (device && device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
        painter.scale(double(page.logicalDpiX()) / device->logicalDpiX(),
                      double(page.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, page);
    painter.restore();
}

QImage PreviewPages::Sheet(int pageNumber, double dotsPerInch, qreal devicePixelRatio) {
    const double perDot = dotsPerInch / std::max(1, m_area.resolution);
    const QSize size(static_cast<int>(std::ceil(m_area.paper.width() * perDot * devicePixelRatio)),
                     static_cast<int>(std::ceil(m_area.paper.height() * perDot * devicePixelRatio)));
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    const QPicture& page = Page(pageNumber);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(perDot, perDot);
    painter.translate(m_area.rect.topLeft() - m_area.paper.topLeft());
    Play(painter, page);
    return image;
}

std::vector<int> PreviewPages::Held() const {
    std::vector<int> pages;
    for (const auto& [page, picture] : m_held)
        pages.push_back(page);
    return pages;
}

// The sheets in view, centred on a grey desk; drawn only while shown.
class PreviewSheets final : public QWidget {
public:
    explicit PreviewSheets(CPrintPreview* preview) : QWidget(nullptr), m_preview(preview) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    static constexpr int kGap = 12;

    // Where the sheets stand in a view of this size, each `sheet` large.
    static std::vector<QRect> Places(const QSize& view, const QSize& sheet, int count) {
        const int width = count * sheet.width() + (count - 1) * kGap;
        const int x = std::max(kGap, (view.width() - width) / 2);
        const int y = std::max(kGap, (view.height() - sheet.height()) / 2);
        std::vector<QRect> places;
        for (int i = 0; i < count; ++i)
            places.emplace_back(QPoint(x + i * (sheet.width() + kGap), y), sheet);
        return places;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().color(QPalette::Dark));
        const auto sheets = m_preview->SheetsShown();
        if (sheets.empty())
            return;
        const QSize sheet = (QSizeF(sheets.front().second.size()) /
                             sheets.front().second.devicePixelRatio())
                                .toSize();
        const std::vector<QRect> places =
            Places(size(), sheet, static_cast<int>(sheets.size()));
        for (size_t i = 0; i < sheets.size(); ++i) {
            painter.fillRect(places[i].translated(3, 3), QColor(0, 0, 0, 90));
            painter.drawImage(places[i].topLeft(), sheets[i].second);
        }
    }

private:
    CPrintPreview* m_preview;
};

namespace {

const QString kPreviewPagesKey =
    platform::profile_keys::kSettingsSection + QLatin1Char('/') + platform::profile_keys::kPreviewPages;

int SavedPagesShown() {
    return std::clamp(platform::OpenProfile()->value(kPreviewPagesKey, 1).toInt(), 1, 2);
}

} // namespace

CPrintPreview::CPrintPreview(const PrintChoices& choices, const PrintArea& area,
                             std::function<bool(QWidget*)> print, QWidget* parent)
    : QDialog(parent), m_pages(choices, area), m_printRun(std::move(print)),
      m_pagesShown(SavedPagesShown()) {
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildToolBar();
    layout->addWidget(m_toolBar);
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    m_view = new PreviewSheets(this);
    m_scroll->setWidget(m_view);
    m_scroll->setWidgetResizable(false);
    m_scroll->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);
    layout->addWidget(m_scroll, 1);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        resize(std::min(available.width() * 9 / 10, 1100), available.height() * 9 / 10);
    }
    UpdateControls();
    m_scroll->setFocus();
}

CPrintPreview::~CPrintPreview() = default;

void CPrintPreview::BuildToolBar() {
    m_toolBar = new QToolBar(this);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_print = m_toolBar->addAction(QStringLiteral("Print"), this, &CPrintPreview::OnPrint);
    m_print->setShortcut(QKeySequence::Print);
    m_toolBar->addSeparator();
    m_first = m_toolBar->addAction(QStringLiteral("First"), this, [this] { ShowPage(1); });
    m_previous = m_toolBar->addAction(QStringLiteral("Previous"), this,
                                      [this] { ShowPage(m_current - m_pagesShown); });
    m_pageBox = new QSpinBox(m_toolBar);
    m_pageBox->setRange(1, std::max(1, PageCount()));
    m_pageBox->setKeyboardTracking(false);
    m_pageBox->setAccessibleName(QStringLiteral("Page"));
    m_pageBox->setMinimumWidth(m_pageBox->fontMetrics().horizontalAdvance(
                                   QString::number(PageCount())) +
                               40);
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int page) { ShowPage(page); });
    m_toolBar->addWidget(m_pageBox);
    m_ofPages = new QLabel(QStringLiteral(" of %1 ").arg(PageCount()), m_toolBar);
    m_toolBar->addWidget(m_ofPages);
    m_next = m_toolBar->addAction(QStringLiteral("Next"), this,
                                  [this] { ShowPage(m_current + m_pagesShown); });
    m_last = m_toolBar->addAction(QStringLiteral("Last"), this,
                                  [this] { ShowPage(LastStart()); });
    m_first->setToolTip(QStringLiteral("First Page"));
    m_previous->setToolTip(QStringLiteral("Previous Page"));
    m_next->setToolTip(QStringLiteral("Next Page"));
    m_last->setToolTip(QStringLiteral("Last Page"));
    m_toolBar->addSeparator();
    auto* pages = new QActionGroup(this);
    m_onePage = m_toolBar->addAction(QStringLiteral("One Page"), this, [this] { SetPagesShown(1); });
    m_twoPages =
        m_toolBar->addAction(QStringLiteral("Two Pages"), this, [this] { SetPagesShown(2); });
    for (QAction* action : {m_onePage, m_twoPages}) {
        action->setCheckable(true);
        pages->addAction(action);
    }
    m_toolBar->addSeparator();
    m_zoomIn = m_toolBar->addAction(QStringLiteral("Zoom In"), this, &CPrintPreview::ZoomIn);
    m_zoomOut = m_toolBar->addAction(QStringLiteral("Zoom Out"), this, &CPrintPreview::ZoomOut);
    auto* fits = new QActionGroup(this);
    m_fitPage = m_toolBar->addAction(QStringLiteral("Fit Page"), this,
                                     [this] { SetZoom(Zoom::FitPage); });
    m_fitWidth = m_toolBar->addAction(QStringLiteral("Fit Width"), this,
                                      [this] { SetZoom(Zoom::FitWidth); });
    for (QAction* action : {m_fitPage, m_fitWidth}) {
        action->setCheckable(true);
        fits->addAction(action);
    }
    fits->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_toolBar->addSeparator();
    m_toolBar->addAction(QStringLiteral("Close"), this, &QDialog::reject);
}

void CPrintPreview::OnPrint() {
    if (m_printRun && m_printRun(this))
        accept();
}

int CPrintPreview::LastStart() const {
    return std::max(1, PageCount() - m_pagesShown + 1);
}

void CPrintPreview::ShowPage(int pageNumber) {
    const int page = std::clamp(pageNumber, 1, std::max(1, PageCount()));
    if (page == m_current)
        return;
    m_current = page;
    UpdateControls();
    m_view->update();
}

void CPrintPreview::SetPagesShown(int pages) {
    pages = std::clamp(pages, 1, 2);
    if (pages != m_pagesShown) {
        m_pagesShown = pages;
        platform::OpenProfile()->setValue(kPreviewPagesKey, pages);
    }
    Relayout();
}

void CPrintPreview::SetZoom(Zoom zoom) {
    m_zoom = zoom;
    Relayout();
}

void CPrintPreview::ZoomIn() {
    const double now = std::round(Scale() / logicalDpiX() * 100.0);
    for (const int step : kZoomSteps)
        if (step > now) {
            m_factor = step / 100.0;
            SetZoom(Zoom::Factor);
            return;
        }
}

void CPrintPreview::ZoomOut() {
    const double now = std::round(Scale() / logicalDpiX() * 100.0);
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < now) {
            m_factor = *it / 100.0;
            SetZoom(Zoom::Factor);
            return;
        }
}

double CPrintPreview::FitScale(bool widthOnly) const {
    const PrintArea& area = m_pages.Area();
    const double resolution = std::max(1, area.resolution);
    const double paperWidth = area.paper.width() / resolution;
    const double paperHeight = area.paper.height() / resolution;
    QSize room = m_scroll->maximumViewportSize();
    if (widthOnly)
        room.rwidth() -= m_scroll->verticalScrollBar()->sizeHint().width();
    const int gap = PreviewSheets::kGap;
    const double across =
        (room.width() - (m_pagesShown + 1) * gap) / (m_pagesShown * paperWidth);
    const double down = (room.height() - 2 * gap) / paperHeight;
    return std::max(4.0, widthOnly ? across : std::min(across, down));
}

double CPrintPreview::Scale() const {
    switch (m_zoom) {
    case Zoom::FitPage:
        return FitScale(false);
    case Zoom::FitWidth:
        return FitScale(true);
    case Zoom::Factor:
        break;
    }
    return logicalDpiX() * m_factor;
}

void CPrintPreview::Relayout() {
    const PrintArea& area = m_pages.Area();
    const double perDot = Scale() / std::max(1, area.resolution);
    const QSize sheet(static_cast<int>(std::ceil(area.paper.width() * perDot)),
                      static_cast<int>(std::ceil(area.paper.height() * perDot)));
    const int gap = PreviewSheets::kGap;
    const int shown = std::min(m_pagesShown, std::max(1, PageCount()));
    QSize content(shown * sheet.width() + (shown + 1) * gap, sheet.height() + 2 * gap);
    QSize room = m_scroll->maximumViewportSize();
    if (content.height() > room.height())
        room.rwidth() -= m_scroll->verticalScrollBar()->sizeHint().width();
    if (content.width() > room.width())
        room.rheight() -= m_scroll->horizontalScrollBar()->sizeHint().height();
    m_view->resize(content.expandedTo(room));
    UpdateControls();
    m_view->update();
}

void CPrintPreview::UpdateControls() {
    const QSignalBlocker blocker(m_pageBox);
    m_pageBox->setValue(m_current);
    m_first->setEnabled(m_current > 1);
    m_previous->setEnabled(m_current > 1);
    m_next->setEnabled(m_current + m_pagesShown <= PageCount());
    m_last->setEnabled(m_current < LastStart());
    m_onePage->setChecked(m_pagesShown == 1);
    m_twoPages->setChecked(m_pagesShown == 2);
    m_fitPage->setChecked(m_zoom == Zoom::FitPage);
    m_fitWidth->setChecked(m_zoom == Zoom::FitWidth);
    const double percent = std::round(Scale() / logicalDpiX() * 100.0);
    m_zoomIn->setEnabled(percent < kZoomSteps[std::size(kZoomSteps) - 1]);
    m_zoomOut->setEnabled(percent > kZoomSteps[0]);
}

std::vector<std::pair<int, QImage>> CPrintPreview::SheetsShown() {
    const double scale = Scale();
    const qreal ratio = m_view->devicePixelRatioF();
    std::vector<std::pair<int, QImage>> sheets;
    for (int page = m_current; page < m_current + m_pagesShown && page <= PageCount(); ++page) {
        const auto held = std::find_if(m_sheets.begin(), m_sheets.end(),
                                       [page](const auto& sheet) { return sheet.first == page; });
        if (held != m_sheets.end() && m_sheetScale == scale &&
            held->second.devicePixelRatio() == ratio)
            sheets.emplace_back(page, held->second);
        else
            sheets.emplace_back(page, m_pages.Sheet(page, scale, ratio));
    }
    m_sheets = sheets;
    m_sheetScale = scale;
    return sheets;
}

void CPrintPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Relayout();
}

void CPrintPreview::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Home:
        ShowPage(1);
        return;
    case Qt::Key_End:
        ShowPage(LastStart());
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool CPrintPreview::eventFilter(QObject* watched, QEvent* event) {
    // Past the end of a page the wheel and Page Up / Page Down turn to the next or previous one.
    int turn = 0;
    if (event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        turn = delta < 0 ? 1 : delta > 0 ? -1 : 0;
    } else if (event->type() == QEvent::KeyPress && watched == m_scroll) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        turn = key == Qt::Key_PageDown ? 1 : key == Qt::Key_PageUp ? -1 : 0;
        if (key == Qt::Key_Home || key == Qt::Key_End) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    if (turn == 0)
        return QDialog::eventFilter(watched, event);
    QScrollBar* bar = m_scroll->verticalScrollBar();
    const bool atEdge = turn > 0 ? bar->value() >= bar->maximum() : bar->value() <= bar->minimum();
    if (!atEdge)
        return QDialog::eventFilter(watched, event);
    const int before = m_current;
    ShowPage(m_current + turn * m_pagesShown);
    if (m_current != before)
        bar->setValue(turn > 0 ? bar->minimum() : bar->maximum());
    return true;
}
