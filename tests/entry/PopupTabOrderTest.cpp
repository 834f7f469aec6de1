// Tab through a popup as the filer keys a record: the payer's block, then the TIN boxes, then the
// rest of the face in its reading order.
#include "entry/RecordPopup.h"

#include "FaceGlyphs.h"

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

#include <QApplication>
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

} // namespace
