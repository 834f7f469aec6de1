// Workbooks dropped on a record view, by each drop policy: the panels, the message and what the
// table and the document hold afterwards.
#include "FormsTestSupport.h"

#include "app/InstallViews.h"
#include "document/FormTables.h"
#include "app/MainFrm.h"
#include "entry/RecordLayout.h"
#include "document/ViewData.h"
#include "forms/1096.h"
#include "forms/FormTraits.h"
#include "forms/RecordView.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using forms_test::DocumentFixture;

namespace {

// The 1099-NEC view's values with the drop policy under test.
RecordViewTraits NecTraitsWith(DropPolicy policy) {
    RecordViewTraits traits = *GetRecordViewTraits(FormId::F1099NEC);
    traits.dropPolicy = policy;
    return traits;
}

QString NecSheet(const QString& name, const std::string& recipient) {
    std::vector<std::string> row(17);
    row[2] = "ACME";
    row[8] = "12-3456780";
    row[10] = recipient;
    row[16] = "10.00";
    return forms_test::WriteSheet(name, {row, row});
}

void Drop(QWidget* view, const QStringList& paths) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.push_back(QUrl::fromLocalFile(path));
    mime.setUrls(urls);
    // A drop follows the drag entering the view, as the shell delivers it.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
}

// Runs `steps` on the main window over a new document, the current one while they run, saved
// as `ten` first: where a drop on a window with unsaved changes starts.
void InSavedMainWindow(
    const QString& ten,
    const std::function<void(platform::ScopedRecordingUi&, CPanelwrightDoc&, CMainFrame&)>& steps) {
    platform::ScopedRecordingUi ui;
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    {
        CMainFrame frame(doc);
        ASSERT_TRUE(frame.Create());
        doc.InitialUpdateAllViews();
        ASSERT_TRUE(frame.OnFileSaveAs(ten));
        steps(ui, doc, frame);
    }
    SetCurrentDocument(nullptr);
}

TEST(DropsTest, FirstFileIsImportedStoredAndCheckedTheOthersAreListedAsNotRun) {
    const RecordViewTraits traits = NecTraitsWith(DropPolicy::FirstFileThenRefuse);
    DocumentFixture fixture;
    auto* view = fixture.Adopt(new CRecordView(traits, nullptr));
    EXPECT_TRUE(view->acceptDrops());
    const QString first = NecSheet(QStringLiteral("first.xlsx"), "ONE");
    const QString second = NecSheet(QStringLiteral("second.xlsx"), "TWO");
    Drop(view, {first, second});

    ASSERT_EQ(view->GetRecords().size(), 2u)
        << fixture.MessageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(view->GetRecords()[1][10], "ONE");
    const CViewData* store = fixture.Doc().GetViewData(FormId::F1099NEC);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetAt(0)->GetText(), "2");
    EXPECT_EQ(fixture.MessageTexts(),
              QStringList{QStringLiteral("Form 1099-NEC is not setup for drag and drop.\nThe "
                                         "records of first.xlsx were imported; 1 other dropped "
                                         "file was not.")});
    EXPECT_EQ(view->GetCompletedText(),
              second +
                  QStringLiteral(" - not processed: Form 1099-NEC is not setup for drag and "
                                 "drop.\n") +
                  first);
    const QString results =
        view->GetImportResultsText();
    EXPECT_TRUE(results.startsWith(QStringLiteral(
        "2 records imported, 0 rows skipped\n\nRecord 1 (row 2), Payee name = ONE  Incorrect")))
        << results.toStdString();
    EXPECT_EQ(view->GetPotentialErrorCount() > 0, true);
}

TEST(DropsTest, AFileThatIsNoWorkbookImportsNothingAndSaysSo) {
    const RecordViewTraits traits = NecTraitsWith(DropPolicy::FirstFileThenRefuse);
    DocumentFixture fixture;
    auto* view = fixture.Adopt(new CRecordView(traits, nullptr));
    const QString path =
        testing_support::NewTempFolder(QStringLiteral("drops")) + QStringLiteral("/notes.xlsx");
    testing_support::WriteAll(path, "plain text");
    view->OnDropFiles({path});
    EXPECT_TRUE(view->GetRecords().empty());
    ASSERT_FALSE(fixture.MessageTexts().isEmpty());
    EXPECT_EQ(fixture.MessageTexts().back(),
              QStringLiteral("Form 1099-NEC is not setup for drag and drop.\nNo records were "
                             "imported from notes.xlsx."));
    EXPECT_TRUE(view->GetCompletedText().startsWith(path + QStringLiteral(" - not processed: ")));
}

TEST(DropsTest, AViewWithoutDropsTakesNone) {
    const RecordViewTraits traits = NecTraitsWith(DropPolicy::None);
    DocumentFixture fixture;
    auto* view = fixture.Adopt(new CRecordView(traits, nullptr));
    EXPECT_FALSE(view->acceptDrops());
    Drop(view, {NecSheet(QStringLiteral("c.xlsx"), "ONE")});
    view->OnDropFiles({NecSheet(QStringLiteral("d.xlsx"), "ONE")});
    EXPECT_TRUE(view->GetRecords().empty());
    EXPECT_TRUE(fixture.MessageTexts().isEmpty());
    EXPECT_EQ(view->GetControl(CRecordView::kCompletedId), nullptr);
}

// Workbooks dropped on an empty 1099-NEC view in the main window, with unsaved changes in other
// forms (a 1099-MISC record, a typed Form 1096 entry): the question names the document; Yes
// saves it through File Save and runs the workbook on a new document, No runs it without
// saving, Cancel runs nothing and keeps every change.
TEST(DropsTest, UnsavedChangesOfAnyFormAreAskedAboutBeforeTheDropReplacesTheDocument) {
    const QString book = NecSheet(QStringLiteral("season.xlsx"), "ONE");
    const struct {
        platform::MessageReply reply;
        bool saved;
        bool run;
    } kCases[] = {
        {platform::MessageReply::Cancel, false, false},
        {platform::MessageReply::No, false, true},
        {platform::MessageReply::Yes, true, true},
    };
    InstallFormViews();
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.reply));
        const QString ten =
            platform::JoinPath(testing_support::NewTempFolder(QStringLiteral("dropsave")),
                               QStringLiteral("season2026.ten"));
        ASSERT_NO_FATAL_FAILURE(InSavedMainWindow(ten, [&](platform::ScopedRecordingUi& ui,
                                                           CPanelwrightDoc& doc,
                                                           CMainFrame& frame) {
            auto* misc = dynamic_cast<CRecordView*>(frame.GetView(28));
            ASSERT_NE(misc, nullptr);
            RecordRow held = MakeDefaultRecord(misc->Traits());
            held[static_cast<size_t>(GetRoles(misc->Traits()).recipientName)] = "HELD RECIPIENT";
            misc->AppendRecords({held});
            auto* filer = qobject_cast<QLineEdit*>(
                static_cast<C1096*>(frame.GetView(C1096::kViewNumber))->GetControl(2842));
            ASSERT_NE(filer, nullptr);
            QTest::keyClicks(filer, QStringLiteral("HELD FILER"));
            ASSERT_TRUE(doc.IsModified());

            frame.SwitchToView(29);
            auto* nec = dynamic_cast<CRecordView*>(frame.GetView(29));
            ASSERT_NE(nec, nullptr);
            ASSERT_TRUE(nec->GetRecords().empty());
            ui->QueueReply(c.reply);
            // The drop dialog and the status dialog are closed as they come.
            forms::ScopedDialogRunner dialogs([](QDialog&) { return int(QDialog::Rejected); });
            Drop(nec, {book});

            ASSERT_FALSE(ui->messages.isEmpty());
            EXPECT_EQ(ui->messages[0].text,
                      QStringLiteral("Save changes to season2026.ten before the dropped workbooks "
                                     "are processed? Each workbook is opened as a new document."));
            EXPECT_EQ(ui->messages[0].buttons, platform::MessageButtons::YesNoCancel);
            const QByteArray saved = testing_support::ReadAll(ten);
            EXPECT_EQ(saved.contains("HELD RECIPIENT"), c.saved);
            EXPECT_EQ(saved.contains("HELD FILER"), c.saved);
            EXPECT_EQ(nec->GetCompletedText(),
                      c.run ? book + QStringLiteral(" - no PDF was made: none was chosen in the "
                                                    "drop dialog")
                            : book + QStringLiteral(" - not processed: the drop was cancelled."));
            EXPECT_EQ(misc->GetRecords().size(), c.run ? 0u : 1u);
            if (!c.run) {
                EXPECT_TRUE(filer->text().endsWith(QStringLiteral("HELD FILER")));
            }
            EXPECT_EQ(doc.IsModified(), !c.run);
            EXPECT_EQ(doc.GetPathName(), c.run ? QString() : ten);

            // Another document starts with an empty list.
            if (doc.IsModified())
                ui->QueueReply(platform::MessageReply::No);
            ASSERT_TRUE(frame.OnFileNew());
            EXPECT_EQ(nec->GetCompletedText(), QString());
        }));
    }
    CMainFrame::SetFormViewFactory(nullptr);
}

// A drop on a document that another run has saved since this window opened it: "Save changes?"
// Yes saves through File Save, which asks what an editor asks; its Cancel leaves the drop
// unprocessed, the other run's file and this window's changes as they are. A view outside the
// main window has no Save As to offer: its save is refused with the reason.
TEST(DropsTest, TheSaveBeforeADropDoesNotReplaceAnotherRunsSave) {
    const QString book = NecSheet(QStringLiteral("season.xlsx"), "ONE");
    const QString folder = testing_support::NewTempFolder(QStringLiteral("dropchanged"));
    const auto saveByAnotherRun = [](const QString& ten) {
        CPanelwrightDoc other;
        QString error;
        EXPECT_TRUE(other.OpenDocument(ten, &error)) << error.toStdString();
        other.GetViewData(FormId::F1096)->GetAt(3)->SetText("THEIR FILER");
        EXPECT_TRUE(other.SaveDocument(ten, &error)) << error.toStdString();
        return testing_support::ReadAll(ten);
    };
    InstallFormViews();
    {
        const QString ten = folder + QStringLiteral("/taxes.ten");
        ASSERT_NO_FATAL_FAILURE(InSavedMainWindow(ten, [&](platform::ScopedRecordingUi& ui,
                                                           CPanelwrightDoc& doc,
                                                           CMainFrame& frame) {
            const QByteArray theirs = saveByAnotherRun(ten);
            auto* misc = dynamic_cast<CRecordView*>(frame.GetView(28));
            ASSERT_NE(misc, nullptr);
            misc->AppendRecords({MakeDefaultRecord(misc->Traits())});
            ASSERT_TRUE(doc.IsModified());
            frame.SwitchToView(29);
            auto* nec = dynamic_cast<CRecordView*>(frame.GetView(29));
            ASSERT_NE(nec, nullptr);
            ui->QueueReply(platform::MessageReply::Yes);
            ui->QueueReply(platform::MessageReply::Cancel);
            forms::ScopedDialogRunner dialogs([](QDialog&) { return int(QDialog::Rejected); });
            Drop(nec, {book});

            ASSERT_EQ(ui->messages.size(), 2);
            EXPECT_EQ(ui->messages[1].caption, QStringLiteral("Save"));
            EXPECT_EQ(ui->messages[1].text,
                      QStringLiteral("The document \"taxes.ten\" has been changed on disk since it "
                                     "was opened or last saved, by another program or another "
                                     "window. Saving now would replace those changes."));
            EXPECT_EQ(ui->messages[1].buttonTexts.no, QStringLiteral("Replace"));
            EXPECT_EQ(nec->GetCompletedText(),
                      book + QStringLiteral(" - not processed: the document was not saved."));
            EXPECT_TRUE(testing_support::ReadAll(ten) == theirs);
            EXPECT_EQ(misc->GetRecords().size(), 1u);
            EXPECT_TRUE(doc.IsModified());
        }));
    }
    CMainFrame::SetFormViewFactory(nullptr);

    DocumentFixture fixture;
    auto* view = fixture.Adopt(new CRecordView(*GetRecordViewTraits(FormId::F1099NEC), nullptr));
    const QString ten = folder + QStringLiteral("/alone.ten");
    QString error;
    ASSERT_TRUE(fixture.Doc().SaveDocument(ten, &error)) << error.toStdString();
    const QByteArray theirs = saveByAnotherRun(ten);
    fixture.Doc().SetModifiedFlag();
    fixture.Ui().QueueReply(platform::MessageReply::Yes);
    Drop(view, {book});
    EXPECT_EQ(fixture.MessageTexts().value(1),
              QStringLiteral("Unable to save the document \"alone.ten\": it has been changed on "
                             "disk since it was opened or last saved, by another program or "
                             "another window."));
    EXPECT_EQ(view->GetCompletedText(),
              book + QStringLiteral(" - not processed: the document was not saved."));
    EXPECT_TRUE(testing_support::ReadAll(ten) == theirs);
    EXPECT_TRUE(fixture.Doc().IsModified());
}

} // namespace
