#include "controls/PicturePanel.h"

#include "controls/PictureControl.h"
#include "controls/ShortChoiceList.h"
#include "formdefs/face/DrawFace.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegion>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextEdit>
#include <QWheelEvent>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <tuple>

namespace {

// The height a line edit needs to show its line whole: its frame and margins, and its font from
// the top of its capitals to the bottom of its descenders.
int LineHeightNeeded(const QLineEdit& line) {
    QStyleOptionFrame option;
    option.initFrom(&line);
    option.rect = line.contentsRect();
    option.lineWidth =
        line.hasFrame() ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &line) : 0;
    const QRect room = line.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, &line)
                           .marginsRemoved(line.textMargins());
    const int ink = QFontMetrics(line.font()).tightBoundingRect(QStringLiteral("Xgjy")).height();
    return line.height() - room.height() + ink;
}

// The place a text control rests at while it is grown to show all it holds.
constexpr const char* kRest = "pwWholeRest";

// Where a text control's neighbours show their values in the widget it lies in: every other
// control shown there (a label and a form's picture aside; a check box with its face's square),
// and on a form's face the "$" and "%" signs inked beside values.
std::vector<QRect> ValuesBeside(const QWidget* control) {
    std::vector<QRect> out;
    const QWidget* parent = control->parentWidget();
    const auto* face = qobject_cast<const CPicturePanel*>(parent);
    for (const QWidget* other : parent->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == control || other->isHidden() || other->isWindow() ||
            qobject_cast<const QLabel*>(other) || (face && other == face->Picture()))
            continue;
        out.push_back(face ? face->Footprint(other) : other->geometry());
    }
    if (face) {
        const std::vector<QRect> signs = face->SignRects();
        out.insert(out.end(), signs.begin(), signs.end());
    }
    return out;
}

// Where the values of a text control's window show on the screen, in global pixels: the part
// in sight of the control itself, of every other control a filer reads or works there (a check
// box with its face's square, a list, a button, a scroll bar) and of the face's "$" and "%" signs.
std::vector<QRect> ValuesOnScreen(const QWidget* control) {
    std::vector<QRect> out;
    const auto seen = [&out](const QWidget* in, const QRect& r) {
        for (const QRect& part : in->visibleRegion().intersected(r))
            out.push_back(part.translated(in->mapToGlobal(QPoint(0, 0))));
    };
    seen(control, control->rect());
    const QWidget* parent = control->parentWidget();
    const auto* face = qobject_cast<const CPicturePanel*>(parent);
    if (face)
        for (const QRect& r : ValuesBeside(control))
            seen(face, r);
    for (const QWidget* other : control->window()->findChildren<const QWidget*>()) {
        if (other->isWindow() || !other->isVisible() || (face && other->parentWidget() == face))
            continue;
        const bool value =
            qobject_cast<const QLineEdit*>(other) || qobject_cast<const QPlainTextEdit*>(other) ||
            qobject_cast<const QTextEdit*>(other) || qobject_cast<const QAbstractItemView*>(other) ||
            qobject_cast<const QComboBox*>(other) || qobject_cast<const QAbstractButton*>(other) ||
            qobject_cast<const QAbstractSpinBox*>(other) || qobject_cast<const QAbstractSlider*>(other);
        bool part = false;
        for (const QWidget* up = other->parentWidget(); up && !part; up = up->parentWidget())
            part = qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up);
        if (value && !part)
            seen(other, other->rect());
    }
    return out;
}

// The place nearest a control's for a rectangle of `size` inside `room` that keeps clear of each
// of `taken` by two pixels (the face's picture, scaled, shades the pixels about a sign's ink):
// below or above the control first, then beside it, then anywhere over free room. None where the
// room has no free place of that size.
std::optional<QRect> FreePlaceNear(const QRect& near, const QSize& size, const QRect& room,
                                   std::vector<QRect> taken) {
    constexpr int kClear = 2;
    for (QRect& t : taken)
        t.adjust(-kClear, -kClear, kClear, kClear);
    const auto free = [&](const QRect& r) {
        return room.contains(r) &&
               std::none_of(taken.begin(), taken.end(),
                            [&](const QRect& t) { return t.intersects(r); });
    };
    const int w = size.width();
    const int h = size.height();
    const int below = near.bottom() + 1 + kClear;
    const int above = near.top() - kClear - h;
    for (const QPoint& at : {QPoint(near.left(), below), QPoint(near.left(), above),
                             QPoint(near.right() + 1 - w, below),
                             QPoint(near.right() + 1 - w, above),
                             QPoint(near.right() + 1 + kClear, near.top()),
                             QPoint(near.left() - kClear - w, near.top())}) {
        QRect r(at, size);
        r.moveLeft(std::max(room.left(), std::min(r.left(), room.right() + 1 - w)));
        if (free(r))
            return r;
    }
    // A free place, moved as far up and left as it stays free, touches the room's edge or a
    // taken rectangle on either axis: those edges are the places to try.
    std::vector<int> xs = {near.left(), near.right() + 1 - w, room.left(), room.right() + 1 - w};
    std::vector<int> ys = {below, above, room.top(), room.bottom() + 1 - h};
    for (const QRect& t : taken) {
        xs.insert(xs.end(), {t.right() + 1, t.left() - w});
        ys.insert(ys.end(), {t.bottom() + 1, t.top() - h});
    }
    const QPoint centre = near.center();
    const auto distance = [&](const QPoint& at) {
        const QPoint d = QRect(at, size).center() - centre;
        return static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y();
    };
    std::vector<QPoint> places;
    for (const int x : xs)
        for (const int y : ys)
            if (room.contains(QRect(QPoint(x, y), size)))
                places.emplace_back(x, y);
    std::stable_sort(places.begin(), places.end(), [&](const QPoint& a, const QPoint& b) {
        return distance(a) < distance(b);
    });
    for (const QPoint& at : places)
        if (free(QRect(at, size)))
            return QRect(at, size);
    return std::nullopt;
}

// Where the user looks at a text control: while it has the focus the user gave it (or typed in
// it) and while the mouse is over it, one holding more than its box shows grows until all of it
// shows, above the other controls, into room that leaves every other box's value readable, and
// goes back to its place when left. Where no such room is about it, it stays and its value shows
// whole in a tip near it. The face's boxes are sized for the form's paper, not for the longest
// value a filer types.
class WholeTextKeeper final : public QObject {
public:
    explicit WholeTextKeeper(QWidget* control) : QObject(control), m_control(control) {
        control->installEventFilter(this);
        if (auto* line = qobject_cast<QLineEdit*>(control))
            connect(line, &QLineEdit::textChanged, this, [this] { Edited(); });
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
            connect(lines, &QPlainTextEdit::textChanged, this, [this] { Edited(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_tip && watched == m_tip)
            return PassOn(event);
        if (watched != m_control) {
            // A box it lies in moved (the face scrolled, the window was dragged or resized):
            // what it shows whole goes with it.
            if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && Looked())
                Update();
            return false;
        }
        QWidget* control = m_control;
        switch (event->type()) {
        case QEvent::Show:
            FollowTheWidgetsItLiesIn();
            break;
        case QEvent::FocusIn: {
            // Not the focus a popup gives its first box as it opens: that box is not looked at
            // until the user types or comes to it.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason)
                control->setProperty(kFocused, true);
            Update();
            break;
        }
        case QEvent::FocusOut: {
            // A menu or another window only borrows the focus.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                control->setProperty(kFocused, false);
            Update();
            break;
        }
        case QEvent::Enter:
            control->setProperty(kHovered, true);
            Update();
            break;
        case QEvent::Leave:
            control->setProperty(kHovered, false);
            Update();
            break;
        case QEvent::Hide:
            // Its window closed: nothing is looked at any longer.
            control->setProperty(kFocused, false);
            control->setProperty(kHovered, false);
            Update();
            break;
        case QEvent::ToolTip:
            // The box's caption would cover the tip showing its value.
            return m_tip && m_tip->isVisible();
        default:
            break;
        }
        return false;
    }

private:
    static constexpr const char* kFocused = "pwWholeFocused";
    static constexpr const char* kHovered = "pwWholeHovered";

    void Edited() {
        if (m_control->hasFocus())
            m_control->setProperty(kFocused, true);
        Update();
    }

    bool Looked() const {
        return m_control->isVisible() &&
               ((m_control->property(kFocused).toBool() && m_control->hasFocus()) ||
                m_control->property(kHovered).toBool());
    }

    // Every widget the control lies in up to its window, which a face placed in a scroll area
    // and a dialog only has once it shows.
    void FollowTheWidgetsItLiesIn() {
        for (QWidget* up = m_control->parentWidget(); up; up = up->parentWidget()) {
            up->installEventFilter(this); // once: a filter installed again only moves
            if (up->isWindow())
                break;
        }
    }

    // A click or a wheel turn the window system gave the tip (one that does not honour its
    // taking no input): handed to what lies under it in the control's window, as though the
    // tip were not there.
    bool PassOn(QEvent* event) {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick && type != QEvent::Wheel)
            return false;
        const QPointF global = static_cast<QSinglePointEvent*>(event)->globalPosition();
        QWidget* window = m_control->window();
        const QPointF inWindow = window->mapFromGlobal(global);
        if (!window->rect().contains(inWindow.toPoint()))
            return true;
        QWidget* under = window->childAt(inWindow.toPoint());
        if (!under)
            under = window;
        if (type != QEvent::Wheel) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (type != QEvent::MouseButtonRelease)
                for (QWidget* w = under; w; w = w->isWindow() ? nullptr : w->parentWidget())
                    if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
                        w->setFocus(Qt::MouseFocusReason);
                        break;
                    }
            QMouseEvent passed(type, under->mapFromGlobal(global), inWindow, global,
                               mouse->button(), mouse->buttons(), mouse->modifiers());
            QCoreApplication::sendEvent(under, &passed);
            return true;
        }
        // Up to the widget that takes the turn (the face's scroll area), as Qt hands on a
        // turn from the window system.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        for (QWidget* w = under; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            QWheelEvent passed(w->mapFromGlobal(global), global, wheel->pixelDelta(),
                               wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                               wheel->phase(), wheel->inverted());
            passed.ignore();
            QCoreApplication::sendEvent(w, &passed);
            if (passed.isAccepted())
                break;
        }
        return true;
    }

    void Update() {
        QWidget* control = m_control;
        const QWidget* panel = control->parentWidget();
        if (!panel)
            return;
        const QVariant kept = control->property(kRest);
        const QRect rest = kept.isValid() ? kept.toRect() : control->geometry();
        const bool looked = Looked();
        const QSize needs = CPicturePanel::WholeTextSize(control);
        const bool whole = needs.width() <= rest.width() && needs.height() <= rest.height();
        std::optional<QRect> grown;
        if (looked && !whole)
            grown = RoomToGrow(rest, needs.expandedTo(rest.size()));
        if (grown) {
            if (!kept.isValid())
                control->setProperty(kRest, rest);
            control->setGeometry(*grown);
            control->raise();
        } else if (kept.isValid()) {
            control->setProperty(kRest, QVariant());
            control->setGeometry(rest);
        }
        ShowTip(looked && !whole && !grown);
    }

    // The place a control grows to from where it rests: right and down, else left or up, inside
    // what shows of the panel (a face that scrolls shows part of it), else inside the panel,
    // covering no other box's value. None where no place is free.
    std::optional<QRect> RoomToGrow(const QRect& rest, const QSize& size) const {
        const QWidget* panel = m_control->parentWidget();
        QRect room = panel->visibleRegion().boundingRect() & panel->rect();
        if (room.width() < size.width() || room.height() < size.height() || !room.intersects(rest))
            room = panel->rect();
        if (room.width() < size.width() || room.height() < size.height())
            return std::nullopt;
        const std::vector<QRect> values = ValuesBeside(m_control);
        for (const bool left : {false, true})
            for (const bool up : {false, true}) {
                QRect r(QPoint(left ? rest.right() + 1 - size.width() : rest.left(),
                               up ? rest.bottom() + 1 - size.height() : rest.top()),
                        size);
                r.moveRight(std::min(r.right(), room.right()));
                r.moveBottom(std::min(r.bottom(), room.bottom()));
                r.moveLeft(std::max(r.left(), room.left()));
                r.moveTop(std::max(r.top(), room.top()));
                const QRegion taken = QRegion(r).subtracted(rest);
                if (std::none_of(values.begin(), values.end(),
                                 [&](const QRect& value) { return taken.intersects(value); }))
                    return r;
            }
        return std::nullopt;
    }

    // The control's value whole in a tip near it, where it covers no value of its window: below
    // or above it, beside it, else over free room; just below it where the window has none
    // (above it at the screen's foot). The tip only shows: a click on it reaches the box under it
    // and the keys stay where they were.
    void ShowTip(bool show) {
        // A box scrolled out of sight has nothing to show near it.
        if (!show || m_control->visibleRegion().isEmpty()) {
            if (m_tip)
                m_tip->hide();
            return;
        }
        if (!m_tip) {
            m_tip = new QLabel(m_control, Qt::ToolTip | Qt::FramelessWindowHint |
                                              Qt::WindowTransparentForInput |
                                              Qt::WindowDoesNotAcceptFocus);
            m_tip->setObjectName(QStringLiteral("wholeValueTip"));
            m_tip->setTextFormat(Qt::PlainText);
            m_tip->setForegroundRole(QPalette::ToolTipText);
            m_tip->setBackgroundRole(QPalette::ToolTipBase);
            m_tip->setAutoFillBackground(true);
            m_tip->setFrameStyle(QFrame::Box | QFrame::Plain);
            m_tip->setMargin(2);
            m_tip->setFocusPolicy(Qt::NoFocus);
            m_tip->setAttribute(Qt::WA_ShowWithoutActivating);
            m_tip->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_tip->installEventFilter(this);
        }
        QString text;
        if (const auto* line = qobject_cast<const QLineEdit*>(m_control))
            text = line->displayText();
        else if (const auto* lines = qobject_cast<const QPlainTextEdit*>(m_control))
            text = lines->toPlainText();
        m_tip->setText(text);
        m_tip->resize(m_tip->sizeHint());
        const QRect box(m_control->mapToGlobal(QPoint(0, 0)), m_control->size());
        const QWidget* window = m_control->window();
        QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
        if (const QScreen* screen = m_control->screen())
            area = screen->availableGeometry();
        const QRect room = QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) & area;
        // Clear of the tips of other boxes too (one under the mouse beside the focused one's).
        std::vector<QRect> taken = ValuesOnScreen(m_control);
        for (const QWidget* other : QApplication::topLevelWidgets())
            if (other != m_tip && other->isVisible() && other->objectName() == m_tip->objectName())
                taken.push_back(other->geometry());
        std::optional<QRect> place = FreePlaceNear(box, m_tip->size(), room, taken);
        if (!place) {
            QPoint at(box.left(), box.bottom() + 2);
            if (at.y() + m_tip->height() - 1 > area.bottom())
                at.setY(box.top() - 1 - m_tip->height());
            at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - m_tip->width())));
            place = QRect(at, m_tip->size());
        }
        m_tip->setGeometry(*place);
        m_tip->show();
        m_tip->raise();
    }

    QWidget* m_control;
    QLabel* m_tip = nullptr;
};

// The width a line edit needs to show its text whole in `font`: its frame and margins, the two
// pixels it keeps clear either side of its text, and one for the cursor.
int LineWidthFor(const QLineEdit& line, const QFont& font) {
    QStyleOptionFrame option;
    option.initFrom(&line);
    option.rect = line.contentsRect();
    option.lineWidth =
        line.hasFrame() ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &line)
                        : 0;
    const QRect room = line.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, &line)
                           .marginsRemoved(line.textMargins());
    const QString text = line.displayText();
    const QFontMetrics metrics(font);
    constexpr int kOwnMargin = 2;
    int needs = metrics.horizontalAdvance(text) + 1 + 2 * kOwnMargin;
    if (!text.isEmpty())
        needs += std::max(0, -metrics.leftBearing(text.front())) +
                 std::max(0, -metrics.rightBearing(text.back()));
    return line.width() - room.width() + needs;
}

// A line whose value its place at rest is too short for at its own size shows it in a smaller
// font where one no smaller than `smallest` shows it whole; again as its text or place changes.
class ValueFontFitter final : public QObject {
public:
    ValueFontFitter(QLineEdit* line, int smallest)
        : QObject(line), m_line(line), m_own(QFontInfo(line->font()).pixelSize()),
          m_smallest(smallest) {
        line->installEventFilter(this);
        connect(line, &QLineEdit::textChanged, this, &ValueFontFitter::Fit);
        Fit();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            Fit();
        return false;
    }

private:
    void Fit() {
        const QVariant kept = m_line->property(kRest);
        const int width = kept.isValid() ? kept.toRect().width() : m_line->width();
        QFont font = m_line->font();
        font.setPixelSize(m_own);
        int pixels = m_own;
        while (pixels > m_smallest && LineWidthFor(*m_line, font) > width)
            font.setPixelSize(--pixels);
        if (LineWidthFor(*m_line, font) > width)
            font.setPixelSize(m_own);
        if (QFontInfo(m_line->font()).pixelSize() != QFontInfo(font).pixelSize())
            m_line->setFont(font);
    }

    QLineEdit* m_line;
    int m_own;
    int m_smallest;
};

} // namespace

void CPicturePanel::FitFontToValue(QLineEdit* line, int smallest) {
    new ValueFontFitter(line, smallest);
}

void KeepTextWholeWhenLookedAt(QWidget* control) {
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))
        new WholeTextKeeper(control);
}

QSize CPicturePanel::WholeTextSize(const QWidget* control) {
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return QSize(std::max(line->width(), LineWidthFor(*line, line->font())), line->height());
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(control)) {
        // The boxes do not wrap: the widest line, and all of them. Measured by the font, as a
        // box lays out only the lines it shows.
        const QTextDocument* document = lines->document();
        const QFontMetrics metrics(lines->font());
        int widest = 0;
        int count = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            // A soft break (Shift+Enter) starts a line inside a paragraph.
            for (const QString& line : block.text().split(QChar::LineSeparator)) {
                widest = std::max(widest, metrics.horizontalAdvance(line));
                ++count;
            }
        const int height =
            static_cast<int>(std::ceil(count * QFontMetricsF(lines->font()).height()));
        const int margin = static_cast<int>(std::ceil(document->documentMargin()));
        const QWidget* view = lines->viewport();
        // The cursor and a pixel of rounding.
        const int width = lines->width() - view->width() + 2 * margin + widest + 2;
        const int tall = lines->height() - view->height() + 2 * margin + height + 1;
        return QSize(width, tall).expandedTo(lines->size());
    }
    return control->size();
}

namespace {

// The width a list needs to show an item whole where it shows its chosen one: its arrow, its
// frame and the pixel its label keeps clear either side, and the item's text.
int ListWidthFor(const QComboBox& list, const QString& item) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, &list);
    return list.width() - field.width() + 2 + QFontMetrics(list.font()).horizontalAdvance(item);
}

// Moves a text control's place at rest, also while it is grown over the face.
void SetRest(QWidget* control, const QRect& rest) {
    if (control->property(kRest).isValid())
        control->setProperty(kRest, rest);
    else
        control->setGeometry(rest);
}

} // namespace

void CPicturePanel::ShareLine(QWidget* text, QComboBox* list) {
    if (!text || !list || text->isHidden() || list->isHidden())
        return;
    const QRect t = text->geometry();
    const QRect l = list->geometry();
    if (t.right() >= l.left() || t.bottom() < l.top() || t.top() > l.bottom())
        return;
    // A gap between them as between the controls the form puts side by side; the list reaching
    // as far as that gap before what follows it on the line (a ZIP code).
    constexpr int kGap = 3;
    const int gap = std::min(l.left() - t.right() - 1, kGap);
    int following = -1;
    for (const QWidget* next : m_controls) {
        const QRect n = next->geometry();
        if (next != list && next != text && !next->isHidden() && n.left() > l.right() &&
            n.bottom() >= l.top() && n.top() <= l.bottom() &&
            (following < 0 || n.left() < following))
            following = n.left();
    }
    const int right = following < 0 ? l.right() : std::max(l.right(), following - kGap - 1);
    // A state beside its city shows its abbreviation, as on paper, leaving the city the room.
    if (auto* shorter = qobject_cast<CShortChoiceList*>(list))
        shorter->ShowShortForm(true);
    // The text box keeps room for a few characters, the list for a few and its arrow.
    const int few = 3 * text->fontMetrics().height();
    const int least = ListWidthFor(*list, QString()) + few;
    const int most = right - t.left() + 1 - gap - few;
    const auto fit = [text, list, right, gap, least, most] {
        const int wide = std::max(least, std::min(most, ListWidthFor(*list, ShownChoice(*list))));
        const QRect at(right + 1 - wide, list->y(), wide, list->height());
        list->setGeometry(at);
        const QVariant kept = text->property(kRest);
        QRect rest = kept.isValid() ? kept.toRect() : text->geometry();
        rest.setRight(at.left() - gap - 1);
        SetRest(text, rest);
    };
    fit();
    connect(list, &QComboBox::currentIndexChanged, text, fit);
}

void CPicturePanel::ShareLinesWithLongLists() {
    // A short list (a TIN's type) is as wide as its widest item already.
    constexpr int kShortList = 8;
    for (QWidget* control : m_controls) {
        auto* list = qobject_cast<QComboBox*>(control);
        if (!list || list->isHidden() || list->count() <= kShortList)
            continue;
        const QRect l = list->geometry();
        const FaceCaption box = CaptionOf(list);
        QWidget* before = nullptr;
        for (QWidget* other : m_controls) {
            const QRect o = other->geometry();
            if (other->isHidden() || !qobject_cast<QLineEdit*>(other) || o.right() >= l.left() ||
                o.bottom() < l.top() || o.top() > l.bottom() || (before && o.x() < before->x()))
                continue;
            const FaceCaption its = CaptionOf(other);
            if (its.inBox == box.inBox && its.box.top == box.box.top &&
                its.box.left == box.box.left && its.box.right == box.box.right)
                before = other;
        }
        ShareLine(before, list);
    }
}

void CPicturePanel::GrowToShowItsLine(QLineEdit* line) {
    // Clear of the box's rules, which are inked a pixel or two either side of their lines.
    constexpr int kRule = 3;
    const QRect box = FaceBoxPixels(line).adjusted(kRule, kRule, -kRule, -kRule);
    const std::vector<Glyph> glyphs = Glyphs();
    const int wanted = LineHeightNeeded(*line);
    QRect r = line->geometry();
    while (r.height() < wanted &&
           IsFree(line, QRect(r.left(), r.bottom() + 1, r.width(), 1), box, glyphs))
        r.setBottom(r.bottom() + 1);
    // Above, a pixel clear of the caption over it: its descenders ink a pixel below the line
    // they are measured on.
    while (r.height() < wanted &&
           IsFree(line, QRect(r.left(), r.top() - 2, r.width(), 2), box, glyphs))
        r.setTop(r.top() - 1);
    line->setGeometry(r);
}

void CPicturePanel::ShowLines(QPlainTextEdit* edit, int lines, int smallest) {
    // What its frame and rings take about its lines (its viewport is laid out only once the
    // box shows).
    const int frame = edit->height() - edit->maximumViewportSize().height();
    // A box lays its lines out a font's height apart.
    const auto needs = [&](const QFont& font) {
        const int margin = static_cast<int>(std::ceil(edit->document()->documentMargin()));
        return frame + 2 * margin +
               static_cast<int>(std::ceil(lines * QFontMetricsF(font).height())) + 1;
    };
    // Taller where its box has room, a pixel at a time, below it first; clear of the box's
    // rules, which are inked a pixel or two either side of their lines.
    constexpr int kRule = 3;
    const QRect box = FaceBoxPixels(edit).adjusted(kRule, kRule, -kRule, -kRule);
    const std::vector<Glyph> glyphs = Glyphs();
    QRect r = edit->geometry();
    const int wanted = needs(edit->font());
    // Below, as far above the text under it as a line's caption stands above its line: the
    // face inks a capital's top a pixel or two over where it is measured.
    constexpr int kAboveText = 3;
    const auto clearOfText = [&](const QRect& row) {
        const QRect margin(row.left(), row.bottom() + 1, row.width(), kAboveText);
        return std::none_of(glyphs.begin(), glyphs.end(),
                            [&](const Glyph& glyph) { return glyph.rect.intersects(margin); });
    };
    while (r.height() < wanted &&
           IsFree(edit, QRect(r.left(), r.bottom() + 1, r.width(), 1), box, glyphs) &&
           clearOfText(QRect(r.left(), r.bottom() + 1, r.width(), 1)))
        r.setBottom(r.bottom() + 1);
    // Above, a pixel clear of the caption over it too: its descenders ink a pixel below the
    // line they are measured on.
    while (r.height() < wanted &&
           IsFree(edit, QRect(r.left(), r.top() - 2, r.width(), 2), box, glyphs))
        r.setTop(r.top() - 1);
    edit->setGeometry(r);
    // Then a smaller font, no smaller than readable.
    QFont font = edit->font();
    for (int pixels = QFontInfo(font).pixelSize(); pixels > smallest && needs(font) > r.height();)
        font.setPixelSize(--pixels);
    edit->setFont(font);
    // Then room from the lines below it in its box: each row of them as high as its line
    // needs, stacked under the grown box, where the last still ends inside the box.
    const int text = static_cast<int>(std::ceil(lines * QFontMetricsF(font).height())) + 1;
    if (const int more = frame + text - r.height(); more > 0) {
        std::vector<QWidget*> below;
        for (QWidget* other : m_controls) {
            const QRect o = other->geometry();
            if (other != edit && !other->isHidden() && o.top() > r.bottom() &&
                box.contains(o.center()))
                below.push_back(other);
        }
        std::stable_sort(below.begin(), below.end(),
                         [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        // Controls side by side share a row.
        std::vector<std::vector<QWidget*>> rows;
        for (QWidget* w : below) {
            if (rows.empty() || w->y() > rows.back().front()->geometry().bottom())
                rows.push_back({});
            rows.back().push_back(w);
        }
        const auto least = [](const QWidget* w) {
            if (const auto* line = qobject_cast<const QLineEdit*>(w))
                return LineHeightNeeded(*line);
            if (const auto* box = qobject_cast<const QPlainTextEdit*>(w))
                return box->height() - box->maximumViewportSize().height() +
                       static_cast<int>(std::ceil(QFontMetricsF(box->font()).height())) + 1;
            return w->height();
        };
        const QRect grown = r.adjusted(0, 0, 0, more);
        std::vector<std::pair<QWidget*, QRect>> placed;
        int y = grown.bottom() + 1;
        for (const auto& row : rows) {
            int tallest = 0;
            for (QWidget* w : row) {
                const int height = std::min(w->height(), least(w));
                placed.push_back({w, QRect(w->x(), y, w->width(), height)});
                tallest = std::max(tallest, height);
            }
            y += tallest + 1;
        }
        const auto onText = [&](const QRect& at) {
            return std::any_of(glyphs.begin(), glyphs.end(),
                               [&](const Glyph& glyph) { return glyph.rect.intersects(at); });
        };
        const bool fits =
            !onText(grown) && box.adjusted(-1, -1, 1, 1).contains(grown) &&
            std::all_of(placed.begin(), placed.end(), [&](const auto& p) {
                return box.adjusted(-1, -1, 1, 1).contains(p.second) &&
                       (!onText(p.second) || onText(p.first->geometry()));
            });
        if (fits) {
            for (const auto& [w, at] : placed)
                w->setGeometry(at);
            r = grown;
            edit->setGeometry(r);
        }
    }
    // Then the document's margin, down to none.
    const int viewport = r.height() - frame;
    if (edit->document()->documentMargin() * 2 + text > viewport)
        edit->document()->setDocumentMargin(std::max(0, (viewport - text) / 2));
}

CPicturePanel::CPicturePanel(FormId formId, QWidget* parent)
    : QWidget(parent), m_data(FindFormPicture(formId)), m_face(FindFormFace(formId)),
      m_picture(new CPictureControl(true, this)) {
    Q_ASSERT_X(m_data && m_face, "CPicturePanel", "form without a picture");
    setObjectName(QStringLiteral("formFace"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    m_picture->lower();
}

QRect CPicturePanel::UnitsToPixels(const PictureRect& u) {
    const auto x = [](double units) { return static_cast<int>(std::lround(units * kPixelsPerUnitX)); };
    const auto y = [](double units) { return static_cast<int>(std::lround(units * kPixelsPerUnitY)); };
    return QRect(x(u.x), y(u.y), std::max(1, x(u.width)), std::max(1, y(u.height)));
}

void CPicturePanel::SetUnits(const PictureRect& panel, const PictureRect& picture) {
    resize(UnitsToPixels(panel).size());
    m_picture->setGeometry(UnitsToPixels(picture));
}

void CPicturePanel::Place(QWidget* control, const PictureRect& units, int field,
                          const QString& ownCaption) {
    const PictureRect* override = field >= 0 ? FindPictureOverride(*m_data, field) : nullptr;
    control->setParent(this);
    control->setGeometry(UnitsToPixels(override ? *override : units));
    m_controls.push_back(control);
    if (field >= 0)
        m_fields.emplace_back(control, field);
    if (!ownCaption.isEmpty())
        m_ownCaptions.emplace_back(control, ownCaption);
}

void CPicturePanel::ReadAfter(const QWidget* anchor, std::vector<const QWidget*> controls) {
    m_readAfter.emplace_back(anchor, std::move(controls));
}

void CPicturePanel::Finish(QWidget* last) {
    m_picture->Load(m_data->imageId, QStringLiteral("PNG"));
    m_scaler.ScaleToPicture(this, m_picture);
    for (QWidget* control : m_controls) {
        const QString caption = QString::fromUtf8(CaptionOf(control).text);
        control->setToolTip(caption);
        control->setAccessibleName(caption);
        auto* box = qobject_cast<QCheckBox*>(control);
        if (!box || CentreOnSquare(box) || box->isHidden())
            continue;
        QString own;
        for (const auto& [placed, text] : m_ownCaptions)
            if (placed == control)
                own = text;
        ShowOwnCaption(box, own);
    }
    for (QWidget* control : m_controls)
        if (auto* list = qobject_cast<QComboBox*>(control); list && !list->isHidden())
            WidenList(list);
    // Top to bottom, so a control moved down is seen by those below it.
    std::vector<QWidget*> byTop = m_controls;
    std::stable_sort(byTop.begin(), byTop.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() < b->y();
    });
    const std::vector<Glyph> glyphs = Glyphs();
    std::vector<QRect> captions;
    for (const Glyph& glyph : glyphs)
        if (glyph.kind == Glyph::Caption)
            captions.push_back(glyph.rect);
    std::stable_sort(captions.begin(), captions.end(),
                     [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    for (QWidget* control : byTop)
        if (!control->isHidden() && !qobject_cast<QCheckBox*>(control)) {
            UncoverCaptions(control, captions);
            UncoverSigns(control, glyphs);
        }
    OrderTabs(last);
    for (QWidget* control : m_controls)
        KeepTextWholeWhenLookedAt(control);
}

bool CPicturePanel::CentreOnSquare(QCheckBox* box) {
    // The dialog's rectangles are coarser than the face's squares, and a rectangle smaller than
    // the style's tick square cuts the tick off.
    const QPointF centre = FaceInches(box).center();
    const std::optional<FaceRect> square = FaceSquareAt(
        *m_face, m_data->copy, static_cast<float>(centre.y()), static_cast<float>(centre.x()));
    if (!square)
        return false;
    const PicturePoint a = FaceInchesToPicture(*m_data, square->top, square->left);
    const PicturePoint b = FaceInchesToPicture(*m_data, square->bottom, square->right);
    const QPointF middle = QPointF((a.x + b.x) / 2, (a.y + b.y) / 2) + m_picture->pos();
    QStyleOptionButton option;
    option.initFrom(box);
    const int width = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box);
    const int height = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, box);
    box->setGeometry(static_cast<int>(std::lround(middle.x() - width / 2.0)),
                     static_cast<int>(std::lround(middle.y() - height / 2.0)), width, height);
    return true;
}

void CPicturePanel::WidenList(QComboBox* list) {
    // A long list (the states) shows its chosen item; a short one is wide enough for any.
    constexpr int kShortList = 8;
    if (list->count() == 0 || list->count() > kShortList)
        return;
    const int needed = list->sizeHint().width();
    if (list->width() >= needed)
        return;
    const QRect box = FaceBoxPixels(list).adjusted(1, 1, -1, -1);
    const std::vector<QRect> captions = CaptionTextRects();
    const auto clear = [&](const QRect& r) {
        return std::none_of(captions.begin(), captions.end(),
                            [&](const QRect& c) { return c.intersects(r); });
    };
    // Its right end stays where the form puts it while the box has room on the left; else it
    // starts where it did.
    QRect wide = list->geometry();
    wide.setLeft(wide.right() + 1 - needed);
    if (wide.left() < box.left() || !clear(wide)) {
        wide = list->geometry();
        wide.setWidth(needed);
        if (wide.right() > box.right())
            wide.moveRight(box.right());
        wide.setLeft(std::max(wide.left(), box.left()));
        if (!clear(wide))
            return;
    }
    // A control it now covers on its left ends before it, one on its right starts after it.
    constexpr int kGap = 3;
    for (QWidget* other : m_controls) {
        if (other == list || other->isHidden() || !Footprint(other).intersects(wide))
            continue;
        // A check box stays on its square.
        if (qobject_cast<QCheckBox*>(other))
            return;
        QRect r = other->geometry();
        if (r.center().x() < wide.center().x())
            r.setRight(wide.left() - kGap);
        else
            r.setLeft(wide.right() + kGap);
        if (r.width() < 3 * other->fontMetrics().height())
            return;
        other->setGeometry(r);
    }
    list->setGeometry(wide);
}

QRect CPicturePanel::FaceBoxPixels(const QWidget* control) const {
    const FaceCaption caption = CaptionOf(control);
    if (!caption.inBox)
        return rect();
    const PicturePoint a = FaceInchesToPicture(*m_data, caption.box.top, caption.box.left);
    const PicturePoint b = FaceInchesToPicture(*m_data, caption.box.bottom, caption.box.right);
    return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).toRect().translated(m_picture->pos());
}

QRect CPicturePanel::ValueBoxPixels(const QWidget* control) const {
    const auto placed = std::find_if(m_fields.begin(), m_fields.end(),
                                     [control](const auto& p) { return p.first == control; });
    if (placed != m_fields.end()) {
        const QPointF centre = FaceInches(control).center();
        for (const FillItem& item : m_face->fill) {
            const FaceRect& b = item.box;
            if (item.fields[0] != placed->second || b.right <= b.left ||
                !ShowsOnCopy(item.copies, m_data->copy) || centre.x() < b.left ||
                centre.x() > b.right || centre.y() < b.top || centre.y() > b.bottom)
                continue;
            const PicturePoint a = FaceInchesToPicture(*m_data, b.top, b.left);
            const PicturePoint c = FaceInchesToPicture(*m_data, b.bottom, b.right);
            return QRectF(QPointF(a.x, a.y), QPointF(c.x, c.y))
                .toRect()
                .translated(m_picture->pos());
        }
    }
    return FaceBoxPixels(control);
}

void CPicturePanel::ShowOwnCaption(QCheckBox* box, const QString& caption) {
    // The dialog's rectangle of a tick alone is narrower than the style's tick square.
    const QRect inside = FaceBoxPixels(box).adjusted(2, 2, -2, -2);
    const QPoint centre = box->geometry().center();
    box->setText(caption);
    const QSize size = box->sizeHint().boundedTo(inside.size());
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(centre);
    placed.moveLeft(box->x());
    if (placed.right() > inside.right())
        placed.moveRight(inside.right());
    if (placed.left() < inside.left())
        placed.moveLeft(inside.left());
    if (placed.bottom() > inside.bottom())
        placed.moveBottom(inside.bottom());
    if (placed.top() < inside.top())
        placed.moveTop(inside.top());
    box->setGeometry(placed);
    // A box shared with an edit: the edit ends before the caption starts.
    constexpr int kGap = 4;
    for (QWidget* other : m_controls)
        if (other != box && !other->isHidden() && other->geometry().intersects(placed) &&
            other->x() < placed.left() - kGap)
            other->setGeometry(other->x(), other->y(), placed.left() - kGap - other->x(),
                               other->height());
}

std::vector<QRect> CPicturePanel::CaptionTextRects() const {
    std::vector<QRect> out;
    for (const Glyph& glyph : Glyphs())
        out.push_back(glyph.rect);
    return out;
}

std::vector<QRect> CPicturePanel::SignRects() const {
    std::vector<QRect> out;
    for (const Glyph& glyph : Glyphs())
        if (glyph.kind == Glyph::Sign)
            out.push_back(glyph.rect);
    return out;
}

std::vector<CPicturePanel::Glyph> CPicturePanel::Glyphs() const {
    // Measured in a font of 10 pixels a point (720 a inch), as the picture draws it in Arial.
    constexpr double kPixelsPerInch = 720;
    // The picture stands a text on a baseline 0.925 em below its top, whatever the ascent of
    // the font the desktop gives for Arial: a thin dash measured from that ascent missed its ink.
    constexpr double kBaselineEm = 0.925;
    std::vector<Glyph> out;
    const QRect picture = m_picture->geometry();
    for (const FaceItem& item : m_face->items) {
        if (item.kind != FaceItem::Text || item.media == FaceMedia::Pdf || !item.text[0] ||
            !ShowsOnCopy(item.copies, m_data->copy))
            continue;
        // The picture's page is 8 inches wide: a text aligned on a point past it is not drawn.
        if (item.align != FaceAlign::Left && item.left - PictureFaceShift(*m_data) > 8.0)
            continue;
        const QString text = QString::fromUtf8(item.text);
        if (text.trimmed().isEmpty())
            continue;
        const Glyph::Kind kind =
            text == QStringLiteral("$") || text == QStringLiteral("%") ? Glyph::Sign
            : std::all_of(text.begin(), text.end(),
                          [](QChar c) {
                              return c == QLatin1Char('-') || c == QLatin1Char('.') ||
                                     c == QLatin1Char('_') || c.isSpace();
                          })
                ? Glyph::Rule
                : Glyph::Caption;
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(static_cast<int>(std::lround(item.size * 10)));
        font.setBold(item.font == FaceFont::Bold);
        const QFontMetricsF metrics(font);
        const double advance = metrics.horizontalAdvance(text);
        const double start = item.align == FaceAlign::Left     ? 0
                             : item.align == FaceAlign::Center ? -advance / 2
                                                               : -advance;
        const QRectF ink =
            metrics.tightBoundingRect(text).translated(start, kBaselineEm * font.pixelSize());
        const PicturePoint a = FaceInchesToPicture(*m_data, item.top + ink.top() / kPixelsPerInch,
                                                   item.left + ink.left() / kPixelsPerInch);
        const PicturePoint b = FaceInchesToPicture(
            *m_data, item.top + ink.bottom() / kPixelsPerInch,
            item.left + ink.right() / kPixelsPerInch);
        // Rounded, not widened: a pixel the ink only touches at its edge does not count. A rule
        // is a line or two of pixels, shaded into the rows about it and measured only coarsely.
        QRect r =
            QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).toRect().translated(picture.topLeft());
        if (kind == Glyph::Rule)
            r.adjust(0, -2, 0, 2);
        if (r.intersects(picture))
            out.push_back({r & picture, kind});
    }
    return out;
}

bool CPicturePanel::IsFree(const QWidget* control, const QRect& r, const QRect& box,
                           const std::vector<Glyph>& glyphs) const {
    if (!box.adjusted(-1, -1, 1, 1).contains(r))
        return false;
    for (const Glyph& glyph : glyphs)
        if (glyph.rect.intersects(r))
            return false;
    for (const QWidget* other : m_controls)
        if (other != control && !other->isHidden() && Footprint(other).intersects(r))
            return false;
    return true;
}

QRect CPicturePanel::Footprint(const QWidget* control) const {
    const QRect r = control->geometry();
    if (!qobject_cast<const QCheckBox*>(control))
        return r;
    const QPointF centre = FaceInches(control).center();
    const std::optional<FaceRect> square = FaceSquareAt(
        *m_face, m_data->copy, static_cast<float>(centre.y()), static_cast<float>(centre.x()));
    if (!square)
        return r;
    const PicturePoint a = FaceInchesToPicture(*m_data, square->top, square->left);
    const PicturePoint b = FaceInchesToPicture(*m_data, square->bottom, square->right);
    // The rule is shaded a pixel or two either side of its line.
    constexpr double kRule = 2;
    return r | QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y))
                   .adjusted(-kRule, -kRule, kRule, kRule)
                   .toAlignedRect()
                   .translated(m_picture->pos());
}

void CPicturePanel::UncoverSigns(QWidget* control, const std::vector<Glyph>& glyphs) {
    constexpr int kGap = 2;
    const QRect box = FaceBoxPixels(control);
    for (const Glyph& glyph : glyphs) {
        const QRect r = control->geometry();
        if (glyph.kind == Glyph::Caption || !glyph.rect.intersects(r))
            continue;
        const QRect& g = glyph.rect;
        // A rule across most of the control parts its lines: the control keeps to its side.
        const bool across = glyph.kind == Glyph::Rule && g.width() > r.width() / 2;
        QRect cut = r;
        if (across && g.center().y() >= r.center().y())
            cut.setBottom(g.top() - 1);
        else if (across)
            cut.setTop(g.bottom() + 1);
        else if (g.center().x() < r.center().x())
            cut.setLeft(g.right() + 1 + kGap);
        else
            cut.setRight(g.left() - 1 - kGap);
        // Shorter or narrower where it still shows a line of text; else moved clear whole.
        const int lowest = std::min(r.height(), control->fontMetrics().height());
        const int narrowest = std::min(r.width(), 3 * control->fontMetrics().height());
        if (cut.height() >= lowest && cut.width() >= narrowest) {
            control->setGeometry(cut);
            continue;
        }
        QRect moved = r;
        if (across && g.center().y() >= r.center().y())
            moved.moveBottom(g.top() - 1);
        else if (across)
            moved.moveTop(g.bottom() + 1);
        else if (g.center().x() < r.center().x())
            moved.moveLeft(g.right() + 1 + kGap);
        else
            moved.moveRight(g.left() - 1 - kGap);
        if (IsFree(control, moved, box, glyphs))
            control->setGeometry(moved);
        else if (!cut.isEmpty())
            control->setGeometry(cut);
    }
}

void CPicturePanel::Widen(QWidget* control, int width) {
    constexpr int kGap = 2;
    const QRect box = FaceBoxPixels(control).adjusted(kGap, 0, -kGap, 0);
    const std::vector<Glyph> glyphs = Glyphs();
    QRect r = control->geometry();
    // A pixel at a time, each with a gap clear beside it.
    while (r.width() < width && r.right() < box.right() &&
           IsFree(control, QRect(r.right() + 1, r.top(), 1 + kGap, r.height()),
                  box.adjusted(0, 0, kGap, 0), glyphs))
        r.setRight(r.right() + 1);
    while (r.width() < width && r.left() > box.left() &&
           IsFree(control, QRect(r.left() - 1 - kGap, r.top(), 1 + kGap, r.height()),
                  box.adjusted(-kGap, 0, 0, 0), glyphs))
        r.setLeft(r.left() - 1);
    control->setGeometry(r);
}

void CPicturePanel::TakeTheRoomOnItsRight(QWidget* control) {
    if (!CaptionOf(control).inBox)
        return;
    // A rule is inked a pixel or two either side of its line.
    constexpr int kRule = 2;
    const QRect box = ValueBoxPixels(control).adjusted(kRule, kRule, -kRule, -kRule);
    const QRect line = control->geometry();
    const auto across = [&](const QRect& r) {
        return r.left() >= box.left() && r.right() <= box.right();
    };
    const std::vector<Glyph> glyphs = Glyphs();
    std::vector<QWidget*> right;
    for (QWidget* other : m_controls) {
        const QRect o = other->geometry();
        if (other != control && !other->isHidden() && across(o) && o.bottom() >= line.top() &&
            o.top() <= line.bottom() && o.center().x() > line.center().x())
            right.push_back(other);
    }
    // Within the box's width, clear of the face's texts and of every control that does not move
    // with it.
    const auto clear = [&](const QRect& r) {
        if (!across(r))
            return false;
        for (const Glyph& glyph : glyphs)
            if (glyph.rect.intersects(r))
                return false;
        for (const QWidget* other : m_controls)
            if (other != control && !other->isHidden() && Footprint(other).intersects(r) &&
                std::find(right.begin(), right.end(), other) == right.end())
                return false;
        return true;
    };
    if (!right.empty()) {
        int last = right.front()->geometry().right();
        for (const QWidget* w : right)
            last = std::max(last, w->geometry().right());
        for (int by = box.right() - last; by > 0; --by)
            if (std::all_of(right.begin(), right.end(), [&](const QWidget* w) {
                    return clear(w->geometry().translated(by, 0));
                })) {
                for (QWidget* w : right)
                    w->move(w->x() + by, w->y());
                break;
            }
    }
    int end = box.right();
    for (const QWidget* w : right)
        end = std::min(end, w->x() - 1);
    // A gap clear of what follows, as between the controls the form puts side by side.
    constexpr int kGap = 3;
    const QRect row(box.left(), line.top(), box.width(), line.height());
    const auto free = [&](const QRect& strip) {
        return clear(strip) && IsFree(control, strip, row, glyphs);
    };
    QRect r = line;
    while (r.right() + kGap < end && free(QRect(r.right() + 1, r.top(), 1 + kGap, r.height())))
        r.setRight(r.right() + 1);
    // A value aligned right ends where the form puts it: its room is on its left. One aligned
    // left starts where its box does, where nothing lies between (a country under its
    // caption).
    const auto* text = qobject_cast<const QLineEdit*>(control);
    if (!text || !(text->alignment() & Qt::AlignHCenter))
        while (free(QRect(r.left() - 1 - kGap, r.top(), 1 + kGap, r.height())))
            r.setLeft(r.left() - 1);
    control->setGeometry(r);
}

void CPicturePanel::UncoverCaptions(QWidget* control, const std::vector<QRect>& captions) {
    const QRect box = FaceBoxPixels(control);
    // Captions lower down are dealt with in their turn (the list runs from the top).
    const int shortest = std::max(12, static_cast<int>(control->fontMetrics().height()));
    const auto onCaption = [&](const QRect& r, const QRect& covered) {
        for (const QRect& c : captions)
            if (c.top() <= covered.bottom() && c.intersects(r))
                return true;
        return false;
    };
    const auto free = [&](const QRect& r, const QRect& covered) {
        if (!box.adjusted(-1, -1, 1, 1).contains(r) || onCaption(r, covered))
            return false;
        for (const QWidget* other : m_controls)
            if (other != control && !other->isHidden() && Footprint(other).intersects(r))
                return false;
        return true;
    };
    // The control and every control below it in its box, moved down together.
    const auto pushStack = [&](int by, const QRect& covered) {
        std::vector<std::pair<QWidget*, QRect>> stack;
        for (QWidget* other : m_controls)
            if (!other->isHidden() && other->y() >= control->y() &&
                box.contains(other->geometry().center()))
                stack.push_back({other, other->geometry().translated(0, by)});
        for (const auto& [other, r] : stack) {
            if (!box.adjusted(-1, -1, 1, 1).contains(r) || onCaption(r, covered))
                return false;
            for (QWidget* rest : m_controls)
                if (!rest->isHidden() && Footprint(rest).intersects(r) &&
                    std::none_of(stack.begin(), stack.end(),
                                 [rest](const auto& s) { return s.first == rest; }))
                    return false;
        }
        for (const auto& [other, r] : stack)
            other->setGeometry(r);
        return true;
    };
    // The control and those below it in its box, each made shorter, stacked from `top` down.
    const auto squeezeStack = [&](int top, const QRect& covered) {
        std::vector<QWidget*> stack;
        for (QWidget* other : m_controls)
            if (!other->isHidden() && other->y() >= control->y() &&
                box.contains(other->geometry().center()))
                stack.push_back(other);
        std::stable_sort(stack.begin(), stack.end(),
                         [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        // Controls side by side on one line share their row.
        std::vector<std::vector<QWidget*>> rows;
        for (QWidget* w : stack) {
            if (rows.empty() || w->y() >= rows.back().front()->geometry().bottom())
                rows.push_back({});
            rows.back().push_back(w);
        }
        constexpr int kGap = 2;
        const int room = box.bottom() - 1 - top - kGap * (static_cast<int>(rows.size()) - 1);
        const int height = rows.empty() ? 0 : room / static_cast<int>(rows.size());
        if (rows.empty() || height < shortest)
            return false;
        std::vector<std::pair<QWidget*, QRect>> placed;
        int y = top;
        for (const auto& row : rows) {
            for (QWidget* w : row) {
                const QRect r(w->x(), y, w->width(), std::min(w->height(), height));
                if (onCaption(r, covered))
                    return false;
                placed.push_back({w, r});
            }
            y += std::min(row.front()->height(), height) + kGap;
        }
        for (const auto& [w, r] : placed)
            w->setGeometry(r);
        return true;
    };
    for (const QRect& covered : captions) {
        const QRect r = control->geometry();
        if (!covered.intersects(r))
            continue;
        const int below = covered.bottom() + 2;
        const QRect moved = r.translated(0, below - r.top());
        QRect shorter = r;
        shorter.setTop(below);
        QRect beside = r;
        beside.setLeft(covered.right() + 3);
        if (free(moved, covered))
            control->setGeometry(moved);
        else if (pushStack(below - r.top(), covered) || squeezeStack(below, covered))
            continue;
        else if (shorter.height() >= shortest && free(shorter, covered))
            control->setGeometry(shorter);
        else if (beside.width() >= 3 * shortest && free(beside, covered))
            control->setGeometry(beside);
    }
}

QRectF CPicturePanel::FaceInches(const QWidget* control) const {
    const QRect r = control->geometry().translated(-m_picture->pos());
    const PicturePoint a = PictureToFaceInches(*m_data, r.left(), r.top());
    const PicturePoint b = PictureToFaceInches(*m_data, r.left() + r.width(), r.top() + r.height());
    return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

FaceCaption CPicturePanel::CaptionOf(const QWidget* control) const {
    const QPointF centre = FaceInches(control).center();
    return FaceCaptionAt(*m_face, m_data->copy, static_cast<float>(centre.y()),
                         static_cast<float>(centre.x()));
}

namespace {

// "1", "2a", "10" at the start of a caption: its number and letter; 0 when it has none.
std::pair<int, char> BoxNumber(const std::string& caption) {
    size_t i = 0;
    int number = 0;
    while (i < caption.size() && std::isdigit(static_cast<unsigned char>(caption[i])))
        number = number * 10 + (caption[i++] - '0');
    if (i == 0 || i > 3)
        return {0, 0};
    const char letter = i < caption.size() && std::islower(static_cast<unsigned char>(caption[i]))
                            ? caption[i]
                            : 0;
    return {number, letter};
}

} // namespace

void CPicturePanel::OrderTabs(QWidget* last) {
    struct Entry {
        QWidget* control;
        FaceCaption caption;
        QRect rect;
    };
    std::vector<Entry> entries;
    for (QWidget* control : m_controls)
        if (!control->isHidden())
            entries.push_back({control, CaptionOf(control), control->geometry()});
    // The column of the lowest number (box 1 on most forms); the unnumbered boxes left of it
    // are the left column, also where numbered boxes (the state's) lie below them.
    float firstLeft = 1e9f;
    int firstNumber = 0;
    for (const Entry& e : entries) {
        const int number = BoxNumber(e.caption.text).first;
        if (!e.caption.inBox || number == 0)
            continue;
        if (firstNumber == 0 || number < firstNumber ||
            (number == firstNumber && e.caption.box.left < firstLeft)) {
            firstNumber = number;
            firstLeft = e.caption.box.left;
        }
    }
    // An unnumbered box in or right of the lowest number's column (an insured's block, a date
    // beside box 5) follows the numbered box before it in reading order: top first, then left.
    const auto precedingNumber = [&](const FaceRect& box) {
        std::pair<int, char> number{0, 0};
        const FaceRect* before = nullptr;
        for (const Entry& e : entries) {
            const FaceRect& b = e.caption.box;
            const auto n = BoxNumber(e.caption.text);
            const bool reads = b.top < box.top - 0.01f ||
                               (std::fabs(b.top - box.top) <= 0.01f && b.left < box.left - 0.01f);
            if (!e.caption.inBox || n.first == 0 || !reads)
                continue;
            if (!before || b.top > before->top + 0.01f ||
                (std::fabs(b.top - before->top) <= 0.01f && b.left > before->left)) {
                before = &b;
                number = n;
            }
        }
        return number;
    };
    const auto key = [&](const Entry& e) {
        const FaceRect& b = e.caption.box;
        if (!e.caption.inBox)
            return std::make_tuple(0, 0, 0, b.top, b.left);
        auto [number, letter] = BoxNumber(e.caption.text);
        if (number == 0 && b.left < firstLeft - 0.01f)
            return std::make_tuple(1, 0, 0, b.top, b.left);
        if (number == 0)
            std::tie(number, letter) = precedingNumber(b);
        return std::make_tuple(2, number, static_cast<int>(letter), b.top, b.left);
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        const auto ka = key(a);
        const auto kb = key(b);
        if (ka != kb)
            return ka < kb;
        return a.rect.top() < b.rect.top();
    });
    // Within a box, line by line from the top and left to right on a line. Controls side by
    // side share a line also where one was moved down off a caption (a TIN below its caption,
    // its type list still beside it).
    constexpr int kSameLine = 8;
    constexpr int kBeside = 5; // pixels of height in common
    const auto sameLine = [](const QRect& first, const QRect& next) {
        return next.top() - first.top() < kSameLine || first.bottom() - next.top() + 1 >= kBeside;
    };
    for (size_t start = 0; start < entries.size();) {
        size_t end = start + 1;
        while (end < entries.size() && key(entries[end]) == key(entries[start]))
            ++end;
        for (size_t row = start; row < end;) {
            size_t rowEnd = row + 1;
            while (rowEnd < end && sameLine(entries[row].rect, entries[rowEnd].rect))
                ++rowEnd;
            std::stable_sort(entries.begin() + static_cast<long>(row),
                             entries.begin() + static_cast<long>(rowEnd),
                             [](const Entry& a, const Entry& b) {
                                 return a.rect.left() < b.rect.left();
                             });
            row = rowEnd;
        }
        start = end;
    }
    // Boxes read after another's wherever they stand: each moved whole, after the anchor's box.
    const auto sameBox = [](const FaceCaption& a, const FaceCaption& b) {
        return a.inBox && b.inBox && a.box.top == b.box.top && a.box.left == b.box.left &&
               a.box.bottom == b.box.bottom && a.box.right == b.box.right;
    };
    const auto entryOf = [&](const QWidget* control) {
        return std::find_if(entries.begin(), entries.end(),
                            [control](const Entry& e) { return e.control == control; });
    };
    for (const auto& [anchor, followers] : m_readAfter) {
        const auto at = entryOf(anchor);
        if (!anchor || at == entries.end() || !at->caption.inBox)
            continue;
        const FaceCaption anchorBox = at->caption;
        std::vector<Entry> moved;
        for (const QWidget* follower : followers) {
            const auto f = entryOf(follower);
            if (!follower || f == entries.end() || !f->caption.inBox ||
                BoxNumber(f->caption.text).first != 0 || sameBox(f->caption, anchorBox))
                continue;
            const FaceCaption box = f->caption;
            for (auto it = entries.begin(); it != entries.end();) {
                if (sameBox(it->caption, box)) {
                    moved.push_back(*it);
                    it = entries.erase(it);
                } else {
                    ++it;
                }
            }
        }
        auto after = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (sameBox(it->caption, anchorBox))
                after = it + 1;
        entries.insert(after, moved.begin(), moved.end());
    }
    m_chain.clear();
    for (const Entry& e : entries)
        m_chain.push_back(e.control);
    if (last)
        m_chain.push_back(last);
    for (size_t i = 1; i < m_chain.size(); ++i)
        QWidget::setTabOrder(m_chain[i - 1], m_chain[i]);
}
