// Print from the 1097-BTC and 1098 record views: with the print options accepted as they open,
// the pages of Copy B come out of the printer with each record's values, and the preview shows
// as many pages.
#include "FormsTestSupport.h"
#include "ViewPrintSupport.h"

#include "../formdefs/face/FaceBoxes.h"
#include "../pdf/PdfTestSupport.h"
#include "entry/RecordLayout.h"
#include "formdefs/1097btc/RecordFields1097Btc.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1099a/RecordFields1099A.h"
#include "formdefs/1099g/RecordFields1099G.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/FormDefinition.h"
#include "forms/FormPrint.h"
#include "forms/FormTraits.h"
#include "forms/ModalRunner.h"
#include "forms/RecordView.h"
#include "forms/SimplexOrDuplexDlg.h"
#include "formview/CommandIds.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "printoptions/PrintPreview.h"
#include "printoptions/Form1096Dialogs.h"
#include "printoptions/PrintOptionsModel.h"
#include "printoptions/PrintService.h"
#include "printoptions/PrintTableDlg.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct PrintCase {
    const char* name;
    FormId formId;
    int amountField; // box 1
};

class ViewPrintTest : public ::testing::TestWithParam<PrintCase> {
protected:
    CRecordView* View() {
        const RecordViewTraits& t = *GetRecordViewTraits(GetParam().formId);
        return static_cast<CRecordView*>(m_fixture.AddView(t.viewNumber));
    }
    forms_test::DocumentFixture m_fixture;
};

TEST_P(ViewPrintTest, PrintAndPreviewShowEveryRecordOnItsCopy) {
    const PrintCase& c = GetParam();
    CRecordView* view = View();
    const RecordViewTraits& t = *GetRecordViewTraits(c.formId);
    const char* const names[] = {"ZEBULON", "YOLANDA"};
    const char* const amounts[] = {"1234.56", "789.01"};
    std::vector<RecordRow> rows;
    for (int i = 0; i < 2; ++i) {
        RecordRow row = MakeDefaultRecord(t);
        row[static_cast<size_t>(layout::record_head::kPayerName)] = "QUILLFEATHER BANK";
        row[static_cast<size_t>(layout::record_head::kRecipientName)] = names[i];
        row[static_cast<size_t>(c.amountField)] = amounts[i];
        rows.push_back(row);
    }
    view->AppendRecords(rows);

    const QString pdf = testing_support::NewTempFolder(QStringLiteral("viewprint")) +
                        QStringLiteral("/print.pdf");
    const forms_test::ViewPrint printed = forms_test::RunViewPrint(view, cmd::kFilePrint, pdf);
    ASSERT_EQ(m_fixture.MessageTexts(),
              QStringList{QStringLiteral("2 pages written to the file \"%1\".").arg(pdf)});
    m_fixture.Ui().messages.clear();
    EXPECT_EQ(printed.dialogs, QStringList{QStringLiteral("CPrintTableDlg")});
    ASSERT_TRUE(printed.printed) << "the printer dialog opens";
    const pdf_test::PdfPages pages = pdf_test::ReadPdf(pdf);
    ASSERT_TRUE(pages.opened);
    // The options open on Copy B one a page with the instructions: a page per record.
    ASSERT_EQ(pages.pageCount, 2);
    for (int p = 0; p < 2; ++p) {
        const std::string text = pdf_test::PageText(pages, p);
        EXPECT_NE(text.find(names[p]), std::string::npos) << text;
        EXPECT_NE(text.find(amounts[p]), std::string::npos) << text;
        EXPECT_NE(text.find("QUILLFEATHER BANK"), std::string::npos) << text;
        EXPECT_NE(text.find("Copy B"), std::string::npos) << text;
        EXPECT_EQ(text.find(names[1 - p]), std::string::npos) << "one record a page";
    }
    testing_support::SaveArtifact(
        QStringLiteral("print"),
        QString::fromLatin1(t.formName) + QStringLiteral("-view-print.pdf"), pdf);

    const forms_test::ViewPrint previewed = forms_test::RunViewPrint(view, cmd::kFilePrintPreview);
    EXPECT_TRUE(m_fixture.MessageTexts().isEmpty());
    EXPECT_EQ(previewed.previewPages, 2);
}

// On a machine without a printer, Print prints nothing and offers the Copy B PDF, which a Yes
// makes; so does the print button of Print Preview, through the same Print.
TEST_P(ViewPrintTest, WithoutAPrinterPrintOffersTheCopyBPdf) {
    const PrintCase& c = GetParam();
    CRecordView* view = View();
    const RecordViewTraits& t = *GetRecordViewTraits(c.formId);
    RecordRow row = MakeDefaultRecord(t);
    row[static_cast<size_t>(layout::record_head::kPayerName)] = "QUILLFEATHER BANK";
    row[static_cast<size_t>(layout::record_head::kRecipientName)] = "ZEBULON";
    view->AppendRecords({row});
    ScopedPrintSystem none({[] { return QStringList(); },
                            [](const QString&) { return platform::PrinterStatus{}; }});
    forms::ScopedDialogRunner runner([](QDialog& dialog) {
        if (const std::optional<int> answer = forms_test::AnswerSimplex(dialog))
            return *answer;
        // The print options as they open; the PDF's progress runs as it would for a user.
        if (dialog.metaObject()->className() == QByteArray("CPrintTableDlg"))
            return static_cast<int>(QDialog::Accepted);
        return dialog.exec();
    });
    for (const int command : {cmd::kFilePrint, cmd::kFilePrintPreview}) {
        SCOPED_TRACE(command == cmd::kFilePrint ? "Print" : "Print Preview's print button");
        m_fixture.Ui().messages.clear();
        m_fixture.Ui().opened.clear();
        m_fixture.Ui().QueueReply(platform::MessageReply::Yes);
        // The preview runs its own loop: its print button is pressed, then it is closed.
        bool pressed = false;
        bool printed = false;
        QTimer watcher;
        watcher.setInterval(10);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* preview = qobject_cast<CPrintPreview*>(QApplication::activeModalWidget());
            if (!preview || (pressed && !printed))
                return;
            if (!pressed) {
                pressed = true;
                preview->PrintAction()->trigger();
                printed = true;
            }
            preview->reject();
        });
        watcher.start();
        view->OnCommand(command);
        watcher.stop();
        EXPECT_EQ(pressed, command == cmd::kFilePrintPreview);
        const QStringList texts = m_fixture.MessageTexts();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts[0].toStdString(),
                  "No printer is installed on this computer, so nothing was printed.\n\nMake the "
                  "Copy B PDF of these records instead?");
        // The Copy B PDF is made and opened.
        ASSERT_EQ(m_fixture.Ui().opened.size(), 1) << texts.join(QLatin1Char('|')).toStdString();
        const pdf_test::PdfPages pages = pdf_test::ReadPdf(m_fixture.Ui().opened[0]);
        ASSERT_TRUE(pages.opened);
        EXPECT_TRUE(pdf_test::FindWord(pages, 0, "ZEBULON"));
    }
}

// The PDF files under the FIRE root.
QStringList PdfsUnderTheFireRoot() {
    QStringList files;
    for (QDirIterator it(platform::FireRootPath(), {QStringLiteral("*.pdf")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    return files;
}

// Every form whose view prints, from the one list of forms.
std::vector<const FormDefinition*> PrintingViewForms() {
    std::vector<const FormDefinition*> forms;
    for (const FormDefinition* def : AllFormDefinitions())
        if (def->view && def->printOptions && def->shell.listed && !def->view->keepsRecordsInList)
            forms.push_back(def);
    return forms;
}

class ViewPrintWithoutAPrinterTest : public ::testing::TestWithParam<const FormDefinition*> {};

// Without a printer, each copy of the form's print options ends as its own: "IRS Form 1096" with
// the Form 1096 PDF, Copy B with the Copy B PDF where the form makes one, every other copy with
// the word that it needs a printer and no file at all. The print options of the Form 1096 row
// run as their real dialog; the other rows are answered through the view's dialog seam.
TEST_P(ViewPrintWithoutAPrinterTest, EachCopyOffersItsOwnPdfOrSaysItNeedsAPrinter) {
    forms_test::DocumentFixture fixture;
    const FormDefinition& def = *GetParam();
    const RecordViewTraits& t = *def.view;
    auto* view = static_cast<CRecordView*>(fixture.AddView(t.viewNumber));
    RecordRow row = MakeDefaultRecord(t);
    row[static_cast<size_t>(GetRoles(t).payerName)] = "QUILLFEATHER BANK";
    row[static_cast<size_t>(GetRoles(t).recipientName)] = "ZEBULON";
    view->AppendRecords({row});
    ScopedPrintSystem none(
        {[] { return QStringList(); }, [](const QString&) { return platform::PrinterStatus{}; }});
    const QString nothing =
        QStringLiteral("No printer is installed on this computer, so nothing was printed.");
    const QString form = QString::fromLatin1(def.info.longName);
    const PrintOptionsFormDef& options = *def.printOptions;
    for (int index = 0; index < static_cast<int>(options.rows.size()); ++index) {
        if (!RowNamesACopy(options, index))
            continue;
        const CopyRowDef& copyRow = options.rows[static_cast<size_t>(index)];
        SCOPED_TRACE(copyRow.text);
        const PrintCopy copy = CopyFromCode(copyRow.code);
        const bool realDialog = copy == PrintCopy::Form1096;
        int optionsShown = 0;
        forms::ScopedDialogRunner runner([&](QDialog& dialog) {
            if (const std::optional<int> answer = forms_test::AnswerSimplex(dialog))
                return *answer;
            if (dynamic_cast<CPrint1096ContactInformationDlg*>(&dialog))
                return static_cast<int>(QDialog::Accepted);
            auto* printOptions = dynamic_cast<CPrintTableDlg*>(&dialog);
            // The print's options on the row; a PDF's own options as they open.
            if (printOptions && optionsShown++ == 0) {
                const auto choose = [printOptions, index] {
                    printOptions->CopyList()->setCurrentRow(index);
                };
                if (!realDialog) {
                    choose();
                    return static_cast<int>(QDialog::Accepted);
                }
                QTimer::singleShot(0, printOptions, [choose, printOptions] {
                    choose();
                    printOptions->accept();
                });
            } else if (printOptions) {
                return static_cast<int>(QDialog::Accepted);
            }
            return dialog.exec();
        });
        fixture.Ui().messages.clear();
        fixture.Ui().opened.clear();
        fixture.Ui().QueueReply(platform::MessageReply::Yes);
        view->OnCommand(cmd::kFilePrint);
        const QStringList texts = fixture.MessageTexts();
        ASSERT_FALSE(texts.isEmpty());
        const QStringList made = PdfsUnderTheFireRoot();
        const bool copyB = copy == PrintCopy::B && def.pdf;
        if (copy == PrintCopy::Form1096 || copyB) {
            const QString name =
                copyB ? QStringLiteral("Copy B PDF") : QStringLiteral("Form 1096 PDF");
            const QString offer =
                nothing + QStringLiteral("\n\nMake the %1 of these records instead?").arg(name);
            EXPECT_EQ(texts[0].toStdString(), offer.toStdString());
            ASSERT_EQ(fixture.Ui().opened.size(), 1) << texts.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(made, fixture.Ui().opened);
            const pdf_test::PdfPages pages = pdf_test::ReadPdf(fixture.Ui().opened[0]);
            ASSERT_TRUE(pages.opened);
            std::string text;
            for (int page = 0; page < pages.pageCount; ++page)
                text += pdf_test::PageText(pages, page) + "\n";
            const std::string start = text.substr(0, 200);
            EXPECT_EQ(text.find("Transmittal") != std::string::npos, !copyB) << start;
            EXPECT_EQ(text.find("Copy B") != std::string::npos, copyB) << start;
            EXPECT_EQ(text.find("ZEBULON") != std::string::npos, copyB) << start;
        } else {
            EXPECT_EQ(texts, QStringList{nothing + QStringLiteral(" %1 Copy %2 needs a printer: "
                                                                  "install one, then print again.")
                                                       .arg(form, QLatin1String(copyRow.code))});
            EXPECT_TRUE(fixture.Ui().opened.isEmpty());
            EXPECT_EQ(made, QStringList());
        }
        for (const QString& file : made)
            QFile::remove(file);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ViewPrintWithoutAPrinterTest,
                         ::testing::ValuesIn(PrintingViewForms()), face_test::FormParamName);

// Every form whose view makes a Copy B PDF, from the one list of forms.
std::vector<const FormDefinition*> CopyBPdfViewForms() {
    std::vector<const FormDefinition*> forms;
    for (const FormDefinition* def : PrintingViewForms())
        if (def->view->hasCopyB && forms::CopyBRefusal(*def->view).isEmpty())
            forms.push_back(def);
    return forms;
}

class CopyBPdfCommandTest : public ::testing::TestWithParam<const FormDefinition*> {};

// The Copy B PDF command of every form, in each layout it asks for: where it opens the print
// options they offer Copy B alone, and whichever copy is chosen the PDF holds Copy B of each
// record (two pages a record in duplex) and is named after its form, layout and records.
TEST_P(CopyBPdfCommandTest, OffersOnlyCopyBAndNamesThePdfByWhatItHolds) {
    forms_test::DocumentFixture fixture;
    const FormDefinition& def = *GetParam();
    const RecordViewTraits& t = *def.view;
    auto* view = static_cast<CRecordView*>(fixture.AddView(t.viewNumber));
    ASSERT_NE(view->GetControl(CRecordView::kCopyBPdfId), nullptr) << "the Copy B button";
    const char* const names[] = {"ZEBULON", "YOLANDA"};
    for (const char* name : names) {
        RecordRow row = MakeDefaultRecord(t);
        row[static_cast<size_t>(GetRoles(t).payerName)] = "QUILLFEATHER BANK";
        row[static_cast<size_t>(GetRoles(t).recipientName)] = name;
        view->AppendRecords({row});
    }
    const QStringList layouts = t.copyBSides
                                    ? QStringList{QString::fromLatin1(t.copyBSides)}
                                    : QStringList{QStringLiteral("simplex"), QStringLiteral("duplex")};
    for (const QString& sides : layouts) {
        const bool duplex = sides == QLatin1String("duplex");
        // Each copy the options offer is chosen in turn; a run without them makes one PDF.
        int offered = 1;
        for (int choice = 0; choice < offered; ++choice) {
            SCOPED_TRACE(sides.toStdString() + ", copy " + std::to_string(choice));
            QStringList rows;
            forms::ScopedDialogRunner runner([&](QDialog& dialog) {
                if (auto* question = dynamic_cast<CSimplexOrDuplexDlg*>(&dialog)) {
                    (duplex ? question->DuplexButton() : question->SimplexButton())->click();
                    return question->result();
                }
                if (auto* options = dynamic_cast<CPrintTableDlg*>(&dialog)) {
                    for (int i = 0; i < options->CopyList()->count(); ++i)
                        rows << options->CopyList()->item(i)->text();
                    options->CopyList()->setCurrentRow(choice);
                    return static_cast<int>(QDialog::Accepted);
                }
                if (dynamic_cast<CPrint1096ContactInformationDlg*>(&dialog))
                    return static_cast<int>(QDialog::Accepted);
                return dialog.exec();
            });
            fixture.Ui().messages.clear();
            fixture.Ui().opened.clear();
            view->OnCopyBPdf();
            if (!rows.isEmpty())
                offered = static_cast<int>(rows.size());
            for (const QString& row : rows)
                EXPECT_TRUE(row.startsWith(QStringLiteral("Copy B"))) << row.toStdString();
            ASSERT_EQ(fixture.Ui().opened.size(), 1)
                << fixture.MessageTexts().join(QLatin1Char('|')).toStdString();
            const QString pdf = fixture.Ui().opened[0];
            const QRegularExpression named(
                QStringLiteral("^%1 \\(2 records\\) \\[TY\\d\\d, T, T\\]\\.pdf$")
                    .arg(QRegularExpression::escape(QStringLiteral("[sample] %1 %2")
                                                        .arg(QLatin1String(t.formName), sides))));
            EXPECT_TRUE(named.match(QFileInfo(pdf).fileName()).hasMatch()) << pdf.toStdString();
            const pdf_test::PdfPages pages = pdf_test::ReadPdf(pdf);
            ASSERT_TRUE(pages.opened);
            const int perRecord = duplex ? 2 : 1;
            ASSERT_EQ(pages.pageCount, 2 * perRecord);
            for (int r = 0; r < 2; ++r) {
                std::string text;
                for (int page = r * perRecord; page < (r + 1) * perRecord; ++page)
                    text += pdf_test::PageText(pages, page) + "\n";
                EXPECT_NE(text.find("Copy B"), std::string::npos) << text.substr(0, 200);
                EXPECT_NE(text.find(names[r]), std::string::npos) << text.substr(0, 200);
                EXPECT_EQ(text.find(names[1 - r]), std::string::npos) << "one record a face";
            }
            QFile::remove(pdf);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, CopyBPdfCommandTest, ::testing::ValuesIn(CopyBPdfViewForms()),
                         face_test::FormParamName);

// One 1099-NEC record of 100.00 for each recipient, all of one payer.
template <size_t N>
std::vector<RecordRow> NecRecordsOf(const RecordViewTraits& t, const char* const (&names)[N]) {
    std::vector<RecordRow> rows;
    for (const char* name : names) {
        RecordRow row = MakeDefaultRecord(t);
        row[static_cast<size_t>(layout::record_head::kPayerName)] = "QUILLFEATHER BANK";
        row[static_cast<size_t>(layout::record_head::kRecipientName)] = name;
        row[static_cast<size_t>(layout::f1099nec::kBox1)] = "100.00";
        rows.push_back(row);
    }
    return rows;
}

// Without a printer, after 2 of 5 records are chosen in the print options, Yes to the offer
// makes the Copy B PDF of those 2 alone and says so: by Print (the options answered through the
// view's dialog seam) and by the preview's print button (the options' own dialog, run).
TEST(ViewPrintChosenTest, WithoutAPrinterTheCopyBPdfHoldsTheRecordsChosenForThePrint) {
    forms_test::DocumentFixture fixture;
    const RecordViewTraits& t = *GetRecordViewTraits(FormId::F1099NEC);
    auto* view = static_cast<CRecordView*>(fixture.AddView(t.viewNumber));
    const char* const names[] = {"ANNA", "BERT", "CLARA", "DORIS", "EMIL"};
    std::vector<RecordRow> rows = NecRecordsOf(t, names);
    view->AppendRecords(rows);
    ScopedPrintSystem none({[] { return QStringList(); },
                            [](const QString&) { return platform::PrinterStatus{}; }});
    // BERT and DORIS are chosen for the print; the Copy B PDF's own options are not asked.
    const auto chooseTwo = [](CPrintTableDlg& options) {
        options.OnUnselectAll();
        options.OnClickEntries(1, 0);
        options.OnClickEntries(3, 0);
    };
    for (const int command : {cmd::kFilePrint, cmd::kFilePrintPreview}) {
        const bool preview = command == cmd::kFilePrintPreview;
        SCOPED_TRACE(preview ? "Print Preview's print button" : "Print");
        int optionsShown = 0;
        forms::ScopedDialogRunner runner([&](QDialog& dialog) {
            if (const std::optional<int> answer = forms_test::AnswerSimplex(dialog))
                return *answer;
            if (auto* options = dynamic_cast<CPrintTableDlg*>(&dialog)) {
                ++optionsShown;
                if (!preview) {
                    chooseTwo(*options);
                    return static_cast<int>(QDialog::Accepted);
                }
                QTimer::singleShot(0, options, [&chooseTwo, options] {
                    chooseTwo(*options);
                    options->accept();
                });
            }
            return dialog.exec();
        });
        fixture.Ui().messages.clear();
        fixture.Ui().opened.clear();
        fixture.Ui().QueueReply(platform::MessageReply::Yes);
        QTimer watcher;
        watcher.setInterval(10);
        bool pressed = false;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* shown = qobject_cast<CPrintPreview*>(QApplication::activeModalWidget());
            if (!shown || pressed)
                return;
            pressed = true;
            shown->PrintAction()->trigger();
            shown->reject();
        });
        watcher.start();
        view->OnCommand(command);
        watcher.stop();
        EXPECT_EQ(pressed, preview);
        EXPECT_EQ(optionsShown, 1);
        const QStringList texts = fixture.MessageTexts();
        ASSERT_EQ(texts.size(), 2) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(texts[0].toStdString(),
                  "No printer is installed on this computer, so nothing was printed.\n\nMake the "
                  "Copy B PDF of these records instead?");
        EXPECT_TRUE(texts[1].contains(QStringLiteral("(2 records)"))) << texts[1].toStdString();
        ASSERT_EQ(fixture.Ui().opened.size(), 1);
        const pdf_test::PdfPages pages = pdf_test::ReadPdf(fixture.Ui().opened[0]);
        ASSERT_TRUE(pages.opened);
        ASSERT_EQ(pages.pageCount, 2);
        const char* const chosen[] = {"BERT", "DORIS"};
        for (int p = 0; p < 2; ++p) {
            const std::string text = pdf_test::PageText(pages, p);
            EXPECT_NE(text.find(chosen[p]), std::string::npos) << text;
            for (const char* other : {"ANNA", "CLARA", "EMIL"})
                EXPECT_EQ(text.find(other), std::string::npos) << other << " in " << text;
        }
        QFile::remove(fixture.Ui().opened[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ViewPrintTest,
                         ::testing::Values(PrintCase{"Form1097BTC", FormId::F1097BTC,
                                                     layout::f1097btc::kBox1},
                                           PrintCase{"Form1098", FormId::F1098, layout::f1098::kBox1}),
                         [](const ::testing::TestParamInfo<PrintCase>& info) {
                             return std::string(info.param.name);
                         });

// One of five 1099-NEC records marked void: Print, Preview and the Copy B PDF each make the
// four others' copies, and each run that ends with a message says it left one out as void.
TEST(ViewVoidTest, PrintPreviewAndCopyBLeaveTheVoidRecordOut) {
    forms_test::DocumentFixture fixture;
    const RecordViewTraits& t = *GetRecordViewTraits(FormId::F1099NEC);
    auto* view = static_cast<CRecordView*>(fixture.AddView(t.viewNumber));
    const char* const names[] = {"ANNA", "BERT", "VOIDED PAYEE", "CLARA", "DORIS"};
    std::vector<RecordRow> rows = NecRecordsOf(t, names);
    rows[2][static_cast<size_t>(layout::record_head::kVoid)] = "1";
    view->AppendRecords(rows);
    // The filed names, one a page, in order.
    auto expectFourCopies = [&](const QString& pdf) {
        const pdf_test::PdfPages pages = pdf_test::ReadPdf(pdf);
        ASSERT_TRUE(pages.opened);
        ASSERT_EQ(pages.pageCount, 4);
        const char* const filed[] = {"ANNA", "BERT", "CLARA", "DORIS"};
        for (int p = 0; p < 4; ++p) {
            const std::string text = pdf_test::PageText(pages, p);
            EXPECT_NE(text.find(filed[p]), std::string::npos) << text;
            EXPECT_EQ(text.find("VOIDED"), std::string::npos) << text;
        }
    };

    const QString pdf =
        testing_support::NewTempFolder(QStringLiteral("viewvoid")) + QStringLiteral("/print.pdf");
    const forms_test::ViewPrint printed = forms_test::RunViewPrint(view, cmd::kFilePrint, pdf);
    ASSERT_TRUE(printed.printed);
    EXPECT_EQ(fixture.MessageTexts(),
              QStringList{QStringLiteral("4 pages written to the file \"%1\".\n\n1 record left "
                                         "out as void.")
                              .arg(pdf)});
    expectFourCopies(pdf);
    testing_support::SaveArtifact(QStringLiteral("print"),
                                  QStringLiteral("1099-NEC-view-print-void.pdf"), pdf);
    fixture.Ui().messages.clear();

    EXPECT_EQ(forms_test::RunViewPrint(view, cmd::kFilePrintPreview).previewPages, 4);
    fixture.Ui().messages.clear();

    forms::ScopedDialogRunner runner([](QDialog& dialog) {
        if (const std::optional<int> answer = forms_test::AnswerSimplex(dialog))
            return *answer;
        if (dynamic_cast<CPrintTableDlg*>(&dialog))
            return static_cast<int>(QDialog::Accepted);
        return dialog.exec();
    });
    fixture.Ui().QueueReply(platform::MessageReply::Yes);
    view->OnCopyBPdf();
    ASSERT_EQ(fixture.Ui().opened.size(), 1)
        << fixture.MessageTexts().join(QLatin1Char('|')).toStdString();
    const QString copyB = fixture.Ui().opened[0];
    EXPECT_TRUE(QFileInfo(copyB).fileName().contains(QStringLiteral("(4 records)")))
        << copyB.toStdString();
    const QStringList texts = fixture.MessageTexts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(
        texts.back().endsWith(QStringLiteral(".\n\n1 record left out as void.\n\nOpen it now?")))
        << texts.back().toStdString();
    expectFourCopies(copyB);
    testing_support::SaveArtifact(QStringLiteral("pdf"),
                                  QStringLiteral("1099-NEC-view-copy-b-void.pdf"), copyB);
}

// Copy B of 1099-G (whose print options do not run unattended) and of 1099-A (whose print
// options always ask): the command asks the sides, opens the print options on that Copy B row
// and makes the Copy B PDF of the records. 1099-G runs the real dialog, pressed OK as it opens;
// 1099-A answers it through the seam.
TEST(ViewCopyBTest, CopyBOf1099GAnd1099AAsksThePrintOptionsThenMakesThePdf) {
    struct Case {
        FormId formId;
        int amountField;
        bool realDialog;
    };
    for (const Case& c : {Case{FormId::F1099G, layout::f1099g::kBox1, true},
                          Case{FormId::F1099A, layout::f1099a::kBox2, false}}) {
        forms_test::DocumentFixture fixture;
        const RecordViewTraits& t = *GetRecordViewTraits(c.formId);
        SCOPED_TRACE(t.formName);
        auto* view = static_cast<CRecordView*>(fixture.AddView(t.viewNumber));
        ASSERT_NE(view->GetControl(CRecordView::kCopyBPdfId), nullptr) << "the Copy B button";
        RecordRow row = MakeDefaultRecord(t);
        row[static_cast<size_t>(layout::record_head::kPayerName)] = "QUILLFEATHER BANK";
        row[static_cast<size_t>(layout::record_head::kRecipientName)] = "ZEBULON";
        row[static_cast<size_t>(c.amountField)] = "1,234.5";
        view->AppendRecords({row});

        QStringList dialogs;
        QString openedOn;
        forms::ScopedDialogRunner runner([&](QDialog& dialog) {
            dialogs << QString::fromLatin1(dialog.metaObject()->className());
            if (const std::optional<int> answer = forms_test::AnswerSimplex(dialog))
                return *answer;
            if (auto* options = dynamic_cast<CPrintTableDlg*>(&dialog)) {
                if (options->CopyList()->currentItem())
                    openedOn = options->CopyList()->currentItem()->text();
                if (!c.realDialog)
                    return static_cast<int>(QDialog::Accepted);
                QTimer::singleShot(0, options, [options] { options->accept(); });
            }
            return dialog.exec();
        });
        view->OnCopyBPdf();
        EXPECT_EQ(dialogs.count(QStringLiteral("CPrintTableDlg")), 1)
            << dialogs.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(openedOn.contains(QStringLiteral("Copy B"))) << openedOn.toStdString();
        ASSERT_EQ(fixture.Ui().opened.size(), 1)
            << fixture.MessageTexts().join(QLatin1Char('|')).toStdString();
        const QString pdf = fixture.Ui().opened[0];
        const pdf_test::PdfPages pages = pdf_test::ReadPdf(pdf);
        ASSERT_TRUE(pages.opened);
        ASSERT_EQ(pages.pageCount, 1);
        const std::string text = pdf_test::PageText(pages, 0);
        EXPECT_NE(text.find("ZEBULON"), std::string::npos) << text;
        EXPECT_NE(text.find("QUILLFEATHER BANK"), std::string::npos) << text;
        EXPECT_NE(text.find("Copy B"), std::string::npos) << text;
        EXPECT_NE(text.find("1234.50"), std::string::npos) << text;
        testing_support::SaveArtifact(QStringLiteral("pdf"),
                                      QString::fromLatin1(t.formName) +
                                          QStringLiteral("-view-copy-b.pdf"),
                                      pdf);
    }
}

} // namespace
