// Every one-step form: a two-payer workbook dropped on its view goes through the whole run. What
// each form has (record view, electronic-file writer, PDF layout, Form 1096 row) is read from its
// definition, so the test holds as views and layouts are added.
#include "OneStepTestSupport.h"

#include "../print/PdfText.h"

#include "fire/FireRecord.h"
#include "forms/RecordView.h"
#include "pdf/PdfFormFrame.h"
#include "platform/Paths.h"
#include "printoptions/PrintOptionsModel.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace onestep_test;
using platform::JoinPath;
using testing_support::ReadAll;

namespace {

// Every form whose record view runs a dropped workbook in one step.
std::vector<FormId> OneStepFormIds() {
    std::vector<FormId> forms;
    for (const FormDefinition* def : AllFormDefinitions())
        if (def->view && def->view->dropPolicy == DropPolicy::OneStep)
            forms.push_back(def->info.id);
    return forms;
}

// Forms whose results file is compared byte for byte with tests/fixtures/onestep (1099-S,
// 3921 and 3922 are compared by the run's own test until their views exist).
bool HasExpectedResults(FormId id) {
    return id == FormId::F1098 || id == FormId::F1099NEC || id == FormId::F1097BTC;
}

// Why no Copy B PDF is made for the form, from its definition; empty when one is.
QString CopyBReason(const FormDefinition& def) {
    const std::string name = def.info.longName;
    if (!def.printOptions ||
        !RowNamesACopy(*def.printOptions, SelectCopyListIndex(*def.printOptions, "simplex")))
        return NoPrintedCopyMessage(name, RequestedRowText("simplex"));
    if (!FindPdfFormLayout(def.info.shortCode))
        return QStringLiteral("No PDF document was made: form %1 has no PDF layout.")
            .arg(QString::fromStdString(name));
    return QString();
}

QString Form1096Reason(const FormDefinition& def) {
    if (!def.printOptions ||
        !RowNamesACopy(*def.printOptions, SelectCopyListIndex(*def.printOptions, "1096")))
        return NoPrintedCopyMessage(def.info.longName, RequestedRowText("1096"));
    return QString();
}

class OneStepForms : public ::testing::TestWithParam<FormId> {};

TEST_P(OneStepForms, TwoPayerWorkbookGoesThroughTheWholeRun) {
    const FormDefinition& def = GetFormDefinition(GetParam());
    if (!def.view || def.view->dropPolicy != DropPolicy::OneStep)
        GTEST_SKIP() << def.info.longName << " has no one-step record view in this version";
    const QString form = QString::fromLatin1(def.view->formName);
    OneStepFixture fixture(def);
    fixture.Ui().dropAnswers = {{true, QStringLiteral("haru"), QStringLiteral("simplex")}};
    const QString book = WriteFormWorkbook(def, form + QStringLiteral(" payers.xlsx"), TwoPayers());
    fixture.View().OnDropFiles({book});

    const QString title = form + QStringLiteral(" payers");
    const QString folder = fixture.PayerFolder(title, QStringLiteral("ACME CORPORATION OF"));
    ASSERT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString() << " "
                                           << fixture.Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(fixture.View().GetCompletedText(), book);
    EXPECT_TRUE(fixture.View().GetRecords().empty());
    const QStringList notes = FileNames(folder);
    EXPECT_TRUE(notes.contains(QStringLiteral("Created On 01-15-26 0930am.txt")))
        << notes.join(QLatin1Char('|')).toStdString();
    for (const char* note : {"2  Number of Payers.txt", "2  Number of Recipients.txt",
                             "2  Originals.txt", "0  Corrections.txt", "0  Payees (Foreign).txt"})
        EXPECT_TRUE(notes.contains(QLatin1String(note))) << note;

    // The electronic file, or the wizard's reason.
    const QString firePath = JoinPath(JoinPath(folder, QStringLiteral("PRIMARY")),
                                      QStringLiteral("[%1] %2 (2 records) [TY25].txt").arg(title, form));
    QStringList steps = FileNames(JoinPath(folder, QStringLiteral("Steps")));
    const QString results = ResultsFilePath(def, folder, title);
    const QByteArray resultsBytes = ReadAll(results);
    if (def.fire) {
        ASSERT_TRUE(QFileInfo::exists(firePath)) << fixture.Messages().join(QLatin1Char('|')).toStdString();
        const QByteArray fire = ReadAll(firePath);
        EXPECT_EQ(fire.mid(1, 4), QByteArray("2025")); // T record: payment year
        EXPECT_TRUE(notes.contains(QStringLiteral("0  Potential Errors (Review).txt")))
            << notes.join(QLatin1Char('|')).toStdString() << "\n" << resultsBytes.toStdString();
        EXPECT_TRUE(steps.contains(QStringLiteral("Step 2 - Fire file created.txt")));
        testing_support::SaveArtifact(QStringLiteral("fire"), form + QStringLiteral("-onestep.txt"),
                                      firePath);
    } else {
        EXPECT_FALSE(QFileInfo::exists(firePath));
        EXPECT_FALSE(steps.contains(QStringLiteral("Step 2 - Fire file created.txt")));
        EXPECT_TRUE(resultsBytes.contains(
            QStringLiteral("The electronic file of Form %1 cannot be written by this version of "
                           "the program.")
                .arg(form)
                .toLatin1()));
    }
    EXPECT_TRUE(steps.contains(QStringLiteral("Step 1 - Import.txt")));
    EXPECT_TRUE(steps.contains(QStringLiteral("Step 3 - Results file.txt")));
    testing_support::SaveArtifact(QStringLiteral("report"),
                                  form + QStringLiteral("-onestep-results.txt"), results);

    // Copy B and Form 1096, or the exact reason and no file.
    ASSERT_EQ(fixture.View().GetOneStepOutcomes().size(), 1u);
    const OneStepOutcome& outcome = fixture.View().GetOneStepOutcomes().front();
    const OneStepOutput* copyB = outcome.Find(QStringLiteral("Copy B PDF"));
    const OneStepOutput* form1096 = outcome.Find(QStringLiteral("Form 1096 PDF"));
    ASSERT_TRUE(copyB && form1096);
    const QString step4 = QStringLiteral("Step 4 - %1 PDF Created.txt").arg(form);
    if (const QString reason = CopyBReason(def); reason.isEmpty()) {
        ASSERT_TRUE(copyB->made) << copyB->reason.toStdString();
        EXPECT_EQ(copyB->path, JoinPath(JoinPath(folder, QStringLiteral("PRIMARY")),
                                        QStringLiteral("[%1] %2 (2 records) [TY25, T, T].pdf")
                                            .arg(title, form)));
        EXPECT_EQ(print_test::PdfPageCount(copyB->path), 2);
        EXPECT_NE(print_test::PdfPageText(copyB->path, 0).find("JANE DOE"), std::string::npos);
        EXPECT_TRUE(steps.contains(step4));
        testing_support::SaveArtifact(QStringLiteral("pdf"),
                                      form + QStringLiteral("-onestep-copyb.pdf"), copyB->path);
    } else {
        EXPECT_FALSE(copyB->made);
        EXPECT_EQ(copyB->reason, reason);
        EXPECT_FALSE(steps.contains(step4));
        EXPECT_TRUE(copyB->path.isEmpty() || !QFileInfo::exists(copyB->path));
    }
    if (const QString reason = Form1096Reason(def); reason.isEmpty()) {
        ASSERT_TRUE(form1096->made) << form1096->reason.toStdString();
        EXPECT_EQ(print_test::PdfPageCount(form1096->path), 2); // one page per payer
        EXPECT_NE(print_test::PdfPageText(form1096->path, 0).find("ACME"), std::string::npos);
        EXPECT_TRUE(steps.contains(QStringLiteral("Step 5 - 1096 PDF Created.txt")));
        testing_support::SaveArtifact(QStringLiteral("pdf"),
                                      form + QStringLiteral("-onestep-1096.pdf"), form1096->path);
    } else {
        EXPECT_FALSE(form1096->made);
        EXPECT_EQ(form1096->reason, reason);
        EXPECT_FALSE(steps.contains(QStringLiteral("Step 5 - 1096 PDF Created.txt")));
    }
    EXPECT_EQ(fixture.Ui().statusTexts.size(), 1);

    if (HasExpectedResults(GetParam())) {
        QByteArray expected = ReadAll(QStringLiteral(PW_ONESTEP_FIXTURES "/") + form +
                                      QStringLiteral(" results.txt"));
        expected.replace("<workbook>", book.toLatin1());
        EXPECT_EQ(resultsBytes.toStdString(), expected.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOneStepForm, OneStepForms, ::testing::ValuesIn(OneStepFormIds()),
                         [](const ::testing::TestParamInfo<FormId>& info) {
                             std::string name = GetFormDefinition(info.param).info.longName;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return "F" + name;
                         });

} // namespace
