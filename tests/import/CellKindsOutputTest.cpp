// The records of the workbook LibreOffice Calc saved (tests/fixtures/import) as they reach the
// electronic file and Copy B: the boxes TRUE and a mark checked, the ZIP+4 that a number cell
// held, the date typed as eight digits and the letters the document cannot hold, a date cell
// in an amount or a ZIP column left out, a fraction and a date in a text column as shown, a
// percent cell as its percentage, each in its place.
#include "../fire/FireTestSupport.h"
#include "../pdf/PdfTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "fire/FireForms.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099div/RecordFields1099Div.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceBoxes.h"
#include "import/WorkbookImport.h"
#include "pdf/PdfFormFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using fire_test::Expected;
using fire_test::FieldsAre;

RecordTable Imported(FormId form, int sheet) {
    const WorkbookImportResult result = ImportWorkbookRows(
        form, QStringLiteral(PW_IMPORT_FIXTURES "/cell-kinds.xlsx"), sheet);
    EXPECT_EQ(result.status, ImportStatus::Imported) << GetFormName(form);
    return result.rows;
}

// The B records of a file of one payer, in record order.
std::vector<std::string> BRecords(FormId form, const RecordTable& rows) {
    const QString name = QStringLiteral("cell-kinds-%1.txt").arg(QLatin1String(GetFormName(form)));
    const FireWriteResult result =
        WriteFireFile(*FindFireForm(form), fire_test::StandardOptions(name),
                      TableRecords(rows, g_formFieldCount[form]));
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    fire_test::KeepArtifact(name, result.path);
    std::vector<std::string> b;
    for (const std::string& record : fire_test::ReadRecords(result.path))
        if (!record.empty() && record[0] == 'B')
            b.push_back(record);
    EXPECT_EQ(b.size(), rows.size()) << GetFormName(form);
    return b;
}

// The fill item of a field, in the style given.
const FillItem& ItemOf(const PdfFormLayout& layout, int field, FillItem::Style style) {
    for (const FillItem& item : layout.face().fill)
        if (item.fields[0] == field && item.style == style && ShowsOnCopy(item.copies, "B") &&
            item.media != FaceMedia::Paper)
            return item;
    ADD_FAILURE() << "no fill item of field " << field;
    static const FillItem none{};
    return none;
}

// The text lies in the face box of the item; an item without a box of its own, where the copy
// puts its value at the form's default offsets.
::testing::AssertionResult Shows(const pdf_test::PdfPages& pdf, int page, FormId form,
                                 int field, FillItem::Style style, const std::string& text) {
    const PdfFormLayout& layout = *FindPdfFormLayout(form);
    const FillItem& item = ItemOf(layout, field, style);
    const FaceRect& box = item.box;
    if (box.right > 0)
        return pdf_test::SitsInBox(pdf, page, text, layout.faceTop + box.top,
                                   box.left, layout.faceTop + box.bottom, box.right);
    const std::vector<double> offsets = face_test::DefaultOffsets(form);
    const double top = offsets[1] + layout.face().pdf.fillTop + item.top;
    const double left = offsets[0] + layout.face().pdf.fillLeft + item.left;
    for (const pdf_test::Word& word : pdf.words[static_cast<std::size_t>(page)])
        if (word.text == text && std::abs(word.left - left) < 0.1 && std::abs(word.top - top) < 0.15)
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" is not at (" << top << ", "
                                         << left << ") on page " << page + 1;
}

// What Copy B shows on a page: the text in the box of a field's fill item of a style, or not.
struct Shown {
    int page;
    int field;
    FillItem::Style style;
    const char* text;
    bool shows = true;
};

// A sheet of the workbook through the file and Copy B: its records, the fields of their B
// records, and what their copies show. Records and pages count the records filed: every record
// imported but those left out, an amount too large for the file (the import names it; what the
// file and the copies make of it is theirs to say).
struct OutputCase {
    FormId form;
    int sheet;
    size_t records;
    std::vector<std::pair<size_t, std::vector<Expected>>> filed;
    std::vector<Shown> shown;
    std::set<size_t> leftOut{};
};

// The records imported from a sheet but those left out; fails the test where the count differs.
RecordTable Filed(const OutputCase& c) {
    const RecordTable imported = Imported(c.form, c.sheet);
    RecordTable rows;
    for (size_t r = 0; r < imported.size(); ++r)
        if (!c.leftOut.count(r))
            rows.push_back(imported[r]);
    EXPECT_EQ(rows.size(), c.records) << GetFormName(c.form);
    return rows;
}

// Fails the test fatally where the records or the pages are not the case's.
void ExpectFileAndCopyB(const OutputCase& c, pdf_test::PdfPages* pdf,
                        std::vector<std::string>* filed = nullptr) {
    const RecordTable rows = Filed(c);
    ASSERT_EQ(rows.size(), c.records);
    const std::vector<std::string> b = BRecords(c.form, rows);
    ASSERT_EQ(b.size(), c.records);
    for (const auto& [record, fields] : c.filed)
        EXPECT_TRUE(FieldsAre(b[record], fields));
    if (filed)
        *filed = b;

    pdf_test::CopyBPages copy;
    ASSERT_NO_FATAL_FAILURE(pdf_test::PrintCopyB(
        c.form, rows, QStringLiteral("cell-kinds"),
        QStringLiteral("%1-cell-kinds").arg(QLatin1String(GetFormName(c.form))), &copy));
    *pdf = copy.pdf;
    ASSERT_EQ(pdf->pageCount, static_cast<int>(c.records));
    for (const Shown& s : c.shown) {
        if (s.shows)
            EXPECT_TRUE(Shows(*pdf, s.page, c.form, s.field, s.style, s.text));
        else
            EXPECT_FALSE(Shows(*pdf, s.page, c.form, s.field, s.style, s.text));
    }
}

} // namespace

TEST(CellKindsOutput, Form1099NecFileAndCopyB) {
    namespace f = layout::f1099nec;
    pdf_test::PdfPages pdf;
    std::vector<std::string> b;
    // Sheet row 2: box 2 checked by TRUE; row 3 "maybe" left it clear; row 4 the ZIP+4; row 7
    // the name's letters; row 14 a name on two lines. Records 15 on are rows 18 on: a date in
    // box 1 and in the ZIP, a date and 12.75 as the account, the ZIP+4 typed as text, 1.005
    // less 2^-52 as shown; row 22 (1e20 in box 1) is left out.
    ASSERT_NO_FATAL_FAILURE(
        ExpectFileAndCopyB({FormId::F1099NEC,
                            0,
                            25,
                            {{0, {{547, 547, "1"}}},
                             {1, {{547, 547, " "}}},
                             {2, {{490, 498, "021081001"}}},
                             {5, {{288, 327, fire_test::Left("Lukasz Zolc", 40)}}},
                             {6, {{288, 327, fire_test::Left("Nguyen Van An", 40)}}},
                             {9, {{55, 66, "000000000101"}}},
                             {15, {{55, 66, fire_test::Zeros(12)}}},
                             {16, {{490, 498, fire_test::Blanks(9)}}},
                             {17, {{21, 40, fire_test::Left("01/05/2025", 20)}}},
                             {18, {{21, 40, fire_test::Left("12.75", 20)}}},
                             {19, {{490, 498, "021081001"}}},
                             {24, {{55, 66, "000000000101"}}}},
                            {{0, f::kBox2, FillItem::Check, "X"},
                             {1, f::kBox2, FillItem::Check, "X", false},
                             {2, f::kRecipientCity, FillItem::CityStateZip, "021081001"},
                             {5, f::kRecipientName, FillItem::Value, "Lukasz Z\u00f3lc"},
                             {6, f::kRecipientName, FillItem::Value, "Nguyen Van An"}},
                            {19}},
                           &pdf, &b));
    // the merged payer name heads the copies of both its rows
    EXPECT_NE(pdf_test::PageText(pdf, 7).find("Merged Payer LLC"), std::string::npos);
    EXPECT_NE(pdf_test::PageText(pdf, 8).find("Merged Payer LLC"), std::string::npos);
}

// Rows 24 to 27 rest on the values' amount and blank readers: "0,500" and "0,537" are no
// amounts, filed as zeros (never as 500.00, 537.00 or 0.50); a check mark between non-breaking
// spaces checks box 2, and a TIN after one is filed whole.
TEST(CellKindsOutput, Form1099NecCommasAndNonBreakingSpaces) {
    const RecordTable rows = Filed({FormId::F1099NEC, 0, 25, {}, {}, {19}});
    ASSERT_EQ(rows.size(), 25u);
    const std::vector<std::string> b = BRecords(FormId::F1099NEC, rows);
    ASSERT_EQ(b.size(), 25u);
    EXPECT_TRUE(FieldsAre(b[20], {{55, 66, fire_test::Zeros(12)}}));
    EXPECT_TRUE(FieldsAre(b[21], {{55, 66, fire_test::Zeros(12)}}));
    EXPECT_TRUE(FieldsAre(b[22], {{547, 547, "1"}}));
    EXPECT_TRUE(FieldsAre(b[23], {{12, 20, "123456789"}}));
}

// A percent cell is the percentage it shows: 50% files 50 as box 9a's percentage and prints 50
// in boxes 8 and 9a; 12.5% and 12.9 are rounded to 13.
TEST(CellKindsOutput, Form1099RPercentagesFileAndCopyB) {
    namespace f = layout::f1099r;
    pdf_test::PdfPages pdf;
    ExpectFileAndCopyB({FormId::F1099R,
                        4,
                        6,
                        {{0, {{550, 551, "50"}}},
                         {1, {{139, 150, "000000020000"}, {550, 551, fire_test::Blanks(2)}}},
                         {2, {{550, 551, "13"}}},
                         {4, {{21, 40, fire_test::Left("12.75", 20)}}},
                         {5, {{55, 66, fire_test::Zeros(12)}}}},
                        {{0, f::kBox9a, FillItem::Value, "50"},
                         {1, f::kBox8Percent, FillItem::Value, "50"},
                         {2, f::kBox9a, FillItem::Value, "13"},
                         {3, f::kBox8Percent, FillItem::Value, "13"}},
                        {6}},
                       &pdf);
}

// Box 8's property that a date cell held is the date as it shows; 1001.6 is the account as
// typed; a date is no mortgage interest.
TEST(CellKindsOutput, Form1098File) {
    const RecordTable rows = Filed({FormId::F1098, 5, 4, {}, {}});
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::string> b = BRecords(FormId::F1098, rows);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_TRUE(FieldsAre(b[0], {{553, 591, fire_test::Left("01/05/2024", 39)}}));
    EXPECT_TRUE(FieldsAre(b[1], {{21, 40, fire_test::Left("1001.6", 20)}}));
    EXPECT_TRUE(FieldsAre(b[3], {{55, 66, fire_test::Zeros(12)}}));
}

// 1.5 and a date are no type of wager: none is filed; a date is no amount of winnings.
TEST(CellKindsOutput, FormW2GFile) {
    const RecordTable rows = Filed({FormId::W2G, 6, 3, {}, {}, {3}});
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::string> b = BRecords(FormId::W2G, rows);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_TRUE(FieldsAre(b[0], {{547, 547, " "}}));
    EXPECT_TRUE(FieldsAre(b[1], {{547, 547, " "}}));
    EXPECT_TRUE(FieldsAre(b[2], {{55, 66, fire_test::Zeros(12)}, {547, 547, "1"}}));
}

TEST(CellKindsOutput, Form1099DivFileAndCopyB) {
    namespace f = layout::f1099div;
    pdf_test::PdfPages pdf;
    // 2nd TIN notice and FATCA: TRUE and "Y", then "x " and "TRUE", then 0 and FALSE
    ExpectFileAndCopyB({FormId::F1099DIV,
                        1,
                        6,
                        {{0, {{544, 544, "2"}, {587, 587, "1"}}},
                         {1, {{544, 544, "2"}, {587, 587, "1"}}},
                         {2, {{544, 544, " "}, {587, 587, " "}}},
                         {3, {{490, 498, "021081001"}}},
                         {4, {{288, 327, fire_test::Left("Lukasz Zolc", 40)}}}},
                        {{0, f::kBox11, FillItem::Check, "X"},
                         {1, f::kBox11, FillItem::Check, "X"},
                         {2, f::kBox11, FillItem::Check, "X", false},
                         {3, f::kRecipientCity, FillItem::CityStateZip, "021081001"},
                         {4, f::kRecipientName, FillItem::Value, "Lukasz Z\u00f3lc"}}},
                       &pdf);
}

TEST(CellKindsOutput, Form1099BFileAndCopyB) {
    namespace f = layout::f1099b;
    pdf_test::PdfPages pdf;
    // Sheet row 2: the date acquired typed as 20250105 in a number cell, box 2 short-term
    // checked by TRUE, box 6 gross proceeds by "x "; row 3 has no date acquired.
    ExpectFileAndCopyB(
        {FormId::F1099B,
         2,
         5,
         {{0, {{546, 546, "1"}, {547, 547, "1"}, {608, 615, "20250105"}}},
          {1, {{608, 615, fire_test::Blanks(8)}}},
          {2, {{288, 327, fire_test::Left("Nguyen Van An", 40)}, {490, 498, "021081001"}}},
          {3, {{546, 546, " "}}}},
         {{0, f::kBox1b, FillItem::Date, "01/05/2025"},
          {0, f::kBox2ShortTerm, FillItem::Check, "X"},
          {0, f::kBox6GrossProceeds, FillItem::Check, "X"},
          {3, f::kBox2ShortTerm, FillItem::Check, "X", false},
          {2, f::kRecipientName, FillItem::Value, "Nguyen Van An"},
          {2, f::kRecipientCity, FillItem::CityStateZip, "021081001"}}},
        &pdf);
}
