#include "entry/NoticeDialogs.h"

#include "entry/CodeListDialogs.h"
#include "formdefs/FormDefinition.h"

#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>

#include <cmath>
#include <initializer_list>

namespace {

using Kind = NoticeItem::Kind;

// clang-format off
const NoticeItem kDateItems[] = {
    {Kind::Ok, 0, "OK", 101, 104, 50, 22},
    {Kind::Text, -1, "If you are filing the forms electronically, enter the date in the format :", 24, 31, 189, 16},
    {Kind::Text, -1, "Electronic Filing:", 18, 14, 52, 8},
    {Kind::Text, -1, "For example, January 5, 2008, would be 20080105.", 23, 81, 197, 9},
    {Kind::Text, -1, "YYYYMMDD", 99, 53, 42, 8},
    {Kind::Text, -1, "Do not enter hyphens, slashes or spaces.", 23, 67, 131, 8},
};

const NoticeItem kStateMandateItems[] = {
    {Kind::Ok, 0, "OK", 166, 243, 50, 14},
    {Kind::Text, -1, "Your file contains:", 129, 14, 58, 8},
    {Kind::Text, CStateMandatesK::kIllinoisId, "Illinois payees", 197, 14, 75, 8},
    {Kind::Text, -1, "  New State Electronic Filing Requirements for Issuers of Forms 1099-K", 106, 69, 236, 8},
    {Kind::Text, -1, "Payers who issue Forms 1099-K to a resident of Illinois must also file these forms electronically through the Illinois FIRE Electronic ", 118, 87, 219, 17},
    {Kind::Text, -1, "We can prepare and efile on your behalf to any state.  Please call our main office at (555) 010-4477 to process this order.", 117, 205, 219, 18},
    {Kind::Picture, 1041, nullptr, 0, 0, 83, 121},
    {Kind::Text, -1, "Transmission Program.  You can not paper file Form 1099-K to Illinois and Illinois is not a member of the Combined Federa/State Filing program.", 118, 103, 219, 26},
    {Kind::Text, CStateMandatesK::kFloridaId, "Florida payees", 197, 26, 75, 8},
    {Kind::Text, CStateMandatesK::kAlabamaId, "Alabama payees", 197, 38, 75, 8},
    {Kind::Picture, 1122, nullptr, 33, 236, 43, 60},
    {Kind::Text, -1, "1099-K to the Department of Revenue website.", 116, 152, 219, 9},
    {Kind::Text, -1, "Florida requires every payment settlement entity, their electronic payment facilitators, or contracted third parties to file an annual 1099-K", 117, 135, 219, 17},
    {Kind::Text, -1, "The Wholesale to Retail Accountability Program, or WRAP, requires payors to file duplicate federal form 1099-K information returns with the Alabama Department of Revenue.", 117, 170, 219, 24},
    {Kind::Picture, 1121, nullptr, 0, 134, 113, 90},
};
// clang-format on

int Pixels(int units, double factor) {
    return static_cast<int>(std::lround(units * factor));
}

// Three heading cells of a worksheet: the column letters over the heading texts.
QPixmap DrawSheetHeadings(QSize size, std::initializer_list<const char*> headings) {
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const int columns = static_cast<int>(headings.size());
    const int cellWidth = size.width() / columns;
    const int letterHeight = 20;
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    int column = 0;
    for (const char* heading : headings) {
        const QRect letter(column * cellWidth, 0, cellWidth - 1, letterHeight);
        const QRect cell(column * cellWidth, letterHeight, cellWidth - 1,
                         size.height() - letterHeight - 1);
        painter.fillRect(letter, QColor(230, 230, 230));
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(letter);
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        painter.drawText(letter, Qt::AlignCenter, QString(QChar(u'P' + column)));
        painter.drawText(cell.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                         QString::fromLatin1(heading));
        ++column;
    }
    return picture;
}

// A state's outline (points in fractions of the picture), filled in blue.
QPixmap DrawStateOutline(QSize size, std::initializer_list<QPointF> outline) {
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF polygon;
    for (const QPointF& point : outline)
        polygon << QPointF(2 + point.x() * (size.width() - 4), 2 + point.y() * (size.height() - 4));
    painter.setPen(QPen(QColor(0, 40, 120), 1.5));
    painter.setBrush(QColor(40, 90, 200));
    painter.drawPolygon(polygon);
    return picture;
}

} // namespace

QPixmap DrawNoticePicture(int bitmapId) {
    switch (bitmapId) {
    case 1174:
        return DrawSheetHeadings({280, 96},
                                 {"Account number", "FATCA", "Box 1 Nonemployee compensation"});
    case 1175:
        return DrawSheetHeadings({334, 89}, {"Account number", "Box 1 Nonemployee compensation",
                                             "Box 2 Payer made direct sales"});
    case 1041: // Illinois
        return DrawStateOutline({124, 196}, {{0.25, 0.0},
                                             {0.72, 0.0},
                                             {0.8, 0.06},
                                             {0.84, 0.45},
                                             {0.97, 0.6},
                                             {0.9, 0.76},
                                             {0.78, 0.86},
                                             {0.68, 1.0},
                                             {0.54, 0.95},
                                             {0.44, 0.84},
                                             {0.3, 0.7},
                                             {0.1, 0.52},
                                             {0.0, 0.36},
                                             {0.1, 0.2},
                                             {0.2, 0.1}});
    case 1121: // Florida
        return DrawStateOutline(
            {169, 146}, {{0.0, 0.05}, {0.45, 0.05}, {0.48, 0.12}, {0.62, 0.1},  {0.66, 0.04},
                         {0.72, 0.1}, {0.78, 0.3},  {0.88, 0.5},  {0.97, 0.75}, {0.98, 0.95},
                         {0.9, 1.0},  {0.8, 0.9},   {0.7, 0.75},  {0.62, 0.55}, {0.6, 0.35},
                         {0.5, 0.25}, {0.4, 0.2},   {0.25, 0.18}, {0.1, 0.2},   {0.0, 0.15}});
    case 1122: // Alabama
        return DrawStateOutline({65, 98}, {{0.05, 0.0},
                                           {0.75, 0.0},
                                           {0.85, 0.6},
                                           {0.9, 0.8},
                                           {0.45, 0.82},
                                           {0.5, 0.95},
                                           {0.35, 1.0},
                                           {0.3, 0.88},
                                           {0.1, 0.9},
                                           {0.05, 0.5}});
    default:
        return {};
    }
}

QPushButton* BuildNotice(QDialog* dialog, std::span<const NoticeItem> items) {
    UseDialogUnitFont(dialog);
    QPushButton* ok = nullptr;
    for (const NoticeItem& item : items) {
        QWidget* control = nullptr;
        switch (item.kind) {
        case Kind::Ok:
            ok = new QPushButton(QString::fromUtf8(item.text), dialog);
            ok->setDefault(true);
            QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
            control = ok;
            break;
        case Kind::Text: {
            auto* label = new QLabel(QString::fromUtf8(item.text), dialog);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            SetControlId(label, item.id);
            control = label;
            break;
        }
        case Kind::Picture: {
            auto* label = new QLabel(dialog);
            label->setPixmap(DrawNoticePicture(item.id));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            SetControlId(label, -1);
            control = label;
            break;
        }
        }
        PlaceInDialogUnits(control, item.x, item.y, item.width, item.height);
        if (item.kind == Kind::Text)
            FitLabel(static_cast<QLabel*>(control));
    }
    return ok;
}

CNoticeDialog::CNoticeDialog(const NoticeDef& notice, QWidget* parent) : CBaseDialog(parent) {
    setWindowTitle(QString::fromUtf8(notice.caption));
    setFixedSize(Pixels(notice.width, 1.5), Pixels(notice.height, 1.625));
    m_ok = BuildNotice(this, notice.items);
    if (notice.okTip)
        StyleButtonWithTip(m_ok, QString::fromUtf8(notice.okTip));
}

CHelp1099NEC::CHelp1099NEC(QWidget* parent)
    : CNoticeDialog(*GetFormDefinition(FormId::F1099NEC).importNotice, parent) {}

CHelpDate::CHelpDate(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Help with date format"));
    setFixedSize(Pixels(252, 1.5), Pixels(143, 1.625));
    m_ok = BuildNotice(this, kDateItems);
}

CStateMandatesK::CStateMandatesK(QWidget* parent, int illinoisCount, int floridaCount,
                                 int alabamaCount)
    : CBaseDialog(parent) {
    setWindowTitle(QStringLiteral("State Filing Mandates and Form 1099-K"));
    setFixedSize(Pixels(355, 1.5), Pixels(300, 1.625));
    m_ok = BuildNotice(this, kStateMandateItems);
    const std::pair<int, QString> lines[] = {
        {kIllinoisId, QStringLiteral("%1 - Illinois payee(s).").arg(illinoisCount)},
        {kFloridaId, QStringLiteral("%1 - Florida payee(s).").arg(floridaCount)},
        {kAlabamaId, QStringLiteral("%1 - Alabama payee(s).").arg(alabamaCount)},
    };
    for (QLabel* label : findChildren<QLabel*>())
        for (const auto& [id, text] : lines)
            if (ControlId(label) == id) {
                label->setText(text);
                FitLabel(label);
            }
}
