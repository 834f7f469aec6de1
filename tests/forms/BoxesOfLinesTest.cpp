#include "document/RecordTable.h"
#include "entry/RecordLayout.h"
#include "entry/RecordPopups.h"
#include "fire/wizard/FileStatusDlg.h"
#include "fire/wizard/FireDialogRunner.h"
#include "fire/wizard/TransmitterDlg.h"
#include "forms/ResultsEdit.h"
#include "import/EmptyRowsDlg.h"
#include "support/Drags.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

const QString kLines = QStringLiteral("ALPHA BETA\nGAMMA DELTA");

// The drags a box of lines on a shown window starts, drawn out through its top edge.
int DragsFrom(QWidget& window, QPlainTextEdit* box) {
    if (!box) {
        ADD_FAILURE() << "no box of lines";
        return 0;
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        ADD_FAILURE() << "the window was not shown";
        return 0;
    }
    box->setPlainText(kLines);
    return testing_support::DragsOutThroughTheTop(*box);
}

} // namespace

// Every box of lines of the program, a word of it drawn out through the box's top edge and the
// button held there: one drag, and no other starts while the button is held after it.
TEST(BoxesOfLines, NoDragStartsAgainAfterADragOutOfAnyBox) {
    const layout::FormLayout& h = *layout::GetFormLayout(FormId::F1099H);
    const auto popupBox = [&h](int field) {
        return [&h, field] {
            RecordTable table = {RecordRow(h.fields.size())};
            auto popup = CreateRecordPopup(FormId::F1099H, nullptr, 0, &table);
            return DragsFrom(*popup, qobject_cast<QPlainTextEdit*>(popup->FieldWidget(field)));
        };
    };
    const struct {
        const char* box;
        std::function<int()> drags;
    } boxes[] = {
        {"a popup's street", popupBox(h.roles.recipientStreet)},
        {"a popup's street that joins its lines", popupBox(h.roles.payerStreet)},
        {"Import Results",
         [] {
             CResultsEdit results;
             results.resize(300, 120);
             return DragsFrom(results, &results);
         }},
        {"Transmitter Record Information",
         [] {
             CTransmitterDlg dialog;
             return DragsFrom(dialog, dialog.ProblemsEdit());
         }},
        {"Transmitter Record Information Incomplete",
         [] {
             CTransmitterIncompleteDlg dialog(nullptr, TransmitterData{});
             return DragsFrom(dialog, dialog.ProblemsEdit());
         }},
        {"File Status, each of its boxes",
         [] {
             CFileStatusDlg dialog(nullptr, 1, 0, kLines, kLines, kLines, true);
             const int drags = DragsFrom(dialog, dialog.ImportEdit());
             if (DragsFrom(dialog, dialog.ReviewEdit()) != drags ||
                 DragsFrom(dialog, dialog.ExtraEdit()) != drags)
                 return -1;
             return drags;
         }},
        {"Empty Rows",
         [] {
             CEmptyRowsDlg dialog(nullptr, kLines);
             return DragsFrom(dialog, dialog.TextEdit());
         }},
        {"FIRE Review",
         [] {
             int drags = 0;
             SetFireDialogRunner([&drags](QDialog& dialog) {
                 drags = DragsFrom(dialog, dialog.findChild<QPlainTextEdit*>());
                 return int(QDialog::Accepted);
             });
             FireReviewOutcome review;
             review.report = "ALPHA BETA";
             RunFireReview(nullptr, FormId::F1099NEC, QString(), {}, review);
             SetFireDialogRunner({});
             return drags;
         }},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.box);
        EXPECT_EQ(box.drags(), 1);
    }
}
