#include "document/FunctionsDate.h"
#include "formdefs/FormDefinition.h"
#include "print/PaperModule.h"
#include "printoptions/ChangeFormDlg.h"
#include "printoptions/ChoosePrintOptions.h"
#include "printoptions/PrintPreview.h"
#include "printoptions/PrintRefusal.h"
#include "printoptions/PrintService.h"
#include "printoptions/PrintTableDlg.h"

#include "../support/TestSupport.h"
#include "document/FunctionsCommon.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "platform/Ui.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using testing_support::ReadAll;

// Whether a sheet of the preview shows anything on its paper.
bool HasInk(const QImage& sheet) {
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (qGray(sheet.pixel(x, y)) < 128)
                return true;
    return false;
}

std::vector<const FormDefinition*> FormsWithOptions() {
    std::vector<const FormDefinition*> forms;
    for (const FormDefinition* def : AllFormDefinitions())
        if (def->printOptions)
            forms.push_back(def);
    return forms;
}

QByteArray Lines(const std::vector<std::string>& texts) {
    QByteArray bytes;
    for (const std::string& text : texts)
        bytes += QByteArray::fromStdString(text) + "\r\n";
    return bytes;
}

class EveryFormsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
    }
    void TearDown() override { SetCurrentDocument(nullptr); }

    // Three records of one payer in the form's store.
    void StoreThree(const FormDefinition& def) {
        const int fields = def.info.fieldsPerRecord;
        RecordTable table;
        for (int i = 0; i < 3; ++i) {
            RecordRow row(static_cast<size_t>(fields));
            row[2] = "Payer";
            row[static_cast<size_t>(def.printOptions->recordColumn)] =
                "Name " + std::to_string(i + 1);
            table.push_back(row);
        }
        int index = 0;
        StoreRecordTable(*m_doc.GetViewData(def.info.id), index, table, fields);
    }

    CPanelwrightDoc m_doc;
    ScopedDateClock m_clock{QDateTime(QDate(2025, 9, 11), QTime(10, 0))};
};

// Reset then OK writes exactly the form's default lines (3921 and 3922: only Save writes), and
// the file reads back as the same values.
TEST_F(EveryFormsDialog, ResetThenOkWritesTheDefaultLines) {
    for (const FormDefinition* def : FormsWithOptions()) {
        const PrintOptionsFormDef& form = *def->printOptions;
        SCOPED_TRACE(def->info.longName);
        const QString path = GetProgramFilePath(QString::fromLatin1(form.offsetsFile));
        QFile::remove(path);
        CPrintTableDlg dialog(form, nullptr, QStringLiteral("B"));
        for (size_t i = 0; i < form.offsets.size(); ++i)
            dialog.OffsetEdit(static_cast<int>(i))->setText(QStringLiteral("9"));
        dialog.OnResetOffsets();
        dialog.CopyList()->setCurrentRow(0);
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        if (!form.okWritesOffsets) {
            EXPECT_FALSE(QFile::exists(path));
            dialog.OnSaveOffsets();
        }
        EXPECT_EQ(ReadAll(path), Lines(DefaultOffsetTexts(form)));
        EXPECT_EQ(LoadOffsetTexts(form), DefaultOffsetTexts(form));
        EXPECT_DOUBLE_EQ(dialog.GetLeftOffset(), 0.30);
        QFile::remove(path);
    }
    // Two files spelled out.
    EXPECT_EQ(Lines(DefaultOffsetTexts(*FindPrintOptionsForm("K"))),
              QByteArray("0.30\r\n0.29\r\n5.72\r\n"));
    EXPECT_EQ(Lines(DefaultOffsetTexts(*FindPrintOptionsForm("C"))),
              QByteArray("0.30\r\n0.23\r\n3.93\r\n7.63\r\n5.75\r\n"));
}

TEST_F(EveryFormsDialog, DeparturesOfTheFormsDialogs) {
    CPrintTableCDlg c(nullptr, QStringLiteral("B"));
    EXPECT_FALSE(c.OffsetEdit(4)->isVisibleTo(&c)); // Q5 left: no visible edit
    c.OffsetEdit(4)->setText(QStringLiteral("5.80"));
    c.accept();
    EXPECT_DOUBLE_EQ(c.GetQ5LeftOffset(), 5.80);
    CPrintTable3921Dlg form3921(nullptr, QStringLiteral("B"));
    EXPECT_FALSE(form3921.FullSsnCheck()->isVisibleTo(&form3921));
    EXPECT_EQ(form3921.CopyList()->item(2)->text(),
              QStringLiteral("Copy B (Customized for generic envelopes)"));
    // 1099-CAP and 1099-LTC open on their duplex row; "1096" still picks row 0.
    CPrintTableCapDlg cap(nullptr, QStringLiteral("duplex"));
    EXPECT_EQ(cap.CopyList()->currentRow(), 1);
    CPrintTableLtcDlg ltc(nullptr, QStringLiteral("1096"));
    EXPECT_EQ(ltc.CopyList()->currentRow(), 0);
    CPrintTableDivDlg div(nullptr, QStringLiteral("B"));
    EXPECT_EQ(div.windowTitle(), QStringLiteral("Print Options"));
    CPrintTable1098CDlg c1098(nullptr, QStringLiteral("B"));
    EXPECT_EQ(c1098.windowTitle(), QStringLiteral("1098-C Print Options"));
}

// A run without a dialog: allowed forms take every record and the requested row, 1099-G and
// 1099-LTC are refused with the reason, 1099-A and 1099-CAP open their dialog.
TEST_F(EveryFormsDialog, UnattendedRunsFollowEachFormsRule) {
    for (const FormDefinition* def : FormsWithOptions()) {
        SCOPED_TRACE(def->info.longName);
        StoreThree(*def);
        platform::ScopedRecordingUi ui;
        std::vector<std::string> shown;
        const DialogRunner answer = [&](QDialog& dialog) {
            auto* options = qobject_cast<CPrintTableDlg*>(&dialog);
            if (options)
                shown.push_back(options->CopyList()->currentItem()
                                    ? options->CopyList()->currentItem()->text().toStdString()
                                    : std::string("none"));
            return int(QDialog::Rejected);
        };
        PrintChoices choices;
        const bool ok = ChoosePrintOptions(def->info.shortCode, true, "duplex", nullptr, &choices,
                                           answer);
        switch (def->unattended) {
        case UnattendedRule::Refused:
            EXPECT_FALSE(ok);
            ASSERT_EQ(ui->messages.size(), 1);
            EXPECT_EQ(ui->messages[0].text, UnattendedRefusedMessage(def->info.longName));
            EXPECT_TRUE(shown.empty());
            break;
        case UnattendedRule::RunsInteractively:
            EXPECT_FALSE(ok); // the runner cancelled the dialog it was shown
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_NE(shown[0], "none");
            break;
        case UnattendedRule::Allowed:
            ASSERT_TRUE(ok);
            EXPECT_EQ(choices.copy, PrintCopy::B);
            EXPECT_EQ(choices.duplex, 1);
            EXPECT_EQ(choices.onePerPage, 1);
            EXPECT_EQ(choices.legalPaper, 0);
            EXPECT_EQ(choices.entries, "111111");
            EXPECT_EQ(choices.pageCount, 6);
            EXPECT_TRUE(ui->messages.empty());
            break;
        }
    }
    PrintChoices e;
    ASSERT_TRUE(ChoosePrintOptions("1098-E", true, "duplex", nullptr, &e));
    EXPECT_DOUBLE_EQ(e.leftOffset, 0.30);
    EXPECT_DOUBLE_EQ(e.topOffset1, 0.29);
    EXPECT_DOUBLE_EQ(e.topOffset2, 3.90);
    EXPECT_DOUBLE_EQ(e.topOffset3, 7.45);
    // 1099-H has no Form 1096 row.
    platform::ScopedRecordingUi ui;
    PrintChoices h;
    EXPECT_FALSE(ChoosePrintOptions("H", true, "1096", nullptr, &h));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("Form 1099-H has no printed copy for \"IRS Form 1096\"."));
}

// Preview of every form's run: the pages its rows give, or the reason when its copy has no
// paper layout yet, and never a blank page.
TEST_F(EveryFormsDialog, PreviewShowsTheRowsPagesOrSaysWhyNot) {
    for (const FormDefinition* def : FormsWithOptions()) {
        if (def->unattended != UnattendedRule::Allowed)
            continue;
        SCOPED_TRACE(def->info.longName);
        StoreThree(*def);
        PrintChoices choices;
        ASSERT_TRUE(ChoosePrintOptions(def->info.shortCode, true, "duplex", nullptr, &choices));
        platform::ScopedRecordingUi ui;
        auto preview = CPrintService::Instance().CreatePreview(choices, nullptr);
        if (!preview) {
            ASSERT_EQ(ui->messages.size(), 1);
            EXPECT_EQ(ui->messages[0].text,
                      NoPrintedCopyMessage(def->info.longName, "Copy B (Duplex)"));
            EXPECT_FALSE(CPrintService::Instance().Print(choices, nullptr, false));
            continue;
        }
        EXPECT_EQ(preview->PageCount(), 6);
        EXPECT_TRUE(HasInk(preview->Pages().Sheet(6, 20))) << "the last page";
    }
    PrintChoices form1096;
    form1096.form = FormId::F1096;
    form1096.copy = PrintCopy::Form1096;
    form1096.pageCount = 1;
    auto preview = CPrintService::Instance().CreatePreview(form1096, nullptr);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->PageCount(), 1);
    EXPECT_TRUE(HasInk(preview->Pages().Sheet(1, 20)));
}

// Every row of a copy list names what it prints, and each row of 1099-H's list (a form without
// Form 1096) prints the pages the dialog counts for it.
TEST_F(EveryFormsDialog, EachCopyRowPrintsThePagesItCounts) {
    for (const FormDefinition* def : FormsWithOptions())
        for (size_t row = 0; row < def->printOptions->rows.size(); ++row) {
            const CopyRowDef& copy = def->printOptions->rows[row];
            EXPECT_TRUE(*copy.text && (copy.pages == PageRule::Form1096 ||
                                       RowNamesACopy(*def->printOptions, static_cast<int>(row))))
                << def->info.longName << " row " << row;
        }
    const FormDefinition& h = *FindFormDefinition("H");
    StoreThree(h);
    CPrintTableDlg dialog(*h.printOptions, nullptr, QStringLiteral("B"));
    EXPECT_EQ(dialog.CopyList()->count(), 4);
    for (int row = 0; row < dialog.CopyList()->count(); ++row) {
        const std::string text = dialog.CopyList()->item(row)->text().toStdString();
        dialog.CopyList()->setCurrentRow(row);
        const int counted = dialog.TotalPagesText().toInt();
        ASSERT_TRUE(dialog.RunUnattended()) << text;
        PrintChoices choices = dialog.Results();
        choices.form = FormId::F1099H;
        auto preview = CPrintService::Instance().CreatePreview(choices, nullptr);
        ASSERT_NE(preview, nullptr) << text;
        EXPECT_EQ(preview->PageCount(), counted) << text;
        EXPECT_GT(counted, 0) << text;
    }
}

TEST_F(EveryFormsDialog, PdfPrinterRouteIsRefusedWithTheReason) {
    PrintChoices choices;
    choices.form = FormId::F1098;
    choices.copy = PrintCopy::D; // Form 1098 has no Copy D
    choices.pageCount = 1;
    QString error;
    const QString path = GetProgramFilePath(QStringLiteral("refused.pdf"));
    EXPECT_FALSE(CPrintService::Instance().PrintToPdf(choices, path, &error));
    EXPECT_EQ(error, QStringLiteral("Form 1098 has no printed copy for \"Copy D\"."));
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace

namespace {

// The two "Change Form" dialogs: defaults are the copies' positions, only Save writes.
TEST_F(EveryFormsDialog, ChangeFormDialogsKeepTheCopysPositions) {
    const QString intPath = GetProgramFilePath(QStringLiteral("1099-int form offset.txt"));
    const QString sPath = GetProgramFilePath(QStringLiteral("1099-s form offset.txt"));
    {
        CPrintTableIntAdvancedDlg dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change Form"));
        EXPECT_EQ(dialog.OffsetEdit(1)->text(), QStringLiteral("5.20"));
        dialog.accept();
        EXPECT_FALSE(QFile::exists(intPath));
        dialog.OnSaveOffsets();
        EXPECT_EQ(ReadAll(intPath), QByteArray("0.27\r\n5.20\r\n7.35\r\n"));
    }
    struct Case {
        QByteArray bytes;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"0.30\r\n5.20\r\n", {"0.22", "3.93", "7.60"}},      // last line missing: all defaults
        {"0.25\r\n\r\n7.00\r\n", {"0.25", "3.93", "7.00"}},  // an empty line: its default
        {"0.25\r\nx\r\n7.00\r\n", {"0.25", "3.93", "7.00"}}, // letters: its default
    };
    for (const Case& c : cases) {
        testing_support::WriteAll(sPath, c.bytes);
        CPrintTableSAdvancedDlg dialog(nullptr);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dialog.OffsetEdit(i)->text().toStdString(), c.texts[static_cast<size_t>(i)]);
    }
    // A box cleared and saved shows its default again, and the copy prints that face there,
    // not over the one above it.
    {
        testing_support::WriteAll(sPath, "0.25\r\n4.00\r\n7.50\r\n");
        CPrintTableSAdvancedDlg dialog(nullptr);
        dialog.OffsetEdit(1)->clear();
        dialog.OnSaveOffsets();
    }
    {
        CPrintTableSAdvancedDlg dialog(nullptr);
        EXPECT_EQ(dialog.OffsetEdit(0)->text(), QStringLiteral("0.25"));
        EXPECT_EQ(dialog.OffsetEdit(1)->text(), QStringLiteral("3.93"));
        EXPECT_EQ(dialog.OffsetEdit(2)->text(), QStringLiteral("7.50"));
    }
    CPrintTableSAdvancedDlg dialog(nullptr);
    dialog.OffsetEdit(0)->setText(QStringLiteral("1"));
    dialog.OnResetOffsets();
    EXPECT_EQ(dialog.OffsetEdit(0)->text(), QStringLiteral("0.22"));
    EXPECT_EQ(dialog.OffsetEdit(2)->text(), QStringLiteral("7.60"));
    // A file that cannot be written is reported.
    QFile::remove(sPath);
    ASSERT_TRUE(QDir().mkpath(sPath));
    platform::ScopedRecordingUi ui;
    dialog.OnSaveOffsets();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->messages[0].text.startsWith(QStringLiteral("The offsets could not be saved")));
    QDir(sPath).removeRecursively();
    QFile::remove(intPath);
}

// The dialog shows the numbers the copy places its faces at, whatever the file holds.
TEST_F(EveryFormsDialog, ChangeFormDialogsShowTheRowsTheCopyPrints) {
    const QByteArray files[] = {
        "",
        "0.5\r\n",
        "0.5\r\n6\r\n",
        "0.5\r\n3.0\r\n7\r\n",
        "abc\r\n\r\n7.2\r\n",
        "0.3\r\n4.5x\r\n7.1\r\n",
        "1\r\n\r\n5\r\n",
        " 0.4 \r\n4.1\r\n",
    };
    for (const FormDefinition* definition : AllFormDefinitions()) {
        const FaceOffsetsDef* form =
            definition->printOptions ? definition->printOptions->faceOffsets : nullptr;
        if (!form)
            continue;
        const QString path = GetProgramFilePath(QString::fromLatin1(form->file));
        for (const QByteArray& bytes : files) {
            testing_support::WriteAll(path, bytes);
            CChangeFormDlg dialog(*form, nullptr);
            const std::array<double, 3> tops = ReadSlotFaceTops(*definition);
            for (int i = 0; i < definition->paper->slotCount; ++i) {
                bool number = false;
                const double shown = dialog.OffsetEdit(i)->text().trimmed().toDouble(&number);
                EXPECT_TRUE(number) << form->file << " \"" << bytes.toStdString() << "\" " << i;
                EXPECT_DOUBLE_EQ(shown, tops[static_cast<size_t>(i)])
                    << form->file << " \"" << bytes.toStdString() << "\" line " << i + 1;
            }
        }
        QFile::remove(path);
    }
}

} // namespace

#include "printoptions/UnattendedOptions.h"

#include <QApplication>

namespace {

// Sees every event a widget is sent while it lives: building a dialog sends its children's
// ChildAdded events, so any widget made meanwhile is seen.
class WidgetWatch final : public QObject {
public:
    WidgetWatch() { qApp->installEventFilter(this); }
    ~WidgetWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* /*event*/) override {
        seen = seen || watched->isWidgetType();
        return false;
    }
    bool seen = false;
};

// Runs without a dialog take, for every form and requested row, exactly what the dialog's OK
// on its preselection gives (the offsets file written back alike), and make no widget.
TEST_F(EveryFormsDialog, UnattendedOptionsAreTheDialogsOkWithoutAWidget) {
    for (const FormDefinition* def : FormsWithOptions()) {
        const PrintOptionsFormDef& form = *def->printOptions;
        const QString path = GetProgramFilePath(QString::fromLatin1(form.offsetsFile));
        for (const bool stored : {false, true}) {
            if (stored)
                StoreThree(*def);
            for (const char* request : {"simplex", "duplex", "1096"}) {
                if (!RowNamesACopy(form, SelectCopyListIndex(form, request)))
                    continue;
                SCOPED_TRACE(std::string(def->info.longName) + " " + request +
                             (stored ? " records" : " empty"));
                // Offsets of this run's own, with a line that is no number.
                std::vector<std::string> lines;
                for (size_t i = 0; i < form.offsets.size(); ++i)
                    lines.push_back(i == 1 ? "x" : std::to_string(0.1 * double(i + 2)));
                ASSERT_TRUE(WriteOffsetLines(QString::fromLatin1(form.offsetsFile), lines));

                PrintRunSettings computed;
                WidgetWatch quiet;
                ASSERT_TRUE(ComputeUnattendedOptions(form, request, &computed));
                // The forms whose rule opens their dialog or refuses are tested apart.
                const bool runs = def->unattended == UnattendedRule::Allowed;
                PrintChoices choices;
                if (runs) {
                    ASSERT_TRUE(
                        ChoosePrintOptions(form.printForm, true, request, nullptr, &choices));
                }
                EXPECT_FALSE(quiet.seen);
                const QByteArray written = ReadAll(path);

                ASSERT_TRUE(WriteOffsetLines(QString::fromLatin1(form.offsetsFile), lines));
                WidgetWatch loud;
                CPrintTableDlg dialog(form, nullptr, QString::fromLatin1(request));
                ASSERT_TRUE(dialog.RunUnattended());
                EXPECT_TRUE(loud.seen);
                EXPECT_EQ(computed, dialog.Results());
                EXPECT_EQ(ReadAll(path), written);
                PrintRunSettings named = dialog.Results();
                named.form = FormIdFromName(form.printForm);
                if (runs) {
                    EXPECT_EQ(choices, named);
                }
            }
        }
        QFile::remove(path);
    }
}

} // namespace
