// Tab through a popup as the filer keys a record: the payer's block, then the TIN boxes, then the
// rest of the face in its reading order.
#include "entry/RecordPopup.h"

#include "FaceGlyphs.h"

#include "controls/ShortChoiceList.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "formdefs/1098t/RecordFields1098T.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099g/RecordFields1099G.h"
#include "formdefs/1099int/RecordFields1099Int.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/FormPicture.h"
#include "formdefs/face/FaceList.h"
#include "formdefs/w2g/RecordFieldsW2G.h"
#include "platform/Ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

// The popup as Add Record opens it, active, with the focus where it puts it.
std::unique_ptr<CRecordPopup> OpenActive(FormId formId, RecordTable& table) {
    auto popup = CreateRecordPopup(formId, nullptr, 0, &table);
    if (!popup)
        return popup;
    popup->show();
    popup->activateWindow();
    if (!QTest::qWaitForWindowActive(popup.get()))
        return nullptr;
    QApplication::processEvents();
    return popup;
}

// Presses Tab where the focus is, as the filer does.
QWidget* PressTab() {
    QWidget* from = QApplication::focusWidget();
    if (!from)
        return nullptr;
    QTest::keyClick(from, Qt::Key_Tab);
    QApplication::processEvents();
    return QApplication::focusWidget();
}

std::string Describe(const CRecordPopup& popup, const QWidget* w) {
    if (!w)
        return "nothing";
    for (const auto& f : popup.Layout().fields)
        if (popup.FieldWidget(f.field) == w)
            return "field " + std::to_string(f.field) + " \"" + f.caption + "\"";
    return w == popup.OkButton() ? "\"Ok\"" : w->metaObject()->className();
}

class PopupTabOrder : public ::testing::TestWithParam<FormId> {};

// From the payer's name, Tab leaves the payer's block for the payer's TIN, where the TIN typed
// next lands; from there the recipient's TIN follows where its box has no number.
TEST_P(PopupTabOrder, TheTinBoxesFollowThePayersBlock) {
    const FormId formId = GetParam();
    const std::string name = GetFormDefinition(formId).info.longName;
    const layout::RecordRoles& roles = layout::GetFormLayout(formId)->roles;
    RecordTable table{layout::NewRecord(formId)};
    auto popup = OpenActive(formId, table);
    ASSERT_TRUE(popup) << name;
    QWidget* payerName = popup->FieldWidget(roles.payerName);
    ASSERT_EQ(QApplication::focusWidget(), payerName) << name;

    QWidget* at = payerName;
    for (int presses = 0; at && at->toolTip() == payerName->toolTip() && presses < 20; ++presses)
        at = PressTab();
    auto* payerTin = qobject_cast<QLineEdit*>(popup->FieldWidget(roles.payerTin));
    ASSERT_NE(payerTin, nullptr) << name;
    ASSERT_EQ(at, payerTin) << name << ": Tab leaves the payer's block for "
                            << Describe(*popup, at);
    QTest::keyClicks(at, QStringLiteral("12-3456789"));
    EXPECT_EQ(payerTin->text(), QStringLiteral("12-3456789")) << name;

    QWidget* recipientTin = popup->FieldWidget(roles.recipientTin);
    const std::string caption = recipientTin->toolTip().toStdString();
    if (!caption.empty() && std::isdigit(static_cast<unsigned char>(caption[0])))
        return; // a numbered box (W-2G's box 9) has its number's place
    for (int presses = 0; at && at->toolTip() == payerTin->toolTip() && presses < 5; ++presses)
        at = PressTab();
    EXPECT_EQ(at, recipientTin) << name << ": the payer's TIN is followed by "
                                << Describe(*popup, at);
}

INSTANTIATE_TEST_SUITE_P(EveryPopup, PopupTabOrder, ::testing::ValuesIn(face_glyphs::FormsWithPopupPicture()),
                         [](const ::testing::TestParamInfo<FormId>& param) {
                             std::string n = GetFormDefinition(param.param).info.longName;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return "F" + n;
                         });

// Fields Tab goes through one after another, from a click on the first.
struct TabPath {
    const char* what;
    FormId form;
    std::vector<int> fields;
};

// Where the faces head a column with a box beside the payer's block (1099-B's Form 8949 box,
// 1099-K's TIN boxes), put the recipient's TIN beside the payer's (1098-T), a TIN's type list a
// little above the TIN moved off its caption (1099-G) or a box above the account number at the
// column's end (1099-INT's FATCA box); and W-2G, whose payer's TIN and telephone share the line
// under the payer's block, TIN first.
const TabPath kPaths[] = {
    {"1099-B: the payer's telephone, then the payer's TIN",
     FormId::F1099B,
     {layout::f1099b::kPayerPhone, layout::f1099b::kPayerTin}},
    {"1099-B: the left column, then the Form 8949 box above box 1a",
     FormId::F1099B,
     {layout::f1099b::kFatca, layout::f1099b::kForm8949Code, layout::f1099b::kBox1a}},
    {"1099-G: each TIN, then its type list beside it",
     FormId::F1099G,
     {layout::f1099g::kPayerPhone, layout::f1099g::kPayerTin, layout::f1099g::kPayerTinType,
      layout::f1099g::kRecipientTin, layout::f1099g::kRecipientTinType}},
    {"1099-K: the filer's telephone, the TINs, then the filer-type boxes",
     FormId::F1099K,
     {layout::f1099k::kPayerPhone, layout::f1099k::kPayerTin, layout::f1099k::kRecipientTin,
      layout::f1099k::kRecipientTinType, layout::f1099k::kFilerIsPse}},
    {"1098-T: the filer's number, then the student's TIN beside it",
     FormId::F1098T,
     {layout::f1098t::kPayerTin, layout::f1098t::kRecipientTin}},
    {"1099-INT: the recipient's ZIP, FATCA, then the account number",
     FormId::F1099INT,
     {layout::f1099int::kRecipientZip, layout::f1099int::kFatca, layout::f1099int::kAccountNumber}},
    {"W-2G: the payer's ZIP, TIN, telephone, then the winner's name",
     FormId::W2G,
     {layout::w2g::kPayerZip, layout::w2g::kPayerTin, layout::w2g::kPayerPhone,
      layout::w2g::kRecipientName}},
};

TEST(PopupTabOrderPaths, TabGoesThroughTheFaceInItsReadingOrder) {
    for (const TabPath& path : kPaths) {
        SCOPED_TRACE(path.what);
        RecordTable table{layout::NewRecord(path.form)};
        auto popup = OpenActive(path.form, table);
        ASSERT_TRUE(popup);
        QWidget* first = popup->FieldWidget(path.fields.front());
        ASSERT_NE(first, nullptr);
        QTest::mouseClick(first, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), first) << Describe(*popup, first);
        for (size_t i = 1; i < path.fields.size(); ++i) {
            QWidget* reached = PressTab();
            EXPECT_EQ(reached, popup->FieldWidget(path.fields[i]))
                << "Tab from " << Describe(*popup, popup->FieldWidget(path.fields[i - 1]))
                << " reaches " << Describe(*popup, reached) << ", not "
                << Describe(*popup, popup->FieldWidget(path.fields[i]));
            if (reached != popup->FieldWidget(path.fields[i]))
                break;
        }
    }
}

// The state lists: the keys search what a list shows, its codes beside a city, the names in its
// drop-down.

// Keys typed into a list add up while the filer keeps typing; a busy machine must not part "M"
// from "A". The list is left and come back to between codes, which starts a new search.
class PatientTyping {
public:
    PatientTyping() : m_kept(QApplication::keyboardInputInterval()) {
        QApplication::setKeyboardInputInterval(60 * 60 * 1000);
    }
    ~PatientTyping() { QApplication::setKeyboardInputInterval(m_kept); }

private:
    int m_kept;
};

// Types into the focused widget, as the filer does.
void Type(const QString& keys) {
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClicks(at, keys);
    QApplication::processEvents();
}

// Leaves the focused widget by Tab and comes back by Shift+Tab.
QWidget* TabOutAndBack() {
    if (!PressTab())
        return nullptr;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    return QApplication::focusWidget();
}

QString Code(int entry) {
    return QString::fromLatin1(GetStateTableEntry(entry, kStateFieldAbbreviation));
}

std::string Shown(const QComboBox& list) {
    return ShownChoice(list).toStdString() + " (" + list.currentText().toStdString() + ")";
}

// 1099-NEC's recipient state, reached by Tab from the city: every code typed picks its state,
// in capitals or not, and so does a code typed straight after another; a code's start picks the
// state it starts; the drop-down, which shows the names, still picks by the name typed; Ok
// stores the state shown.
TEST(PopupStateKeys, EveryCodeTypedPicksItsStateAndTheDropDownPicksByName) {
    const PatientTyping patient;
    const layout::RecordRoles& roles = layout::GetFormLayout(FormId::F1099NEC)->roles;
    RecordTable table{layout::NewRecord(FormId::F1099NEC)};
    auto popup = OpenActive(FormId::F1099NEC, table);
    ASSERT_TRUE(popup);
    auto* list = qobject_cast<QComboBox*>(popup->FieldWidget(roles.recipientState));
    ASSERT_NE(list, nullptr);
    QWidget* city = popup->FieldWidget(roles.recipientCity);
    QTest::mouseClick(city, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), city);
    ASSERT_EQ(PressTab(), list) << "Tab from the city reaches "
                                << Describe(*popup, QApplication::focusWidget());

    for (int entry = 1; entry <= kStateEntryCount; ++entry) {
        const QString code = Code(entry);
        if (GetStateIndex(code.toStdString()) != entry - 1)
            continue; // a heading between the parts of the list
        Type(code);
        EXPECT_EQ(list->currentIndex(), entry - 1)
            << "\"" << code.toStdString() << "\" picks " << Shown(*list);
        EXPECT_EQ(ShownChoice(*list), code);
        ASSERT_EQ(TabOutAndBack(), list);
    }

    const struct {
        const char* typed;
        const char* picked;
    } kTyped[] = {{"ma", "MA"}, {"Tx", "TX"}, {"FO", "FOREIGN"}, {"Q", "QC"}, {"MAWV", "WV"}};
    for (const auto& t : kTyped) {
        Type(QString::fromLatin1(t.typed));
        EXPECT_EQ(ShownChoice(*list), QString::fromLatin1(t.picked))
            << "\"" << t.typed << "\" picks " << Shown(*list);
        ASSERT_EQ(TabOutAndBack(), list);
    }

    // One letter typed again goes through the states whose codes it starts, in the list's order,
    // and back to the first.
    std::vector<int> startingN;
    for (int entry = 1; entry <= kStateEntryCount; ++entry)
        if (Code(entry).startsWith(QLatin1Char('N')) &&
            GetStateIndex(Code(entry).toStdString()) == entry - 1)
            startingN.push_back(entry - 1);
    ASSERT_GT(startingN.size(), 2u);
    const auto after = std::upper_bound(startingN.begin(), startingN.end(), list->currentIndex());
    std::rotate(startingN.begin(), after == startingN.end() ? startingN.begin() : after,
                startingN.end());
    startingN.push_back(startingN.front());
    for (const int index : startingN) {
        Type(QStringLiteral("n"));
        EXPECT_EQ(list->currentIndex(), index) << "\"n\" again picks " << Shown(*list);
        EXPECT_TRUE(ShownChoice(*list).startsWith(QLatin1Char('N'))) << Shown(*list);
    }
    ASSERT_EQ(TabOutAndBack(), list);

    // The drop-down shows the names.
    QTest::keyClick(list, Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }, 10000));
    Type(QStringLiteral("MASS"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->view()->isVisible(); }, 10000));
    // The offscreen screen has no window manager to give the dialog back its activation.
    popup->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
    ASSERT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(list->currentText(), QStringLiteral("MASSACHUSETTS"));
    EXPECT_EQ(ShownChoice(*list), QStringLiteral("MA"));

    Type(QStringLiteral("NV"));
    platform::ScopedRecordingUi ui;
    QTest::mouseClick(popup->OkButton(), Qt::LeftButton);
    EXPECT_EQ(popup->result(), QDialog::Accepted);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(table[0][static_cast<size_t>(roles.recipientState)],
              std::to_string(GetStateIndex("NV")));
}

class PopupStateKeys : public ::testing::TestWithParam<FormId> {};

// Whether a list shows its states' codes (beside a city) rather than their names.
bool ShowsCodes(QComboBox& list) {
    const int kept = list.currentIndex();
    list.setCurrentIndex(0);
    const bool codes = ShownChoice(list) != list.currentText();
    list.setCurrentIndex(kept);
    return codes;
}

// Every state list of every popup: a list showing codes picks the code typed, one showing
// names the name whose start is typed; Ok stores the state shown, each list its own.
TEST_P(PopupStateKeys, TheCodesTypedPickTheirStates) {
    const PatientTyping patient;
    const FormId formId = GetParam();
    const std::string name = GetFormDefinition(formId).info.longName;
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    RecordTable table{layout::NewRecord(formId)};
    auto popup = OpenActive(formId, table);
    ASSERT_TRUE(popup) << name;

    // Codes whose letters also start other states' names (MA: MAINE, TX: TENNESSEE, CT:
    // CALIFORNIA, IA: IDAHO, AK: ALBERTA, MO: MONTANA, NV: NEBRASKA), and a few more.
    const char* const kSample[] = {"MA", "TX", "CT", "IA", "AK", "MO", "NV", "OR", "WI"};
    std::vector<std::pair<int, std::string>> kept;
    for (const auto& f : form.fields) {
        if (f.kind != layout::ControlKind::StateCombo || f.hidden)
            continue;
        auto* list = qobject_cast<QComboBox*>(popup->FieldWidget(f.field));
        ASSERT_NE(list, nullptr) << name << " field " << f.field;
        const std::string where = name + ", " + Describe(*popup, list);
        const bool codes = ShowsCodes(*list);
        list->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), list) << where;
        // Each list keeps a code of its own at last, to be told apart once stored.
        const std::string last = kSample[kept.size() % std::size(kSample)];
        std::vector<std::string> typed(std::begin(kSample), std::end(kSample));
        typed.push_back(last);
        for (const std::string& code : typed) {
            const int entry = GetStateIndex(code) + 1;
            const QString name = QString::fromLatin1(GetStateTableEntry(entry, kStateFieldName));
            // A name's start of five letters.
            Type(codes ? QString::fromStdString(code) : name.left(5));
            EXPECT_EQ(list->currentIndex(), entry - 1)
                << where << ": \"" << code << "\" picks " << Shown(*list);
            EXPECT_EQ(ShownChoice(*list), codes ? QString::fromStdString(code) : name) << where;
            ASSERT_EQ(TabOutAndBack(), list) << where;
        }
        kept.emplace_back(f.field, last);
    }
    EXPECT_FALSE(kept.empty()) << name;

    platform::ScopedRecordingUi ui;
    QTest::mouseClick(popup->OkButton(), Qt::LeftButton);
    EXPECT_EQ(popup->result(), QDialog::Accepted) << name;
    EXPECT_TRUE(ui->messages.empty()) << name;
    for (const auto& [field, code] : kept)
        EXPECT_EQ(table[0][static_cast<size_t>(field)], std::to_string(GetStateIndex(code)))
            << name << " field " << field << " typed " << code;
}

// Every form with a popup, its face drawn or its boxes labelled.
std::vector<FormId> PopupForms() {
    std::vector<FormId> forms;
    for (const FormDefinition* def : AllFormDefinitions())
        if (layout::GetFormLayout(def->info.id))
            forms.push_back(def->info.id);
    return forms;
}

INSTANTIATE_TEST_SUITE_P(EveryPopup, PopupStateKeys, ::testing::ValuesIn(PopupForms()),
                         [](const ::testing::TestParamInfo<FormId>& param) {
                             std::string n = GetFormDefinition(param.param).info.longName;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return "F" + n;
                         });

} // namespace
