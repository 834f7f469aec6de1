#include "dialogkit/EditBoxControls.h"

#include "controls/HotEdit.h"
#include "controls/ShortChoiceList.h"
#include "dialogkit/BaseDialog.h"
#include "document/FilerValues.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "platform/Numbers.h"
#include "platform/Win1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kLf = QStringLiteral("\n");

// The control's text, lines separated by CR LF.
QString ControlText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(control))
        return edit->toPlainText().replace(kLf, kCrLf);
    if (const auto* edit = qobject_cast<const QTextEdit*>(control))
        return edit->toPlainText().replace(kLf, kCrLf);
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return QString();
}

void SetControlText(QWidget* control, QString text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(control))
        edit->setPlainText(text.replace(kCrLf, kLf));
    else if (auto* edit = qobject_cast<QTextEdit*>(control))
        edit->setPlainText(text.replace(kCrLf, kLf));
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
}

std::string ControlBytes(const QWidget* control) {
    return platform::ToWin1252(ControlText(control));
}

void PadControlText(QWidget* control, int width) {
    SetControlText(control, PadUpperText(ControlText(control), width));
}

void StyleTitle(QLabel* label, const QString& text, const char* background) {
    if (!label)
        return;
    QFont font(QStringLiteral("Times"), 12);
    font.setBold(true);
    label->setFont(font);
    label->setText(text);
    label->setStyleSheet(QStringLiteral("QLabel { color: rgb(255, 255, 255); background-color: "
                                        "%1; padding-left: 15px; padding-top: 0px; }")
                             .arg(QLatin1String(background)));
}

} // namespace

void ReadMultiLineText(QWidget* control, SettingsLineReader& in) {
    SetControlText(control, platform::FromWin1252(ReadMultiLineText(in)));
}

void WriteMultiLineText(const QWidget* control, SettingsLineWriter& out) {
    WriteMultiLineText(out, ControlBytes(control));
}

void WriteMultiLineTextFlushed(const QWidget* control, SettingsLineWriter& out) {
    WriteMultiLineText(control, out);
}

void ReadControlLine(QWidget* control, SettingsLineReader& in) {
    SetControlText(control, platform::FromWin1252(StripLineBreaks(in.ReadLine())));
}

void ReadTwoControlLines(QWidget* first, QWidget* second, SettingsLineReader& in) {
    ReadControlLine(first, in);
    ReadControlLine(second, in);
}

void WriteControlLine(const QWidget* control, SettingsLineWriter& out) {
    out.WriteLine(ControlBytes(control));
}

void WriteTwoControlLines(const QWidget* first, const QWidget* second, SettingsLineWriter& out) {
    WriteControlLine(first, out);
    WriteControlLine(second, out);
}

bool DateControlHasDate(const QDateEdit* control) {
    return control &&
           !(control->date() == control->minimumDate() && !control->specialValueText().isEmpty());
}

void SetDateControlNoDate(QDateEdit* control) {
    if (!control)
        return;
    if (control->specialValueText().isEmpty())
        control->setSpecialValueText(QStringLiteral(" "));
    control->setDate(control->minimumDate());
}

void ClearDateControlAt(QDateEdit* control, const QDate& date) {
    if (!control)
        return;
    control->setDate(date);
    SetDateControlNoDate(control);
}

void ClearDateControlToday(QDateEdit* control) {
    ClearDateControlAt(control, CurrentLocalDateTime().date());
}

void ClearDateControl(QDateEdit* control) {
    ClearDateControlToday(control);
}

void ReadDateToControl(QDateEdit* control, SettingsLineReader& in) {
    const std::string line = in.ReadLine();
    if (!control)
        return;
    const QDate parsed = line.empty() ? CurrentLocalDateTime().date() : ReadFilerDate(line);
    int day = DateDay(parsed);
    int month = DateMonth(parsed);
    int year = DateYear(parsed);
    if (day < 1 || day > 31)
        day = 9;
    if (month < 1 || month > 12)
        month = 1;
    if (year < 1900)
        year = 2004;
    control->setDate(QDate(year, month, day));
}

void WriteDateFromControl(const QDateEdit* control, SettingsLineWriter& out) {
    if (!DateControlHasDate(control)) {
        out.WriteLine(std::string_view());
        return;
    }
    const QDate date = control->date();
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%2i-%2i-%4i", date.month(), date.day(), date.year());
    out.WriteLine(buffer);
}

void CopyDateControl(const QDateEdit* source, QDateEdit* target) {
    if (!source || !target)
        return;
    if (DateControlHasDate(source))
        target->setDate(source->date());
    else
        SetDateControlNoDate(target);
}

double SumControlAmounts(const QWidget* control) {
    return SumControlAmounts(std::string_view(ControlBytes(control)));
}

double GetControlAmountTotal(const QWidget* control) {
    return SumControlAmounts(control);
}

int GetControlInt(const QWidget* control) {
    return platform::CAtoi(ControlBytes(control));
}

void PadControlText40(QWidget* control) {
    PadControlText(control, 40);
}
void PadControlText35(QWidget* control) {
    PadControlText(control, 35);
}
void PadControlText15(QWidget* control) {
    PadControlText(control, 15);
}
void PadControlText9(QWidget* control) {
    PadControlText(control, 9);
}
void PadControlText5(QWidget* control) {
    PadControlText(control, 5);
}
void PadControlText4(QWidget* control) {
    PadControlText(control, 4);
}

void StyleTitleStatic(QLabel* label, const QString& text) {
    StyleTitle(label, text, "rgb(1, 91, 154)");
}

void StyleGreyTitleStatic(QLabel* label, const QString& text) {
    StyleTitle(label, text, "rgb(128, 128, 128)");
}

void StyleHoverButton(QPushButton* button, const QString& toolTip) {
    if (!button)
        return;
    const QColor face = button->palette().color(QPalette::Button);
    const auto lighter = [](int channel) { return std::min(channel + 30, 255); };
    button->setStyleSheet(QStringLiteral("QPushButton:hover { background-color: rgb(%1, %2, %3); }")
                              .arg(lighter(face.red()))
                              .arg(lighter(face.green()))
                              .arg(lighter(face.blue())));
    button->setToolTip(toolTip);
    button->update();
}

void StyleHoverIconButton(QPushButton* button, const QString& toolTip, const QIcon& icon) {
    StyleHoverButton(button, toolTip);
    if (button)
        button->setIcon(icon);
}

QLineEdit* MakeCountEdit(QWidget* parent, int id) {
    auto* edit = new CHotEdit(parent);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMaximumWidth(60);
    SetControlId(edit, id);
    return edit;
}

namespace {

// From the top of a font's capitals to the bottom of its descenders.
int InkHeight(const QFont& font) {
    return QFontMetrics(font).tightBoundingRect(QStringLiteral("Xgjy")).height();
}

// The largest font no larger than the control's whose line fits the height.
void ShrinkFontTo(QWidget* control, int room,
                  const std::function<int(const QFont&)>& ink = InkHeight) {
    QFont font = control->font();
    int pixels = QFontInfo(font).pixelSize();
    if (ink(font) <= room)
        return;
    constexpr int kSmallest = 7;
    while (pixels > kSmallest && ink(font) > room)
        font.setPixelSize(--pixels);
    control->setFont(font);
}

} // namespace

void FitTextToHeight(QWidget* control) {
    if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
        const int room = lines->maximumViewportSize().height();
        const int ink = InkHeight(lines->font());
        const double margin = lines->document()->documentMargin();
        if (ink + 2 * margin > room)
            lines->document()->setDocumentMargin(std::max(0, (room - ink) / 2));
        ShrinkFontTo(lines, room);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        QStyleOptionFrame option;
        option.initFrom(line);
        option.rect = line->contentsRect();
        option.lineWidth =
            line->hasFrame()
                ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line)
                : 0;
        const QRect room = line->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, line)
                               .marginsRemoved(line->textMargins());
        ShrinkFontTo(line, room.height());
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        // The tallest of its items.
        ShrinkFontTo(list, field.height(), [list](const QFont& font) {
            const QFontMetrics metrics(font);
            int tallest = 0;
            for (int i = 0; i < list->count(); ++i)
                tallest = std::max(tallest, metrics.tightBoundingRect(list->itemText(i)).height());
            return tallest;
        });
    }
}

void NormaliseCheckBox(QCheckBox* checkBox) {
    if (!checkBox)
        return;
    checkBox->setCheckState(checkBox->checkState() != Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

void FillStateCombo(QComboBox* combo) {
    if (!combo)
        return;
    // Each state's abbreviation is its short form, which a list beside a city shows.
    for (int entry = 1; entry <= kStateEntryCount; ++entry) {
        combo->addItem(platform::FromWin1252(GetStateTableEntry(entry, kStateFieldName)));
        combo->setItemData(combo->count() - 1,
                           platform::FromWin1252(GetStateTableEntry(entry, kStateFieldAbbreviation)),
                           CShortChoiceList::kShortFormRole);
    }
}

void FillStateComboSelectFirst(QComboBox* combo) {
    FillStateCombo(combo);
    if (combo)
        combo->setCurrentIndex(0);
}
