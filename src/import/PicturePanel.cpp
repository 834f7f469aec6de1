#include "import/PicturePanel.h"

#include "controls/PictureControl.h"

#include <QCheckBox>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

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

void CPicturePanel::Place(QWidget* control, const PictureRect& units, int field) {
    const PictureRect* override = field >= 0 ? FindPictureOverride(*m_data, field) : nullptr;
    control->setParent(this);
    control->setGeometry(UnitsToPixels(override ? *override : units));
    m_controls.push_back(control);
}

void CPicturePanel::Finish(QWidget* last) {
    m_picture->Load(m_data->imageId, QStringLiteral("PNG"));
    m_scaler.ScaleToPicture(this, m_picture);
    for (QWidget* control : m_controls) {
        const QString caption = QString::fromUtf8(CaptionOf(control).text);
        control->setToolTip(caption);
        control->setAccessibleName(caption);
        if (auto* box = qobject_cast<QCheckBox*>(control))
            CentreOnSquare(box);
    }
    OrderTabs(last);
}

void CPicturePanel::CentreOnSquare(QCheckBox* box) {
    // The dialog's rectangles are coarser than the face's squares, and a rectangle smaller than
    // the style's tick square cuts the tick off.
    const QPointF centre = FaceInches(box).center();
    const std::optional<FaceRect> square = FaceSquareAt(
        *m_face, m_data->copy, static_cast<float>(centre.y()), static_cast<float>(centre.x()));
    if (!square)
        return;
    const PicturePoint a = FaceInchesToPicture(*m_data, square->top, square->left);
    const PicturePoint b = FaceInchesToPicture(*m_data, square->bottom, square->right);
    const QPointF middle = QPointF((a.x + b.x) / 2, (a.y + b.y) / 2) + m_picture->pos();
    QStyleOptionButton option;
    option.initFrom(box);
    const int width = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box);
    const int height = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, box);
    box->setGeometry(static_cast<int>(std::lround(middle.x() - width / 2.0)),
                     static_cast<int>(std::lround(middle.y() - height / 2.0)), width, height);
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
    // The left column: boxes left of the first numbered box.
    float numberedLeft = 1e9f;
    // The column of the lowest number (box 1 on most forms).
    float firstLeft = 1e9f;
    int firstNumber = 0;
    for (const Entry& e : entries) {
        const int number = BoxNumber(e.caption.text).first;
        if (!e.caption.inBox || number == 0)
            continue;
        numberedLeft = std::min(numberedLeft, e.caption.box.left);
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
        if (b.left < numberedLeft - 0.01f)
            return std::make_tuple(1, 0, 0, b.top, b.left);
        auto [number, letter] = BoxNumber(e.caption.text);
        if (number == 0 && b.left >= firstLeft - 0.01f)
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
    // Within a box, line by line from the top and left to right on a line.
    constexpr int kSameLine = 8;
    for (size_t start = 0; start < entries.size();) {
        size_t end = start + 1;
        while (end < entries.size() && key(entries[end]) == key(entries[start]))
            ++end;
        for (size_t row = start; row < end;) {
            size_t rowEnd = row + 1;
            while (rowEnd < end && entries[rowEnd].rect.top() - entries[row].rect.top() < kSameLine)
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
    m_chain.clear();
    for (const Entry& e : entries)
        m_chain.push_back(e.control);
    if (last)
        m_chain.push_back(last);
    for (size_t i = 1; i < m_chain.size(); ++i)
        QWidget::setTabOrder(m_chain[i - 1], m_chain[i]);
}
