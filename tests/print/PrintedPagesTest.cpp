// Printed pages rendered through a PDF printer and read back with poppler.
#include "PdfText.h"
#include "PrintTestSupport.h"

#include "../pdf/PageInk.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/PanelwrightDoc.h"
#include "print/FormPrintRun.h"
#include "formdefs/FormDefinition.h"
#include "print/PaperModule.h"
#include "print/Page.h"
#include "formdefs/1096/Print1096.h"
#include "print/SharedFormParts.h"

#include <QFile>

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

namespace {

using print_test::HasTextAt;
using print_test::NecRecord;
using print_test::PdfPageCount;
using print_test::ReadPdfWords;
using print_test::RenderRun;

// The PDF page has no margins: a form laid out for 8 inches is centred by this much.
constexpr double kCentring = 29 * 8.5 / 1000;

// Each test gets its own new document, made current because RenderRun and RenderPage take no
// document: what a test stores in m_doc reaches the pages only through that global. TearDown
// clears the pointer before m_doc is destroyed, so it can't dangle into the next test.
class PrintedPages : public ::testing::Test {
protected:
    void SetUp() override {
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
    }
    void TearDown() override { SetCurrentDocument(nullptr); }

    // Base choices for Copy B with three faces a sheet; the tops are those of the first, second
    // and third face. `entries` holds one character per record, "1" for selected, or two per
    // record in a duplex run. pageCount is left to the test, and so is maskTin, whose default
    // masks the recipient's number.
    PrintChoices NecChoices(const std::string& entries) const {
        PrintChoices c;
        c.form = FormId::F1099NEC;
        c.copy = PrintCopy::B;
        c.entries = entries;
        c.taxYear = "2025";
        c.leftOffset = 0.30;
        c.topOffset1 = 0.23;
        c.topOffset2 = 3.64;
        c.topOffset3 = 7.06;
        return c;
    }

    CPanelwrightDoc m_doc;
};

TEST_F(PrintedPages, NecThreePerPagePlacesEachRecordInItsSlot) {
    print_test::StoreRecords(m_doc, FormId::F1099NEC,
                             {NecRecord("Jane Roe", "123-45-6789", "1234.56"),
                              NecRecord("Skipped Person", "111223333", "1.00"),
                              NecRecord("John Doe", "987654321", "500.00")});
    // Selects the first and third records. The page closes up the gap, so the third record is
    // expected in the second slot and the third slot has no record.
    PrintChoices c = NecChoices("101");
    c.pageCount = 1;
    const QString pdf = RenderRun(c, QStringLiteral("1099-NEC-three-per-page"));
    ASSERT_EQ(PdfPageCount(pdf), 1);
    const auto words = ReadPdfWords(pdf, 0);
    // 0.30 in of left offset plus 0.2465 in of centring puts the data's left edge at 0.5465 in on
    // the paper.
    const double x = 0.30 + kCentring;
    // Slot 0: data top 0.23 + 0.1.
    EXPECT_TRUE(HasTextAt(words, "Jane Roe", x, 0.33 + 1.61)); // the name's row
    EXPECT_TRUE(HasTextAt(words, "XXX-XX-6789", x + 1.8, 0.33 + 1.25));
    EXPECT_TRUE(HasTextAt(words, "1234.56", x + 3.7, 0.33 + 1.25));
    EXPECT_TRUE(HasTextAt(words, "12-3456789", x + 0.05, 0.33 + 1.25));
    EXPECT_TRUE(HasTextAt(words, "Acme Widgets LLC", x, 0.33 + 0.4));
    EXPECT_TRUE(HasTextAt(words, "Peoria, IL 61602", x, 0.33 + 2.39)); // the city line's row
    // Slot 1 holds the third record (the second is not selected).
    EXPECT_TRUE(HasTextAt(words, "John Doe", x, 3.74 + 1.61));
    // Masking keeps the number as it was typed: 987654321 has no dashes, so it becomes XXXXX4321,
    // while 123-45-6789 above becomes XXX-XX-6789.
    EXPECT_TRUE(HasTextAt(words, "XXXXX4321", x + 1.8, 3.74 + 1.25));
    const std::string text = print_test::PdfPageText(pdf, 0);
    // Position checks alone would miss the unselected record printed somewhere else, so the whole
    // page text is searched for it.
    EXPECT_EQ(text.find("Skipped"), std::string::npos);
    EXPECT_NE(text.find("Nonemployee"), std::string::npos);
    EXPECT_NE(text.find("CORRECTED (if checked)"), std::string::npos);
}

TEST_F(PrintedPages, NecCopyCShowsTheVoidMarkAndTheYear) {
    auto record = NecRecord("Jane Roe", "123456789", "10.00");
    // Cell 0 is the VOID flag. Copy C is chosen because Copy B has no VOID box to mark.
    record[0] = "1";
    print_test::StoreRecords(m_doc, FormId::F1099NEC, {record});
    PrintChoices c = NecChoices("1");
    c.copy = PrintCopy::C;
    c.pageCount = 1;
    const QString pdf = RenderRun(c, QStringLiteral("1099-NEC-copy-c"));
    const auto words = ReadPdfWords(pdf, 0);
    EXPECT_TRUE(HasTextAt(words, "X", 0.30 + kCentring + 1.85, 0.33 - 0.07));
    EXPECT_NE(print_test::PdfPageText(pdf, 0).find("2025 General"), std::string::npos);
}

TEST_F(PrintedPages, NecOnePerPageWithInstructionsAndMaskingOff) {
    print_test::StoreRecords(m_doc, FormId::F1099NEC,
                             {NecRecord("Jane Roe", "123-45-6789", "1234.56"),
                              NecRecord("John Doe", "987654321", "500.00")});
    PrintChoices c = NecChoices("11");
    c.withInstructions = 1;
    // With one record a page, the second record goes to page 2 and uses the first face's top
    // again, 0.33 in for its data, not the second slot's 3.74. The lower part of the sheet, from
    // 4.25 in, carries the instructions.
    c.onePerPage = 1;
    c.maskTin = 0;
    c.pageCount = 2;
    const QString pdf = RenderRun(c, QStringLiteral("1099-NEC-one-per-page"));
    ASSERT_EQ(PdfPageCount(pdf), 2);
    const auto second = ReadPdfWords(pdf, 1);
    EXPECT_TRUE(HasTextAt(second, "John Doe", 0.30 + kCentring, 0.33 + 1.61));
    EXPECT_TRUE(HasTextAt(second, "987654321", 0.30 + kCentring + 1.8, 0.33 + 1.25));
    EXPECT_TRUE(HasTextAt(second, "Instructions for Recipient", 0.15 + kCentring, 4.25 + 0.05));
}

TEST_F(PrintedPages, NecDuplexPairsMailingPagesWithCopies) {
    print_test::StoreRecords(m_doc, FormId::F1099NEC,
                             {NecRecord("Jane Roe", "123456789", "1.00"),
                              NecRecord("Nobody", "111111111", "2.00"),
                              NecRecord("John|Doe Jr", "987654321", "3.00")});
    // The lines are payer left, payer top, recipient left and recipient top. Here the payer moves
    // to 1.0 and 0, while "abc" and the missing fourth line leave the recipient at the defaults
    // 0.8 and 2.1. The file must exist before RenderRun, since the positions are read from it.
    testing_support::WriteAll(GetProgramFilePath(QStringLiteral("mailing addresses duplex.txt")),
                              "1.0\r\n0\r\nabc\r\n");
    // Read in pairs, "110011" selects records one and three. Each selected record gives an address
    // page followed by its copy, so four pages cover both: 0 and 1 for the first record, 2 and 3
    // for the third.
    PrintChoices c = NecChoices("110011");
    c.duplex = 1;
    c.onePerPage = 1;
    c.pageCount = 4;
    const QString pdf = RenderRun(c, QStringLiteral("1099-NEC-duplex"));
    ASSERT_EQ(PdfPageCount(pdf), 4);
    const auto mailing = ReadPdfWords(pdf, 0);
    EXPECT_TRUE(HasTextAt(mailing, "Acme Widgets LLC", 1.0 + kCentring, 0.0)); // 0 is a value
    // The endorsement follows the recipient, 0.2 in above its top: 2.1 - 0.2 = 1.9.
    EXPECT_TRUE(HasTextAt(mailing, "Return Service Requested", 0.8 + kCentring, 1.9));
    EXPECT_TRUE(HasTextAt(mailing, "Jane Roe", 0.8 + kCentring, 2.1));
    // The second pair is the third record; a "|" in the name starts a new line.
    const auto secondMailing = ReadPdfWords(pdf, 2);
    EXPECT_TRUE(HasTextAt(secondMailing, "John", 0.8 + kCentring, 2.1));
    EXPECT_TRUE(HasTextAt(secondMailing, "Doe Jr", 0.8 + kCentring, 2.1 + 0.17, 0.08));
    const auto secondCopy = ReadPdfWords(pdf, 3);
    EXPECT_TRUE(HasTextAt(secondCopy, "3.00", 0.30 + kCentring + 3.7, 0.33 + 1.25));
}

// A 1099-NEC record with a value in every printed box.
std::vector<std::string> FullNecRecord(const std::string& recipient) {
    // Cells 0 and 1 set the VOID and CORRECTED marks and 28 the check mark of box 2. Cells 18 to
    // 23 come in pairs, the upper and lower line of boxes 5, 6 and 7, and each amount differs, so
    // a value found in the wrong box can't pass for its neighbour.
    auto record = NecRecord(recipient, "123-45-6789", "1234.56");
    record[0] = "1";
    record[1] = "1";
    record[18] = "5.01";
    record[19] = "6.02";
    record[20] = "IL-771";
    record[21] = "WI-882";
    record[22] = "1111.11";
    record[23] = "2222.22";
    record[28] = "1";
    record[29] = "75.00";
    return record;
}

// Where each 1099-NEC face lies: its top, from the "PAYER'S TIN" caption 0.02 in below the top
// of its box (1.22 in below the face top).
// Whether the ink of an "X" on the page's first side lies inside the square at (top, left).
::testing::AssertionResult MarkInkInSquare(const QString& pdf, double top, double left,
                                          double side) {
    // The misses are collected so that a failure shows where each X was really inked, which tells
    // a shifted mark from a missing one.
    std::ostringstream found;
    for (const pdf_test::GlyphInk& g : pdf_test::ReadPageInk(pdf, 0).glyphs) {
        if (g.glyph != "X")
            continue;
        // The glyph's whole ink has to lie within the square, with no tolerance. The glyph alone
        // doesn't identify a mark, as the X in a word like "TEXAS" is a candidate too; its place
        // on the page decides.
        if (g.left >= left && g.right <= left + side && g.top >= top && g.bottom <= top + side)
            return ::testing::AssertionSuccess();
        found << " (" << g.top << ", " << g.left << ")-(" << g.bottom << ", " << g.right << ")";
    }
    return ::testing::AssertionFailure() << "no X inside the square at (" << top << ", " << left
                                         << "); X inked at" << found.str();
}

std::vector<double> NecFaceTops(const std::vector<print_test::PdfWord>& words) {
    std::vector<double> tops;
    // Only "PAYER'S" directly followed by "TIN" counts, so the recipient's caption gives no second
    // top for the same face. A caption at 1.44 means a face top of 0.20. Writing the bound as i +
    // 1 < size keeps an empty page from wrapping the unsigned count.
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i].text == "PAYER'S" && words[i + 1].text == "TIN")
            tops.push_back(words[i].y - 1.24);
    // Words may come in drawing order; callers match the tops to slots by index, so they have to
    // run from the top of the sheet down.
    std::sort(tops.begin(), tops.end());
    return tops;
}

// Every value of FullNecRecord inside its box of the face at faceTop, as the face was drawn.
void ExpectNecValuesInTheirBoxes(const std::vector<print_test::PdfWord>& words, double faceTop,
                                 const std::string& copy) {
    // Rows of the face below its top, page columns. The two lines of boxes 5 to 7 are split by
    // the dashes of the 6-point rule at 0.27, which sit 0.07 lower.
    struct Boxed {
        const char* text;
        double top, left, bottom, right;
    };
    // The dividing line lies 2.89 in below the face top. It closes the upper boxes and opens the
    // lower ones, so 5.01 must end above it and 6.02 start below it.
    const double split = 2.55 + 0.27 + 0.07;
    const Boxed boxes[] = {
        {"Acme Widgets LLC", 0.22, 0.25, 1.22, 3.65},
        {"217-555-0100", 0.22, 0.25, 1.22, 3.65},
        {"12-3456789", 1.22, 0.25, 1.55, 1.95},
        {"XXX-XX-6789", 1.22, 1.95, 1.55, 3.65},
        {"Jane Roe", 1.55, 0.25, 2.71, 3.65},
        {"Peoria, IL 61602", 1.55, 0.25, 2.71, 3.65},
        {"ACCT-7", 2.71, 0.25, 3.06, 3.65},
        {"1234.56", 1.22, 3.65, 1.55, 6.25},
        {"75.00", 1.88, 3.65, 2.21, 6.25},
        {"150.00", 2.21, 3.65, 2.55, 6.25},
        {"5.01", 2.55, 3.65, split, 4.95},
        {"6.02", split, 3.65, 3.06, 4.95},
        {"IL-771", 2.55, 4.95, split, 6.25},
        {"WI-882", split, 4.95, 3.06, 6.25},
        {"1111.11", 2.55, 6.25, split, 7.55},
        {"2222.22", split, 6.25, 3.06, 7.55},
    };
    for (const Boxed& b : boxes)
        EXPECT_TRUE(print_test::SitsInBox(words, b.text, faceTop + b.top, kCentring + b.left,
                                          faceTop + b.bottom, kCentring + b.right))
            << "face at " << faceTop;
    // The marks in their check boxes: box 2 (9 points at 0.1, 2.42 of the box), CORRECTED and,
    // on Copy C, VOID (10 points at 0.05 of the top line, columns 2.68 and 1.88 from 0.22).
    std::vector<print_test::PdfWord> marks;
    // Comparing whole words leaves out masked numbers such as XXX-XX-6789. The height window
    // assigns each mark to one face: for a top of 0.20 it runs from 0.10 to 3.26, short of the
    // next face at about 3.61.
    for (const auto& word : words)
        if (word.text == "X" && word.y > faceTop - 0.1 && word.y < faceTop + 3.06)
            marks.push_back(word);
    struct Square {
        double top, left, side;
    };
    // Sides are given in points over 72, so 9 points make 0.125 in and 10 points about 0.139 in.
    std::vector<Square> squares = {{1.55 + 0.1, 3.65 + 2.42, 9 / 72.0},
                                   {0.05, 0.22 + 2.68, 10 / 72.0}};
    if (copy == "C")
        squares.push_back({0.05, 0.22 + 1.88, 10 / 72.0});
    // The count and the search below work together: the count rules out an extra or missing mark,
    // the search a misplaced one. A failed ASSERT leaves only this helper, so the calling test
    // goes on to its next face.
    ASSERT_EQ(marks.size(), squares.size()) << "face at " << faceTop;
    for (const Square& q : squares) {
        bool found = false;
        for (const auto& mark : marks)
            found = found ||
                    print_test::SitsInBox({mark}, "X", faceTop + q.top, kCentring + q.left,
                                          faceTop + q.top + q.side, kCentring + q.left + q.side);
        EXPECT_TRUE(found) << "no X in the square at (" << q.top << ", " << q.left
                           << ") of the face at " << faceTop;
    }
}

// A sheet past the selected records has no record to address: its address side stays blank, as
// in the PDF (no endorsement alone), and its copy side is a blank form.
TEST_F(PrintedPages, DuplexMailingPageWithoutARecordStaysBlank) {
    print_test::StoreRecords(m_doc, FormId::F1099NEC,
                             {NecRecord("Jane Roe", "123456789", "1.00"),
                              NecRecord("Nobody", "111111111", "2.00")});
    // Only the first record is selected, which fills pages 1 and 2. Asking for four pages forces a
    // second sheet that has no record behind it.
    PrintChoices c = NecChoices("1100");
    c.duplex = 1;
    c.onePerPage = 1;
    c.pageCount = 4;
    const QString pdf = RenderRun(c, QStringLiteral("1099-NEC-duplex-no-record"));
    ASSERT_EQ(PdfPageCount(pdf), 4);
    EXPECT_NE(print_test::PdfPageText(pdf, 0).find("Return Service Requested"), std::string::npos);
    EXPECT_EQ(print_test::PdfPageText(pdf, 2), "");
    const std::string copy = print_test::PdfPageText(pdf, 3);
    EXPECT_NE(copy.find("Nonemployee"), std::string::npos);
    // The blank form mustn't fall back on the stored but unselected second record.
    EXPECT_EQ(copy.find("Nobody"), std::string::npos);
}

TEST_F(PrintedPages, NecValuesSitInsideTheirBoxesInEveryLayout) {
    // The three records are identical, so one table of expected boxes serves every face of the
    // sheet.
    print_test::StoreRecords(
        m_doc, FormId::F1099NEC,
        {FullNecRecord("Jane Roe"), FullNecRecord("Jane Roe"), FullNecRecord("Jane Roe")});
    struct Layout {
        const char* name;
        const char* copy;
        int withInstructions, duplex, onePerPage, page;
        std::vector<double> faceTops;
    };
    // The face tops lie 0.03 in above the data tops of NecChoices: 0.23, 3.64 and 7.06 give 0.20,
    // 3.61 and 7.03. `page` counts from 0, so the duplex row looks at page 1, the copy behind the
    // address side.
    const Layout layouts[] = {
        {"1099-NEC-boxes-three-per-page", "B", 0, 0, 0, 0, {0.2, 3.61, 7.03}},
        {"1099-NEC-boxes-copy-c", "C", 0, 0, 0, 0, {0.2, 3.61, 7.03}},
        {"1099-NEC-boxes-instructions", "B", 1, 0, 1, 0, {0.2}},
        {"1099-NEC-boxes-duplex", "B", 0, 1, 1, 1, {0.2}},
    };
    for (const Layout& layout : layouts) {
        // A duplex run needs two characters for each of the three records, hence six instead of
        // three.
        PrintChoices c = NecChoices(layout.duplex ? "111111" : "111");
        c.copy = CopyFromCode(layout.copy);
        c.withInstructions = layout.withInstructions;
        c.duplex = layout.duplex;
        c.onePerPage = layout.onePerPage;
        // Prints just as far as the page under test.
        c.pageCount = layout.page + 1;
        const QString pdf = RenderRun(c, QString::fromLatin1(layout.name));
        const auto words = ReadPdfWords(pdf, layout.page);
        const std::vector<double> tops = NecFaceTops(words);
        // This has to stop the test, because the loop below uses `slot` to index both lists.
        ASSERT_EQ(tops.size(), layout.faceTops.size()) << layout.name;
        for (size_t slot = 0; slot < tops.size(); ++slot) {
            // The stock's face tops, each face moved inside its slot to keep its ink printable.
            const double expected =
                FaceTopInsidePrintable(GetFormDefinition(FormId::F1099NEC).face(),
                                       layout.duplex ? "B" : layout.copy, layout.faceTops[slot]);
            // The caption the top is read from stands on the PDF's baseline, a little higher
            // than the paper font's own ascent would put it.
            EXPECT_NEAR(tops[slot], expected, 0.03) << layout.name;
            // The boxes are measured from the expected top, not the one read from the caption, so
            // the 0.03 in allowed there doesn't loosen the box checks.
            ExpectNecValuesInTheirBoxes(words, expected, layout.copy);
        }
    }
}

TEST_F(PrintedPages, NecFaceItemsShowOncePerCopy) {
    print_test::StoreRecords(m_doc, FormId::F1099NEC, {NecRecord("Jane Roe", "123456789", "1.00")});
    // Case-sensitive count of a phrase in the page text; it moves on by one character after each
    // hit.
    auto count = [](const std::string& text, const std::string& word) {
        int n = 0;
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            ++n;
        return n;
    };
    const std::pair<const char*, const char*> copies[] = {
        {"B", "For Recipient"}, {"C", "For Payer"}, {"1", "For State Tax"}, {"2", "To be filed with"}};
    // Each caption is expected three times although one record is stored, since the sheet has
    // three faces and the two without a record are drawn as blank forms. A fourth hit would mean a
    // caption drawn twice on a face. VOID belongs to every copy here except B.
    for (const auto& [copy, legend] : copies) {
        PrintChoices c = NecChoices("1");
        c.copy = CopyFromCode(copy);
        c.pageCount = 1;
        const QString pdf = RenderRun(c, QStringLiteral("1099-NEC-face-copy-") + QLatin1String(copy));
        const std::string text = print_test::PdfPageText(pdf, 0);
        for (const char* caption :
             {"PAYER'S TIN", "RECIPIENT'S TIN", "Account number (see instructions)",
              "OMB No. 1545-0116", "Excess golden parachute payments",
              "Federal income tax withheld", "State/Payer's state no.", "Compensation", legend,
              "Department of the Treasury - Internal Revenue Service"})
            EXPECT_EQ(count(text, caption), 3) << copy << ": " << caption;
        EXPECT_EQ(count(text, "VOID"), std::string(copy) == "B" ? 0 : 3) << copy;
    }
}

TEST_F(PrintedPages, Form1096PageForAFormPrintsTheFilerTotals) {
    // One payer: two forms, 250.00 withheld, 1500.00 reported.
    std::vector<std::string> first = NecRecord("Jane Roe", "1", "500.00");
    std::vector<std::string> second = NecRecord("John Roe", "2", "1000.00");
    first[17] = "100.00";
    second[17] = "150.00";
    print_test::StoreRecords(m_doc, FormId::F1099NEC, {first, second});
    const std::pair<const char*, const char*> contact[] = {
        {"1096 contact.txt", "Pat Filer"},   {"1096 phone.txt", "217-555-0199"},
        {"1096 email.txt", "pat@acme.test"}, {"1096 fax.txt", "217-555-0198"},
        {"1096 title.txt", "Treasurer"},     {"1096 date.txt", "01/30/2026"}};
    // The contact lines come from one-line files in the program's folder, so all six are written
    // before the run starts.
    for (const auto& [file, text] : contact)
        testing_support::WriteAll(GetProgramFilePath(QString::fromLatin1(file)),
                                  QByteArray(text) + "\r\n");
    PrintChoices c;
    c.form = FormId::F1099NEC;
    c.copy = PrintCopy::Form1096;
    c.taxYear = "2025";
    // One entry is given although two records are stored, and the page still has to total both: 2
    // forms, 100.00 + 150.00 = 250.00 withheld and 500.00 + 1000.00 = 1500.00 reported.
    c.entries = "1";
    c.pageCount = 1;
    // No "1096 offset.txt": the print options' defaults.
    const QString pdf = RenderRun(c, QStringLiteral("1096-for-nec"));
    const auto words = ReadPdfWords(pdf, 0);
    const double L = 0.70 + kCentring;
    EXPECT_TRUE(HasTextAt(words, "Acme Widgets LLC", L + 0.20, 1.45 + 0.10));
    EXPECT_TRUE(HasTextAt(words, "Springfield,", L + 0.20, 1.45 + 1.00));
    EXPECT_TRUE(HasTextAt(words, "Pat Filer", L, 2.75));
    EXPECT_TRUE(HasTextAt(words, "12-3456789", L + 0.05, 2.75 + 0.67));
    EXPECT_TRUE(HasTextAt(words, "2", L + 3.15, 2.75 + 0.67));
    EXPECT_TRUE(HasTextAt(words, "250.00", L + 4.10, 2.75 + 0.67));
    EXPECT_TRUE(HasTextAt(words, "1500.00", L + 5.50, 2.75 + 0.67));
    EXPECT_TRUE(HasTextAt(words, "X", L + 1.20, 2.75 + 2.08));
    EXPECT_TRUE(HasTextAt(words, "Treasurer", L + 4.35, 5.95 + 0.76));

    // Every value inside its box of the face (face top 0.35; rows of the face below it, page
    // columns moved by the centring).
    struct Boxed {
        const char* text;
        double top, left, bottom, right;
    };
    // These rows count from the face top, unlike the data tops used above, and the two must agree.
    // The filer's number is expected at 2.75 + 0.67 = 3.42, inside its box from 0.35 + 2.92 = 3.27
    // to 0.35 + 3.25 = 3.60.
    const Boxed boxes[] = {
        {"Acme Widgets LLC", 0.88, 0.40, 2.27, 4.75},
        {"Springfield, IL 62701", 0.88, 0.40, 2.27, 4.75},
        {"Pat Filer", 2.27, 0.40, 2.60, 3.20},
        {"217-555-0199", 2.27, 3.20, 2.60, 5.27},
        {"pat@acme.test", 2.60, 0.40, 2.92, 3.20},
        {"217-555-0198", 2.60, 3.20, 2.92, 5.27},
        {"12-3456789", 2.92, 0.40, 3.25, 1.80},
        {"2", 2.92, 3.20, 3.25, 4.35},
        {"250.00", 2.92, 4.35, 3.25, 5.75},
        {"1500.00", 2.92, 5.75, 3.25, 7.70},
        // The longest form names inside their boxes of box 6.
        {"1099-MISC", 4.08, 1.27 + 0.01, 4.08 + 0.65, 1.70 - 0.01},
        {"1099-PATR", 4.08, 2.55 + 0.01, 4.08 + 0.65, 2.97 - 0.01},
        // The signature line: the title between its caption and "Date", the date after "Date".
        {"Treasurer", 6.21, 4.20, 6.60, 6.20},
        {"01/30/2026", 6.21, 6.20, 6.60, 7.70},
    };
    for (const Boxed& b : boxes)
        EXPECT_TRUE(print_test::SitsInBox(words, b.text, 0.35 + b.top, kCentring + b.left,
                                          0.35 + b.bottom, kCentring + b.right));
    // The captions above the values keep to their first line.
    EXPECT_TRUE(print_test::SitsInBox(words, "Employer identification number", 0.35 + 2.92,
                                      kCentring + 0.40, 0.35 + 2.92 + 0.15, kCentring + 1.80));
    const std::string text = print_test::PdfPageText(pdf, 0);
    // The space on each side shows that a name is whole and not run together with a neighbour's
    // text.
    for (const char* name : {"1099-MISC", "1099-PATR", "1097-BTC"})
        EXPECT_NE(text.find(std::string(" ") + name + " "), std::string::npos) << name;
}

TEST_F(PrintedPages, Form1096MarkOfTheThirdRowSitsInItsBox) {
    // Draws the page for a given form code directly, so neither stored records nor print choices
    // take part. The mark has to fall in a 12-point square, 1/6 in wide, whose top is 0.35 + 4.73
    // + 0.40 = 5.48 in.
    const QString pdf = print_test::RenderPage(QStringLiteral("1096-5498-sa"), [](CPage* page) {
        Print1096DrawPageForFormCode(page, "2025", "5498-SA", {});
    });
    const double box = 0.35 + 4.73 + 0.40;
    EXPECT_TRUE(print_test::SitsInBox(ReadPdfWords(pdf, 0), "X", box, kCentring + 0.40 + 0.14,
                                      box + 12 / 72.0, kCentring + 0.40 + 0.14 + 12 / 72.0));
}

TEST_F(PrintedPages, Form1096ViewPageUsesTheViewItemsAndOffsets) {
    // The Form 1096 run prints from this store. Items 0 to 13 are its text fields in the order of
    // `texts`: filer, contact, numbers and totals. The empty item 10 leaves the second number
    // field blank.
    CViewData* store = m_doc.GetViewData(0);
    const char* texts[] = {"Filer Co", "1 Way",    "Austin",          "TEXAS",    "73301",
                           "Kim",      "555-0101", "kim@example.com", "555-0102", "98-7654321",
                           "",         "3",        "10.00",           "900.00"};
    for (int i = 0; i < 14; ++i)
        store->GetAt(i)->SetText(texts[i]);
    // The check boxes start at item 15, so 1099-DIV is the fourteenth of them, item 28.
    store->GetAt(15 + 13)->SetCheck(1); // 1099-DIV
    const PrintChoices c = print_test::Form1096Choices();
    const QString pdf = RenderRun(c, QStringLiteral("1096-view"));
    const auto words = ReadPdfWords(pdf, 0);
    const double L = 0.70 + kCentring;
    // The mark's ink inside the 12-point check box of "1099-DIV".
    EXPECT_TRUE(MarkInkInSquare(pdf, 0.35 + 3.43 + 0.40, kCentring + 5.97 + 0.15, 12 / 72.0));
    EXPECT_TRUE(HasTextAt(words, "Austin, TEXAS 73301", L + 0.20, 2.45));
    // The filer's lines fit their box as typed: each keeps the page's 8 points.
    for (const pdf_test::GlyphInk& g : pdf_test::ReadPageInk(pdf, 0).glyphs)
        if (g.word == "Filer" || g.word == "Way" || g.word == "Austin,") {
            EXPECT_NEAR(g.size, 8, 0.05) << g.word;
        }
    EXPECT_TRUE(HasTextAt(words, "98-7654321", L, 2.75 + 0.68));
    EXPECT_TRUE(HasTextAt(words, "900.00", L + 5.40, 2.75 + 0.68));
    EXPECT_TRUE(HasTextAt(words, "X", L + 5.47, 2.75 + 1.43));
    // Counts whole words, so the X in "TEXAS" is left out. The position checks show the right box
    // is marked; the total of one shows no other box is.
    int marks = 0;
    for (const auto& word : words)
        marks += word.text == "X" ? 1 : 0;
    EXPECT_EQ(marks, 1);
    // From the print options' defaults the view's values land in their boxes too.
    using print_test::SitsInBox;
    const double t = 0.35, dx = kCentring;
    EXPECT_TRUE(SitsInBox(words, "Kim", t + 2.27, dx + 0.40, t + 2.60, dx + 3.20));
    EXPECT_TRUE(SitsInBox(words, "555-0101", t + 2.27, dx + 3.20, t + 2.60, dx + 5.27));
    EXPECT_TRUE(SitsInBox(words, "kim@example.com", t + 2.60, dx + 0.40, t + 2.92, dx + 3.20));
    EXPECT_TRUE(SitsInBox(words, "98-7654321", t + 2.92, dx + 0.40, t + 3.25, dx + 1.80));
    EXPECT_TRUE(SitsInBox(words, "3", t + 2.92, dx + 3.20, t + 3.25, dx + 4.35));
    EXPECT_TRUE(SitsInBox(words, "900.00", t + 2.92, dx + 5.75, t + 3.25, dx + 7.70));
    // The mark's ink inside the 12-point check box of "1099-DIV".
    EXPECT_TRUE(MarkInkInSquare(pdf, t + 3.43 + 0.40, dx + 5.97 + 0.15, 12 / 72.0));
}

TEST_F(PrintedPages, Form1096ViewMarksEveryCheckedBoxOnce) {
    CViewData* store = m_doc.GetViewData(0);
    // Items 15 to 49 are 35 check boxes, and the page must show exactly 35 marks: fewer would mean
    // a box without its mark or two marks merged, more a box marked twice.
    for (int item = 15; item <= 49; ++item)
        store->GetAt(item)->SetCheck(1);
    const PrintChoices c = print_test::Form1096Choices();
    const QString pdf = RenderRun(c, QStringLiteral("1096-all-boxes"));
    const auto words = ReadPdfWords(pdf, 0);
    int marks = 0;
    for (const auto& word : words)
        marks += word.text == "X" ? 1 : 0;
    EXPECT_EQ(marks, 35);
    const double L = 0.70 + kCentring;
    // These two lie in different rows of the form list, so a row drawn at the wrong height shows
    // up even when the count is right.
    EXPECT_TRUE(HasTextAt(words, "X", L + 5.03, 2.75 + 1.43)); // 1099-DA
    EXPECT_TRUE(HasTextAt(words, "X", L - 0.09, 2.75 + 2.75)); // 5498-SA
}

TEST_F(PrintedPages, GenericMailingPageShowsAddressesAndMaskedTins) {
    print_test::StoreRecords(m_doc, FormId::F1099NEC, {NecRecord("Jane Roe", "123-45-6789", "1.00")});
    // The numbers are cells of the record as NecRecord fills it: 2 to 8 for the payer's name,
    // address, phone and number, 9 for the recipient's number, then 10, 11, 12, 24 and 25 for the
    // recipient's name and address. -1 stands where this form has no such cell.
    const GenericMailingFields fields = {2, 3, 4, 5, 6, 7, 8, -1, 9, -1, 10, 11, 12, 24, 25};
    const QString pdf =
        print_test::RenderPage(QStringLiteral("1099-NEC-generic-mailing"), [&](CPage* page) {
            PrintGenericMailingPage(page, FormId::F1099NEC, fields, 2, 10, "Payer", "Recipient");
        });
    const auto words = ReadPdfWords(pdf, 0);
    const double x = 0.6 + kCentring;
    EXPECT_TRUE(HasTextAt(words, "Acme Widgets LLC", x, 0.6));
    // Captions sit 0.25 in above their numbers and the numbers 0.2 in to the right of the
    // captions. Only the recipient's number is masked; the payer's prints whole.
    EXPECT_TRUE(HasTextAt(words, "PAYER'S TIN", x, 1.6 - 0.25));
    EXPECT_TRUE(HasTextAt(words, "12-3456789", x + 0.2, 1.6));
    EXPECT_TRUE(HasTextAt(words, "RECIPIENT'S TIN", x + 1.7, 1.6 - 0.25));
    EXPECT_TRUE(HasTextAt(words, "XXX-XX-6789", x + 1.9, 1.6));
    EXPECT_TRUE(HasTextAt(words, "Return Service Requested", x, 2.2 - 0.2));
    EXPECT_TRUE(HasTextAt(words, "Jane Roe", x, 2.2));
    EXPECT_NE(print_test::PdfPageText(pdf, 0).find("217-555-0100"), std::string::npos);
}

TEST_F(PrintedPages, FootersAndHeadersFollowTheCopy) {
    const QString pdf = print_test::RenderPage(QStringLiteral("footers"), [](CPage* page) {
        // Each call gets its own height from 1.0 to 4.0 in, so the height of a word read back
        // tells which call drew it. Footers are tried for copies B and C, headers for A and C.
        DrawFormFooter(page, 1.0, 6.97, "B", "1099-X", "(Rev. 1-2025)", "keep", "web.example");
        DrawFormFooter(page, 2.0, 6.97, "C", "1099-Y", "(Rev. 2-2025)", "keep", "web.example");
        DrawCorrectedHeader(page, 3.0, "A", "0000");
        DrawCorrectedHeader(page, 4.0, "C", "0000");
        EXPECT_EQ(page->SetFont(nullptr), kFormFace);
    });
    const auto words = ReadPdfWords(pdf, 0);
    const double x = 0.22 + kCentring;
    EXPECT_TRUE(HasTextAt(words, "(keep for your records)", x + 1.85, 1.05, 0.06));
    EXPECT_TRUE(HasTextAt(words, "web.example", x + 3.45, 1.05, 0.06));
    EXPECT_TRUE(HasTextAt(words, "(Rev. 2-2025)", x + 0.90, 2.05, 0.06));
    const std::string text = print_test::PdfPageText(pdf, 0);
    // The first and last hit are the same when the word occurs once. That it occurs at all is
    // settled by the position check on the B footer above.
    EXPECT_EQ(text.find("keep"), text.rfind("keep")); // copy C shows no keep line
    EXPECT_TRUE(HasTextAt(words, "VOID", 2.30 + kCentring, 4.06));
    EXPECT_EQ(text.find("CORRECTED"), text.rfind("CORRECTED")); // copy A has no header
}

TEST_F(PrintedPages, RunsWithoutAPaperLayoutAreKnownBeforeTheFirstPage) {
    // Reduces the paired entries of a duplex run to one character per record: "110011" becomes
    // "101".
    EXPECT_EQ(EverySecondCharacter("110011"), "101");
    EXPECT_EQ(EverySecondCharacter(""), "");
    // One PrintChoices value is changed step by step through the whole test, so each expectation
    // depends on the assignments before it. Moving or removing a line changes what the later
    // checks ask. At this point no form is set, and even a Form 1096 page has no layout.
    PrintChoices c;
    c.copy = PrintCopy::Form1096;
    EXPECT_FALSE(HasPageLayout(c));
    // A name outside the registry has to behave like no form at all.
    c.form = FormIdFromName("XYZ");
    EXPECT_FALSE(HasPageLayout(c));
    c.form = FormId::F1098;
    EXPECT_TRUE(HasPageLayout(c)); // its Form 1096 page
    c.copy = PrintCopy::B;
    EXPECT_TRUE(HasPageLayout(c));
    c.copy = PrintCopy::D; // a copy the form does not have
    EXPECT_FALSE(HasPageLayout(c));
    c.copy = PrintCopy::C;
    c.duplex = 1; // only Copy B has a duplex copy
    EXPECT_FALSE(HasPageLayout(c));
    // Duplex is reset before instructions are tried, so that each option is refused for Copy C by
    // itself.
    c.duplex = 0;
    c.withInstructions = 1;
    EXPECT_FALSE(HasPageLayout(c));
    c.withInstructions = 0;
    c.form = FormId::F1099A; // 1099-A: three faces a sheet, Copy B and C
    c.copy = PrintCopy::B;
    EXPECT_TRUE(HasPageLayout(c));
    c.copy = PrintCopy::C;
    EXPECT_TRUE(HasPageLayout(c));
    c.copy = PrintCopy::D;
    EXPECT_FALSE(HasPageLayout(c));
    c.form = FormId::F1099NEC; // a layout answering every copy row of its options, and no other
    c.copy = PrintCopy::None;
    EXPECT_FALSE(HasPageLayout(c));
    c.copy = PrintCopy::B;
    c.entries = "1";
    EXPECT_TRUE(HasPageLayout(c));
    // The lambda holds `c` by reference, so the form it sets stays set after the page is drawn;
    // that is why the form is assigned again below.
    print_test::RenderPage(QStringLiteral("dispatch-1098-copy-b"), [&c](CPage* page) {
        c.form = FormId::F1098;
        EXPECT_TRUE(DrawFormPage(page, c, 1));
    });
    c.form = FormId::F1099NEC;
    c.copy = PrintCopy::B;
    c.duplex = 1;
    // The pair for the first record is off and the second on, while this test stores no records.
    // The layout must still be found and the page drawn, since both depend on the choices and not
    // on the data.
    c.entries = "0011";
    EXPECT_TRUE(HasPageLayout(c));
    print_test::RenderPage(QStringLiteral("dispatch"), [&c](CPage* page) {
        EXPECT_TRUE(DrawFormPage(page, c, 1));
        // Turns the same choices into a Form 1096 page for another form. Duplex has to go back to
        // 0 first.
        c.form = FormId::F1098;
        c.duplex = 0;
        c.copy = PrintCopy::Form1096;
        EXPECT_TRUE(DrawFormPage(page, c, 1));
    });
}

TEST_F(PrintedPages, MarkupSegmentsFollowEachOtherOnACentredPage) {
    const QString pdf = print_test::RenderPage(QStringLiteral("markup"), [](CPage* page) {
        // "~B" switches bold on and off and "~n" starts a new line, so this one call yields
        // several segments that must join up on the page.
        page->PrintInches(1.0, 1.0, 0, 10, "Alpha ~BBeta~B Gamma~nDelta");
        // The region's top is 3.0 and its left edge 1.0, and the text goes 0.1 in inside both.
        // "In" is therefore expected at 3.1 down and 1.1 plus the centring across.
        CPrintRegion* region = page->CreateRegionInches(3.0, 1.0, 4.0, 5.0, 0);
        page->PrintInRegionInches(region, 0.1, 0.1, 0, 10, "In ~Ubox~U 100% sure");
    });
    const auto words = ReadPdfWords(pdf, 0);
    // -1 marks a word that was not found; it lies outside the ranges below, except for `sure`,
    // which has only an upper bound. `delta` keeps a height while the others keep a horizontal
    // position, because "Delta" is checked for its new line.
    double alpha = -1, beta = -1, delta = -1, sure = -1;
    for (const auto& word : words) {
        if (word.text == "Alpha")
            alpha = word.x;
        if (word.text == "Beta")
            beta = word.x;
        if (word.text == "Delta")
            delta = word.y;
        if (word.text == "sure")
            sure = word.x;
    }
    EXPECT_NEAR(alpha, 1.0 + kCentring, 0.05);
    // The next segment starts just after the first: no second centring offset in between.
    EXPECT_GT(beta, alpha + 0.2);
    // The upper limit catches a centring of 0.2465 in added a second time between the segments.
    EXPECT_LT(beta, alpha + 0.6);
    EXPECT_GT(delta, 1.1);
    EXPECT_TRUE(HasTextAt(words, "In", 1.1 + kCentring, 3.1, 0.06));
    EXPECT_LT(sure, 1.1 + kCentring + 1.5);
    // The percent sign has to reach the page as typed and not be taken for a format code.
    EXPECT_NE(print_test::PdfPageText(pdf, 0).find("100%"), std::string::npos);
}

TEST(Form1096Parts, TinsOffsetsAndFormNames) {
    // A number dashed 3-2-4 is a personal one and belongs on the second line. Nine plain digits
    // are read as an employer number and get its dash after the second digit.
    EXPECT_EQ(Format1096Tin("123-45-6789").line, 2);
    EXPECT_EQ(Format1096Tin("123-45-6789").text, "123-45-6789");
    EXPECT_EQ(Format1096Tin("123456789").text, "12-3456789");
    EXPECT_EQ(Format1096Tin("12-3456789").text, "12-3456789");
    // As the PDF prints them: only a whole employer number is rearranged.
    EXPECT_EQ(Format1096Tin("1234").text, "1234");
    EXPECT_EQ(Format1096Tin("").text, "");
    // A bare suffix such as "NEC" gets "1099-" in front, while a name that is already complete,
    // such as "W-2G", stays as it is.
    EXPECT_EQ(Form1096FormName("NEC"), "1099-NEC");
    EXPECT_EQ(Form1096FormName("Q"), "1099-Q");
    EXPECT_EQ(Form1096FormName("W-2G"), "W-2G");

    const QString path = GetProgramFilePath(QStringLiteral("1096 offset.txt"));
    // With no offset file the defaults apply, so this check has to come before the first write.
    EXPECT_DOUBLE_EQ(Read1096Offsets().left, 0.70);
    // The 9 on the fourth line is not taken over: the signature top stays at its default of 5.95.
    testing_support::WriteAll(path, "0\r\n0\r\n0\r\n9\r\n");
    EXPECT_DOUBLE_EQ(Read1096Offsets().signatureTop, 5.95);
    testing_support::WriteAll(path, "0.5\r\n");
    // Once the file exists, a missing line counts as 0 here: the filer top becomes 0.0 and not
    // 1.45. The duplex positions file differs, as its missing lines keep their defaults.
    const Form1096Offsets single = Read1096Offsets();
    EXPECT_DOUBLE_EQ(single.left, 0.5);
    EXPECT_DOUBLE_EQ(single.filerTop, 0.0);
    // Removed because the Form 1096 page tests expect the default offsets and would otherwise
    // print with 0.5.
    QFile::remove(path);
}

// Paper reads the file as the PDF does: 0 is a value the user typed; a line that is no number
// keeps its default.
TEST(MailingPositions, EachLineIsJudgedAlone) {
    const QString path = GetProgramFilePath(QStringLiteral("mailing addresses duplex.txt"));
    // Another test may have left this file behind, and the first two checks need the defaults of a
    // missing file.
    QFile::remove(path);
    DuplexMailingPositions p = ReadDuplexMailingPositions();
    EXPECT_DOUBLE_EQ(p.payerLeft, 0.8);
    EXPECT_DOUBLE_EQ(p.recipientTop, 2.1);
    testing_support::WriteAll(path, "1.0\r\n0\r\nabc\r\n");
    p = ReadDuplexMailingPositions();
    // The bad third line affects only its own value; the two lines before it are still used, and
    // the absent fourth keeps 2.1.
    EXPECT_DOUBLE_EQ(p.payerLeft, 1.0);
    EXPECT_DOUBLE_EQ(p.payerTop, 0.0);
    EXPECT_DOUBLE_EQ(p.recipientLeft, 0.8);
    EXPECT_DOUBLE_EQ(p.recipientTop, 2.1);
    QFile::remove(path);
}

} // namespace
