// What a newcomer gets from the help alone: each form's sample workbook, and the example row its
// page shows typed into a sheet, import with records and pass the program's own checks (the
// view's record checks and the review of the electronic file written from them) without an
// error.
#include "../fire/FireTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsDate.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "formdefs/FormDefinition.h"
#include "forms/RecordSummary.h"
#include "import/HelpPages.h"
#include "import/WorkbookImport.h"
#include "import/XlBook.h"
#include "import/XlColumns.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

QString BuiltFile(const std::string& path) {
    return testing_support::BuiltProgramFolder() + QStringLiteral("/help") +
           QString::fromStdString(path);
}

std::string Unescaped(std::string text) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"&quot;", "\""},
                                   {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
            text.replace(at, from.size(), to);
    }
    return text;
}

// The page's example row as a browser shows it: the column letters and the cells under them.
std::vector<std::pair<std::string, std::string>> ExampleRow(const QString& page) {
    const qsizetype at = page.indexOf(QStringLiteral("<h2>Example row</h2>"));
    const qsizetype end = page.indexOf(QStringLiteral("</table>"), at);
    if (at < 0 || end < 0)
        return {};
    const QString table = page.mid(at, end - at);
    static const QRegularExpression head(QStringLiteral("<th>([A-Z]+)</th>"));
    static const QRegularExpression cell(QStringLiteral("<td>(.*?)</td>"));
    std::vector<std::pair<std::string, std::string>> row;
    for (auto it = head.globalMatch(table); it.hasNext();)
        row.emplace_back(it.next().captured(1).toStdString(), std::string());
    std::size_t i = 0;
    for (auto it = cell.globalMatch(table); it.hasNext() && i < row.size(); ++i)
        row[i].second = Unescaped(it.next().captured(1).toStdString());
    return row;
}

// A workbook with a header row and the example row typed as text, as a filer copies it.
QString WriteExampleWorkbook(FormId form, const std::vector<std::pair<std::string, std::string>>& row) {
    const QString path = testing_support::FireRoot() + QStringLiteral("/example-%1.xlsx")
                                                           .arg(QLatin1String(GetFormName(form)));
    xl::BookPtr book(xl::xlCreateXMLBookA());
    xl::Sheet* sheet = book->addSheet("Sheet1");
    for (const auto& [letter, text] : row) {
        const int column = XlColumnIndex(letter);
        sheet->writeStr(0, column, letter.c_str());
        if (!text.empty())
            sheet->writeStr(1, column, text.c_str());
    }
    EXPECT_TRUE(book->save(path)) << path.toStdString();
    return path;
}

// The imported records against the view's checks and the review of their electronic file:
// every line of the checks, and every error line of the review.
void ExpectNoError(FormId form, const RecordTable& rows, const QString& name) {
    const RecordViewTraits& traits = *GetFormDefinition(form).view;
    const PotentialErrors checks = CheckPotentialErrors(traits, rows);
    EXPECT_EQ(checks.text, "") << name.toStdString();
    EXPECT_EQ(checks.count, 0);
    if (!FindFireForm(form))
        return;
    fire_test::WrittenRows written;
    ASSERT_NO_FATAL_FAILURE(fire_test::WriteRows(form, rows, name, &written));
    FireReview review(form, written.result.path, written.result.issues);
    review.Run();
    std::string errors;
    for (const std::string& line : fire_test::ReviewFindings(review.GetReportText()))
        if (line.ends_with("** Error **"))
            errors += line + "\n";
    EXPECT_EQ(errors, "") << name.toStdString();
    EXPECT_EQ(review.GetErrorCount(), 0) << name.toStdString();
}

} // namespace

TEST(HelpSamplesReview, EverySampleAndExampleRowImportsWithoutAnError) {
    // The samples' dates are of the tax year 2025, which the file is written for.
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    ASSERT_FALSE(helppages::HelpPageForms().empty());
    for (const FormId form : helppages::HelpPageForms()) {
        const QString stem = QString::fromLatin1(GetFormName(form));
        SCOPED_TRACE(GetFormDefinition(form).info.longName);
        const QString sample = BuiltFile(helppages::SampleWorkbookPath(form));
        const WorkbookImportResult imported = ImportWorkbookRows(form, sample, 0);
        ASSERT_TRUE(imported.Imported()) << ImportFailureMessage(imported, sample, 0).toStdString();
        EXPECT_EQ(imported.rows.size(), 3u);
        EXPECT_EQ(imported.ImportLines(), "");
        ExpectNoError(form, imported.rows, QStringLiteral("sample-") + stem);

        const QString page = QString::fromLatin1(
            testing_support::ReadAll(BuiltFile(helppages::FormPagePath(form))));
        const auto example = ExampleRow(page);
        ASSERT_EQ(example.size(), GetXlFormLayout(form)->columns.size());
        const QString typed = WriteExampleWorkbook(form, example);
        const WorkbookImportResult row = ImportWorkbookRows(form, typed, 0);
        ASSERT_TRUE(row.Imported()) << ImportFailureMessage(row, typed, 0).toStdString();
        ASSERT_EQ(row.rows.size(), 1u);
        EXPECT_EQ(row.ImportLines(), "");
        // Every value in its box, as the sample's first row puts it there; a percentage typed
        // as text ("50%") is kept as typed, which the outputs read as that percentage.
        const helppages::SampleSheet sheet = helppages::BuildSampleSheet(form);
        for (std::size_t i = 0; i < sheet.rows.front().size(); ++i) {
            const helppages::SampleCell& cell = sheet.rows.front()[i];
            for (const auto& [field, stored] : cell.stored)
                EXPECT_EQ(row.rows[0][field],
                          cell.kind == helppages::SampleCell::Kind::Percent ? example[i].second
                                                                            : stored)
                    << example[i].first;
        }
        ExpectNoError(form, row.rows, QStringLiteral("example-") + stem);
    }
}
