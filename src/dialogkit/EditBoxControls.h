#pragma once

#include "document/EditBoxText.h"

#include <QDate>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QIcon;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Controls to and from settings line files, and small control helpers. A "control" here is
// a QLineEdit, QPlainTextEdit, QTextEdit or QLabel; texts are converted to and from the
// files' code page. Multi-line texts are held with CR LF between lines, as the files keep
// them.

void ReadMultiLineText(QWidget* control, SettingsLineReader& in);
void WriteMultiLineText(const QWidget* control, SettingsLineWriter& out);
// The same as WriteMultiLineText: the writer puts the whole file on disk at once.
void WriteMultiLineTextFlushed(const QWidget* control, SettingsLineWriter& out);
// One line, without line breaks, as the control's text.
void ReadControlLine(QWidget* control, SettingsLineReader& in);
void ReadTwoControlLines(QWidget* first, QWidget* second, SettingsLineReader& in);
void WriteControlLine(const QWidget* control, SettingsLineWriter& out);
void WriteTwoControlLines(const QWidget* first, const QWidget* second, SettingsLineWriter& out);

// Date controls. A QDateEdit has "no date" when it shows its minimum date with a special
// value text (a blank, set here when the control has none), so do not use the minimum date
// as a real date in these controls.
bool DateControlHasDate(const QDateEdit* control);
void SetDateControlNoDate(QDateEdit* control);
// Sets the control to the date, then to no date.
void ClearDateControlAt(QDateEdit* control, const QDate& date);
void ClearDateControlToday(QDateEdit* control);
void ClearDateControl(QDateEdit* control);
// Reads one month/day/year line: an empty line means today; a day outside 1-31 becomes 9,
// a month outside 1-12 becomes 1 and a year before 1900 becomes 2004 (so a line that is no
// date gives January 9, 2004).
void ReadDateToControl(QDateEdit* control, SettingsLineReader& in);
// Writes "%2i-%2i-%4i" of month, day and year; the empty line when the control has no date.
void WriteDateFromControl(const QDateEdit* control, SettingsLineWriter& out);
// The target shows the source's date, or no date when the source has none.
void CopyDateControl(const QDateEdit* source, QDateEdit* target);

// Amounts and numbers in a control's text.
double SumControlAmounts(const QWidget* control);
double GetControlAmountTotal(const QWidget* control);
int GetControlInt(const QWidget* control);

// Upper-cases the control's text and pads it with blanks to the width.
void PadControlText40(QWidget* control);
void PadControlText35(QWidget* control);
void PadControlText15(QWidget* control);
void PadControlText9(QWidget* control);
void PadControlText5(QWidget* control);
void PadControlText4(QWidget* control);

// Title look: bold "Times" 12 pt, white on blue (or grey), 15 pixels left margin.
void StyleTitleStatic(QLabel* label, const QString& text);
void StyleGreyTitleStatic(QLabel* label, const QString& text);
// A tool tip, and a background a little lighter than the button face while hovered.
void StyleHoverButton(QPushButton* button, const QString& toolTip);
void StyleHoverIconButton(QPushButton* button, const QString& toolTip, const QIcon& icon);
// A read-only, centred count box of the control id (the record views' and print options'
// counters).
QLineEdit* MakeCountEdit(QWidget* parent, int id);

// An edit, a box of lines or a list placed at a height (on a form's picture) shows a line
// whole: a box of lines gives up its margins as far as needed, and each takes a smaller font
// where the line is still cut at the bottom. Other controls are left as they are.
void FitTextToHeight(QWidget* control);
// Checked for any non-zero state (partly checked included), unchecked otherwise; null allowed.
void NormaliseCheckBox(QCheckBox* checkBox);

// The 76 state names in table order (the item position is the state index).
void FillStateCombo(QComboBox* combo);
void FillStateComboSelectFirst(QComboBox* combo);
