#include "pdf/OneStepOutput.h"

#include "../support/TestSupport.h"
#include "PdfTestSupport.h"
#include "document/FunctionsDate.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using platform::JoinPath;
using testing_support::FireRoot;
using testing_support::ReadAll;

QString Path(std::initializer_list<const char*> parts) {
    QString path;
    for (const char* part : parts)
        path = path.isEmpty() ? QString::fromUtf8(part) : JoinPath(path, QString::fromUtf8(part));
    return path;
}

TEST(OneStepOutput, ResultsFileNameAndPayerFolder) {
    QString folder;
    const QString results = pdfout::MakeResultsFileName(
        QStringLiteral("1099-NEC"), Path({"in", "book.xlsx"}), QStringLiteral("ABC Co"),
        QStringLiteral("12"), "2025", &folder);
    EXPECT_EQ(folder, JoinPath(JoinPath(FireRoot(), QStringLiteral("1099-NEC")),
                               QStringLiteral("[book] ABC Co")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(results, JoinPath(JoinPath(folder, QStringLiteral("PRIMARY")),
                                QStringLiteral("[book] 1099-NEC (12 records) [TY25].txt")));
}

TEST(OneStepOutput, PayerNamesFromRecordsAreMadeSafe) {
    QString folder;
    pdfout::MakeResultsFileName(QStringLiteral("1099-NEC"), QStringLiteral("book.xls"),
                                QStringLiteral("../A/B Co"), QStringLiteral("1"), "2025", &folder);
    EXPECT_EQ(QFileInfo(folder).dir().dirName(), QStringLiteral("1099-NEC"));
    EXPECT_FALSE(QFileInfo(folder).fileName().contains(QLatin1Char('/')));
}

// A payer name and a workbook that start with dots: the payer folder, the PDF copies and the
// results file are named as every name from outside is made safe, and none starts with the dot
// of a name a file manager hides.
TEST(OneStepOutput, NamesFromOutsideNeverStartWithADot) {
    PrintChoices choices;
    choices.pageCount = 2;
    choices.taxYear = "2025";
    const std::pair<const char*, const char*> payers[] = {
        {"..NET SERVICES", "[_book] _NET SERVICES"},
        {"../NET SERVICES", "[_book] _ NET SERVICES"},
        {".NET SERVICES", "[_book] _NET SERVICES"},
    };
    for (const auto& [payer, payerFolder] : payers) {
        SCOPED_TRACE(payer);
        const QString workbook = Path({"in", "..book.xlsx"});
        QString folder;
        const QString results = pdfout::MakeResultsFileName(QStringLiteral("1099-NEC"), workbook,
                                                            QString::fromUtf8(payer),
                                                            QStringLiteral("2"), "2025", &folder);
        const pdfout::FormPdfNames copies =
            pdfout::NameFormPdf(QStringLiteral("1099-NEC"), workbook, QString::fromUtf8(payer),
                                QStringLiteral("simplex"), choices);
        EXPECT_EQ(folder, JoinPath(JoinPath(FireRoot(), QStringLiteral("1099-NEC")),
                                   QString::fromUtf8(payerFolder)));
        EXPECT_EQ(copies.payerFolder, folder);
        EXPECT_EQ(results, JoinPath(JoinPath(folder, QStringLiteral("PRIMARY")),
                                    QStringLiteral("[_book] 1099-NEC (2 records) [TY25].txt")));
        EXPECT_EQ(copies.outputPath,
                  JoinPath(JoinPath(folder, QStringLiteral("PRIMARY")),
                           QStringLiteral("[_book] 1099-NEC (2 records) [TY25, T, T].pdf")));
        for (const QString& path : {results, copies.outputPath})
            for (const QString& part : path.mid(FireRoot().size() + 1).split(QLatin1Char('/')))
                EXPECT_FALSE(part.startsWith(QLatin1Char('.'))) << path.toStdString();
    }
}

// A payer name of 300 characters: the folder is made, its name fits every file system and
// stays apart from another long name with the same beginning; a folder that cannot be made
// is reported with its path.
TEST(OneStepOutput, LongPayerNamesAreCutAndFolderFailuresNamed) {
    const QString payer(300, QLatin1Char('P'));
    QString first, second, error;
    pdfout::MakeResultsFileName(QStringLiteral("1099-NEC"), QStringLiteral("book.xlsx"), payer,
                                QStringLiteral("1"), "2025", &first, &error);
    pdfout::MakeResultsFileName(QStringLiteral("1099-NEC"), QStringLiteral("book.xlsx"),
                                payer + QLatin1Char('Q'), QStringLiteral("1"), "2025", &second,
                                &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(QFileInfo(first).isDir());
    EXPECT_LE(QFileInfo(first).fileName().toUtf8().size(), 200);
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith(QStringLiteral("[book] PPPP")));
    EXPECT_NE(first, second);

    // a plain file where the form folder should be
    testing_support::WriteAll(JoinPath(FireRoot(), QStringLiteral("1096")), "in the way");
    const QString blocked = pdfout::MakeFormOutputFolder(
        QStringLiteral("1096"), QStringLiteral("book"), QStringLiteral("ABC"), &error);
    EXPECT_EQ(error.toStdString(),
              QStringLiteral("The folder \"%1\" could not be created: not a directory.")
                  .arg(blocked)
                  .toStdString());
}

TEST(OneStepOutput, OutputFileLinesAndJob) {
    PrintChoices choices;
    choices.duplex = 1;
    choices.pageCount = 10;
    choices.form = FormId::F1099NEC;
    choices.taxYear = "2025";
    choices.copy = PrintCopy::B;
    choices.entries = "1111111111";
    choices.leftOffset = 0.25;
    choices.topOffset1 = 0.2;
    const auto names =
        pdfout::NameFormPdf(QStringLiteral("1099-NEC"), QStringLiteral("book.xlsx"),
                            QStringLiteral("ABC Co"), QStringLiteral("duplex"), choices, true);
    const QString primary = JoinPath(names.payerFolder, QStringLiteral("PRIMARY"));
    EXPECT_EQ(names.outputFileLine,
              QStringLiteral("Output File=") +
                  JoinPath(primary,
                           QStringLiteral("[book] 1099-NEC duplex (5 records) [TY25, T, T].pdf")));
    EXPECT_TRUE(QFileInfo(primary).isDir());
    // A simplex run of as many records is named apart from the duplex one.
    choices.pageCount = 5;
    const auto simplex =
        pdfout::NameFormPdf(QStringLiteral("1099-NEC"), QStringLiteral("book.xlsx"),
                            QStringLiteral("ABC Co"), QStringLiteral("simplex"), choices, true);
    EXPECT_TRUE(simplex.outputPath.endsWith(
        QStringLiteral("[book] 1099-NEC simplex (5 records) [TY25, T, T].pdf")));
    // The one-step run's PDF goes without the layout word.
    const auto oneStep =
        pdfout::NameFormPdf(QStringLiteral("1099-NEC"), QStringLiteral("book.xlsx"),
                            QStringLiteral("ABC Co"), QStringLiteral("simplex"), choices);
    EXPECT_TRUE(oneStep.outputPath.endsWith(
        QStringLiteral("[book] 1099-NEC (5 records) [TY25, T, T].pdf")));
    choices.pageCount = 10;
    const auto summary =
        pdfout::Name1096Pdf(names.payerFolder, QStringLiteral("book.xlsx"), choices);
    EXPECT_TRUE(
        summary.outputPath.endsWith(QStringLiteral("[book] 1096 (10 records) [TY25, T, F].pdf")));

    const PdfJob job = pdfout::BuildPdfJob(choices, names.outputPath);
    EXPECT_EQ(job.outputPath, names.outputPath);
    EXPECT_TRUE(job.ownerPassword.empty());
    EXPECT_TRUE(job.userPassword.empty());
    EXPECT_EQ(job.duplex, 1);
    EXPECT_EQ(job.pageCount, 10);
    EXPECT_EQ(job.form, FormId::F1099NEC);
    EXPECT_EQ(job.entries, "1111111111");
    EXPECT_EQ(job.leftOffset, 0.25);
    EXPECT_EQ(pdfout::RecordCountText(QStringLiteral("simplex"), 7), QStringLiteral("7"));
    EXPECT_EQ(pdfout::RecordCountText(QStringLiteral("other"), 7), QString());
    EXPECT_EQ(pdfout::ExcelFileTitle(JoinPath(QStringLiteral("in"), QStringLiteral("Book.XLSX"))),
              QStringLiteral("Book"));
}

TEST(OneStepOutput, NotesAndReview) {
    const QString folder = testing_support::NewTempFolder(QStringLiteral("notes"));
    ScopedDateClock clock(QDateTime(QDate(2026, 1, 5), QTime(14, 7)));
    EXPECT_FALSE(pdfout::WriteStepNote(folder, QStringLiteral("Step 1 - Import"))); // no Steps
    QDir(folder).mkdir(QStringLiteral("Steps"));
    ASSERT_TRUE(pdfout::WriteStepNote(folder, QStringLiteral("Step 1 - Import")));
    EXPECT_EQ(ReadAll(Path({folder.toUtf8().constData(), "Steps", "Step 1 - Import.txt"})),
              QByteArray("Step 1 - Import\r\n"));
    ASSERT_TRUE(pdfout::WriteCreatedOnNote(folder));
    EXPECT_EQ(ReadAll(JoinPath(folder, QStringLiteral("Created On 01-05-26 0207pm.txt"))),
              QByteArray("01-05-26 0207pm\r\n"));
    pdfout::WriteReviewReport(folder, QString(), QStringLiteral("No errors"));
    EXPECT_EQ(ReadAll(JoinPath(folder, QStringLiteral("0  Potential Errors (Review).txt"))),
              QByteArray("No errors\r\n"));
}

} // namespace
