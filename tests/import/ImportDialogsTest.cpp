// The import dialogs, the empty-rows list, the dialog scaler and the threaded import.
#include "ImportFixtures.h"

#include "document/FunctionsStates.h"
#include "controls/PictureControl.h"
#include "controls/DialogScaler.h"
#include "import/EmptyRowsDlg.h"
#include "import/ImportDlg.h"
#include "import/ImportRunner.h"
#include "platform/Ui.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace import_test;

namespace {

QString WriteNecWorkbook(const QString& name, bool withRecord) {
    FixtureSheet first{"Recipients", {Text(0, "A", "Void"), Text(0, "K", "Name")}};
    if (withRecord) {
        first.cells.insert(first.cells.end(),
                           {Text(1, "B", "x"), Text(1, "K", "Jane|Doe"),
                            Text(1, "N", " california "), Text(1, "J", "123-45-6789"),
                            Text(1, "I", "12-3456789"), Number(1, "Q", 1500),
                            Number(1, "O", 2134)});
    }
    const QString path = FixturePath(name);
    WriteFixture(path, {first, FixtureSheet{"Second", {Text(0, "A", "x")}}});
    return path;
}

QString EditText(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->toPlainText();
    return QStringLiteral("<no edit>");
}

int ComboIndex(QWidget* control) {
    auto* combo = qobject_cast<QComboBox*>(control);
    return combo ? combo->currentIndex() : -99;
}

bool Checked(QWidget* control) {
    auto* check = qobject_cast<QCheckBox*>(control);
    return check && check->isChecked();
}

} // namespace

TEST(ImportDialog, TestAlignmentShowsTheFirstRowAndImportHandsBackPathAndSheet) {
    const QString path = WriteNecWorkbook(QStringLiteral("dialog.xlsx"), true);
    CImportNEC dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import 1099-NEC"));
    CImportPanel* panel = dialog.Panel();
    panel->PathEdit()->setText(path);
    FillSheetNameCombo(panel->PathEdit(), panel->SheetCombo());
    ASSERT_EQ(panel->SheetCombo()->count(), 2);
    EXPECT_EQ(panel->SheetCombo()->itemText(1), QStringLiteral("Second"));
    EXPECT_EQ(panel->SheetCombo()->currentIndex(), 0);

    panel->OnClickedTestAlignment();
    EXPECT_TRUE(Checked(panel->Control(5631)));
    EXPECT_EQ(EditText(panel->Control(5642)), QStringLiteral("Jane\nDoe"));
    EXPECT_EQ(ComboIndex(panel->Control(5645)), GetStateIndex("CA"));
    EXPECT_EQ(EditText(panel->Control(5657)), QStringLiteral("1500.00"));
    EXPECT_EQ(EditText(panel->Control(5646)), QStringLiteral("02134"));
    EXPECT_EQ(ComboIndex(panel->Control(5641)), 1); // SSN: two dashes
    EXPECT_EQ(ComboIndex(panel->Control(5639)), 0); // EIN: one dash
    EXPECT_FALSE(panel->Control(5639)->isVisibleTo(&dialog));
    EXPECT_FALSE(panel->Control(5630)->isEnabled());

    panel->ImportButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetWorkbookPath(), path);
    EXPECT_EQ(dialog.GetSheetIndex(), 0);
}

// The preview shows a value as the record the import makes holds it and as the popup shows it:
// a "|" as a line break, a date cell as a typed date, a correction's code as CORRECTED.
TEST(ImportDialog, ThePreviewShowsTheRecordAsThePopupShowsIt) {
    FixtureSheet sheet{"Donors",
                       {Text(0, "A", "Void"), Text(1, "B", "G"), Text(1, "U", "LOT 12|SPRINGFIELD"),
                        Date(1, "P", 45676), Text(1, "W", "20250119")}};
    const QString path = FixturePath(QStringLiteral("preview-as-record.xlsx"));
    WriteFixture(path, {sheet});
    CImportDialog dialog(FormId::F1098C);
    CImportPanel* panel = dialog.Panel();
    panel->PathEdit()->setText(path);
    FillSheetNameCombo(panel->PathEdit(), panel->SheetCombo());
    panel->OnClickedTestAlignment();
    EXPECT_EQ(EditText(panel->Control(5239)), QStringLiteral("LOT 12\nSPRINGFIELD"));
    EXPECT_EQ(EditText(panel->Control(5234)), QStringLiteral("01/19/2025"));
    EXPECT_EQ(EditText(panel->Control(5240)), QStringLiteral("01/19/2025"));
    EXPECT_TRUE(Checked(panel->Control(5218)));
}

TEST(ImportDialog, HeaderOnlySheetEmptiesThePreviewAndNoWorkbookChangesNothing) {
    const QString full = WriteNecWorkbook(QStringLiteral("full.xlsx"), true);
    const QString empty = WriteNecWorkbook(QStringLiteral("empty.xls"), false);
    platform::ScopedRecordingUi ui;
    CImportNEC dialog;
    CImportPanel* panel = dialog.Panel();
    panel->OnClickedTestAlignment(); // no workbook yet: nothing happens, nothing is said
    EXPECT_EQ(EditText(panel->Control(5642)), QString());
    panel->PathEdit()->setText(full);
    FillSheetNameCombo(panel->PathEdit(), panel->SheetCombo());
    panel->OnClickedTestAlignment();
    panel->PathEdit()->setText(empty);
    FillSheetNameCombo(panel->PathEdit(), panel->SheetCombo());
    panel->OnClickedTestAlignment();
    EXPECT_EQ(EditText(panel->Control(5642)), QString());
    EXPECT_FALSE(Checked(panel->Control(5631)));
    EXPECT_EQ(ComboIndex(panel->Control(5645)), -1);
    EXPECT_EQ(ComboIndex(panel->Control(5641)), 4); // N/A
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST(ImportDialog, BrowseListsTheChosenWorkbooksSheets) {
    const QString path = WriteNecWorkbook(QStringLiteral("browse.xls"), true);
    SetWorkbookChooser([path](QWidget*) { return path; });
    CImportINT dialog;
    dialog.Panel()->BrowseButton()->click();
    EXPECT_EQ(dialog.Panel()->PathEdit()->text(), path);
    EXPECT_EQ(dialog.Panel()->SheetCombo()->count(), 2);
    SetWorkbookChooser([](QWidget*) { return QString(); });
    dialog.Panel()->PathEdit()->setText(QStringLiteral("kept"));
    dialog.Panel()->BrowseButton()->click();
    EXPECT_EQ(dialog.Panel()->PathEdit()->text(), QStringLiteral("kept"));

    // the twin pair behaves the same
    QLineEdit edit;
    QComboBox sheets;
    BrowseForWorkbookTwin(&edit, &sheets);
    EXPECT_TRUE(edit.text().isEmpty());
    SetWorkbookChooser([path](QWidget*) { return path; });
    BrowseForWorkbookTwin(&edit, &sheets);
    EXPECT_EQ(edit.text(), path);
    ASSERT_EQ(sheets.count(), 2);
    EXPECT_EQ(sheets.itemText(1), QStringLiteral("Second"));
    EXPECT_EQ(sheets.currentIndex(), 0);
    edit.setText(path + QStringLiteral(".txt"));
    FillSheetNameComboTwin(&edit, &sheets);
    EXPECT_EQ(sheets.count(), 2); // another extension leaves the list as it was
    SetWorkbookChooser(nullptr);
}

// A path typed or pasted into the field lists its sheets on Enter and on leaving the field, as
// Browse does; Import right after typing takes the first sheet; Test says when the file is no
// workbook.
TEST(ImportDialog, TypedPathListsItsSheets) {
    const QString path = WriteNecWorkbook(QStringLiteral("typed.xlsx"), true);
    platform::ScopedRecordingUi ui;
    {
        CImportNEC dialog;
        dialog.show();
        CImportPanel* panel = dialog.Panel();
        panel->PathEdit()->setFocus();
        QTest::keyClicks(panel->PathEdit(), path);
        QTest::keyClick(panel->PathEdit(), Qt::Key_Return);
        ASSERT_EQ(panel->SheetCombo()->count(), 2);
        EXPECT_EQ(panel->SheetCombo()->itemText(0), QStringLiteral("Recipients"));
        panel->TestButton()->click();
        EXPECT_EQ(EditText(panel->Control(5642)), QStringLiteral("Jane\nDoe"));
    }
    {
        CImportNEC dialog;
        CImportPanel* panel = dialog.Panel();
        panel->PathEdit()->setText(path);
        emit panel->PathEdit()->editingFinished(); // as leaving the field does
        EXPECT_EQ(panel->SheetCombo()->count(), 2);
    }
    {
        CImportNEC dialog;
        CImportPanel* panel = dialog.Panel();
        panel->PathEdit()->setText(path);
        panel->ImportButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetWorkbookPath(), path);
        EXPECT_EQ(dialog.GetSheetIndex(), 0);
    }
    EXPECT_TRUE(ui->messages.isEmpty());
    CImportNEC dialog;
    dialog.Panel()->PathEdit()->setText(path + QStringLiteral(".missing.xlsx"));
    dialog.Panel()->TestButton()->click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->messages[0].text.contains(QStringLiteral("could not be read as a workbook")));
    EXPECT_TRUE(WorkbookFileFilter().startsWith(QStringLiteral("Workbooks (*.xls *.xlsx);;")));
}

// Enter in the path lists the sheets and moves on to the list; Import becomes the default
// only once a sheet is chosen, and only then does Enter import.
TEST(ImportDialog, EnterInThePathListsTheSheetsAndImportWaitsForOne) {
    const QString path = WriteNecWorkbook(QStringLiteral("enter.xlsx"), true);
    platform::ScopedRecordingUi ui;
    CImportNEC dialog;
    dialog.show();
    CImportPanel* panel = dialog.Panel();
    EXPECT_FALSE(panel->ImportButton()->isDefault());
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
    panel->PathEdit()->setFocus();
    QTest::keyClicks(panel->PathEdit(), path);
    QTest::keyClick(panel->PathEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(panel->SheetCombo()->count(), 2);
    QWidget* focus = dialog.focusWidget();
    EXPECT_TRUE(focus == panel->SheetCombo() || focus == panel->SheetCombo()->lineEdit())
        << (focus ? focus->metaObject()->className() : "none");
    EXPECT_TRUE(panel->ImportButton()->isDefault());
    // Enter in the list now imports the chosen sheet.
    panel->SheetCombo()->setCurrentIndex(1);
    QTest::keyClick(panel->SheetCombo()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSheetIndex(), 1);
    EXPECT_TRUE(ui->messages.isEmpty());

    // A path that is no workbook says so on Enter and leaves Import as it was.
    CImportNEC other;
    other.show();
    other.Panel()->PathEdit()->setText(path + QStringLiteral(".missing.xlsx"));
    QTest::keyClick(other.Panel()->PathEdit(), Qt::Key_Return);
    EXPECT_TRUE(other.isVisible());
    EXPECT_FALSE(other.Panel()->ImportButton()->isDefault());
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->messages[0].text.contains(QStringLiteral("could not be read as a workbook")));
}

// The real file chooser: workbooks first, all files second, opening in the folder of the last
// workbook used (remembered across runs), not the home folder.
TEST(ImportDialog, RealBrowseOffersWorkbooksAndStartsInTheLastFolder) {
    SetWorkbookChooser(nullptr);
    const QString path = WriteNecWorkbook(QStringLiteral("chosen.xls"), true);
    const QString folder = QFileInfo(path).absolutePath();
    {
        // A workbook typed into one dialog is the folder the next Browse starts in.
        CImportNEC first;
        first.Panel()->PathEdit()->setText(path);
        QTest::keyClick(first.Panel()->PathEdit(), Qt::Key_Return);
        ASSERT_EQ(first.Panel()->SheetCombo()->count(), 2);
    }
    QStringList filters;
    QString startFolder;
    bool seen = false;
    std::function<void()> answer = [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!chooser) {
            QTimer::singleShot(20, answer);
            return;
        }
        seen = true;
        filters = chooser->nameFilters();
        startFolder = chooser->directory().absolutePath();
        chooser->selectFile(path);
        static_cast<QDialog*>(chooser)->accept();
    };
    QTimer::singleShot(0, answer);
    CImportNEC dialog;
    dialog.show();
    dialog.Panel()->BrowseButton()->click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(filters,
              (QStringList{QStringLiteral("Workbooks (*.xls *.xlsx)"), QStringLiteral("All Files (*)")}));
    EXPECT_EQ(startFolder, folder);
    EXPECT_EQ(QFileInfo(dialog.Panel()->PathEdit()->text()).absoluteFilePath(),
              QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(dialog.Panel()->SheetCombo()->count(), 2);
}

TEST(ImportDialog, FormDifferences) {
    CImport3922 stock;
    EXPECT_NE(ControlId(stock.Panel()->BrowseButton()), 2); // Browse no longer cancels
    stock.reject();
    EXPECT_EQ(stock.result(), QDialog::Rejected);
    EXPECT_TRUE(stock.Panel()->Control(4753)->isVisibleTo(&stock));

    CImport3921 options;
    auto* box3 = options.findChild<QCheckBox*>();
    ASSERT_TRUE(box3);
    EXPECT_EQ(box3->text(), QStringLiteral("4-decimal points (Box 3)"));
    box3->setChecked(true);
    options.Panel()->ImportButton()->click();
    EXPECT_EQ(options.GetBox3Decimals(), 4);
    EXPECT_EQ(options.GetBox4Decimals(), 2);
    EXPECT_EQ(options.GetSheetIndex(), -1);

    CImportK k;
    EXPECT_EQ(k.windowTitle(), QStringLiteral("1099-K Import"));
    CImportA a;
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Import 1099-A"));
    EXPECT_EQ(GetForm8949CodeText("X"), "Transaction if you cannot\r\ndetermine whether the "
                                        "recipient\r\nshould check Box B or Box E on\r\n"
                                        "Form 8949 because the holding\r\nperiod is unknown.");
    EXPECT_EQ(GetForm8949CodeText("x"), "x");
}

TEST(EmptyRowsDialog, ShowsTheListAsGiven) {
    CEmptyRowsDlg dialog(
        nullptr, QStringLiteral("Row 2 is empty.\r\nRow 3 is empty.\r\nRow 10 is empty.\r\n"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Empty Rows"));
    EXPECT_EQ(dialog.TextEdit()->toPlainText(),
              QStringLiteral("Row 2 is empty.\nRow 3 is empty.\nRow 10 is empty.\n"));
    EXPECT_EQ(ControlId(dialog.TextEdit()), 5845);
    EXPECT_EQ(dialog.TextEdit()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(dialog.TextEdit()->isReadOnly());
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(DialogScaler, ScalesChildrenAndFontByThePictureRatio) {
    EXPECT_EQ(MulDiv(378, 988, 990), 377);
    EXPECT_EQ(MulDiv(-11, 652, 653), -11);
    EXPECT_EQ(MulDiv(1, 2, 3), 1);
    EXPECT_EQ(MulDiv(2, 2, 3), 1);
    EXPECT_EQ(MulDiv(3, 1, 2), 2);
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
    EXPECT_EQ(MulDiv(5, 1, 0), -1);

    QWidget dialog;
    QFont font = dialog.font();
    font.setPixelSize(16);
    dialog.setFont(font);
    auto* picture = new QWidget(&dialog);
    picture->setGeometry(0, 0, 1485, 980);
    auto* edit = new QWidget(&dialog);
    edit->setGeometry(30, 60, 378, 21);
    auto* thin = new QWidget(&dialog);
    thin->setGeometry(0, 0, 1, 2);
    CDialogScaler scaler;
    scaler.ScaleTo(&dialog, picture, QSize(990, 653));
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 990, 653));
    EXPECT_EQ(edit->geometry(), QRect(20, 40, 252, 14));
    EXPECT_EQ(thin->width(), 1);
    EXPECT_EQ(thin->height(), 1);
    EXPECT_EQ(dialog.font().pixelSize(), 11);
}

// A picture that did not load, or a reference without a client area, leaves the dialog as it
// is; factors above 1 grow the dialog to hold its scaled children.
TEST(DialogScaler, LeavesTheDialogWithoutAPictureAndFitsItToItsChildren) {
    QWidget dialog;
    dialog.resize(200, 100);
    auto* picture = new CPictureControl(true, &dialog);
    picture->setGeometry(0, 0, 100, 50);
    auto* ok = new QWidget(&dialog);
    ok->setGeometry(50, 80, 40, 15);
    CDialogScaler empty;
    empty.ScaleToPicture(&dialog, picture); // nothing loaded: 0 by 0
    EXPECT_EQ(ok->geometry(), QRect(50, 80, 40, 15));
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 100, 50));
    auto* flat = new QWidget(&dialog);
    flat->setGeometry(0, 0, 0, 0);
    CDialogScaler noReference;
    noReference.ScaleTo(&dialog, flat, QSize(300, 200));
    EXPECT_EQ(ok->geometry(), QRect(50, 80, 40, 15));
    delete flat;

    CDialogScaler twice;
    twice.ScaleTo(&dialog, picture, QSize(200, 100));
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 200, 100));
    EXPECT_EQ(ok->geometry(), QRect(100, 160, 80, 30));
    // The scaled "Ok" stays inside, with the margin below it scaled too (5 -> 10).
    EXPECT_TRUE(dialog.rect().contains(ok->geometry()));
    EXPECT_EQ(dialog.size(), QSize(400, 200));
}

TEST(ImportRunner, TellsWhyNothingWasImported) {
    platform::ScopedRecordingUi ui;
    const WorkbookImportResult result =
        RunWorkbookImport(nullptr, FormId::F1099NEC, QStringLiteral("records.txt"), 0);
    EXPECT_EQ(result.status, ImportStatus::BadExtension);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(
        ui->messages[0].text,
        QStringLiteral("\"records.txt\" is not an .xls or .xlsx workbook. Nothing was imported."));
    EXPECT_EQ(ui->messages[0].caption, QStringLiteral("Import"));

    const QString path = WriteNecWorkbook(QStringLiteral("runner.xlsx"), true);
    const WorkbookImportResult imported = RunWorkbookImport(nullptr, FormId::F1099NEC, path, 0);
    EXPECT_EQ(imported.status, ImportStatus::Imported);
    EXPECT_EQ(imported.rows.size(), 1u);
    EXPECT_EQ(ui->messages.size(), 1);
}

TEST(ImportDialog, ImportCommandRunsTheDialogThenTheImport) {
    const QString path = WriteNecWorkbook(QStringLiteral("command.xls"), true);
    // Fill in the dialog once it is up, then press Import.
    QTimer::singleShot(0, [path]() {
        auto* dialog = qobject_cast<CImportDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->Panel()->PathEdit()->setText(path);
        FillSheetNameCombo(dialog->Panel()->PathEdit(), dialog->Panel()->SheetCombo());
        dialog->Panel()->ImportButton()->click();
    });
    WorkbookImportResult result;
    ASSERT_TRUE(RunImportCommand(nullptr, FormId::F1099NEC, result));
    EXPECT_EQ(result.status, ImportStatus::Imported);
    EXPECT_EQ(result.rows.size(), 1u);

    // closing the dialog imports nothing
    QTimer::singleShot(0, []() {
        if (QWidget* dialog = QApplication::activeModalWidget())
            qobject_cast<QDialog*>(dialog)->reject();
    });
    WorkbookImportResult untouched;
    EXPECT_FALSE(RunImportCommand(nullptr, FormId::F1099NEC, untouched));
    EXPECT_TRUE(untouched.rows.empty());
    EXPECT_FALSE(RunImportCommand(nullptr, FormId::F1099Q, untouched));
}

TEST(ImportDialog, ImportCommandRunsItsDialogThroughTheCallersRunner) {
    // 1099-A's rows: lender block, borrower TIN and name, account number
    FixtureSheet sheet{"Sheet1",
                       {Text(0, "A", "Void"), Text(1, "C", "Lender"), Text(1, "J", "012 34 5678"),
                        Text(1, "K", "Borrower"), Number(1, "P", 9876543210.0)}};
    const QString path = FixturePath(QStringLiteral("runner-a.xlsx"));
    WriteFixture(path, {sheet});
    QStringList ran;
    const ImportDialogRunner runner = [&](QDialog& dialog) {
        ran << dialog.windowTitle();
        auto* a = dynamic_cast<CImportA*>(&dialog);
        if (!a)
            return static_cast<int>(QDialog::Rejected);
        EXPECT_TRUE(dynamic_cast<CBaseDialogImport*>(&dialog));
        a->Panel()->PathEdit()->setText(path);
        FillSheetNameCombo(a->Panel()->PathEdit(), a->Panel()->SheetCombo());
        a->Panel()->ImportButton()->click();
        return a->result();
    };
    WorkbookImportResult result;
    ASSERT_TRUE(RunImportCommand(nullptr, FormId::F1099A, result, runner));
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0][9], "012-34-5678");
    EXPECT_EQ(result.rows[0][13], "9876543210");
    EXPECT_EQ(result.rows[0][23], "1");

    WorkbookImportResult untouched;
    EXPECT_FALSE(RunImportCommand(nullptr, FormId::F1099C, untouched, runner));
    EXPECT_TRUE(untouched.rows.empty());
    EXPECT_EQ(ran, QStringList({QStringLiteral("Import 1099-A"), QStringLiteral("Import 1099-C")}));
}

TEST(ImportDialog, WindowPathHelpersAndTinTypes) {
    QLineEdit edit(QStringLiteral("C:\\FIRE\\1099-NEC\\fire.txt"));
    EXPECT_EQ(GetWindowFolder(&edit), "C:\\FIRE\\1099-NEC");
    EXPECT_EQ(GetWindowFileName(&edit), "fire.txt");
    EXPECT_EQ(GetWindowFileExtension(&edit), "txt");
    QComboBox combo;
    combo.addItems({QStringLiteral("EIN"), QStringLiteral("SSN"), QStringLiteral("ITIN"),
                    QStringLiteral("ATIN"), QStringLiteral("N/A")});
    SelectTinTypeByDashes(&combo, "1-2-3-4");
    EXPECT_EQ(combo.currentText(), QStringLiteral("N/A"));
    SelectTinTypeByDashes(&combo, "12-3456789");
    EXPECT_EQ(combo.currentText(), QStringLiteral("EIN"));
}

TEST(ImportRunner, CancelInTheProgressDialogAddsNothing) {
    FixtureSheet sheet{"Many", {Text(0, "A", "Void")}};
    for (int r = 1; r <= 30000; ++r) {
        sheet.cells.push_back(Text(r, "K", "Recipient " + std::to_string(r)));
        sheet.cells.push_back(Number(r, "Q", r));
    }
    const QString path = FixturePath(QStringLiteral("many.xlsx"));
    WriteFixture(path, {sheet});
    platform::ScopedRecordingUi ui;
    // Press Cancel as soon as the progress dialog is up.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&watcher]() {
        if (auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
            if (auto* cancel = progress->findChild<QPushButton*>()) {
                cancel->click();
                watcher.stop();
            }
        }
    });
    watcher.start(5);
    const WorkbookImportResult result =
        RunWorkbookImport(nullptr, FormId::F1099NEC, path, 0, XlImportOptions(), 0);
    EXPECT_EQ(result.status, ImportStatus::Cancelled);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_TRUE(ui->messages.isEmpty());
}
