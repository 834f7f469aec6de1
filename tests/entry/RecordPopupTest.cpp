#include "entry/RecordPopups.h"

#include "controls/HotEdit.h"
#include "document/FormTables.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "entry/DateParts.h"
#include "entry/RecordLayout.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1098c/RecordFields1098C.h"
#include "formdefs/1098f/RecordFields1098F.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099h/RecordFields1099H.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/1099s/RecordFields1099S.h"
#include "formdefs/1099sa/RecordFields1099Sa.h"
#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/3922/RecordFields3922.h"
#include "fire/FireFormFields.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/w2g/RecordFieldsW2G.h"
#include "platform/QtUi.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"
#include "support/FieldStart.h"
#include "support/Drags.h"
#include "support/TestSupport.h"
#include "support/XServerRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QDrag>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <source_location>
#include <stdexcept>
#include <vector>

using Kind = layout::ControlKind;
using testing_support::DragCount;
using testing_support::TypeByKeys;
using testing_support::XWaitLeft;

namespace {

// A value the electronic file takes whole of a box it takes whole or not at all: a count, a
// number of shares or months, a code; empty for every other box.
std::string FiledWholeValue(FormId formId, int field) {
    const FireFieldSpec* def = FindJudgedFireField(formId, field);
    if (!def)
        return std::string();
    switch (def->kind) {
    case FireFieldKind::Months:
        return std::to_string(field % 12 + 1);
    case FireFieldKind::Year: // one of the years the box takes in the default tax year
        return std::to_string(FireYearsOf(*def, DefaultTaxYear()).last - field % 5);
    case FireFieldKind::Choice:
        return def->choices.front().stored;
    case FireFieldKind::Code:
        return def->codes[static_cast<size_t>(field) % def->codes.size()];
    case FireFieldKind::IndexCode:
        return std::to_string(std::string_view(def->literal).find_first_not_of(' '));
    default: // a count, shares, a code of digits
        return std::to_string(field);
    }
}

// A row with a distinct value in every field, in the form each control gives back unchanged.
RecordRow DistinctRow(FormId formId) {
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    RecordRow row;
    for (const auto& f : form.fields) {
        const int k = f.field;
        switch (f.kind) {
        case Kind::CheckBox:
            row.push_back(k % 2 ? "1" : "0");
            break;
        case Kind::StateCombo:
            row.push_back(std::to_string(k % kStateEntryCount));
            break;
        case Kind::TinTypeCombo:
            row.push_back(std::to_string(k % 5));
            break;
        case Kind::ListCombo:
            row.push_back(std::to_string(k % f.entries.size()));
            break;
        case Kind::Edit:
            if (layout::HoldsAmount(formId, k)) {
                row.push_back(std::to_string(k) + ".25");
                break;
            }
            if (layout::HoldsDate(formId, k)) {
                row.push_back("1/" + std::to_string(k % 28 + 1) + "/2024");
                break;
            }
            if (layout::HoldsTin(formId, k)) {
                row.push_back("12-34567" + std::to_string(10 + k % 90));
                break;
            }
            if (const std::string filed = FiledWholeValue(formId, k); !filed.empty()) {
                row.push_back(filed);
                break;
            }
            row.push_back((f.style & layout::kMultiLine) ? "F" + std::to_string(k) + "\r\nline 2"
                                                         : "F" + std::to_string(k) + " \xe9t\xe9");
            break;
        case Kind::None:
            row.push_back("no control " + std::to_string(k));
            break;
        }
    }
    // A date kept in three boxes: a month, a day and a year.
    for (const layout::DatePartFields& date : layout::DatePartGroups(formId)) {
        row[static_cast<size_t>(date.month)] = "3";
        row[static_cast<size_t>(date.day)] = "7";
        row[static_cast<size_t>(date.year)] = "2025";
    }
    return row;
}

std::vector<FormId> AllForms() {
    std::vector<FormId> forms;
    for (const FormDefinition* def : AllFormDefinitions())
        if (layout::GetFormLayout(def->info.id))
            forms.push_back(def->info.id);
    return forms;
}

// Thrown by a lookup that found no control: the test stops where it looked.
struct MissingControl : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The popup's control on `field`, never null: a missing one (or one of another kind) fails the
// test at the caller's line and stops it there, where going on would crash the program on the
// null and hide every later result.
template <class T>
T* Control(CRecordPopup& popup, int field,
           const std::source_location at = std::source_location::current()) {
    auto* control = qobject_cast<T*>(popup.FieldWidget(field));
    if (!control) {
        const std::string what = "no " + std::string(T::staticMetaObject.className()) +
                                 " on field " + std::to_string(field);
        ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line())) << what;
        throw MissingControl(what);
    }
    return control;
}

} // namespace

TEST(RecordPopup, EveryFormGivesBackTheRowItWasOpenedOn) {
    const QString shots = testing_support::NewTempFolder(QStringLiteral("popups"));
    for (const FormId form : AllForms()) {
        const RecordRow original = DistinctRow(form);
        RecordTable table = {RecordRow(original.size(), "other row"), original};
        auto popup = CreateRecordPopup(form, nullptr, 1, &table);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->windowTitle(), QStringLiteral("Edit Entry"));
        popup->show();
        popup->OkButton()->click();
        EXPECT_EQ(popup->result(), QDialog::Accepted);
        EXPECT_EQ(table[1], original) << GetFormName(form);
        EXPECT_EQ(table[0], RecordRow(original.size(), "other row"));

        // A picture of the face with its controls, for the eye.
        if (!qEnvironmentVariableIsSet("PANELWRIGHT_TEST_ARTIFACTS"))
            continue;
        const QString path = shots + QStringLiteral("/popup-") +
                             QString::fromLatin1(GetFormName(form)) + QStringLiteral(".png");
        ASSERT_TRUE(popup->FormFace()->grab().save(path));
        testing_support::SaveArtifact(
            QStringLiteral("print"),
            QString::fromLatin1(GetFormName(form)) + QStringLiteral("-popup.png"), path);
    }
}

// Ok with nothing changed gives every cell back as stored, whatever its control makes of it;
// a control the filer changes stores what it holds.
TEST(RecordPopup, OkWithNothingChangedGivesBackEveryCellAsStored) {
    using namespace layout::f1099nec;
    struct Case {
        int field;
        std::string cell;
        int shown; // a check box's tick (1) or none (0), a list's index
    };
    const std::vector<Case> cases = {
        {kCorrected, "", 0},
        {kCorrected, "0", 0},
        // A check box reads a mark as the file does; a text that is no mark leaves it clear.
        {kCorrected, " 1x", 0},
        {kCorrected, "X", 1},
        {kCorrected, "TRUE", 1},
        // Every code the file reads as a correction shows CORRECTED ticked.
        {kCorrected, "G", 1},
        {kCorrected, "g", 1},
        {kCorrected, "C", 1},
        {kCorrected, " c", 1},
        {kCorrected, "2", 1},
        {kVoid, "1", 1},
        {kVoid, "G", 0},
        {kSecondTinNotice, "0", 0},
        {kSecondTinNotice, "", 0},
        {kPayerState, "", -1},
        {kPayerState, "-2", -1},
        {kRecipientState, "75", 75},
        {kRecipientState, "76", -1},
        {kPayerTinType, "7", -1},
        {kRecipientTinType, "", -1},
        {kRecipientTinType, "4", 4},
    };
    const auto shown = [](CRecordPopup& popup, int field) {
        if (auto* check = qobject_cast<QCheckBox*>(popup.FieldWidget(field)))
            return check->isChecked() ? 1 : 0;
        return Control<QComboBox>(popup, field)->currentIndex();
    };
    for (const Case& c : cases) {
        RecordTable table = {DistinctRow(FormId::F1099NEC)};
        table[0][static_cast<size_t>(c.field)] = c.cell;
        CPop1099NEC popup(nullptr, 0, &table);
        EXPECT_EQ(shown(popup, c.field), c.shown) << "field " << c.field << " \"" << c.cell << '"';
        popup.OnClickedOk();
        EXPECT_EQ(table[0][static_cast<size_t>(c.field)], c.cell)
            << "field " << c.field << " cell \"" << c.cell << '"';
    }

    struct Change {
        int field;
        std::string cell;
        int to;
        std::string stored;
    };
    const std::vector<Change> changes = {
        {kCorrected, "G", 0, "0"},   {kCorrected, "", 1, "1"},    {kVoid, "no", 1, "1"},
        {kRecipientState, "76", 9, "9"}, {kRecipientTinType, "", 1, "1"},
    };
    for (const Change& c : changes) {
        RecordTable table = {DistinctRow(FormId::F1099NEC)};
        table[0][static_cast<size_t>(c.field)] = c.cell;
        CPop1099NEC popup(nullptr, 0, &table);
        if (auto* check = qobject_cast<QCheckBox*>(popup.FieldWidget(c.field)))
            check->setChecked(c.to == 1);
        else
            Control<QComboBox>(popup, c.field)->setCurrentIndex(c.to);
        popup.OnClickedOk();
        EXPECT_EQ(table[0][static_cast<size_t>(c.field)], c.stored) << "field " << c.field;
    }
    // The spare field has no control, and its cell passes through.
    RecordTable table = {DistinctRow(FormId::F1099NEC)};
    table[0][kSpareCheck] = "abc";
    CPop1099NEC popup(nullptr, 0, &table);
    EXPECT_EQ(popup.FieldWidget(kSpareCheck), nullptr);
    popup.OnClickedOk();
    EXPECT_EQ(table[0][kSpareCheck], "abc");
}

// A TIN typed with its dashes takes the type they make it, as the import takes it, until the
// filer picks a type; digits alone leave the type the record holds.
TEST(RecordPopup, ATypedTinTakesItsTypeFromItsDashesUntilTheFilerPicksOne) {
    using namespace layout::f1099nec;
    const auto typeIn = [](CRecordPopup& popup, int field, const QString& text) {
        auto* tin = Control<QLineEdit>(popup, field);
        tin->setFocus();
        tin->selectAll();
        QTest::keyClicks(tin, text);
    };
    {
        RecordTable table = {layout::NewRecord(FormId::F1099NEC)};
        ASSERT_EQ(table[0][kRecipientTinType], "0"); // a new record starts as an EIN
        CPop1099NEC popup(nullptr, 0, &table);
        popup.show();
        typeIn(popup, kRecipientTin, QStringLiteral("634-56-7890"));
        typeIn(popup, kPayerTin, QStringLiteral("36-4123987"));
        EXPECT_EQ(Control<QComboBox>(popup, kRecipientTinType)->currentText(), QStringLiteral("SSN"));
        popup.OnClickedOk();
        EXPECT_EQ(table[0][kRecipientTinType], "1");
        EXPECT_EQ(table[0][kPayerTinType], "0");
    }
    {
        RecordTable table = {layout::NewRecord(FormId::F1099NEC)};
        table[0][kRecipientTinType] = "2";
        CPop1099NEC popup(nullptr, 0, &table);
        popup.show();
        typeIn(popup, kRecipientTin, QStringLiteral("634567890"));
        popup.OnClickedOk();
        EXPECT_EQ(table[0][kRecipientTinType], "2"); // ITIN, as it was
    }
    {
        RecordTable table = {layout::NewRecord(FormId::F1099NEC)};
        CPop1099NEC popup(nullptr, 0, &table);
        popup.show();
        auto* type = Control<QComboBox>(popup, kRecipientTinType);
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Down); // the filer picks SSN
        QTest::keyClick(type, Qt::Key_Up);   // and then EIN
        typeIn(popup, kRecipientTin, QStringLiteral("634-56-7890"));
        popup.OnClickedOk();
        EXPECT_EQ(table[0][kRecipientTinType], "0");
    }
}

// A control a test looks for and does not find fails the test at the line that looked and stops
// it there, rather than hand on a null that crashes the program.
TEST(RecordPopup, AMissingControlFailsTheTestWhereItIsLookedUp) {
    using namespace layout::f1099nec;
    RecordTable table = {DistinctRow(FormId::F1099NEC)};
    CPop1099NEC popup(nullptr, 0, &table);
    testing::TestPartResultArray failures;
    bool stopped = false;
    int line = 0;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        try {
            line = __LINE__ + 1;
            Control<QCheckBox>(popup, kSpareCheck)->setChecked(true);
        } catch (const MissingControl&) {
            stopped = true;
        }
    }
    EXPECT_TRUE(stopped);
    ASSERT_EQ(failures.size(), 1);
    const testing::TestPartResult& failure = failures.GetTestPartResult(0);
    EXPECT_TRUE(failure.failed());
    EXPECT_EQ(failure.line_number(), line);
    EXPECT_TRUE(std::string(failure.message()).find("no QCheckBox on field ") != std::string::npos)
        << failure.message();
}

TEST(RecordPopup, StateComboShowsTheEntryOfTheCellAndStoresTheChosenIndex) {
    using namespace layout::f1099s;
    RecordTable table = {DistinctRow(FormId::F1099S)};
    table[0][kRecipientState] = "4";
    CPop1099S popup(nullptr, 0, &table);
    auto* combo = Control<QComboBox>(popup, kRecipientState);
    ASSERT_EQ(combo->count(), kStateEntryCount);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->currentText(), platform::FromWin1252(GetStateTableEntry(5, kStateFieldName)));
    combo->setCurrentIndex(9);
    popup.OnClickedOk();
    EXPECT_EQ(table[0][kRecipientState], "9");
    // An empty wager cell shows no wager rather than the first one.
    RecordTable w2g = {DistinctRow(FormId::W2G)};
    w2g[0][layout::w2g::kBox3] = "";
    CPop1099W2G wager(nullptr, 0, &w2g);
    EXPECT_EQ(Control<QComboBox>(wager, layout::w2g::kBox3)->currentIndex(), -1);
    // Nor does a code of no list kept as typed, which Ok keeps.
    for (const char* typed : {"Z", "1.5"}) {
        w2g[0][layout::w2g::kBox3] = typed;
        CPop1099W2G kept(nullptr, 0, &w2g);
        EXPECT_EQ(Control<QComboBox>(kept, layout::w2g::kBox3)->currentIndex(), -1) << typed;
        kept.OnClickedOk();
        EXPECT_EQ(w2g[0][layout::w2g::kBox3], typed);
    }
}

TEST(RecordPopup, OkAndEnterWriteTheRowEscapeAndCloseWriteNothing) {
    using namespace layout::f1099nec;
    const RecordRow original = DistinctRow(FormId::F1099NEC);
    auto edit = [](CRecordPopup& popup) {
        auto* box1 = Control<QLineEdit>(popup, kBox1);
        box1->setFocus();
        box1->setText(QStringLiteral("250.00"));
        Control<QCheckBox>(popup, kCorrected)->setChecked(false);
        return box1;
    };
    {
        RecordTable table = {original};
        CPop1099NEC popup(nullptr, 0, &table);
        popup.show();
        QTest::keyClick(edit(popup), Qt::Key_Return);
        EXPECT_EQ(popup.result(), QDialog::Accepted);
        EXPECT_FALSE(popup.isVisible());
        EXPECT_EQ(table[0][kBox1], "250.00");
        EXPECT_EQ(table[0][kCorrected], "0");
    }
    {
        RecordTable table = {original};
        CPop1099NEC popup(nullptr, 0, &table);
        popup.show();
        edit(popup);
        QTest::mouseClick(popup.OkButton(), Qt::LeftButton);
        EXPECT_EQ(table[0][kBox1], "250.00");
    }
    {
        RecordTable table = {original};
        CPop1099NEC popup(nullptr, 0, &table);
        popup.show();
        QTest::keyClick(edit(popup), Qt::Key_Escape);
        EXPECT_EQ(popup.result(), QDialog::Rejected);
        EXPECT_EQ(table[0], original);
    }
    {
        RecordTable table = {original};
        CPop1099NEC popup(nullptr, 0, &table);
        popup.show();
        edit(popup);
        popup.close();
        EXPECT_EQ(popup.result(), QDialog::Rejected);
        EXPECT_EQ(table[0], original);
    }
}

TEST(RecordPopup, AmountBoxesRefuseWhatDoesNotReadAsAnAmount) {
    using namespace layout::f1099nec;
    platform::ScopedRecordingUi ui;
    const RecordRow original = DistinctRow(FormId::F1099NEC);
    RecordTable table = {original};
    CPop1099NEC popup(nullptr, 0, &table);
    popup.show();
    auto* box1 = Control<QLineEdit>(popup, kBox1);
    box1->setText(QStringLiteral("12,5OO.OO")); // letter O for zero
    popup.OkButton()->click();
    EXPECT_NE(popup.result(), QDialog::Accepted);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(table[0], original);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("\"12,5OO.OO\" in box \"1 Nonemployee compensation\" is not an amount. "
                             "Type the amount with digits and at most one point, such as "
                             "12500.00."));

    const std::pair<const char*, const char*> accepted[] = {
        {"$12,500.00", "$12,500.00"}, {"", ""}, {"(5.00)", "(5.00)"}, {" 7 ", " 7 "}};
    for (const auto& [typed, stored] : accepted) {
        box1->setText(QString::fromLatin1(typed));
        Control<QLineEdit>(popup, kBox4)->setText(QStringLiteral("1.5"));
        popup.OkButton()->click();
        EXPECT_EQ(popup.result(), QDialog::Accepted) << typed;
        EXPECT_EQ(table[0][kBox1], stored);
        popup.setResult(0);
    }
    EXPECT_EQ(ui->messages.size(), 1u);
    // The other amount boxes are checked the same way.
    Control<QLineEdit>(popup, kBox7Line2)->setText(QStringLiteral("1.2.3"));
    popup.OkButton()->click();
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[1].text.contains(QStringLiteral("\"7 State income, second line\"")));
}

// A box the electronic file takes whole or not at all refuses at Ok what it would file as a zero
// or a blank, naming the box, as an amount box refuses an amount it cannot hold: shares and
// counts below zero or with more digits than the file's positions, months outside 1 to 12, a
// code of no check box of Form 8949, a distribution code or a code of no list, a merchant
// category code that is no code of digits, a year that is not four digits. What the file takes
// is taken.
TEST(RecordPopup, CountsSharesAndCodesTheFileCannotTakeAreRefusedAtOk) {
    // Tax year 2025, which a year box's years follow.
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    platform::ScopedRecordingUi ui;
    struct Case {
        FormId form;
        int field;
        const char* typed;
        const char* message; // empty: taken
    };
    const Case cases[] = {
        {FormId::F3921, layout::f3921::kBox5, "-3",
         "\"-3\" in box \"5 No. of shares transferred\" is not a number of shares. Type a "
         "number of zero or more with digits and at most one point, such as 100."},
        {FormId::F3921, layout::f3921::kBox5, "123456789",
         "\"123456789\" in box \"5 No. of shares transferred\" is too large: the electronic "
         "file has room for 8 digits."},
        {FormId::F3921, layout::f3921::kBox5, "1,250.5", ""},
        {FormId::F3922, layout::f3922::kBox6, "-3",
         "\"-3\" in box \"6 No. of shares transferred\" is not a number of shares. Type a "
         "number of zero or more with digits and at most one point, such as 100."},
        {FormId::F1098, layout::f1098::kBox9, "-3",
         "\"-3\" in box \"Box 9, number of properties securing the mortgage\" is not a count. "
         "Type a whole number of zero or more, such as 3."},
        {FormId::F1098, layout::f1098::kBox9, "2.5",
         "\"2.5\" in box \"Box 9, number of properties securing the mortgage\" is not a count. "
         "Type a whole number of zero or more, such as 3."},
        {FormId::F1098, layout::f1098::kBox9, "2", ""},
        {FormId::F1099B, layout::f1099b::kForm8949Code, "F",
         "\"F\" in box \"Applicable check box on Form 8949\" is not a code of this box. Type "
         "one of A, B, D, E or X."},
        {FormId::F1099B, layout::f1099b::kForm8949Code, "x", ""},
        {FormId::F1099R, layout::f1099r::kBox7, "7.5",
         "\"7.5\" in box \"7 Distribution code(s)\" is not a code of this box. Type one of 1, 2, "
         "3, 4, 5, 6, 7, 8, 9, A, B, C, D, E, F, G, H, J, K, L, M, N, P, Q, R, S, T, U or W and "
         "their allowed pairs."},
        {FormId::F1099R, layout::f1099r::kBox7, "7, d", ""},
        {FormId::F1099K, layout::f1099k::kBox2, "742.5",
         "\"742.5\" in box \"2 Merchant category code\" is not a code of this box. Type a code "
         "of 4 digits."},
        {FormId::F1099K, layout::f1099k::kBox2, "742", ""},
        {FormId::F1099SA, layout::f1099sa::kBox3, "7",
         "\"7\" in box \"3 Distribution code\" is not a code of this box. Type one of 1, 2, 3, "
         "4, 5 or 6."},
        {FormId::F1098F, layout::f1098f::kBox9, "AA",
         "\"AA\" in box \"Box 9, code\" is not a code of this box. Type any of A, B, C, D or E, "
         "each at most once."},
        {FormId::F1098F, layout::f1098f::kBox9, "A, C", ""},
        {FormId::F1099H, layout::f1099h::kBox2, "2.5",
         "\"2.5\" in box \"Box 2, number of months HCTC payments received\" is not a number of "
         "months. Type a whole number from 1 to 12, such as 3."},
        {FormId::F1099H, layout::f1099h::kBox2, "12", ""},
        {FormId::F1099R, layout::f1099r::kBox11, "-1.5",
         "\"-1.5\" in box \"11 1st year of desig. Roth contrib.\" is not a year from 2006 to "
         "2025. Type the year with four digits, such as 2025."},
        {FormId::F1099R, layout::f1099r::kBox11, "0",
         "\"0\" in box \"11 1st year of desig. Roth contrib.\" is not a year from 2006 to "
         "2025. Type the year with four digits, such as 2025."},
        {FormId::F1099R, layout::f1099r::kBox11, "+5",
         "\"+5\" in box \"11 1st year of desig. Roth contrib.\" is not a year from 2006 to "
         "2025. Type the year with four digits, such as 2025."},
        {FormId::F1099R, layout::f1099r::kBox11, "2019", ""},
        {FormId::F1099B, layout::f1099b::kForm8949Code,
         "Long-term transaction for\nwhich the cost or other basis\nis being reported to the "
         "IRS.",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GetFormName(c.form)) + " \"" + c.typed + "\"");
        const RecordRow original = DistinctRow(c.form);
        RecordTable table = {original};
        auto popup = CreateRecordPopup(c.form, nullptr, 0, &table);
        popup->show();
        QWidget* box = popup->FieldWidget(c.field);
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setText(QString::fromLatin1(c.typed));
        else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
            text->setPlainText(QString::fromLatin1(c.typed));
        else
            FAIL() << "no edit";
        ui->messages.clear();
        popup->OkButton()->click();
        if (*c.message == '\0') {
            EXPECT_EQ(popup->result(), QDialog::Accepted);
            EXPECT_TRUE(ui->messages.empty()) << ui->messages.value(0).text.toStdString();
            continue;
        }
        EXPECT_NE(popup->result(), QDialog::Accepted);
        EXPECT_EQ(table[0], original);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text.toStdString(), c.message);
    }
}

// Every count and number of shares of every form, from its positions in the electronic file: a
// value of one digit more than they hold is refused at Ok, naming the box and the room; as many
// digits as they hold are taken.
TEST(RecordPopup, ACountWithMoreDigitsThanItsPositionsIsRefusedAtOk) {
    platform::ScopedRecordingUi ui;
    int boxes = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire || !layout::GetFormLayout(definition->info.id))
            continue;
        const FormId form = definition->info.id;
        for (const FireFieldSpec& def : definition->fire->formFields) {
            if (def.kind != FireFieldKind::Count && def.kind != FireFieldKind::Shares)
                continue;
            const int width = def.last - def.first + 1;
            const std::string caption = layout::GetFieldControl(form, def.field)->caption;
            SCOPED_TRACE(std::string(GetFormName(form)) + " " + caption);
            const std::pair<std::string, std::string> cases[] = {
                {"1" + std::string(static_cast<size_t>(width), '0'),
                 "is too large: the electronic file has room for " + std::to_string(width) +
                     " digits."},
                {std::string(static_cast<size_t>(width), '9'), ""},
            };
            for (const auto& [typed, why] : cases) {
                SCOPED_TRACE(typed);
                const RecordRow original = DistinctRow(form);
                RecordTable table = {original};
                auto popup = CreateRecordPopup(form, nullptr, 0, &table);
                ASSERT_NE(popup, nullptr);
                popup->show();
                QWidget* box = popup->FieldWidget(def.field);
                if (auto* line = qobject_cast<QLineEdit*>(box))
                    line->setText(QString::fromStdString(typed));
                else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
                    text->setPlainText(QString::fromStdString(typed));
                else
                    FAIL() << "no edit";
                ui->messages.clear();
                popup->OkButton()->click();
                if (why.empty()) {
                    EXPECT_EQ(popup->result(), QDialog::Accepted);
                    EXPECT_TRUE(ui->messages.empty()) << ui->messages.value(0).text.toStdString();
                    EXPECT_EQ(table[0][static_cast<size_t>(def.field)], typed);
                    continue;
                }
                EXPECT_NE(popup->result(), QDialog::Accepted);
                EXPECT_EQ(table[0], original);
                ASSERT_EQ(ui->messages.size(), 1u);
                EXPECT_EQ(ui->messages[0].text.toStdString(),
                          "\"" + typed + "\" in box \"" + caption + "\" " + why);
            }
            ++boxes;
        }
    }
    EXPECT_GT(boxes, 0);
}

// W-2G keeps its date won in three boxes: a whole date typed into the month box in any form the
// entry takes fills the three with the date the file and the copies read.
TEST(RecordPopup, AWholeDateInTheMonthBoxFillsItsThreeBoxes) {
    namespace w = layout::w2g;
    platform::ScopedRecordingUi ui;
    for (const char* typed : testing_support::kTypedDates) {
        RecordTable table = {DistinctRow(FormId::W2G)};
        CPop1099W2G popup(nullptr, 0, &table);
        popup.show();
        Control<QLineEdit>(popup, w::kBox2Month)->setText(QString::fromLatin1(typed));
        popup.OkButton()->click();
        EXPECT_EQ(popup.result(), QDialog::Accepted) << typed;
        EXPECT_EQ(table[0][w::kBox2Month], "01") << typed;
        EXPECT_EQ(table[0][w::kBox2Day], "05") << typed;
        EXPECT_EQ(table[0][w::kBox2Year], "2023") << typed;
    }
    EXPECT_TRUE(ui->messages.empty());
}

// A box the file holds zero-filled or whole shows its value as the file reads it, as the copies
// do: a merchant category code a spreadsheet stored as a number, a percentage without the "%"
// the face prints beside it. Left as shown, the cell stays as stored.
TEST(RecordPopup, ACodeADateAndAPercentageShowAsTheFileReadsThem) {
    struct Case {
        FormId form;
        int field;
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {FormId::F1099K, layout::f1099k::kBox2, "742", "0742"},
        {FormId::F1099K, layout::f1099k::kBox2, "5411", "5411"},
        {FormId::F1099K, layout::f1099k::kBox2, "74a", "74a"},
        {FormId::F1099R, layout::f1099r::kBox9a, "25%", "25"},
        {FormId::F1099R, layout::f1099r::kBox9a, "33.33", "33"},
        {FormId::F1099R, layout::f1099r::kBox8Percent, "12.5%", "12.5"},
        // A code as filed, in capitals; one the file does not take as typed.
        {FormId::F1099R, layout::f1099r::kBox7, "g", "G"},
        {FormId::F1099R, layout::f1099r::kBox7, "4, g", "4G"},
        {FormId::F1099R, layout::f1099r::kBox7, "zz", "zz"},
        // A date the import made of a date cell shows as a typed one does.
        {FormId::F1098C, layout::f1098c::kBox1, "20250119", "01/19/2025"},
        {FormId::F1098C, layout::f1098c::kBox1, "1/19/2025", "01/19/2025"},
    };
    platform::ScopedRecordingUi ui;
    for (const Case& c : cases) {
        RecordTable table = {DistinctRow(c.form)};
        table[0][static_cast<size_t>(c.field)] = c.stored;
        auto popup = CreateRecordPopup(c.form, nullptr, 0, &table);
        ASSERT_NE(popup, nullptr);
        popup->show();
        EXPECT_EQ(Control<QLineEdit>(*popup, c.field)->text().toStdString(), c.shown) << c.stored;
        popup->OkButton()->click();
        EXPECT_EQ(table[0][static_cast<size_t>(c.field)], c.stored);
    }
}

// A comma stands only between groups of three digits of the whole part: the popup takes what the
// electronic file and the copies read as an amount, and refuses a decimal comma when it is typed,
// as it refuses an amount the file's 12 positions cannot hold.
TEST(RecordPopup, ADecimalCommaIsRefusedWhenItIsTyped) {
    using namespace layout::f1099nec;
    platform::ScopedRecordingUi ui;
    const RecordRow original = DistinctRow(FormId::F1099NEC);
    for (const testing_support::TypedAmount& a : testing_support::kTypedAmounts) {
        RecordTable table = {original};
        CPop1099NEC popup(nullptr, 0, &table);
        popup.show();
        Control<QLineEdit>(popup, kBox1)->setText(QString::fromLatin1(a.typed));
        const size_t shown = ui->messages.size();
        popup.OkButton()->click();
        if (a.amount && a.fits) {
            EXPECT_EQ(popup.result(), QDialog::Accepted) << a.typed;
            EXPECT_EQ(table[0][kBox1], a.typed);
            EXPECT_EQ(ui->messages.size(), shown) << a.typed;
            continue;
        }
        EXPECT_NE(popup.result(), QDialog::Accepted) << a.typed;
        EXPECT_EQ(table[0], original) << a.typed;
        ASSERT_EQ(ui->messages.size(), shown + 1) << a.typed;
        EXPECT_EQ(ui->messages.back().text,
                  QStringLiteral("\"%1\" in box \"1 Nonemployee compensation\" %2")
                      .arg(QString::fromLatin1(a.typed),
                           a.amount ? QStringLiteral("is too large: the electronic file has room "
                                                     "for 12 positions, cents included, so an "
                                                     "amount is at most 9999999999.99.")
                                    : QStringLiteral("is not an amount. Type the amount with "
                                                     "digits and at most one point, such as "
                                                     "12500.00.")));
    }
}

// A date no calendar has is refused at Ok, typed whole into a date box (1099-B box 1c) or into
// the three boxes of W-2G's date won, with a message that names the box; the record keeps what it
// held.
TEST(RecordPopup, ADateNoCalendarHasIsRefusedAtOk) {
    platform::ScopedRecordingUi ui;
    const QString why = QStringLiteral(
        "is not a date. Type a date the calendar has as month/day/year, such as 10/18/2025.");
    for (const testing_support::ImpossibleDate& d : testing_support::kImpossibleDates) {
        SCOPED_TRACE(d.whole);
        {
            RecordTable table = {DistinctRow(FormId::F1099B)};
            const RecordRow original = table[0];
            CPop1099B popup(nullptr, 0, &table);
            popup.show();
            Control<QLineEdit>(popup, layout::f1099b::kBox1c)
                ->setText(QString::fromLatin1(d.whole));
            const size_t shown = ui->messages.size();
            popup.OkButton()->click();
            EXPECT_NE(popup.result(), QDialog::Accepted);
            EXPECT_EQ(table[0], original);
            ASSERT_EQ(ui->messages.size(), shown + 1);
            EXPECT_EQ(ui->messages.back().text,
                      QStringLiteral("\"%1\" in box \"%2\" %3")
                          .arg(QString::fromLatin1(d.whole),
                               QString::fromUtf8(
                                   layout::GetFieldControl(FormId::F1099B, layout::f1099b::kBox1c)
                                       ->caption),
                               why));
        }
        namespace w = layout::w2g;
        RecordTable table = {DistinctRow(FormId::W2G)};
        const RecordRow original = table[0];
        CPop1099W2G popup(nullptr, 0, &table);
        popup.show();
        Control<QLineEdit>(popup, w::kBox2Month)->setText(QString::fromLatin1(d.month));
        Control<QLineEdit>(popup, w::kBox2Day)->setText(QString::fromLatin1(d.day));
        Control<QLineEdit>(popup, w::kBox2Year)->setText(QString::fromLatin1(d.year));
        const size_t shown = ui->messages.size();
        popup.OkButton()->click();
        EXPECT_NE(popup.result(), QDialog::Accepted);
        EXPECT_EQ(table[0], original);
        ASSERT_EQ(ui->messages.size(), shown + 1);
        EXPECT_EQ(ui->messages.back().text, QStringLiteral("\"%1\" in box \"2 Date won\" %2")
                                                .arg(QString::fromLatin1(d.whole), why));
    }
    // The same boxes take a date the calendar has, and blank ones.
    RecordTable table = {DistinctRow(FormId::F1099B)};
    CPop1099B popup(nullptr, 0, &table);
    popup.show();
    Control<QLineEdit>(popup, layout::f1099b::kBox1c)->setText(QStringLiteral("2/28/2025"));
    Control<QLineEdit>(popup, layout::f1099b::kBox1b)->setText(QString());
    const size_t shown = ui->messages.size();
    popup.OkButton()->click();
    EXPECT_EQ(popup.result(), QDialog::Accepted);
    EXPECT_EQ(table[0][layout::f1099b::kBox1c], "2/28/2025");
    EXPECT_EQ(ui->messages.size(), shown);
}

TEST(RecordPopup, EnteringABoxSelectsItsTextSoTypingReplacesIt) {
    using namespace layout::f1099nec;
    RecordTable table = {DistinctRow(FormId::F1099NEC)};
    table[0][kRecipientName] = "Recipient Name";
    table[0][kPayerName] = "Payer Name";
    CPop1099NEC popup(nullptr, 0, &table);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    auto* name = Control<QPlainTextEdit>(popup, kRecipientName);
    QTest::mouseClick(name->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::qWaitFor([name] { return name->textCursor().hasSelection(); });
    QTest::keyClicks(name, QStringLiteral("jj"));
    EXPECT_EQ(name->toPlainText(), QStringLiteral("jj"));
    auto* payer = Control<QPlainTextEdit>(popup, kPayerName);
    QTest::mouseClick(payer->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::qWaitFor([payer] { return payer->textCursor().hasSelection(); });
    QTest::keyClicks(payer, QStringLiteral("ACME"));
    EXPECT_EQ(payer->toPlainText(), QStringLiteral("ACME"));
}

// The lines a box of lines shows: one below another, or, in a box the face has room for one
// line in, one after another with a slash between them.
QString ShownLines(const QPlainTextEdit& edit) {
    return edit.toPlainText().replace(QStringLiteral(" \u2215 "), QStringLiteral("\n"));
}

// Every box of lines of every popup (a name, an address, a description) takes Enter, of the
// keyboard or of the keypad, as the dialog's Ok, as a box of one line does, and Shift+Enter as
// the start of its next line; a name and a street still take no third line.
TEST(RecordPopup, EveryBoxOfLinesTakesEnterAsOkAndShiftEnterAsALine) {
    int boxes = 0;
    for (const FormId form : AllForms()) {
        const RecordRow original = DistinctRow(form);
        std::vector<const layout::FieldControl*> shown;
        {
            RecordTable table = {original};
            auto popup = CreateRecordPopup(form, nullptr, 0, &table);
            for (const layout::FieldControl& def : layout::GetFormLayout(form)->fields) {
                const QWidget* box = popup->FieldWidget(def.field);
                if (qobject_cast<const QPlainTextEdit*>(box) && box->isVisibleTo(popup.get()))
                    shown.push_back(&def);
            }
        }
        for (const layout::FieldControl* def : shown) {
            const auto at = static_cast<size_t>(def->field);
            const std::string where = std::string(GetFormName(form)) + " \"" + def->caption + "\"";
            SCOPED_TRACE(where);
            ++boxes;
            const auto open = [&](RecordTable& table) {
                auto popup = CreateRecordPopup(form, nullptr, 0, &table);
                popup->show();
                auto* lines = qobject_cast<QPlainTextEdit*>(popup->FieldWidget(def->field));
                lines->setFocus();
                return std::pair(std::move(popup), lines);
            };
            for (const Qt::KeyboardModifiers keypad : {Qt::NoModifier, Qt::KeypadModifier}) {
                RecordTable table = {original};
                auto [popup, lines] = open(table);
                lines->moveCursor(QTextCursor::End);
                QTest::keyClick(lines, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad);
                EXPECT_EQ(popup->result(), QDialog::Accepted) << where << " took Enter as a line";
                EXPECT_FALSE(popup->isVisible());
                EXPECT_EQ(table[0][at], original[at]);
            }
            RecordTable table = {original};
            auto [popup, lines] = open(table);
            lines->selectAll();
            QTest::keyClicks(lines, QStringLiteral("Ann Lee"));
            QTest::keyClick(lines, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClicks(lines, QStringLiteral("c/o Bob"));
            if (layout::HoldsNameLines(*layout::GetFormLayout(form), *def) ||
                layout::HoldsStreetLines(*layout::GetFormLayout(form), *def)) {
                QTest::keyClick(lines, Qt::Key_Return, Qt::ShiftModifier);
                QTest::keyClick(lines, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
            }
            EXPECT_EQ(ShownLines(*lines), QStringLiteral("Ann Lee\nc/o Bob"));
            EXPECT_TRUE(popup->isVisible());
            // A count or a code refuses the text at Ok; any other box keeps its two lines.
            if (!FiledWholeValue(form, def->field).empty())
                continue;
            QTest::keyClick(lines, Qt::Key_Return);
            EXPECT_EQ(popup->result(), QDialog::Accepted);
            EXPECT_EQ(table[0][at], "Ann Lee\r\nc/o Bob");
        }
    }
    EXPECT_GT(boxes, 40);
}

// The fields of a form that hold a party's name: the payer's and the recipient's (winner's,
// donor's …), and any other box captioned as a name (the insured's).
std::vector<int> NameFields(FormId formId) {
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    std::vector<int> fields = {form.roles.payerName, form.roles.recipientName};
    for (const auto& f : form.fields)
        if (f.kind == Kind::Edit && f.field != form.roles.payerName &&
            f.field != form.roles.recipientName &&
            QString::fromUtf8(f.caption).endsWith(QStringLiteral("name"), Qt::CaseInsensitive))
            fields.push_back(f.field);
    return fields;
}

// The lines of a box of lines that do not show whole in it as it stands.
std::vector<int> LinesCut(const QPlainTextEdit& edit) {
    std::vector<int> cut;
    const QRect view = edit.viewport()->rect();
    const QStringList lines = edit.toPlainText().split(QLatin1Char('\n'));
    int at = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QTextCursor start(edit.document());
        start.setPosition(at);
        QTextCursor end(edit.document());
        end.setPosition(at + static_cast<int>(lines[i].size()));
        const QRect r = edit.cursorRect(start) | edit.cursorRect(end);
        if (!view.contains(r))
            cut.push_back(i + 1);
        at += static_cast<int>(lines[i].size()) + 1;
    }
    return cut;
}

// Every name of every popup (the payer's, the recipient's, the winner's, the donor's …) is a box
// of the file's two name lines: a stored name shows both lines at rest, one above the other, and
// is given back as stored; Shift+Enter starts the second line, a third line is refused whether
// typed or pasted, and Enter is the dialog's Ok.
TEST(RecordPopup, EveryNameHoldsTwoLinesAndRefusesAThird) {
    platform::ScopedRecordingUi ui;
    const std::string stored = "Margarethe Wilhelmina Oyelaran\r\nTrustees, Fenwick Legacy Trust";
    const QString shown =
        QStringLiteral("Margarethe Wilhelmina Oyelaran\nTrustees, Fenwick Legacy Trust");
    int names = 0;
    for (const FormId form : AllForms()) {
        for (const int field : NameFields(form)) {
            const layout::FieldControl& def = *layout::GetFieldControl(form, field);
            const std::string where = std::string(GetFormName(form)) + " \"" + def.caption + "\"";
            SCOPED_TRACE(where);
            ++names;
            RecordTable table = {DistinctRow(form)};
            table[0][static_cast<size_t>(field)] = stored;
            auto popup = CreateRecordPopup(form, nullptr, 0, &table);
            popup->show();
            QCoreApplication::processEvents();
            auto* name = qobject_cast<QPlainTextEdit*>(popup->FieldWidget(field));
            if (!name) {
                ADD_FAILURE() << where << " is a box of one line";
                continue;
            }
            EXPECT_EQ(name->toPlainText(), shown);
            popup->OkButton()->setFocus();
            QCoreApplication::processEvents();
            EXPECT_EQ(LinesCut(*name), std::vector<int>()) << where << " cuts these lines at rest";
            name->setFocus();
            QTest::keyClick(name, Qt::Key_Tab);
            EXPECT_NE(popup->focusWidget(), name);
            popup->OkButton()->click();
            EXPECT_EQ(popup->result(), QDialog::Accepted);
            EXPECT_EQ(table[0][static_cast<size_t>(field)], stored);

            // Typed anew: Shift+Enter starts the second line and no third.
            auto typed = CreateRecordPopup(form, nullptr, 0, &table);
            typed->show();
            auto* lines = qobject_cast<QPlainTextEdit*>(typed->FieldWidget(field));
            ASSERT_NE(lines, nullptr);
            lines->setFocus();
            lines->selectAll();
            QTest::keyClicks(lines, QStringLiteral("Maple Leaf Cafe"));
            QTest::keyClick(lines, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClicks(lines, QStringLiteral("DBA Maple"));
            QTest::keyClick(lines, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClick(lines, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
            EXPECT_EQ(lines->toPlainText(), QStringLiteral("Maple Leaf Cafe\nDBA Maple"));
            EXPECT_TRUE(typed->isVisible());
            QTest::keyClick(lines, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(typed->result(), QDialog::Accepted);
            EXPECT_EQ(table[0][static_cast<size_t>(field)], "Maple Leaf Cafe\r\nDBA Maple");

            // A third line pasted is refused at Ok, naming the box; the record keeps its name.
            auto pasted = CreateRecordPopup(form, nullptr, 0, &table);
            pasted->show();
            auto* paste = qobject_cast<QPlainTextEdit*>(pasted->FieldWidget(field));
            ASSERT_NE(paste, nullptr);
            paste->setFocus();
            paste->selectAll();
            paste->insertPlainText(QStringLiteral("Ann Lee\nc/o Bob\nApt 3"));
            const qsizetype said = ui->messages.size();
            pasted->OkButton()->click();
            EXPECT_NE(pasted->result(), QDialog::Accepted);
            EXPECT_EQ(ui->messages.size(), said + 1) << where << ": a third line is taken";
            if (ui->messages.size() == said + 1)
                EXPECT_EQ(ui->messages.back().text,
                          QStringLiteral("\"Ann Lee / c/o Bob / Apt 3\" in box \"%1\" has more "
                                         "lines than the two the electronic file has for a name. "
                                         "Put the name on two lines.")
                              .arg(QString::fromUtf8(def.caption)));
            EXPECT_EQ(table[0][static_cast<size_t>(field)], "Maple Leaf Cafe\r\nDBA Maple");
            EXPECT_EQ(pasted->focusWidget(), paste);
        }
    }
    EXPECT_GT(names, 50);
}

// A street a workbook gave two lines shows both, and Ok gives them back: one above the other
// where its box of the face has room for two, else one after the other with a slash between
// them; the lines the filer types there are stored as he typed them.
TEST(RecordPopup, AStreetOfTwoLinesShowsBothAndStoresWhatIsTyped) {
    const std::string stored = "100 MAIN STREET\r\nSUITE 200";
    const struct {
        FormId form;
        QString shown;
    } cases[] = {
        {FormId::F1099DIV, QStringLiteral("100 MAIN STREET\nSUITE 200")},
        {FormId::F1099H, QStringLiteral("100 MAIN STREET \u2215 SUITE 200")},
    };
    for (const auto& c : cases) {
        const int field = layout::GetFormLayout(c.form)->roles.payerStreet;
        SCOPED_TRACE(GetFormName(c.form));
        RecordTable table = {DistinctRow(c.form)};
        table[0][static_cast<size_t>(field)] = stored;
        auto popup = CreateRecordPopup(c.form, nullptr, 0, &table);
        popup->show();
        QCoreApplication::processEvents();
        auto* street = Control<QPlainTextEdit>(*popup, field);
        EXPECT_EQ(street->toPlainText(), c.shown);
        popup->OkButton()->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(LinesCut(*street), std::vector<int>()) << "the street is cut at rest";
        popup->OkButton()->click();
        EXPECT_EQ(table[0][static_cast<size_t>(field)], stored);

        auto typed = CreateRecordPopup(c.form, nullptr, 0, &table);
        typed->show();
        auto* lines = Control<QPlainTextEdit>(*typed, field);
        lines->setFocus();
        lines->selectAll();
        QTest::keyClicks(lines, QStringLiteral("100 MAIN STREET"));
        QTest::keyClick(lines, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(lines, QStringLiteral("SUITE 300"));
        typed->OkButton()->click();
        EXPECT_EQ(typed->result(), QDialog::Accepted);
        EXPECT_EQ(table[0][static_cast<size_t>(field)], "100 MAIN STREET\r\nSUITE 300");
    }
}

// The street boxes of a form's popup: the payer's, the recipient's, and any other box captioned
// as a street (the insured's).
std::vector<int> StreetFields(FormId formId) {
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    std::vector<int> fields;
    for (const layout::FieldControl& def : form.fields)
        if (layout::HoldsStreetLines(form, def) && !layout::HoldsNameLines(form, def))
            fields.push_back(def.field);
    return fields;
}

// Every street of every popup takes the two lines its box shows, as a name takes its two: a
// third line typed with Shift+Enter is not taken, and one pasted is refused at Ok in a name's
// words. A box the form's page gives as many lines as the filer types (1098-C's box 3) still
// takes a third.
TEST(StreetLines, AStreetRefusesAThirdLineTypedOrPasted) {
    platform::ScopedRecordingUi ui;
    int streets = 0;
    for (const FormId form : AllForms()) {
        for (const int field : StreetFields(form)) {
            const layout::FieldControl& def = *layout::GetFieldControl(form, field);
            const std::string where = std::string(GetFormName(form)) + " \"" + def.caption + "\"";
            SCOPED_TRACE(where);
            const RecordRow original = DistinctRow(form);
            const auto at = static_cast<size_t>(field);
            const auto open = [&](RecordTable& table) {
                auto popup = CreateRecordPopup(form, nullptr, 0, &table);
                popup->show();
                popup->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(popup.get()));
                auto* street = qobject_cast<QPlainTextEdit*>(popup->FieldWidget(field));
                EXPECT_NE(street, nullptr) << where << " is no box of lines";
                if (street) {
                    street->setFocus(Qt::TabFocusReason);
                    street->selectAll();
                }
                return std::pair(std::move(popup), street);
            };
            {
                RecordTable table = {original};
                auto [popup, street] = open(table);
                if (!street || !street->isVisibleTo(popup.get()))
                    continue;
                ++streets;
                QTest::keyClicks(street, QStringLiteral("12 ELM STREET"));
                QTest::keyClick(street, Qt::Key_Return, Qt::ShiftModifier);
                QTest::keyClicks(street, QStringLiteral("APT 5"));
                QTest::keyClick(street, Qt::Key_Return, Qt::ShiftModifier);
                QTest::keyClick(street, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
                QTest::keyClicks(street, QStringLiteral("B"));
                EXPECT_EQ(ShownLines(*street), QStringLiteral("12 ELM STREET\nAPT 5B"));
                QTest::keyClick(street, Qt::Key_Return);
                EXPECT_EQ(popup->result(), QDialog::Accepted);
                EXPECT_EQ(table[0][at], "12 ELM STREET\r\nAPT 5B");
            }
            RecordTable table = {original};
            auto [popup, street] = open(table);
            QGuiApplication::clipboard()->setText(QStringLiteral("12 ELM STREET\nAPT 5\nBUILDING C"));
            QTest::keyClick(street, Qt::Key_V, Qt::ControlModifier);
            const qsizetype said = ui->messages.size();
            QTest::mouseClick(popup->OkButton(), Qt::LeftButton);
            EXPECT_NE(popup->result(), QDialog::Accepted) << where << " took a third line";
            ASSERT_EQ(ui->messages.size(), said + 1);
            EXPECT_EQ(ui->messages.back().text,
                      QStringLiteral("\"12 ELM STREET / APT 5 / BUILDING C\" in box \"%1\" has "
                                     "more lines than the two the box shows for a street. Put "
                                     "the street on two lines.")
                          .arg(QString::fromUtf8(def.caption)));
            EXPECT_EQ(popup->focusWidget(), street);
            EXPECT_EQ(table[0], original);
        }
    }
    EXPECT_GT(streets, 40);

    using namespace layout::f1098c;
    RecordTable table = {DistinctRow(FormId::F1098C)};
    CPop1098C popup(nullptr, 0, &table);
    popup.show();
    auto* box3 = Control<QPlainTextEdit>(popup, kBox3);
    box3->setFocus(Qt::TabFocusReason);
    box3->selectAll();
    for (const char* line : {"1FTFW1E50", "2GCEK19T4", "3VWDX7AJ5"}) {
        if (line[0] != '1')
            QTest::keyClick(box3, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(box3, QString::fromLatin1(line));
    }
    QTest::keyClick(box3, Qt::Key_Return);
    EXPECT_EQ(popup.result(), QDialog::Accepted);
    EXPECT_EQ(table[0][kBox3], "1FTFW1E50\r\n2GCEK19T4\r\n3VWDX7AJ5");
}

// In a street its box shows on one line (1099-H's issuer's), the line Shift+Enter starts shows
// after the first, a slash between them, while typed and at rest; a "/" the filer types is a
// "/". Ok stores the lines as typed, a save and an open of the document keep them, and the
// popup shows them again as typed.
TEST(StreetLines, ASlashTypedInAJoinedStreetStaysASlash) {
    const FormId form = FormId::F1099H;
    const int field = layout::GetFormLayout(form)->roles.payerStreet;
    const auto at = static_cast<size_t>(field);
    const std::string typed = "12 ELM STREET\r\nAPT 5 / BUILDING C";
    const QString shown = QStringLiteral("12 ELM STREET \u2215 APT 5 / BUILDING C");
    // Its first and its last character on the one line the box shows.
    const auto onOneLine = [](const QPlainTextEdit& edit) {
        QTextCursor first(edit.document());
        QTextCursor last(edit.document());
        last.movePosition(QTextCursor::End);
        return edit.cursorRect(first).top() == edit.cursorRect(last).top();
    };
    RecordTable table = {DistinctRow(form)};
    {
        CPop1099H popup(nullptr, 0, &table);
        popup.show();
        popup.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
        auto* street = Control<QPlainTextEdit>(popup, field);
        street->setFocus(Qt::TabFocusReason);
        street->selectAll();
        QTest::keyClicks(street, QStringLiteral("12 ELM STREET"));
        QTest::keyClick(street, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(street, QStringLiteral("APT 5 / BUILDING C"));
        EXPECT_EQ(street->toPlainText(), shown);
        EXPECT_TRUE(onOneLine(*street)) << "typed";
        QTest::keyClick(street, Qt::Key_Tab);
        EXPECT_NE(popup.focusWidget(), street);
        EXPECT_TRUE(onOneLine(*street)) << "at rest";
        QTest::mouseClick(popup.OkButton(), Qt::LeftButton);
        EXPECT_EQ(popup.result(), QDialog::Accepted);
        EXPECT_EQ(table[0][at], typed);
    }

    const int columns = layout::GetFormLayout(form)->FieldCount();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("streets.ten"));
    QString error;
    {
        CPanelwrightDoc doc;
        doc.OnNewDocument();
        int index = 0;
        StoreRecordTable(*doc.GetViewData(form), index, table, columns);
        ASSERT_TRUE(doc.SaveDocument(path, &error)) << error.toStdString();
    }
    CPanelwrightDoc doc;
    ASSERT_TRUE(doc.OpenDocument(path, &error)) << error.toStdString();
    RecordTable read;
    int index = 0;
    LoadRecordTable(*doc.GetViewData(form), index, read, columns);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0][at], typed);

    CPop1099H popup(nullptr, 0, &read);
    popup.show();
    EXPECT_EQ(Control<QPlainTextEdit>(popup, field)->toPlainText(), shown);
    popup.OkButton()->click();
    EXPECT_EQ(read[0][at], typed);
}

// A street the document holds on three lines (from a workbook, or an earlier version) opens, and
// Ok keeps it as it is, saying what the electronic file and the copies hold of it.
TEST(StreetLines, AStoredThirdLineIsKeptAndSaid) {
    platform::ScopedRecordingUi ui;
    const std::string stored = "12 ELM STREET\r\nAPT 5\r\nBUILDING C";
    for (const FormId form : {FormId::F1099MISC, FormId::F1099H}) {
        SCOPED_TRACE(GetFormName(form));
        const layout::FormLayout& formLayout = *layout::GetFormLayout(form);
        for (const int field : {formLayout.roles.payerStreet, formLayout.roles.recipientStreet}) {
            RecordTable table = {DistinctRow(form)};
            table[0][static_cast<size_t>(field)] = stored;
            const RecordRow before = table[0];
            auto popup = CreateRecordPopup(form, nullptr, 0, &table);
            popup->show();
            ui->messages.clear();
            popup->OkButton()->click();
            EXPECT_EQ(popup->result(), QDialog::Accepted);
            EXPECT_EQ(table[0], before);
            ASSERT_EQ(ui->messages.size(), 1);
            EXPECT_EQ(ui->messages[0].text,
                      QStringLiteral("\"12 ELM STREET / APT 5 / BUILDING C\" in box \"%1\" has 3 "
                                     "lines; the electronic file holds them on one line, and the "
                                     "copies print each line on its own where the box has room: "
                                     "\"12 ELM STREET APT 5 BUILDING C\".")
                          .arg(QString::fromUtf8(
                              layout::GetFieldControl(form, field)->caption)));
        }
    }
}

// What a text box shows.
QString ShownText(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(box))
        return lines->toPlainText();
    return QString();
}

// Whether a box of lines shows its lines one after the other on one line.
bool JoinsLines(const QWidget* box) {
    return box->property("pwJoinsLines").toBool();
}

// The popup of `form` on the table's first record, active, and its box of lines on `field`
// with the focus; the box is null where the field has none.
std::pair<std::unique_ptr<CRecordPopup>, QPlainTextEdit*>
OpenOnLines(FormId form, RecordTable& table, int field) {
    auto popup = CreateRecordPopup(form, nullptr, 0, &table);
    popup->show();
    popup->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(popup.get()));
    auto* box = qobject_cast<QPlainTextEdit*>(popup->FieldWidget(field));
    EXPECT_NE(box, nullptr);
    if (box) {
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    return {std::move(popup), box};
}

// Every text box of every popup, a character the document cannot hold typed into it by keys or
// pasted from the clipboard: Ok refuses the text, naming the box and the character, and the
// record keeps what it held. A character the filer cannot see, or cannot tell from one the
// document holds, is named by its code and name, and the text quoted shows its place by its code.
// A box that joins its lines takes a division slash as any box does: it is not a join. A box
// that takes digits alone (a date's parts) takes none of it.
TEST(HeldCharacters, EveryTextBoxOfEveryPopupRefusesACharacterTheDocumentCannotHold) {
    platform::ScopedRecordingUi ui;
    struct Entry {
        QString text;
        bool pasted;
        QString quoted; // the text as the refusal quotes it
        QString named;  // the character as the refusal names it
    };
    const Entry entries[] = {
        {QStringLiteral("SPRING\u4e2dFIELD"), false, QStringLiteral("SPRING\u4e2dFIELD"),
         QStringLiteral("\"\u4e2d\"")},
        {QStringLiteral("\u03a9"), false, QStringLiteral("\u03a9"), QStringLiteral("\"\u03a9\"")},
        {QStringLiteral("TOM \U0001F600"), true, QStringLiteral("TOM \U0001F600"),
         QStringLiteral("\"\U0001F600\"")},
        {QStringLiteral("DAL\u200bLAS"), true, QStringLiteral("DAL[U+200B]LAS"),
         QStringLiteral("U+200B ZERO WIDTH SPACE")},
        {QStringLiteral("7 PINE RD \u2215 UNIT 4"), true,
         QStringLiteral("7 PINE RD [U+2215] UNIT 4"), QStringLiteral("U+2215 DIVISION SLASH")},
        {QStringLiteral("7 PINE RD \u2215 UNIT 4"), false,
         QStringLiteral("7 PINE RD [U+2215] UNIT 4"), QStringLiteral("U+2215 DIVISION SLASH")},
        {QStringLiteral("12\u2003ELM"), false, QStringLiteral("12[U+2003]ELM"),
         QStringLiteral("U+2003 EM SPACE")},
        {QStringLiteral("\uff21CME"), false, QStringLiteral("[U+FF21]CME"),
         QStringLiteral("U+FF21 FULLWIDTH LATIN CAPITAL LETTER A")},
    };
    int boxes = 0;
    for (const FormId form : AllForms()) {
        std::vector<int> dateParts;
        for (const layout::DatePartFields& date : layout::DatePartGroups(form))
            dateParts.insert(dateParts.end(), {date.month, date.day, date.year});
        const RecordRow original = DistinctRow(form);
        RecordTable table = {original};
        auto popup = CreateRecordPopup(form, nullptr, 0, &table);
        popup->show();
        popup->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
        for (const layout::FieldControl& def : layout::GetFormLayout(form)->fields) {
            QWidget* box = popup->FieldWidget(def.field);
            if (!(qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box)) ||
                !box->isVisibleTo(popup.get()))
                continue;
            ++boxes;
            const std::string where = std::string(GetFormName(form)) + " \"" + def.caption + "\"";
            SCOPED_TRACE(where);
            const QString loaded = ShownText(box);
            const bool digitsAlone =
                std::find(dateParts.begin(), dateParts.end(), def.field) != dateParts.end();
            for (const Entry& entry : entries) {
                SCOPED_TRACE(entry.text.toStdString() + (entry.pasted ? " pasted" : " typed"));
                box->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                if (entry.pasted) {
                    QGuiApplication::clipboard()->setText(entry.text);
                    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                } else {
                    TypeByKeys(box, entry.text);
                }
                const QString shown = ShownText(box);
                if (digitsAlone) {
                    EXPECT_EQ(platform::FromWin1252(platform::ToWin1252(shown)), shown);
                } else {
                    EXPECT_EQ(shown,
                              (def.style & layout::kUpperCase) ? entry.text.toUpper() : entry.text);
                    const qsizetype said = ui->messages.size();
                    QTest::keyClick(box, Qt::Key_Return);
                    EXPECT_TRUE(popup->isVisible()) << where << " took " << shown.toStdString();
                    EXPECT_NE(popup->result(), QDialog::Accepted);
                    EXPECT_EQ(table[0], original);
                    EXPECT_EQ(ui->messages.size(), said + 1);
                    if (ui->messages.size() == said + 1) {
                        EXPECT_EQ(
                            ui->messages.back().text,
                            QStringLiteral("\"%1\" in box \"%2\" holds %3, a character the "
                                           "document cannot hold. Type the text without "
                                           "it.")
                                .arg(entry.quoted, QString::fromUtf8(def.caption), entry.named));
                    }
                    EXPECT_EQ(popup->focusWidget(), box);
                    if (!popup->isVisible())
                        break;
                }
                if (auto* line = qobject_cast<QLineEdit*>(box))
                    line->setText(loaded);
                else
                    qobject_cast<QPlainTextEdit*>(box)->setPlainText(loaded);
            }
            if (!popup->isVisible())
                break;
        }
        // Each box as it was: Ok keeps the record as it was.
        if (popup->isVisible())
            QTest::mouseClick(popup->OkButton(), Qt::LeftButton);
        EXPECT_EQ(popup->result(), QDialog::Accepted) << GetFormName(form);
        EXPECT_EQ(table[0], original) << GetFormName(form);
    }
    EXPECT_GT(boxes, 300);
}

// Characters the document cannot hold are named each once, in the order typed, with a letter's
// marks; a letter typed as its base letter and a mark is the document's one letter.
TEST(HeldCharacters, EachCharacterIsNamedOnceAndALetterWithItsMarkIsHeld) {
    using namespace layout::f1099nec;
    platform::ScopedRecordingUi ui;
    RecordTable table = {DistinctRow(FormId::F1099NEC)};
    CPop1099NEC popup(nullptr, 0, &table);
    popup.show();
    auto* city = Control<QLineEdit>(popup, kRecipientCity);
    city->setFocus(Qt::TabFocusReason);
    city->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("\u5317\u4eac \u5317 q\u0303"));
    QTest::keyClick(city, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(city, Qt::Key_Return);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("\"\u5317\u4eac \u5317 q\u0303\" in box \"%1\" holds \"\u5317\", "
                             "\"\u4eac\" and \"q\u0303\", characters the document cannot hold. "
                             "Type the text without them.")
                  .arg(QString::fromUtf8(layout::GetFieldControl(FormId::F1099NEC,
                                                                 kRecipientCity)->caption)));
    city->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("Jose\u0301 Mari\u0301a"));
    QTest::keyClick(city, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(city, Qt::Key_Return);
    EXPECT_EQ(popup.result(), QDialog::Accepted);
    EXPECT_EQ(table[0][kRecipientCity], "Jos\xe9 Mar\xed" "a");
}

// A box that shows its lines joined (1099-H's issuer's street) gives its lines as lines to the
// system clipboard, by Ctrl+C and by Ctrl+X: select all, copy and paste changes no byte of the
// record, and the copy pasted into a street of two lines is those two lines.
TEST(JoinedLines, CopyAndCutGiveTheClipboardLinesAndPastingBackChangesNoByte) {
    const std::string stored = "100 MAIN STREET\r\nSUITE 2 / ROOM 7";
    const QString lines = QStringLiteral("100 MAIN STREET\nSUITE 2 / ROOM 7");
    const int field = layout::GetFormLayout(FormId::F1099H)->roles.payerStreet;
    const auto at = static_cast<size_t>(field);
    // Only the lines: no format of what the clipboard holds has the join.
    const auto clipboardHoldsLines = [&lines] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data)
            return ::testing::AssertionFailure() << "the clipboard holds nothing";
        if (data->text() != lines)
            return ::testing::AssertionFailure() << "text " << data->text().toStdString();
        for (const QString& format : data->formats())
            if (QString::fromUtf8(data->data(format)).contains(QChar(0x2215)))
                return ::testing::AssertionFailure() << format.toStdString() << " holds the join";
        return ::testing::AssertionSuccess();
    };
    for (const Qt::Key cut : {Qt::Key_C, Qt::Key_X}) {
        SCOPED_TRACE(cut == Qt::Key_C ? "copied" : "cut");
        RecordTable table = {DistinctRow(FormId::F1099H)};
        table[0][at] = stored;
        const RecordRow before = table[0];
        auto [popup, street] = OpenOnLines(FormId::F1099H, table, field);
        ASSERT_NE(street, nullptr);
        ASSERT_TRUE(JoinsLines(street));
        const QString shown = street->toPlainText();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(street, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(street, cut, Qt::ControlModifier);
        EXPECT_TRUE(clipboardHoldsLines());
        QTest::keyClick(street, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(street, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(street->toPlainText(), shown);
        QTest::keyClick(street, Qt::Key_Return);
        EXPECT_EQ(popup->result(), QDialog::Accepted);
        EXPECT_EQ(table[0], before);
    }
    // A part of the lines, the join at its end.
    {
        RecordTable table = {DistinctRow(FormId::F1099H)};
        table[0][at] = stored;
        auto [popup, street] = OpenOnLines(FormId::F1099H, table, field);
        ASSERT_NE(street, nullptr);
        QTest::keyClick(street, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(street, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(street, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(),
                  QStringLiteral("100 MAIN STREET"));
    }
    // The lines copied above, pasted into a street its box shows on two lines.
    QGuiApplication::clipboard()->setText(QString());
    {
        RecordTable table = {DistinctRow(FormId::F1099H)};
        table[0][at] = stored;
        auto [popup, street] = OpenOnLines(FormId::F1099H, table, field);
        ASSERT_NE(street, nullptr);
        QTest::keyClick(street, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(street, Qt::Key_C, Qt::ControlModifier);
    }
    const int other = layout::GetFormLayout(FormId::F1099DIV)->roles.payerStreet;
    RecordTable table = {DistinctRow(FormId::F1099DIV)};
    auto [popup, street] = OpenOnLines(FormId::F1099DIV, table, other);
    ASSERT_NE(street, nullptr);
    ASSERT_FALSE(JoinsLines(street));
    QTest::keyClick(street, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(street, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(street->toPlainText(), lines);
    QTest::keyClick(street, Qt::Key_Return);
    EXPECT_EQ(popup->result(), QDialog::Accepted);
    EXPECT_EQ(table[0][static_cast<size_t>(other)], stored);
}

// A drag from a box that shows its lines joined carries its lines as lines, as a copy does.
TEST(JoinedLines, ADragCarriesTheLines) {
    const int field = layout::GetFormLayout(FormId::F1099H)->roles.payerStreet;
    RecordTable table = {DistinctRow(FormId::F1099H)};
    table[0][static_cast<size_t>(field)] = "100 MAIN STREET\r\nSUITE 2 / ROOM 7";
    auto [popup, street] = OpenOnLines(FormId::F1099H, table, field);
    ASSERT_NE(street, nullptr);
    ASSERT_TRUE(JoinsLines(street));
    QTest::keyClick(street, Qt::Key_A, Qt::ControlModifier);
    // Pressed on the selected text and moved on: the drag carries what a drop gets. The
    // offscreen screen's drag ends at once and leaves its object until events run; a screen
    // whose drag waits for the drop is read while it waits and let go with Escape.
    QString carried;
    bool dragged = false;
    const auto readDrag = [&] {
        const QList<QDrag*> drags = street->findChildren<QDrag*>();
        if (dragged || drags.isEmpty() || !drags.front()->mimeData())
            return false;
        dragged = true;
        carried = drags.front()->mimeData()->text();
        return true;
    };
    QTimer waiting;
    waiting.setInterval(10);
    QObject::connect(&waiting, &QTimer::timeout, [&] {
        if (readDrag() || dragged)
            QTest::keyClick(street, Qt::Key_Escape);
    });
    waiting.start();
    const QRect first = street->cursorRect(QTextCursor(street->document()));
    const QPoint from = first.center() + QPoint(8, 0);
    QWidget* viewport = street->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4 && !dragged; ++step) {
        QTest::mouseMove(viewport, from + QPoint(0, 10 * step));
        readDrag();
    }
    waiting.stop();
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(0, 40));
    ASSERT_TRUE(dragged) << "no drag started";
    EXPECT_EQ(carried.toStdString(), "100 MAIN STREET\nSUITE 2 / ROOM 7");
}

// In a box that joins its lines (1099-H's issuer's street) a division slash the filer types, by a
// key that carries it or just after one of the box's joins, or pastes is the character it is:
// Ok refuses it by its code and name, as every box does, and the record keeps its street. The
// box's own joins stay joins, copied, cut and brought back by an undo.
TEST(JoinedLines, ADivisionSlashTypedOrPastedIsRefusedAndTheBoxsJoinsStayJoins) {
    platform::ScopedRecordingUi ui;
    const int field = layout::GetFormLayout(FormId::F1099H)->roles.payerStreet;
    const auto at = static_cast<size_t>(field);
    const QString caption =
        QString::fromUtf8(layout::GetFieldControl(FormId::F1099H, field)->caption);
    const QString refused =
        QStringLiteral("\"%1\" in box \"%2\" holds U+2215 DIVISION SLASH, a character the "
                       "document cannot hold. Type the text without it.");
    RecordTable table = {DistinctRow(FormId::F1099H)};
    table[0][at] = "100 MAIN STREET\r\nSUITE 2";
    const RecordRow before = table[0];
    auto [popup, street] = OpenOnLines(FormId::F1099H, table, field);
    ASSERT_NE(street, nullptr);
    ASSERT_TRUE(JoinsLines(street));
    const auto refusedWith = [&](const QString& quoted) {
        ui->messages.clear();
        QTest::keyClick(street, Qt::Key_Return);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(table[0], before);
        EXPECT_EQ(popup->focusWidget(), street);
        if (ui->messages.size() != 1)
            return ::testing::AssertionFailure() << ui->messages.size() << " messages";
        if (ui->messages[0].text != refused.arg(quoted, caption))
            return ::testing::AssertionFailure() << ui->messages[0].text.toStdString();
        return ::testing::AssertionSuccess();
    };

    // Typed after the lines by keys that carry it.
    QTest::keyClick(street, Qt::Key_End, Qt::ControlModifier);
    TypeByKeys(street, QStringLiteral(" \u2215 ROOM 7"));
    EXPECT_EQ(street->toPlainText(),
              QStringLiteral("100 MAIN STREET \u2215 SUITE 2 \u2215 ROOM 7"));
    EXPECT_TRUE(refusedWith(QStringLiteral("100 MAIN STREET / SUITE 2 [U+2215] ROOM 7")));
    // Copied, the join is a line break and the typed slash the slash it is.
    QTest::keyClick(street, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(street, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("100 MAIN STREET\nSUITE 2 \u2215 ROOM 7"));

    // Typed just after the box's join, its blank deleted: the slash takes nothing of the join.
    street->setPlainText(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("100 MAIN STREET\nSUITE 2"));
    QTest::keyClick(street, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(street, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 17; ++i) // past "100 MAIN STREET ∕"
        QTest::keyClick(street, Qt::Key_Right);
    QTest::keyClick(street, Qt::Key_Delete);
    TypeByKeys(street, QStringLiteral("\u2215"));
    EXPECT_EQ(street->toPlainText(), QStringLiteral("100 MAIN STREET \u2215\u2215SUITE 2"));
    EXPECT_TRUE(refusedWith(QStringLiteral("100 MAIN STREET / [U+2215]SUITE 2")));

    // Pasted among lines.
    QTest::keyClick(street, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("100 MAIN STREET\nSUITE 2 \u2215 ROOM 7"));
    QTest::keyClick(street, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(street->toPlainText(),
              QStringLiteral("100 MAIN STREET \u2215 SUITE 2 \u2215 ROOM 7"));
    EXPECT_TRUE(refusedWith(QStringLiteral("100 MAIN STREET / SUITE 2 [U+2215] ROOM 7")));

    // Lines pasted, then deleted and brought back by an undo: two lines, as pasted.
    QTest::keyClick(street, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("100 MAIN STREET\nSUITE 2 / ROOM 7"));
    QTest::keyClick(street, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(street, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(street, Qt::Key_Backspace);
    EXPECT_EQ(street->toPlainText(), QString());
    QTest::keyClick(street, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(street->toPlainText(), QStringLiteral("100 MAIN STREET \u2215 SUITE 2 / ROOM 7"));
    QTest::keyClick(street, Qt::Key_Return);
    EXPECT_EQ(popup->result(), QDialog::Accepted);
    EXPECT_EQ(table[0][at], "100 MAIN STREET\r\nSUITE 2 / ROOM 7");
}

// What an input method gives the box that has the focus: the text it commits, after the text
// it showed while the filer composed it, or in place of the characters before the caret. A dead
// key's letter comes as a commit alone.
struct InputMethodEntry {
    const char* how;
    QString shown;  // composing, before the commit
    QString commit; // what it puts in
    int replaced;   // characters before the caret the commit takes the place of
};

void SendInputMethod(const InputMethodEntry& entry) {
    QObject* focus = QGuiApplication::focusObject();
    ASSERT_NE(focus, nullptr);
    if (!entry.shown.isEmpty()) {
        QTextCharFormat composing;
        composing.setFontUnderline(true);
        QInputMethodEvent showing(
            entry.shown,
            {{QInputMethodEvent::TextFormat, 0, static_cast<int>(entry.shown.size()), composing},
             {QInputMethodEvent::Cursor, static_cast<int>(entry.shown.size()), 1}});
        QCoreApplication::sendEvent(focus, &showing);
    }
    QInputMethodEvent done;
    done.setCommitString(entry.commit, -entry.replaced, entry.replaced);
    QCoreApplication::sendEvent(focus, &done);
}

// In a box that joins its lines (1099-H's issuer's street) a letter an input method commits, by
// itself, after it showed the letter being composed or in place of the letter typed before it,
// is the filer's letter wherever it goes: before, beside or after a join of the box's own, at the
// start or the end. The joins stay joins and Ok files the lines with the letter. A division slash
// an input method commits is refused, as one typed or pasted is.
TEST(JoinedLines, ALetterAnInputMethodCommitsKeepsTheBoxsJoins) {
    platform::ScopedRecordingUi ui;
    const int field = layout::GetFormLayout(FormId::F1099H)->roles.payerStreet;
    const auto at = static_cast<size_t>(field);
    const QString caption =
        QString::fromUtf8(layout::GetFieldControl(FormId::F1099H, field)->caption);
    // Where the caret stands in "100 MAIN STREET ∕ SUITE 2", and the street Ok files.
    const struct {
        const char* where;
        int caret;
        std::string filed;
    } places[] = {
        {"at the start", 0,
         "\xc9"
         "100 MAIN STREET\r\nSUITE 2"},
        {"before the join's blank", 15, "100 MAIN STREET\xc9\r\nSUITE 2"},
        {"just before the join", 16, "100 MAIN STREET \xc9\r\nSUITE 2"},
        {"just after the join", 17, "100 MAIN STREET\r\n\xc9 SUITE 2"},
        {"after the join's blank", 18, "100 MAIN STREET\r\n\xc9SUITE 2"},
        {"at the end", 25, "100 MAIN STREET\r\nSUITE 2\xc9"},
    };
    const InputMethodEntry entries[] = {
        {"a dead key's letter", QString(), QStringLiteral("\u00c9"), 0},
        {"composed and shown first", QStringLiteral("\u00b4"), QStringLiteral("\u00c9"), 0},
        {"composed of its letter and mark", QStringLiteral("E\u0301"), QStringLiteral("\u00c9"), 0},
        {"in place of the letter typed", QString(), QStringLiteral("\u00c9"), 1},
    };
    for (const InputMethodEntry& entry : entries)
        for (const auto& place : places) {
            SCOPED_TRACE(std::string(entry.how) + ", " + place.where);
            RecordTable table = {DistinctRow(FormId::F1099H)};
            table[0][at] = "100 MAIN STREET\r\nSUITE 2";
            auto [popup, street] = OpenOnLines(FormId::F1099H, table, field);
            ASSERT_NE(street, nullptr);
            EXPECT_TRUE(JoinsLines(street));
            QTextCursor caret(street->document());
            caret.setPosition(place.caret);
            street->setTextCursor(caret);
            if (entry.replaced)
                QTest::keyClick(street, Qt::Key_E, Qt::ShiftModifier, 'E');
            SendInputMethod(entry);
            // The lines copied are the lines with the letter.
            QTest::keyClick(street, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(street, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
                      platform::FromWin1252(place.filed)
                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                          .toStdString());
            ui->messages.clear();
            QTest::keyClick(street, Qt::Key_Return);
            for (const auto& message : ui->messages)
                ADD_FAILURE() << message.text.toStdString();
            EXPECT_EQ(popup->result(), QDialog::Accepted);
            EXPECT_EQ(table[0][at], place.filed);
        }

    // A division slash committed just after a join or at the end is the filer's, and refused.
    const struct {
        int caret;
        QString quoted;
    } slashes[] = {
        {17, QStringLiteral("100 MAIN STREET / [U+2215] SUITE 2")},
        {25, QStringLiteral("100 MAIN STREET / SUITE 2[U+2215]")},
    };
    for (const auto& slash : slashes) {
        SCOPED_TRACE(slash.caret);
        RecordTable table = {DistinctRow(FormId::F1099H)};
        table[0][at] = "100 MAIN STREET\r\nSUITE 2";
        const RecordRow before = table[0];
        auto [popup, street] = OpenOnLines(FormId::F1099H, table, field);
        ASSERT_NE(street, nullptr);
        QTextCursor caret(street->document());
        caret.setPosition(slash.caret);
        street->setTextCursor(caret);
        SendInputMethod({"", QString(), QStringLiteral("\u2215"), 0});
        ui->messages.clear();
        QTest::keyClick(street, Qt::Key_Return);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(table[0], before);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text.toStdString(),
                  QStringLiteral("\"%1\" in box \"%2\" holds U+2215 DIVISION SLASH, a character "
                                 "the document cannot hold. Type the text without it.")
                      .arg(slash.quoted, caption)
                      .toStdString());
    }
}

// In a box that joins its lines (1099-H's issuer's street) one Ctrl+Z takes back what one key or
// one commit of an input method put in, whole, beside a join or over it, and Ctrl+Shift+Z puts it
// back whole: what was typed never takes a join's part, and Ok files the lines as they were. The
// caret stands after Ctrl+Z where it stood before the key, and after Ctrl+Shift+Z just after it,
// as in any box. A letter typed beside a join is the filer's: with the join deleted after it, a
// division slash typed after the letter and taken back leaves one line.
TEST(JoinedLines, OneUndoTakesBackWhatOneKeyOrCommitPutInWhole) {
    platform::ScopedRecordingUi ui;
    const int field = layout::GetFormLayout(FormId::F1099H)->roles.payerStreet;
    const auto at = static_cast<size_t>(field);
    const QString shown = QStringLiteral("100 MAIN STREET \u2215 SUITE 2");
    const std::string stored = "100 MAIN STREET\r\nSUITE 2";
    const auto typeKey = [](QString text) {
        return [text](QPlainTextEdit* street) { TypeByKeys(street, text); };
    };
    const auto commit = [](QString text) {
        return [text](QPlainTextEdit*) { SendInputMethod({"", QString(), text, 0}); };
    };
    const struct {
        const char* what;
        int from, to; // the selection the key or commit goes into, the caret at `to`
        std::function<void(QPlainTextEdit*)> put;
        QString after;
        int undone, redone; // the caret after Ctrl+Z, and after Ctrl+Shift+Z
    } entries[] = {
        {"a division slash typed just after the join", 17, 17, typeKey(QStringLiteral("\u2215")),
         QStringLiteral("100 MAIN STREET \u2215\u2215 SUITE 2"), 17, 18},
        {"a letter typed just after the join", 17, 17, typeKey(QStringLiteral("X")),
         QStringLiteral("100 MAIN STREET \u2215X SUITE 2"), 17, 18},
        {"a letter typed over the join", 16, 17, typeKey(QStringLiteral("X")),
         QStringLiteral("100 MAIN STREET X SUITE 2"), 17, 17},
        {"a letter typed away from the join", 6, 6, typeKey(QStringLiteral("X")),
         QStringLiteral("100 MAXIN STREET \u2215 SUITE 2"), 6, 7},
        {"a division slash committed just after the join", 17, 17, commit(QStringLiteral("\u2215")),
         QStringLiteral("100 MAIN STREET \u2215\u2215 SUITE 2"), 17, 18},
        {"a letter committed just after the join", 17, 17, commit(QStringLiteral("\u00c9")),
         QStringLiteral("100 MAIN STREET \u2215\u00c9 SUITE 2"), 17, 18},
        {"a letter committed away from the join", 6, 6, commit(QStringLiteral("\u00c9")),
         QStringLiteral("100 MA\u00c9IN STREET \u2215 SUITE 2"), 6, 7},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.what);
        RecordTable table = {DistinctRow(FormId::F1099H)};
        table[0][at] = stored;
        auto [popup, street] = OpenOnLines(FormId::F1099H, table, field);
        ASSERT_NE(street, nullptr);
        ASSERT_TRUE(JoinsLines(street));
        QTextCursor caret(street->document());
        caret.setPosition(entry.from);
        caret.setPosition(entry.to, QTextCursor::KeepAnchor);
        street->setTextCursor(caret);
        entry.put(street);
        EXPECT_EQ(street->toPlainText().toStdString(), entry.after.toStdString());
        QTest::keyClick(street, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(street->toPlainText().toStdString(), shown.toStdString());
        EXPECT_EQ(street->textCursor().position(), entry.undone);
        QTest::keyClick(street, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(street->toPlainText().toStdString(), entry.after.toStdString());
        EXPECT_EQ(street->textCursor().position(), entry.redone);
        QTest::keyClick(street, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(street->textCursor().position(), entry.undone);
        ui->messages.clear();
        QTest::keyClick(street, Qt::Key_Return);
        for (const auto& message : ui->messages)
            ADD_FAILURE() << message.text.toStdString();
        EXPECT_EQ(popup->result(), QDialog::Accepted);
        EXPECT_EQ(table[0][at], stored);
    }

    RecordTable table = {DistinctRow(FormId::F1099H)};
    table[0][at] = stored;
    auto [popup, street] = OpenOnLines(FormId::F1099H, table, field);
    ASSERT_NE(street, nullptr);
    QTextCursor caret(street->document());
    caret.setPosition(17);
    street->setTextCursor(caret);
    TypeByKeys(street, QStringLiteral("X"));
    QTest::keyClick(street, Qt::Key_Left);
    QTest::keyClick(street, Qt::Key_Backspace);
    QTest::keyClick(street, Qt::Key_Right);
    TypeByKeys(street, QStringLiteral("\u2215"));
    EXPECT_EQ(street->toPlainText().toStdString(), "100 MAIN STREET X\u2215 SUITE 2");
    QTest::keyClick(street, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(street->toPlainText().toStdString(), "100 MAIN STREET X SUITE 2");
    ui->messages.clear();
    QTest::keyClick(street, Qt::Key_Return);
    for (const auto& message : ui->messages)
        ADD_FAILURE() << message.text.toStdString();
    EXPECT_EQ(popup->result(), QDialog::Accepted);
    EXPECT_EQ(table[0][at], "100 MAIN STREET X SUITE 2");
}

// The time a run in an X server of its own may take, its server's start among it: within the
// time CTest gives a test.
constexpr std::chrono::seconds kXRunLimit(240);

// The mouse and keys of the X server, driven by xdotool while this program takes their events
// as they come.
class RealInput {
public:
    RealInput() : m_xdotool(QStandardPaths::findExecutable(QStringLiteral("xdotool"))) {}
    bool Found() const { return !m_xdotool.isEmpty(); }
    bool Do(const QStringList& commands) {
        QProcess xdotool;
        xdotool.start(m_xdotool, commands);
        return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; },
                               XWaitLeft()) &&
               xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    }
    // To `to`, a pixel at a time, as a hand moves the mouse.
    static QStringList Steps(QPoint from, QPoint to) {
        QStringList commands;
        while (from != to) {
            const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                              (to.y() > from.y()) - (to.y() < from.y()));
            from += step;
            commands << QStringLiteral("mousemove") << QString::number(from.x())
                     << QString::number(from.y()) << QStringLiteral("sleep")
                     << QStringLiteral("0.004");
        }
        return commands;
    }
    static QStringList Words(std::initializer_list<const char*> words) {
        QStringList commands;
        for (const char* word : words)
            commands << QString::fromLatin1(word);
        return commands;
    }
    static QStringList At(QPoint at) {
        return {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())};
    }

private:
    QString m_xdotool;
};

// 1099-H's popup, shown in a window of the X server and active, its issuer's street focused and
// the street's caret put at `caret` by the server's keys; null where any of that fails.
QPlainTextEdit* StreetOnTheServer(RealInput& input, CRecordPopup& popup, int caret) {
    popup.show();
    popup.activateWindow();
    if (!QTest::qWaitForWindowActive(&popup, XWaitLeft())) {
        ADD_FAILURE() << "the popup did not become active";
        return nullptr;
    }
    auto* street =
        Control<QPlainTextEdit>(popup, layout::GetFormLayout(FormId::F1099H)->roles.payerStreet);
    street->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([&] { return street->hasFocus(); }, XWaitLeft())) {
        ADD_FAILURE() << "the street did not take the focus";
        return nullptr;
    }
    // Entering the box selects its text once events run: before the keys come.
    QCoreApplication::processEvents();
    QStringList keys = RealInput::Words({"key", "--delay", "30", "ctrl+Home"});
    for (int i = 0; i < caret; ++i)
        keys << QStringLiteral("Right");
    // A composed letter goes to the box at once, ahead of keys still queued: the caret is in
    // place first, as it is for a filer who looks before typing.
    if (!input.Do(keys) || !QTest::qWaitFor(
                               [&] {
                                   return !street->textCursor().hasSelection() &&
                                          street->textCursor().position() == caret;
                               },
                               XWaitLeft())) {
        ADD_FAILURE() << "the caret did not reach " << caret;
        return nullptr;
    }
    return street;
}

// The popup in a window of a real X server, typed into by the server's keyboard (the US
// international one): a dead key and a letter, composed by the input context the program starts
// with, before, beside and after 1099-H's street's join and at its end, then Enter. The street
// takes the letter, keeps its lines and is filed. Run offscreen, the test runs itself again in
// an X server of its own.
TEST(RealKeys, ADeadKeysLetterKeepsTheJoinsOf1099HsStreet) {
    if (!testing_support::OnX11()) {
        testing_support::RunThisTestInAnXServer(kXRunLimit);
        return;
    }
    RealInput input;
    ASSERT_TRUE(input.Found()) << "xdotool is not installed (scripts/setup installs it)";
    platform::ScopedRecordingUi ui;
    const auto at = static_cast<size_t>(layout::GetFormLayout(FormId::F1099H)->roles.payerStreet);
    const auto press = [&](const QStringList& keys) {
        return input.Do(RealInput::Words({"key", "--delay", "30"}) + keys);
    };
    const struct {
        const char* where;
        int caret;
        QString shown;
        std::string filed;
    } places[] = {
        {"before the join's blank", 15, QStringLiteral("100 MAIN STREET\u00c9 \u2215 SUITE 2"),
         "100 MAIN STREET\xc9\r\nSUITE 2"},
        {"just after the join", 17, QStringLiteral("100 MAIN STREET \u2215\u00c9 SUITE 2"),
         "100 MAIN STREET\r\n\xc9 SUITE 2"},
        {"after the join's blank", 18, QStringLiteral("100 MAIN STREET \u2215 \u00c9SUITE 2"),
         "100 MAIN STREET\r\n\xc9SUITE 2"},
        {"at the end", 25, QStringLiteral("100 MAIN STREET \u2215 SUITE 2\u00c9"),
         "100 MAIN STREET\r\nSUITE 2\xc9"},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        RecordTable table = {DistinctRow(FormId::F1099H)};
        table[0][at] = "100 MAIN STREET\r\nSUITE 2";
        auto popup = CreateRecordPopup(FormId::F1099H, nullptr, 0, &table);
        QPlainTextEdit* street = StreetOnTheServer(input, *popup, place.caret);
        ASSERT_NE(street, nullptr);
        ASSERT_TRUE(press({QStringLiteral("dead_acute"), QStringLiteral("E")}));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return street->toPlainText() == place.shown; }, XWaitLeft()))
            << street->toPlainText().toStdString();
        ASSERT_TRUE(press({QStringLiteral("Return")}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible() || !ui->messages.empty(); },
                                    XWaitLeft()));
        for (const auto& message : ui->messages)
            ADD_FAILURE() << message.text.toStdString();
        ui->messages.clear();
        EXPECT_EQ(popup->result(), QDialog::Accepted);
        EXPECT_EQ(table[0][at], place.filed);
    }
}

// By the keyboard of a real X server: a dead key's letter typed inside a word of 1099-H's joined
// street, then Ctrl+Z, then a letter. The letter goes where the composed one was, not where the
// box starts. Run offscreen, the test runs itself again in an X server of its own.
TEST(RealKeys, AfterCtrlZTheNextKeyGoesWhereTheDeadKeysLetterWas) {
    if (!testing_support::OnX11()) {
        testing_support::RunThisTestInAnXServer(kXRunLimit);
        return;
    }
    RealInput input;
    ASSERT_TRUE(input.Found()) << "xdotool is not installed (scripts/setup installs it)";
    const auto at = static_cast<size_t>(layout::GetFormLayout(FormId::F1099H)->roles.payerStreet);
    RecordTable table = {DistinctRow(FormId::F1099H)};
    table[0][at] = "100 MAIN STREET\r\nSUITE 2";
    auto popup = CreateRecordPopup(FormId::F1099H, nullptr, 0, &table);
    QPlainTextEdit* street = StreetOnTheServer(input, *popup, 6); // "100 MA|IN"
    ASSERT_NE(street, nullptr);
    // The keys pressed, and what the street shows once they have gone in.
    const auto typed = [&](std::initializer_list<const char*> keys, const QString& shown) {
        return input.Do(RealInput::Words({"key", "--delay", "30"}) + RealInput::Words(keys)) &&
               QTest::qWaitFor([&] { return street->toPlainText() == shown; }, XWaitLeft());
    };
    ASSERT_TRUE(typed({"dead_acute", "E"}, QStringLiteral("100 MA\u00c9IN STREET \u2215 SUITE 2")))
        << street->toPlainText().toStdString();
    EXPECT_TRUE(typed({"ctrl+z"}, QStringLiteral("100 MAIN STREET \u2215 SUITE 2")))
        << street->toPlainText().toStdString();
    EXPECT_TRUE(typed({"Y"}, QStringLiteral("100 MAYIN STREET \u2215 SUITE 2")))
        << street->toPlainText().toStdString();
    popup->reject();
}

// Where a box of lines shows the middle of its characters from `from` to `to`, on the screen.
QPoint OnScreen(const QPlainTextEdit& box, int from, int to) {
    QTextCursor start(box.document());
    start.setPosition(from);
    QTextCursor end(box.document());
    end.setPosition(to);
    const QRect first = box.cursorRect(start);
    return box.viewport()->mapToGlobal(
        QPoint((first.left() + box.cursorRect(end).left()) / 2, first.center().y()));
}

// A drag from a box of lines, by the mouse of a real X server: a word on the first line of
// 1099-H's recipient's street is double-clicked, pressed on within its box's top 10 pixels and
// drawn up a pixel at a time. Let go over the recipient's name, or back inside the street, it
// is dropped there once; no drag starts again, and the next key goes into the box that has the
// focus. A selection drawn past a box's edge still scrolls it, and stops at the release. Run
// offscreen, the test runs itself again in an X server of its own.
TEST(RealMouse, ADragFromABoxOfLinesEndsAtTheRelease) {
    if (!testing_support::OnX11()) {
        testing_support::RunThisTestInAnXServer(kXRunLimit);
        return;
    }
    RealInput input;
    ASSERT_TRUE(input.Found()) << "xdotool is not installed (scripts/setup installs it)";
    const layout::RecordRoles& roles = layout::GetFormLayout(FormId::F1099H)->roles;
    const auto streetAt = static_cast<size_t>(roles.recipientStreet);
    const auto nameAt = static_cast<size_t>(roles.recipientName);
    const struct {
        const char* where;
        bool intoTheName; // let go over the name; otherwise back in the street, after its text
        QString street;   // the street after the drop
        QString name;     // the name after it
    } drops[] = {
        {"over the recipient's name", true, QStringLiteral("100  STREET\nSUITE 2"),
         QStringLiteral("JANE DOEMAIN")},
        {"back in the street", false, QStringLiteral("100  STREET\nSUITE 2MAIN"),
         QStringLiteral("JANE DOE")},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.where);
        RecordTable table = {DistinctRow(FormId::F1099H)};
        table[0][streetAt] = "100 MAIN STREET\r\nSUITE 2";
        table[0][nameAt] = "JANE DOE";
        auto popup = CreateRecordPopup(FormId::F1099H, nullptr, 0, &table);
        popup->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.get(), XWaitLeft()));
        popup->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get(), XWaitLeft()));
        auto* street = Control<QPlainTextEdit>(*popup, roles.recipientStreet);
        auto* name = Control<QPlainTextEdit>(*popup, roles.recipientName);
        ASSERT_FALSE(JoinsLines(street));
        const QPoint word = OnScreen(*street, 4, 8); // "MAIN"
        const QPoint top = street->viewport()->mapToGlobal(QPoint(0, 0));
        ASSERT_LT(word.y() - top.y(), 10) << "the word lies further down its box";
        ASSERT_TRUE(input.Do(RealInput::At(word) +
                             RealInput::Words({"click", "--repeat", "2", "--delay", "60", "1"})));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return street->textCursor().selectedText() == QStringLiteral("MAIN"); },
            XWaitLeft()))
            << street->textCursor().selectedText().toStdString();
        // A press soon after the double click would select the line.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);

        DragCount drags(*street);
        // Where a drag would start again after the drop, the scrolling timer takes the pointer
        // back over the press to end it, so the test goes on and says so.
        QTimer runaway;
        QObject::connect(&runaway, &QTimer::timeout, [&] {
            if (drags.Started() > 1) {
                QCursor::setPos(word);
                QDrag::cancel();
            }
        });
        runaway.start(50);
        const QPoint nameMiddle = name->viewport()->mapToGlobal(name->viewport()->rect().center());
        const QPoint aboveTheBox(word.x(), top.y() - 15);
        const QPoint afterTheText = OnScreen(*street, 23, 23) + QPoint(4, 0); // "SUITE 2|"
        QStringList gesture =
            RealInput::Words({"mousedown", "1"}) + RealInput::Steps(word, aboveTheBox);
        gesture += drop.intoTheName ? RealInput::Steps(aboveTheBox, nameMiddle)
                                    : RealInput::Steps(aboveTheBox, afterTheText);
        gesture += RealInput::Words({"mouseup", "1"});
        ASSERT_TRUE(input.Do(RealInput::At(word) + gesture));
        // A drag that starts again does so within the scrolling timer's tenth of a second.
        QTest::qWait(600);
        runaway.stop();
        EXPECT_EQ(drags.Started(), 1);
        EXPECT_EQ(street->toPlainText().toStdString(), drop.street.toStdString());
        EXPECT_EQ(name->toPlainText().toStdString(), drop.name.toStdString());
        // The street keeps the focus, and the next key goes into it.
        auto* focused = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
        ASSERT_EQ(focused, street);
        const QString before = focused->toPlainText();
        ASSERT_TRUE(input.Do(RealInput::Words({"key", "Z"})));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return focused->toPlainText().contains(u'Z'); }, XWaitLeft()))
            << focused->toPlainText().toStdString();
        EXPECT_EQ(focused->toPlainText().size(), before.size() + 1);
        popup->reject();
    }

    // A selection drawn past the bottom of a box of forty lines scrolls the box while the
    // button is held, and no further once it is let go.
    CHotMultiEdit lines;
    QStringList text;
    for (int line = 1; line <= 40; ++line)
        text << QStringLiteral("line %1").arg(line);
    lines.setPlainText(text.join(u'\n'));
    lines.resize(240, 80);
    lines.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lines, XWaitLeft()));
    const QPoint start = OnScreen(lines, 0, 0);
    const QPoint below = start + QPoint(0, lines.viewport()->height() + 30);
    ASSERT_TRUE(input.Do(RealInput::At(start) + RealInput::Words({"mousedown", "1"}) +
                         RealInput::Steps(start, below)));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return lines.verticalScrollBar()->value() >= 5; }, XWaitLeft()))
        << lines.verticalScrollBar()->value();
    ASSERT_TRUE(input.Do(RealInput::Words({"mouseup", "1"})));
    QTest::qWait(100);
    const int scrolled = lines.verticalScrollBar()->value();
    QTest::qWait(500);
    EXPECT_EQ(lines.verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(lines.textCursor().selectionStart(), 0);
    EXPECT_TRUE(lines.textCursor().selectedText().startsWith(QStringLiteral("line 1\u2029line 2")));
}

// A key that would start a third line in a name or a street of any popup starts none and says
// why, in the words Ok says a third line pasted in.
TEST(ThirdLineKeys, AKeyForAThirdLineSaysWhyAsOkSaysAThirdLinePasted) {
    platform::ScopedRecordingUi ui;
    int boxes = 0;
    for (const FormId form : AllForms()) {
        const layout::FormLayout& formLayout = *layout::GetFormLayout(form);
        for (const layout::FieldControl& def : formLayout.fields) {
            const bool name = layout::HoldsNameLines(formLayout, def);
            if (!name && !layout::HoldsStreetLines(formLayout, def))
                continue;
            const std::string where = std::string(GetFormName(form)) + " \"" + def.caption + "\"";
            SCOPED_TRACE(where);
            RecordTable table = {DistinctRow(form)};
            auto popup = CreateRecordPopup(form, nullptr, 0, &table);
            popup->show();
            popup->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
            auto* box = qobject_cast<QPlainTextEdit*>(popup->FieldWidget(def.field));
            if (!box || !box->isVisibleTo(popup.get()))
                continue;
            ++boxes;
            box->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QStringLiteral("12 ELM STREET"));
            QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClicks(box, QStringLiteral("APT 5"));
            ui->messages.clear();
            QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
            const QString why =
                name ? QStringLiteral("has more lines than the two the electronic file has for a "
                                      "name. Put the name on two lines.")
                     : QStringLiteral("has more lines than the two the box shows for a street. "
                                      "Put the street on two lines.");
            ASSERT_EQ(ui->messages.size(), 1) << where << " says nothing";
            EXPECT_EQ(ui->messages[0].text,
                      QStringLiteral("\"12 ELM STREET / APT 5 / \" in box \"%1\" %2")
                          .arg(QString::fromUtf8(def.caption), why));
            EXPECT_EQ(ui->messages[0].icon, platform::MessageIcon::Error);
            // Between the lines too, and on the keypad's Enter.
            QTest::keyClick(box, Qt::Key_Left);
            QTest::keyClick(box, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
            ASSERT_EQ(ui->messages.size(), 2);
            EXPECT_EQ(ui->messages[1].text,
                      QStringLiteral("\"12 ELM STREET / APT  / 5\" in box \"%1\" %2")
                          .arg(QString::fromUtf8(def.caption), why));
            EXPECT_EQ(ShownLines(*box), QStringLiteral("12 ELM STREET\nAPT 5"));
            EXPECT_EQ(popup->focusWidget(), box);
        }
    }
    EXPECT_GT(boxes, 100);
}

// The refusal at the key through the real message box: over the popup, on the screen, and the
// caret back where it was once it is closed, so that the next words go on the second line.
TEST(ThirdLineKeys, TheRealMessageBoxSaysItOverThePopup) {
    platform::QtUi real;
    platform::UserInterface* recording = platform::SetUi(&real);
    const int field = layout::GetFormLayout(FormId::F1099MISC)->roles.recipientStreet;
    RecordTable table = {DistinctRow(FormId::F1099MISC)};
    auto popup = CreateRecordPopup(FormId::F1099MISC, nullptr, 0, &table);
    popup->show();
    popup->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
    auto* street = Control<QPlainTextEdit>(*popup, field);
    street->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(street, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(street, QStringLiteral("12 ELM STREET"));
    QTest::keyClick(street, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(street, QStringLiteral("APT 5"));
    QString said;
    QWidget* owner = nullptr;
    bool onScreen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        said = box->text();
        owner = box->parentWidget();
        onScreen = QGuiApplication::primaryScreen()->availableGeometry().contains(
            QRect(box->mapToGlobal(QPoint(0, 0)), box->size()));
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    QTest::keyClick(street, Qt::Key_Return, Qt::ShiftModifier);
    platform::SetUi(recording);
    EXPECT_EQ(said.toStdString(),
              "\"12 ELM STREET / APT 5 / \" in box \"" +
                  std::string(layout::GetFieldControl(FormId::F1099MISC, field)->caption) +
                  "\" has more lines than the two the box shows for a street. Put the street "
                  "on two lines.");
    EXPECT_EQ(owner, popup.get());
    EXPECT_TRUE(onScreen);
    // Closed, the box gives the popup back to the filer, as the desktop does.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
    popup->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
    EXPECT_EQ(popup->focusWidget(), street);
    QTest::keyClicks(street, QStringLiteral(" REAR"));
    EXPECT_EQ(ShownLines(*street), QStringLiteral("12 ELM STREET\nAPT 5 REAR"));
}

TEST(RecordPopup, ChoicesOfOneBoxExcludeEachOther) {
    using namespace layout::f1099b;
    platform::ScopedRecordingUi ui;
    RecordTable table = {DistinctRow(FormId::F1099B)};
    table[0][kBox2ShortTerm] = "1";
    table[0][kBox2LongTerm] = "1";
    table[0][kBox2Ordinary] = "0";
    table[0][kBox6GrossProceeds] = "0";
    table[0][kBox6NetProceeds] = "0";
    const RecordTable stored = table;
    CPop1099B popup(nullptr, 0, &table);
    // A stored row that holds both is shown as it is.
    EXPECT_TRUE(Control<QCheckBox>(popup, kBox2ShortTerm)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(popup, kBox2LongTerm)->isChecked());
    // "Ordinary" goes with either term.
    Control<QCheckBox>(popup, kBox2Ordinary)->setChecked(true);
    EXPECT_TRUE(Control<QCheckBox>(popup, kBox2LongTerm)->isChecked());
    Control<QCheckBox>(popup, kBox6NetProceeds)->setChecked(true);
    Control<QCheckBox>(popup, kBox6GrossProceeds)->setChecked(true);
    // Ok leaves the term to the filer.
    popup.OnClickedOk();
    EXPECT_NE(popup.result(), QDialog::Accepted);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("\"Box 2, short-term gain or loss\" and \"Box 2, long-term gain or "
                             "loss\" are both checked, but they are one answer. Uncheck the one "
                             "that is not so."));
    EXPECT_EQ(table, stored);
    Control<QCheckBox>(popup, kBox2LongTerm)->setChecked(false);
    popup.OnClickedOk();
    EXPECT_EQ(popup.result(), QDialog::Accepted);
    const RecordRow& row = table[0];
    EXPECT_EQ(row[kBox2ShortTerm] + row[kBox2LongTerm] + row[kBox2Ordinary], "101");
    EXPECT_EQ(row[kBox6GrossProceeds] + row[kBox6NetProceeds], "10");
}

// Boxes that are one answer (1098-C's box 6a "Yes" or "No", 1099-SA's box 5 HSA, Archer MSA or
// MA MSA): a record that ticks two (from a workbook, or an earlier version) is shown as stored,
// Ok names them and stores nothing, ticking one clears the others, and Ok keeps the one the
// filer leaves ticked and the cells beside.
TEST(RecordPopup, BoxesOfOneAnswerKeepOneAnswer) {
    namespace c = layout::f1098c;
    namespace sa = layout::f1099sa;
    struct Case {
        FormId form;
        std::vector<int> boxes;    // the boxes of the answer, in order
        std::array<int, 2> stored; // the two the stored record ticks
        int chosen;                // the one the filer leaves ticked
        const char* message;
        std::pair<int, const char*> beside; // a cell Ok keeps as it is
    };
    const Case cases[] = {
        {FormId::F1098C, {c::kBox6aYes, c::kBox6aNo}, {c::kBox6aYes, c::kBox6aNo}, c::kBox6aYes,
         "\"Box 6a, goods or services provided in exchange for the vehicle: Yes\" and \"Box 6a: "
         "No\" are both checked, but they are one answer. Uncheck the one that is not so.",
         {c::kBox6b, "3000.25"}},
        {FormId::F1099SA, {sa::kBox5Hsa, sa::kBox5ArcherMsa, sa::kBox5MaMsa},
         {sa::kBox5Hsa, sa::kBox5ArcherMsa}, sa::kBox5ArcherMsa,
         "\"5 HSA\" and \"5 Archer MSA\" are both checked, but they are one answer. Uncheck the "
         "one that is not so.",
         {sa::kBox1, "2750.40"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(GetFormName(k.form));
        platform::ScopedRecordingUi ui;
        RecordTable table = {DistinctRow(k.form)};
        for (const int box : k.boxes)
            table[0][static_cast<size_t>(box)] = "0";
        for (const int box : k.stored)
            table[0][static_cast<size_t>(box)] = "1";
        table[0][static_cast<size_t>(k.beside.first)] = k.beside.second;
        const RecordTable stored = table;
        auto popup = CreateRecordPopup(k.form, nullptr, 0, &table);
        ASSERT_NE(popup, nullptr);
        popup->show();
        const auto ticked = [&] {
            std::vector<int> boxes;
            for (const int box : k.boxes)
                if (Control<QCheckBox>(*popup, box)->isChecked())
                    boxes.push_back(box);
            return boxes;
        };
        EXPECT_EQ(ticked(), std::vector<int>(k.stored.begin(), k.stored.end()));
        popup->OkButton()->click();
        EXPECT_NE(popup->result(), QDialog::Accepted);
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->messages[0].text, QString::fromUtf8(k.message));
        EXPECT_EQ(popup->focusWidget(), Control<QCheckBox>(*popup, k.stored[0]));
        EXPECT_EQ(table, stored);
        // Unticking one leaves the other; ticking one clears the others.
        Control<QCheckBox>(*popup, k.stored[1])->click();
        EXPECT_EQ(ticked(), std::vector<int>{k.stored[0]});
        for (const int box : k.boxes) {
            if (!Control<QCheckBox>(*popup, box)->isChecked())
                Control<QCheckBox>(*popup, box)->click();
            EXPECT_EQ(ticked(), std::vector<int>{box});
        }
        if (!Control<QCheckBox>(*popup, k.chosen)->isChecked())
            Control<QCheckBox>(*popup, k.chosen)->click();
        popup->OkButton()->click();
        EXPECT_EQ(popup->result(), QDialog::Accepted);
        for (const int box : k.boxes)
            EXPECT_EQ(table[0][static_cast<size_t>(box)], box == k.chosen ? "1" : "0") << box;
        EXPECT_EQ(table[0][static_cast<size_t>(k.beside.first)], k.beside.second);
    }
}

TEST(RecordPopup, UpperCaseBoxesStoreCapitals) {
    RecordTable table = {DistinctRow(FormId::F1099B)};
    CPop1099B popup(nullptr, 0, &table);
    popup.show();
    popup.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
    auto* cusip = Control<QLineEdit>(popup, layout::f1099b::kCusip);
    // Typed as the user types: into the box he is in.
    cusip->setFocus(Qt::TabFocusReason);
    cusip->clear();
    QTest::keyClicks(cusip, QStringLiteral("ab12c"));
    popup.OnClickedOk();
    EXPECT_EQ(table[0][layout::f1099b::kCusip], "AB12C");
}

TEST(RecordPopup, WithoutARowNothingIsLoadedOrWritten) {
    RecordTable table = {DistinctRow(FormId::F3922)};
    const RecordTable before = table;
    CPop3922 outside(nullptr, 5, &table);
    outside.OnClickedOk();
    EXPECT_EQ(table, before);
    CPop3922 none(nullptr, 0, nullptr);
    EXPECT_EQ(Control<QPlainTextEdit>(none, layout::f3922::kPayerName)->toPlainText(), QString());
    none.OnClickedOk();
    EXPECT_EQ(none.result(), QDialog::Accepted);
}
