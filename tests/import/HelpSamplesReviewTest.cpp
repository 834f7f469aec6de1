// What a newcomer gets from the help alone: each form's sample workbook, and the example row its
// page shows typed into a sheet, import with records and pass the program's own checks (the
// view's record checks and the review of the electronic file written from them) without an
// error; what a page says the electronic file keeps of a text, and how it writes an address in
// Canada, is what the writer does.
#include "../fire/FireTestSupport.h"
#include "../formdefs/face/FaceBoxes.h"
#include "../pdf/PdfTestSupport.h"
#include "../print/PaperCopiesSupport.h"

#include "../support/TestSupport.h"
#include "HelpPageRows.h"
#include "document/StoreRecords.h"
#include "document/FormTables.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "fire/FireFormat.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "entry/RecordLayout.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099sa/RecordFields1099Sa.h"
#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"
#include "formdefs/1098c/RecordFields1098C.h"
#include "forms/RecordSummary.h"
#include "import/HelpPages.h"
#include "import/WorkbookImport.h"
#include "import/XlBook.h"
#include "import/XlColumns.h"
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfGenerator.h"
#include "print/FormPrintRun.h"
#include "print/NotWholeValues.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

namespace {

using import_test::BuiltFile;
using import_test::Unescaped;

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
QString WriteExampleWorkbook(FormId form,
                             const std::vector<std::pair<std::string, std::string>>& row) {
    const QString path = testing_support::FireRoot() +
                         QStringLiteral("/example-%1.xlsx").arg(QLatin1String(GetFormName(form)));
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
// every line of the checks, and every line of the review's findings (its errors and warnings).
void ExpectNoLine(FormId form, const RecordTable& rows, const QString& name) {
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
    std::string findings;
    for (const std::string& line : fire_test::ReviewFindings(review.GetReportText()))
        findings += line + "\n";
    EXPECT_EQ(findings, "") << name.toStdString();
    EXPECT_EQ(review.GetErrorCount(), 0) << name.toStdString();
}

// The records printed and made into their PDF as Copy B: neither run names a value that did not
// fit its box.
void ExpectPrintedWhole(FormId form, const RecordTable& rows, const QString& name) {
    pdf_test::DocumentFixture doc;
    doc.Store(form, rows);
    const int count = static_cast<int>(rows.size());
    if (FindPdfFormLayout(form)) {
        PdfGenerator generator(pdf_test::CopyBJob(form, QStringLiteral("samples-pdf"), count));
        ASSERT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
        EXPECT_EQ(PdfNotWholeText(generator).toStdString(), "") << name.toStdString() << " PDF";
    }
    const std::optional<PrintChoices> run = paper_test::CopyBRun(GetFormDefinition(form), count);
    if (!run)
        return;
    CutValues cut;
    ASSERT_NO_FATAL_FAILURE(paper_test::PrintThroughPdfPrinter(
        *run,
        QDir(testing_support::NewTempFolder(QStringLiteral("samples-paper")))
            .filePath(name + QStringLiteral(".pdf")),
        &cut));
    EXPECT_EQ(NotWholeValuesText(form, StoreRecords::OfForm(form), cut).toStdString(), "")
        << name.toStdString() << " printed";
}

// The records of a written file of `rows`, the review's findings of it and its error count.
struct Filed {
    std::vector<std::string> records;
    std::string errors;
};
Filed WriteAndReview(FormId form, const RecordTable& rows, const QString& name) {
    const FireWriteResult result = WriteFireFile(
        *FindFireForm(form), fire_test::StandardOptions(name + QStringLiteral(".txt")),
        TableRecords(rows, g_formFieldCount[form]));
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    Filed filed;
    filed.records = fire_test::ReadRecords(result.path);
    for (const std::string& line : fire_test::ReviewFindings(result.review.report))
        if (line.ends_with("** Error **"))
            filed.errors += line + "\n";
    return filed;
}

// The first record of a type in a file.
std::string RecordOf(const std::vector<std::string>& records, char type) {
    for (const std::string& record : records)
        if (!record.empty() && record[0] == type)
            return record;
    return std::string();
}

// The positions of the file's A and B records that differ between two writes of a record.
int ChangedPositions(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    int changed = 0;
    for (const char type : {'A', 'B'}) {
        const std::string one = RecordOf(a, type), two = RecordOf(b, type);
        for (std::size_t i = 0; i < std::min(one.size(), two.size()); ++i)
            changed += one[i] != two[i];
    }
    return changed;
}

// The characters a page says the electronic file keeps of a column's text: "two lines of 40
// characters" as 80; 0 where it says nothing of it.
int StatedRoom(const std::string& takes) {
    static const QRegularExpression lines(QStringLiteral("keeps two lines of (\\d+) characters"));
    static const QRegularExpression first(
        QStringLiteral("(?:keeps its first|takes at most) (\\d+) (characters|digits)"));
    const QString text = QString::fromStdString(takes);
    if (const auto match = lines.match(text); match.hasMatch())
        return 2 * match.captured(1).toInt();
    if (const auto match = first.match(text); match.hasMatch())
        return match.captured(1).toInt();
    return 0;
}

} // namespace

// Of every column of text (names, addresses, descriptions, identifiers), the page states as many
// characters as the writer keeps of a long text there, and none where it keeps none: a text of
// 200 characters against another of 200, in the A and B records. A year is a year, not a text.
TEST(HelpSamplesReview, EachPageStatesTheTextTheElectronicFileKeeps) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    int stated = 0;
    for (const FormId form : helppages::HelpPageForms()) {
        const FireFormDescriptor* fire = FindFireForm(form);
        if (!fire)
            continue;
        SCOPED_TRACE(GetFormDefinition(form).info.longName);
        const WorkbookImportResult sample =
            ImportWorkbookRows(form, BuiltFile(helppages::SampleWorkbookPath(form)), 0);
        ASSERT_TRUE(sample.Imported());
        const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
        const std::vector<helppages::ColumnHelp> help = helppages::DescribeColumns(form);
        const XlFormLayout& layout = *GetXlFormLayout(form);
        for (std::size_t i = 0; i < layout.columns.size(); ++i) {
            const XlColumnSpec& def = layout.columns[i];
            switch (def.reader) {
            case XlReader::NameLines:
            case XlReader::AddressLines:
            case XlReader::OwnText:
            case XlReader::Text:
            case XlReader::MultiLine:
            case XlReader::DescriptionLines:
            case XlReader::Code:
            case XlReader::MerchantCode:
                break;
            default:
                continue;
            }
            RecordRow row = sample.rows[0];
            bool year = false;
            for (const FireFieldSpec& filed : fire->formFields) {
                year = year || (filed.field == def.field && filed.kind == FireFieldKind::Year);
                // Of two lines the file joins, the other is left empty.
                if (filed.kind == FireFieldKind::TwoLines &&
                    (filed.field == def.field || filed.field2 == def.field)) {
                    row[static_cast<std::size_t>(filed.field)].clear();
                    row[static_cast<std::size_t>(filed.field2)].clear();
                }
            }
            if (def.field < 0 || year)
                continue;
            // A telephone number is filed as its digits.
            const char a = def.field == roles.payerPhone ? '7' : 'Z';
            const char b = def.field == roles.payerPhone ? '8' : 'Y';
            row[static_cast<std::size_t>(def.field)] = std::string(200, a);
            const Filed one = WriteAndReview(form, {row}, QStringLiteral("room-a"));
            row[static_cast<std::size_t>(def.field)] = std::string(200, b);
            const Filed two = WriteAndReview(form, {row}, QStringLiteral("room-b"));
            const int kept = ChangedPositions(one.records, two.records);
            EXPECT_EQ(StatedRoom(help[i].takes), kept) << help[i].letter << ": " << help[i].takes;
            stated += kept > 0;
        }
    }
    EXPECT_GT(stated, 100);
}

// The sample's address in Montreal is filed as the page says, and so is an address in Yukon
// written as the page tells: FOREIGN, the territory and CANADA in the city column. That record
// passes the view's checks and the review.
TEST(HelpSamplesReview, CanadianAddressesAreFiledAsThePagesSay) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    for (const FormId form : helppages::HelpPageForms()) {
        if (!FindFireForm(form))
            continue;
        SCOPED_TRACE(GetFormDefinition(form).info.longName);
        const std::string page =
            testing_support::ReadAll(BuiltFile(helppages::FormPagePath(form))).toStdString();
        EXPECT_NE(page.find(std::string("(\"") + helppages::kCanadianCityField + "\")"),
                  std::string::npos);
        EXPECT_NE(page.find(std::string("(\"") + helppages::kTerritoryCity + "\")"),
                  std::string::npos);
        EXPECT_NE(page.find(std::string("(\"") + helppages::kTerritoryCityField + "\")"),
                  std::string::npos);
        const WorkbookImportResult sample =
            ImportWorkbookRows(form, BuiltFile(helppages::SampleWorkbookPath(form)), 0);
        ASSERT_TRUE(sample.Imported());
        const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
        RecordRow yukon = sample.rows[2];
        yukon[static_cast<std::size_t>(roles.recipientState)] =
            std::to_string(GetStateIndex("FOREIGN"));
        yukon[static_cast<std::size_t>(roles.recipientCity)] = helppages::kTerritoryCity;
        yukon[static_cast<std::size_t>(roles.recipientZip)] = helppages::kTerritoryZip;
        const Filed filed = WriteAndReview(form, {sample.rows[2], yukon}, QStringLiteral("canada"));
        std::vector<std::string> b;
        for (const std::string& record : filed.records)
            if (record[0] == 'B')
                b.push_back(record);
        ASSERT_EQ(b.size(), 2u);
        EXPECT_TRUE(fire_test::FieldsAre(
            b[0], {{287, 287, "1"},
                   {448, 487, fire_test::Left(helppages::kCanadianCityField, 40)},
                   {488, 498, fire_test::Blanks(11)}}));
        EXPECT_TRUE(fire_test::FieldsAre(
            b[1], {{287, 287, "1"},
                   {448, 487, fire_test::Left(helppages::kTerritoryCityField, 40)},
                   {488, 498, fire_test::Blanks(11)}}));
        EXPECT_EQ(filed.errors, "");
        EXPECT_EQ(CheckPotentialErrors(*GetFormDefinition(form).view, RecordTable{yukon}).text, "");
    }
}

TEST(HelpSamplesReview, EverySampleAndExampleRowImportsPrintsAndFilesWithoutALine) {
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
        ExpectNoLine(form, imported.rows, QStringLiteral("sample-") + stem);
        ExpectPrintedWhole(form, imported.rows, QStringLiteral("sample-") + stem);

        const QString page =
            QString::fromLatin1(testing_support::ReadAll(BuiltFile(helppages::FormPagePath(form))));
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
                EXPECT_EQ(row.rows[0][field], cell.kind == helppages::SampleCell::Kind::Percent
                                                  ? example[i].second
                                                  : stored)
                    << example[i].first;
        }
        ExpectNoLine(form, row.rows, QStringLiteral("example-") + stem);
        ExpectPrintedWhole(form, row.rows, QStringLiteral("example-") + stem);
    }
}

namespace {

// How many boxes of each group of one choice a record checks.
std::vector<int> AnswersOf(FormId form, const RecordRow& row) {
    const layout::FormLayout& record = *layout::GetFormLayout(form);
    std::vector<int> answers;
    for (const layout::ExclusiveChecks& group : record.exclusiveChecks) {
        int checked = 0;
        for (const int field : group.fields)
            checked += field != layout::kNoField &&
                       layout::ReadsAsChecked(record.roles, field, row[static_cast<size_t>(field)]);
        answers.push_back(checked);
    }
    return answers;
}

} // namespace

// Boxes that are one answer (1098-C's box 6a "Yes" and "No", 1099-B's short or long term, ...)
// are answered once on every row of each sample workbook and on its page's example row.
TEST(HelpSamplesReview, EverySampleRowAnswersEachChoiceOnce) {
    int groups = 0;
    for (const FormId form : helppages::HelpPageForms()) {
        const size_t count = layout::GetFormLayout(form)->exclusiveChecks.size();
        if (count == 0)
            continue;
        SCOPED_TRACE(GetFormDefinition(form).info.longName);
        groups += static_cast<int>(count);
        const WorkbookImportResult sample =
            ImportWorkbookRows(form, BuiltFile(helppages::SampleWorkbookPath(form)), 0);
        ASSERT_TRUE(sample.Imported());
        const QString page =
            QString::fromLatin1(testing_support::ReadAll(BuiltFile(helppages::FormPagePath(form))));
        const WorkbookImportResult example =
            ImportWorkbookRows(form, WriteExampleWorkbook(form, ExampleRow(page)), 0);
        ASSERT_TRUE(example.Imported());
        RecordTable rows = sample.rows;
        rows.insert(rows.end(), example.rows.begin(), example.rows.end());
        ASSERT_EQ(rows.size(), 4u);
        for (size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(AnswersOf(form, rows[r]), std::vector<int>(count, 1))
                << (r < 3 ? "sample row " + std::to_string(r + 2) : std::string("example row"));
    }
    EXPECT_GT(groups, 0);
}

// 1098-C's sample gives the value of goods beside "Yes" of box 6a: its records hold "Yes" alone,
// the file files donee indicator 1 beside amount 6, and Copy B ticks "Yes" only.
TEST(HelpSamplesReview, The1098CSampleAnswersBoxSixAOnceInTheFileAndTheCopy) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    namespace c = layout::f1098c;
    const FormId form = FormId::F1098C;
    const WorkbookImportResult sample =
        ImportWorkbookRows(form, BuiltFile(helppages::SampleWorkbookPath(form)), 0);
    ASSERT_TRUE(sample.Imported());
    ASSERT_EQ(sample.rows.size(), 3u);
    for (const RecordRow& row : sample.rows) {
        EXPECT_EQ(row[c::kBox6aYes], "1");
        EXPECT_NE(row[c::kBox6aNo], "1");
    }
    const Filed filed = WriteAndReview(form, sample.rows, QStringLiteral("sample-1098-C-6a"));
    EXPECT_EQ(filed.errors, "");
    int payees = 0;
    for (const std::string& record : filed.records) {
        if (record[0] != 'B')
            continue;
        ++payees;
        EXPECT_EQ(record.substr(659, 1), "1"); // donee indicator: goods or services given
        EXPECT_NE(record.substr(54 + 12 * FireAmountSlot('6'), 12), std::string(12, '0'));
    }
    EXPECT_EQ(payees, 3);

    pdf_test::CopyBPages copy;
    ASSERT_NO_FATAL_FAILURE(pdf_test::PrintCopyB(form, sample.rows, QStringLiteral("sample-6a"),
                                                 QStringLiteral("sample-1098-C-6a"), &copy));
    const PdfFormLayout& pdfLayout = *FindPdfFormLayout(form);
    const FormFace& face = pdfLayout.face();
    for (const FillItem& item : face.fill) {
        const bool yes = item.fields[0] == c::kBox6aYes;
        if (!yes && item.fields[0] != c::kBox6aNo)
            continue;
        const std::optional<FaceRect> box =
            face_test::BoxOfFill(face, FaceMedia::Pdf, "B", item, copy.fillTop - pdfLayout.faceTop,
                                 copy.fillLeft - face.pdf.faceLeft);
        ASSERT_TRUE(box);
        for (int page = 0; page < copy.pdf.pageCount; ++page)
            EXPECT_EQ(static_cast<bool>(pdf_test::SitsInBox(
                          copy.pdf, page, "X", pdfLayout.faceTop + box->top,
                          face.pdf.faceLeft + box->left, pdfLayout.faceTop + box->bottom,
                          face.pdf.faceLeft + box->right)),
                      yes)
                << (yes ? "Yes" : "No") << " on page " << page + 1;
    }
}

// 1099-SA's sample answers box 5 once a row, in turn: HSA, Archer MSA, MA MSA; the file files
// each as its own indicator alone (MA MSA at 547, HSA at 548, Archer MSA at 549).
TEST(HelpSamplesReview, The1099SASampleAnswersBoxFiveOnceInTheFile) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    const FormId form = FormId::F1099SA;
    const WorkbookImportResult sample =
        ImportWorkbookRows(form, BuiltFile(helppages::SampleWorkbookPath(form)), 0);
    ASSERT_TRUE(sample.Imported());
    const Filed filed = WriteAndReview(form, sample.rows, QStringLiteral("sample-1099-SA-5"));
    EXPECT_EQ(filed.errors, "");
    std::vector<std::string> indicators;
    for (const std::string& record : filed.records)
        if (record[0] == 'B')
            indicators.push_back(record.substr(546, 3));
    EXPECT_EQ(indicators, (std::vector<std::string>{" 1 ", "  1", "1  "}));
}

// The page's example row typed with a second box of one answer ticked (1098-C's "No" beside
// "Yes", 1099-SA's "Archer MSA" beside "HSA"): the import takes it as typed, the checks name it
// with its sheet row and the box the file files it at, and the review refuses the file there.
TEST(HelpSamplesReview, AnExampleRowAnsweringOneBoxTwiceIsNamedByTheChecksAndTheReview) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    struct Case {
        FormId form;
        int alsoTicked;
        const char* checked; // the end of the checks' line
        const char* position;
        const char* reviewed; // the end of the review's line
    };
    const Case cases[] = {
        {FormId::F1098C, layout::f1098c::kBox6aNo,
         ", box 6a, goods or services provided in exchange for the vehicle: Yes: checked with "
         "\"Box 6a: No\" too, but they are one answer: check only one: "
         "\"Box 6a, goods or services provided in exchange for the vehicle: Yes\" and \"Box 6a: No\". Error.\r\n",
         ", position 660, payee ",
         ": Yes: checked with \"Box 6a: No\" too, but they are one answer: check only one: "
         "\"Box 6a, goods or services provided in exchange for the vehicle: Yes\" and \"Box 6a: No\". ** Error **\n"},
        {FormId::F1099SA, layout::f1099sa::kBox5ArcherMsa,
         ", box 5 HSA: checked with \"5 Archer MSA\" too, but they are one answer: check only "
         "one: \"5 HSA\" and \"5 Archer MSA\". Error.\r\n",
         ", position 548, payee ",
         "HSA: checked with \"5 Archer MSA\" too, but they are one answer: check only one: "
         "\"5 HSA\" and \"5 Archer MSA\". ** Error **\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetFormDefinition(c.form).info.longName);
        const QString page = QString::fromLatin1(
            testing_support::ReadAll(BuiltFile(helppages::FormPagePath(c.form))));
        auto example = ExampleRow(page);
        const XlFormLayout& columns = *GetXlFormLayout(c.form);
        for (const XlColumnSpec& def : columns.columns)
            if (def.field == c.alsoTicked)
                for (auto& [letter, text] : example)
                    if (letter == XlColumnName(def.column))
                        text = "X";
        const WorkbookImportResult both =
            ImportWorkbookRows(c.form, WriteExampleWorkbook(c.form, example), 0);
        ASSERT_TRUE(both.Imported());
        ASSERT_EQ(both.rows.size(), 1u);
        EXPECT_EQ(both.ImportLines(), "");
        RecordCheckResults checks;
        checks.SetSheetRow(0, 2);
        checks.CheckAll(*GetFormDefinition(c.form).view,
                        TableRecords(both.rows, g_formFieldCount[c.form]));
        const std::string text = checks.Errors().text;
        EXPECT_TRUE(text.starts_with("Record 1 (row 2), Payee name = ") &&
                    text.ends_with(c.checked))
            << text;
        EXPECT_EQ(checks.Count(), 1) << text;
        const Filed reviewed = WriteAndReview(
            c.form, both.rows,
            QStringLiteral("example-%1-twice").arg(QLatin1String(GetFormName(c.form))));
        EXPECT_NE(reviewed.errors.find(c.position), std::string::npos) << reviewed.errors;
        EXPECT_TRUE(reviewed.errors.ends_with(c.reviewed)) << reviewed.errors;
    }
}

namespace {

// A Canadian city the page's rule fits: 24 characters, with its province, postal code and
// country 42 on the city line; and a foreign city line of all 51 positions.
constexpr const char* kLongCanadianCity = "SAINT-JEAN-SUR-RICHELIEU";
constexpr const char* kLongCanadianLine = "SAINT-JEAN-SUR-RICHELIEU QC J3B 1A1 Canada";
constexpr const char* kForeignLine51 = "KOWLOON TONG, KOWLOON 999077 HONG KONG SAR OF CHINA";

} // namespace

// A foreign address's city line takes the city, state and ZIP positions together: the payee's
// B 448-498 and the payer's A 174-224, left-justified and blank-filled. The view's checks and the
// review pass it.
TEST(HelpSamplesReview, ForeignCityLinesFillTheCityStateAndZipPositions) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    ASSERT_EQ(std::string(kForeignLine51).size(), 51u);
    for (const FormId form : {FormId::F1099INT, FormId::F1099R, FormId::F1099NEC}) {
        SCOPED_TRACE(GetFormDefinition(form).info.longName);
        const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
        RecordRow canada = fire_test::CleanRow(form);
        canada[static_cast<std::size_t>(roles.recipientCity)] = kLongCanadianCity;
        canada[static_cast<std::size_t>(roles.recipientState)] =
            std::to_string(GetStateIndex("QC"));
        canada[static_cast<std::size_t>(roles.recipientZip)] = "J3B 1A1";
        RecordRow abroad = canada;
        abroad[static_cast<std::size_t>(roles.recipientCity)] = kForeignLine51;
        abroad[static_cast<std::size_t>(roles.recipientState)] =
            std::to_string(GetStateIndex("FOREIGN"));
        abroad[static_cast<std::size_t>(roles.recipientZip)] = "";
        for (RecordRow* row : {&canada, &abroad}) {
            (*row)[static_cast<std::size_t>(roles.payerCity)] = kForeignLine51;
            (*row)[static_cast<std::size_t>(roles.payerState)] =
                std::to_string(GetStateIndex("FOREIGN"));
            (*row)[static_cast<std::size_t>(roles.payerZip)] = "";
        }
        const Filed filed = WriteAndReview(form, {canada, abroad}, QStringLiteral("abroad"));
        std::vector<std::string> a, b;
        for (const std::string& record : filed.records)
            if (record[0] == 'A' || record[0] == 'B')
                (record[0] == 'A' ? a : b).push_back(record);
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 2u);
        EXPECT_TRUE(fire_test::FieldsAre(
            a[0], {{52, 52, "1"}, {174, 224, fire_test::Left(kForeignLine51, 51)}}));
        EXPECT_TRUE(fire_test::FieldsAre(
            b[0], {{287, 287, "1"}, {448, 498, fire_test::Left(kLongCanadianLine, 51)}}));
        EXPECT_TRUE(fire_test::FieldsAre(
            b[1], {{287, 287, "1"}, {448, 498, fire_test::Left(kForeignLine51, 51)}}));
        EXPECT_EQ(filed.errors, "");
        EXPECT_EQ(
            CheckPotentialErrors(*GetFormDefinition(form).view, RecordTable{canada, abroad}).text,
            "");
    }
}

namespace {

// A text of words one character longer than `width`, its last word running over the room.
std::string WordsOneOver(std::size_t width) {
    std::string text;
    while (text.size() < width + 1)
        text += "WORD ";
    text.resize(width + 1);
    text.back() = 'X';
    if (text[width - 1] == ' ')
        text[width - 1] = 'Y';
    return text;
}

// What a cut at a word keeps of it: up to the last blank within the room.
std::string KeptAtWord(const std::string& text, std::size_t width) {
    std::string kept = text.substr(0, text.rfind(' ', width));
    kept.erase(kept.find_last_not_of(' ') + 1);
    return kept;
}

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

// Every text field of every form, one character over its room, by its one rule: the page says
// whether a longer text is cut at a word or refused; the writer cuts it at a word or the review
// refuses the file; and the view's Check says so as the review does, a warning or an error.
TEST(HelpSamplesReview, EveryTextFieldFollowsItsOneRuleOneCharacterOver) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    int fields = 0;
    for (const FormId form : helppages::HelpPageForms()) {
        const FireFormDescriptor* fire = FindFireForm(form);
        if (!fire)
            continue;
        const std::vector<helppages::ColumnHelp> help = helppages::DescribeColumns(form);
        const XlFormLayout& layout = *GetXlFormLayout(form);
        const RecordViewTraits& traits = *GetFormDefinition(form).view;
        const int fieldCount = g_formFieldCount[form];
        for (int field = 0; field < fieldCount; ++field) {
            const FireTextRoom room = GetFireTextRoom(*fire, field);
            if (room.lines == 0)
                continue;
            ++fields;
            SCOPED_TRACE(std::string(GetFormDefinition(form).info.longName) + ", field " +
                         std::to_string(field));
            const bool cut = room.fit == FireFit::Cut;
            const std::size_t width = static_cast<std::size_t>(room.width * room.lines);
            const std::string value =
                room.digits ? std::string(width + 1, '5') : WordsOneOver(width);
            RecordRow row = fire_test::CleanRow(form);
            row[static_cast<std::size_t>(field)] = value;

            // The page, and the import of a refused value or of a name of three lines.
            for (std::size_t i = 0; i < layout.columns.size(); ++i) {
                if (layout.columns[i].field != field)
                    continue;
                EXPECT_NE(
                    help[i].takes.find(cut ? "cut at a word with a warning" : "refuses a longer"),
                    std::string::npos)
                    << help[i].takes;
                if (cut && room.lines == 1)
                    continue;
                const std::string typed = room.lines == 2 ? "LINE ONE|LINE TWO|LINE THREE" : value;
                const WorkbookImportResult imported = ImportWorkbookRows(
                    form, WriteExampleWorkbook(form, {{help[i].letter, typed}}), 0);
                EXPECT_NE(imported.ImportLines().find(
                              room.lines == 2 ? "holds a name of 3 lines"
                                              : "\"" + value + "\", which is longer than the " +
                                                    std::to_string(width)),
                          std::string::npos)
                    << imported.ImportLines();
            }

            // The writer's bytes and the review.
            const RecordTable rows{row};
            const FireWriteResult result =
                WriteFireFile(*fire, fire_test::StandardOptions(QStringLiteral("one-over.txt")),
                              TableRecords(rows, fieldCount));
            ASSERT_TRUE(result.ok) << result.error.toStdString();
            const std::vector<std::string> findings =
                fire_test::ReviewFindings(result.review.report);
            ASSERT_EQ(findings.size(), 1u) << result.review.report;
            const std::string positions = "positions " + std::to_string(room.first) + "-";
            EXPECT_NE(findings[0].find(positions), std::string::npos) << findings[0];
            EXPECT_TRUE(findings[0].ends_with(cut ? "** Warning **" : "** Error **"))
                << findings[0];
            if (cut && room.lines == 1)
                for (const std::string& record : fire_test::ReadRecords(result.path))
                    if (record[0] == room.record)
                        EXPECT_EQ(Trimmed(fire_test::Field(record, room.first,
                                                           room.first + room.width - 1)),
                                  KeptAtWord(value, width));

            // The view's Check: one line more than of the record as it was, the writer's.
            const PotentialErrors clean =
                CheckPotentialErrors(traits, RecordTable{fire_test::CleanRow(form)});
            const PotentialErrors checks = CheckPotentialErrors(traits, RecordTable{row});
            EXPECT_EQ(checks.count, clean.count + 1) << checks.text;
            // The review's words, the first letter a capital at the start of the check's.
            const std::string said = findings[0].substr(findings[0].find(": ") + 3, 30);
            const std::size_t line = checks.text.find(said);
            ASSERT_NE(line, std::string::npos) << said << "\n" << checks.text;
            const std::string text =
                checks.text.substr(line, checks.text.find("\r\n", line) - line);
            EXPECT_TRUE(text.ends_with(cut ? " Warning." : " Error.")) << text;
        }
    }
    EXPECT_GT(fields, 100);
}

// A payer's or payee's street of three lines, of every form: the import keeps it, the file holds
// its lines on the one line of the street's field, and the import's results, the review and the
// view's Check say alike what the file and the copies hold of it.
TEST(HelpSamplesReview, EveryStreetOfThreeLinesIsSaidAsTheFileAndCopiesHoldIt) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    const std::string typed = "12 ELM STREET|APT 5|BUILDING C";
    const std::string filed = "12 ELM STREET APT 5 BUILDING C";
    const std::string held = " has 3 lines; the electronic file holds them on one line, and the "
                             "copies print each line on its own where the box has room";
    int streets = 0;
    for (const FormId form : helppages::HelpPageForms()) {
        const FireFormDescriptor* fire = FindFireForm(form);
        if (!fire)
            continue;
        const std::vector<helppages::ColumnHelp> help = helppages::DescribeColumns(form);
        const XlFormLayout& layout = *GetXlFormLayout(form);
        const RecordViewTraits& traits = *GetFormDefinition(form).view;
        const int fieldCount = g_formFieldCount[form];
        for (std::size_t i = 0; i < layout.columns.size(); ++i) {
            const int field = layout.columns[i].field;
            const FireTextRoom room = GetFireTextRoom(*fire, field);
            if (!room.joinsLines)
                continue;
            ++streets;
            const std::string what = room.record == 'A' ? "payer address" : "payee address";
            SCOPED_TRACE(std::string(GetFormDefinition(form).info.longName) + ", " + what);

            const WorkbookImportResult imported = ImportWorkbookRows(
                form, WriteExampleWorkbook(form, {{help[i].letter, typed}}), 0);
            ASSERT_EQ(imported.rows.size(), 1u);
            const std::string stored = imported.rows[0][static_cast<std::size_t>(field)];
            EXPECT_EQ(RemoveLineBreaks(stored), filed);
            EXPECT_NE(imported.ImportLines().find("holds a street that" + held + ": \"" + filed +
                                                  "\"; stored as typed."),
                      std::string::npos)
                << imported.ImportLines();

            RecordRow row = fire_test::CleanRow(form);
            row[static_cast<std::size_t>(field)] = stored;
            const RecordTable rows{row};
            const FireWriteResult result =
                WriteFireFile(*fire, fire_test::StandardOptions(QStringLiteral("street.txt")),
                              TableRecords(rows, fieldCount));
            ASSERT_TRUE(result.ok) << result.error.toStdString();
            for (const std::string& record : fire_test::ReadRecords(result.path))
                if (record[0] == room.record)
                    EXPECT_EQ(Trimmed(fire_test::Field(record, room.first,
                                                       room.first + room.width - 1)),
                              filed);
            const std::vector<std::string> findings =
                fire_test::ReviewFindings(result.review.report);
            ASSERT_EQ(findings.size(), 1u) << result.review.report;
            EXPECT_TRUE(findings[0].ends_with(": " + what + held + ": \"" + filed +
                                              "\". ** Warning **"))
                << findings[0];

            const PotentialErrors clean =
                CheckPotentialErrors(traits, RecordTable{fire_test::CleanRow(form)});
            const PotentialErrors checks = CheckPotentialErrors(traits, rows);
            EXPECT_EQ(checks.count, clean.count + 1) << checks.text;
            std::string line = what + held + ": \"" + filed + "\". Warning.\r\n";
            line[0] = 'P';
            EXPECT_NE(checks.text.find(line), std::string::npos) << checks.text;
        }
    }
    EXPECT_GT(streets, 40);
}

// A 1098's box 8 of 40 characters, one over the file's 39 (553-591): the import keeps it whole,
// and the import's results, the electronic file and its review say alike what the file holds,
// cut at a word; nothing says it was cut while the record holds it whole.
TEST(HelpSamplesReview, A1098PropertyAddressOverItsFieldIsKeptWholeAndSaidAsTheFileHoldsIt) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    const FormId form = FormId::F1098;
    const std::string typed = "2417 WEST FULLERTON AVENUE CHICAGO 60647";
    const std::string kept = "2417 WEST FULLERTON AVENUE CHICAGO";
    ASSERT_EQ(typed.size(), 40u);
    auto example = ExampleRow(QString::fromLatin1(
        testing_support::ReadAll(BuiltFile(helppages::FormPagePath(form)))));
    bool placed = false;
    for (const XlColumnSpec& column : GetXlFormLayout(form)->columns)
        if (column.field == layout::f1098::kBox8)
            for (auto& [letter, text] : example)
                if (letter == XlColumnName(column.column)) {
                    text = typed;
                    placed = true;
                }
    ASSERT_TRUE(placed);
    const QString path = WriteExampleWorkbook(form, example);
    const WorkbookImportResult imported = ImportWorkbookRows(form, path, 0);
    ASSERT_TRUE(imported.Imported()) << ImportFailureMessage(imported, path, 0).toStdString();
    ASSERT_EQ(imported.rows.size(), 1u);
    EXPECT_EQ(imported.rows[0][layout::f1098::kBox8], typed);

    const std::string said = "roperty address securing mortgage is longer than the 39 characters "
                             "the electronic file takes there; the file holds \"" +
                             kept + "\", cut at a word: \"" + typed + "\".";
    const RecordViewTraits& traits = *GetFormDefinition(form).view;
    QString results;
    AppendPotentialErrorsText(results, imported.ImportLines(),
                              CheckPotentialErrors(traits, imported.rows).text);
    const std::string shown = results.toStdString();
    EXPECT_NE(shown.find("P" + said + " Warning.\r\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("was cut"), std::string::npos) << shown;

    const FireWriteResult written =
        WriteFireFile(*FindFireForm(form), fire_test::StandardOptions(QStringLiteral("box8.txt")),
                      TableRecords(imported.rows, g_formFieldCount[form]));
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_EQ(fire_test::Field(RecordOf(fire_test::ReadRecords(written.path), 'B'), 553, 591),
              fire_test::Left(kept, 39));
    const std::vector<std::string> findings = fire_test::ReviewFindings(written.review.report);
    ASSERT_EQ(findings.size(), 1u) << written.review.report;
    EXPECT_NE(findings[0].find("positions 553-591"), std::string::npos) << findings[0];
    EXPECT_TRUE(findings[0].ends_with(": p" + said + " ** Warning **")) << findings[0];
}

// The writer's notes the view's Check shows before any file exists, while the record still holds
// the value as typed: each says what the electronic file holds, never what was done to it.
TEST(HelpSamplesReview, CheckSaysTheWritersNotesAsTheFileHoldsTheValue) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    const layout::RecordRoles& nec = layout::GetFormLayout(FormId::F1099NEC)->roles;
    struct Case {
        FormId form;
        int field;
        std::string typed;
        std::string said; // the line's words from the note on
    };
    const Case cases[] = {
        {FormId::F1099NEC, nec.payerPhone, "617-555-CALL",
         "payer telephone number holds letters; the file holds only its digits: "
         "\"617-555-CALL\". Error."},
        {FormId::F1098, layout::f1098::kBox9, "12345",
         "number of mortgaged properties does not fit in 4 digits; the file files it as zeros: "
         "\"12345\". Error."},
        {FormId::F3921, layout::f3921::kBox5, "0.4",
         "number of shares transferred is less than half a share; the file files it as 0, no "
         "whole share: \"0.4\". Error."},
        // A character with no ASCII form in a text, a name and a right-justified text.
        {FormId::F1099NEC, nec.recipientStreet, "2 Elm St \xE2\x82\xAC",
         "Payee address has characters with no ASCII form; the file holds blanks in their "
         "place: \"2 Elm St \xE2\x82\xAC\". Warning."},
        {FormId::F1099NEC, nec.recipientName, "Ann \xE2\x82\xAC Lee",
         "Payee name has characters with no ASCII form; the file holds blanks in their place: "
         "\"Ann \xE2\x82\xAC Lee\". Warning."},
        {FormId::F1099B, layout::f1099b::kCusip, "ABC\xE2\x82\xAC 12",
         "CUSIP number has characters with no ASCII form; the file holds blanks in their "
         "place: \"ABC\xE2\x82\xAC 12\". Warning."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RecordRow row = fire_test::CleanRow(c.form);
        row[static_cast<std::size_t>(c.field)] = c.typed;
        const std::string text =
            CheckPotentialErrors(*GetFormDefinition(c.form).view, RecordTable{row}).text;
        const std::size_t at = text.find(c.said.substr(0, c.said.find(';')));
        ASSERT_NE(at, std::string::npos) << text;
        const std::size_t start = text.rfind('\n', at) + 1; // 0 on the first line
        const std::string line = text.substr(start, text.find("\r\n", at) - start);
        EXPECT_TRUE(line.ends_with(c.said)) << line;
        EXPECT_EQ(line.find("was "), std::string::npos) << line;
        EXPECT_EQ(line.find("were "), std::string::npos) << line;
    }
}

// The page's example row with a payer's or payee's city of a bar, as a workbook breaks a line,
// or a ZIP code holding a character with no ASCII form, on every form with a page: the import
// takes the row, and its results (the import's lines and the view's Check) say what the review
// of the file would refuse, as the file holds the value.
TEST(HelpSamplesReview, TheImportsResultsSayAnAddressAsTheFileHoldsIt) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    int plants = 0;
    for (const FormId form : helppages::HelpPageForms()) {
        const RecordViewTraits& traits = *GetFormDefinition(form).view;
        if (!FindFireForm(form) || traits.checks == CheckSet::None)
            continue;
        SCOPED_TRACE(GetFormDefinition(form).info.longName);
        const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
        const auto example = ExampleRow(
            QString::fromLatin1(testing_support::ReadAll(BuiltFile(helppages::FormPagePath(form)))));
        struct Plant {
            int field;
            std::string typed;
            std::string party;   // the line's
            std::string said;    // of the full checks
            std::string tinOnly; // of the checks of TINs alone
        };
        const std::string zip = " ZIP code must be 5 digits followed by 4 blanks, or 9 digits";
        const Plant planted[] = {
            {roles.recipientCity, "|", "Payee", "  Record is missing city name.",
             ": the payee city is required but blank"},
            {roles.payerCity, "|", "Payer", "  Record is missing city name.",
             ": the payer city is required but blank"},
            {roles.recipientZip, "A\xE2\x82\xAC" "B", "Payee", ": the payee" + zip,
             ": the payee" + zip},
            {roles.payerZip, "0211\xE2\x82\xAC", "Payer", ": the payer" + zip, ": the payer" + zip},
        };
        for (const Plant& plant : planted) {
            SCOPED_TRACE(plant.typed);
            auto row = example;
            bool placed = false;
            for (const XlColumnSpec& column : GetXlFormLayout(form)->columns)
                if (column.field == plant.field)
                    for (auto& [letter, text] : row)
                        if (letter == XlColumnName(column.column)) {
                            text = plant.typed;
                            placed = true;
                        }
            ASSERT_TRUE(placed);
            ++plants;
            const QString path = WriteExampleWorkbook(form, row);
            const WorkbookImportResult imported = ImportWorkbookRows(form, path, 0);
            ASSERT_TRUE(imported.Imported()) << ImportFailureMessage(imported, path, 0).toStdString();
            ASSERT_EQ(imported.rows.size(), 1u);
            QString results;
            AppendPotentialErrorsText(results, imported.ImportLines(),
                                      CheckPotentialErrors(traits, imported.rows).text);
            const std::string shown = results.toStdString();
            const std::string& said = traits.checks == CheckSet::Full ? plant.said : plant.tinOnly;
            const std::size_t at = shown.find(said);
            if (at == std::string::npos) {
                ADD_FAILURE() << "no \"" << said << "\" in:\n" << shown;
                continue;
            }
            const std::size_t start = shown.rfind('\n', at) + 1; // 0 on the first line
            const std::string line = shown.substr(start, shown.find("\r\n", at) - start);
            EXPECT_TRUE(line.starts_with("Record = 1, " + plant.party + " name = ")) << line;
            EXPECT_TRUE(line.ends_with(" Error.") || line.ends_with("city name.")) << line;
        }
    }
    EXPECT_GT(plants, 0);
}
