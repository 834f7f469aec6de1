// Every copy row of the printed forms, printed through a PDF printer and read back with poppler:
// each face where its layout puts it, each value of the record inside its face box.
#include "PaperCopiesSupport.h"
#include "PdfText.h"
#include "PrintTestSupport.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "entry/RecordLayout.h"
#include "formdefs/1099ltc/RecordFields1099Ltc.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceBoxes.h"
#include "print/FormPrintRun.h"
#include "print/PaperModule.h"
#include "print/PrintFormModules.h"

#include <cmath>
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <map>

namespace {

using namespace paper_test;

struct RowCase {
    const FormDefinition* definition;
    const CopyRowDef* row;
};

std::vector<RowCase> PrintedRows() {
    std::vector<RowCase> cases;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->paper || !definition->printOptions)
            continue;
        for (const CopyRowDef& row : definition->printOptions->rows) {
            PrintRunSettings run;
            run.copy = CopyFromCode(row.code);
            run.withInstructions = row.withInstructions;
            run.duplex = row.duplex;
            // Rows the form's layout refuses are refused before any page (tested apart).
            if (row.pages != PageRule::Form1096 && row.pages != PageRule::None &&
                FindPaperModule(definition->info.id)->hasCopy({run, run.entries}))
                cases.push_back({definition, &row});
        }
    }
    return cases;
}

class PaperCopyRows : public PaperCopies, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PaperCopyRows, EveryValueSitsInItsBoxOnEveryPage) {
    const FormDefinition& definition = *GetParam().definition;
    const CopyRowDef& row = *GetParam().row;
    const int records = 5;
    StoreFixture(definition, records);
    const PrintChoices c = DefaultChoices(definition, row, records);
    const QString pdf = print_test::RenderRun(c, CaseName(definition, row.text));
    ASSERT_EQ(print_test::PdfPageCount(pdf), c.pageCount);
    for (int page = 0; page < c.pageCount; ++page) {
        const std::vector<SlotOnPage> faces = SlotsOf(definition, c, page, records);
        const auto words = print_test::ReadPdfWords(pdf, page);
        for (const SlotOnPage& slot : faces)
            ExpectCopyOnPage(definition, c, slot, words, CaseName(definition, row.text));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, PaperCopyRows, ::testing::ValuesIn(PrintedRows()),
                         [](const auto& info) {
                             return TestName(*info.param.definition, info.param.row->text);
                         });

} // namespace

namespace {

using print_test::PdfPageText;

// A record of the fixture with every mark cleared but the ones named.
std::vector<std::string> Plain(const FormDefinition& definition) {
    std::vector<std::string> row = FixtureRecords(definition, 1)[0];
    for (const FillItem& item : definition.face().fill)
        if (item.style == FillItem::Check)
            row[item.fields[0]] = "0";
    return row;
}

PrintChoices RowChoices(const FormDefinition& definition, const char* copy, int duplex,
                        int maskTin) {
    for (const CopyRowDef& row : definition.printOptions->rows)
        if (std::string(row.code) == copy && row.duplex == duplex && row.onePerPage == duplex) {
            PrintChoices c = DefaultChoices(definition, row, 1);
            c.maskTin = maskTin;
            return c;
        }
    ADD_FAILURE() << "no row " << copy;
    return {};
}

int Count(const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

// The text of the copy's form page (the second page of a duplex run).
std::string PrintedText(const PrintChoices& c, const QString& name) {
    const QString pdf = print_test::RenderRun(c, name);
    return " " + PdfPageText(pdf, c.duplex == 1 ? 1 : 0) + " ";
}

TEST_F(PaperCopies, VoidMarkOnlyOnTheCopiesThatHaveIt) {
    struct Case {
        const char* form;
        const char* copy;
        bool marked;
    };
    const Case cases[] = {{"DIV", "C", true},  {"DIV", "B", false}, {"DIV", "1", false},
                          {"R", "D", true},    {"R", "1", true},    {"R", "C", false},
                          {"W-2G", "C", false}, {"MISC", "C", true}, {"G", "2", false}};
    for (const Case& k : cases) {
        const FormDefinition& definition = *FindFormDefinition(k.form);
        std::vector<std::string> row = Plain(definition);
        // The void mark: the first field's mark limited to some copies (W-2G has none).
        for (const FillItem& item : definition.face().fill)
            if (item.style == FillItem::Check && item.fields[0] == 0 && item.copies)
                row[0] = "1";
        print_test::StoreRecords(m_doc, definition.info.id, {row});
        PrintChoices c = RowChoices(definition, k.copy, 0, 1);
        c.pageCount = 1;
        const std::string text =
            PrintedText(c, CaseName(definition, std::string("void-copy-") + k.copy));
        EXPECT_EQ(Count(text, " X "), k.marked ? 1 : 0) << k.form << " copy " << k.copy;
    }
}

TEST_F(PaperCopies, RecipientTinFollowsTheChoiceAndTheFilersPrintsInFull) {
    struct Case {
        const char* form;
        int duplex;
        int maskTin;
        const char* recipient;
    };
    const Case cases[] = {
        {"INT", 1, 0, "XXX-XX-6789"}, {"K", 1, 0, "XXX-XX-6789"},  {"PATR", 1, 0, "XXX-XX-6789"},
        {"R", 1, 0, "XXX-XX-6789"},   {"W-2G", 1, 0, "XXX-XX-6789"}, {"DIV", 1, 0, "123-45-6789"},
        {"DIV", 1, 1, "XXX-XX-6789"}, {"S", 1, 0, "123-45-6789"},  {"G", 0, 0, "123-45-6789"},
        {"G", 0, 1, "XXX-XX-6789"},   {"K", 0, 0, "123-45-6789"},  {"MISC", 0, 1, "XXX-XX-6789"},
        {"H", 1, 0, "123-45-6789"},   {"H", 0, 1, "XXX-XX-6789"}};
    for (const Case& k : cases) {
        const FormDefinition& definition = *FindFormDefinition(k.form);
        std::vector<std::string> row = Plain(definition);
        for (const FillItem& item : definition.face().fill) {
            if (item.style == FillItem::RecipientTin)
                row[item.fields[0]] = "123-45-6789";
            if (item.style == FillItem::PayerTin)
                row[item.fields[0]] = "987654321";
        }
        print_test::StoreRecords(m_doc, definition.info.id, {row});
        PrintChoices c = RowChoices(definition, "B", k.duplex, k.maskTin);
        c.pageCount = k.duplex ? 2 : 1;
        const std::string text = PrintedText(
            c, CaseName(definition, "tin-" + std::to_string(k.duplex) + std::to_string(k.maskTin)));
        EXPECT_EQ(Count(text, k.recipient), 1) << k.form << " " << k.duplex << k.maskTin;
        EXPECT_EQ(Count(text, "98-7654321"), 1) << k.form << ": the filer's TIN in full";
    }
}

// Every printed form's duplex Copy B with masking chosen: a "|" starts a new line in the names
// and the city on the copy and on its mailing page (in a box of one line they run on as one),
// every amount box shows its amount with two
// decimals however it was typed (a zero as "0.00" where the form prints one) and nothing when
// empty, and a mistyped recipient TIN
// shows none of its digits (1098-C: the donor's TIN in full, as the IRS asks).
TEST_F(PaperCopies, LineMarksAmountsAndMaskedTinsOnEveryForm) {
    struct TypedAmount {
        const char* typed;
        const char* shown;
    };
    const TypedAmount amounts[] = {{"1200", "1200.00"}, {"750.5", "750.50"},
                                   {"3,000.00", "3000.00"}, {"$ 1600", "1600.00"},
                                   {"", nullptr},        {"0", "0.00"},
                                   {"0.00", "0.00"},     {"$1,234,567.8", "1234567.80"}};
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->paper || !definition->printOptions || !definition->face)
            continue;
        const CopyRowDef* duplexRow = nullptr;
        for (const CopyRowDef& row : definition->printOptions->rows)
            if (std::string(row.code) == "B" && row.duplex == 1)
                duplexRow = &row;
        if (!duplexRow)
            continue;
        const std::string form = definition->info.longName;
        SCOPED_TRACE(form);
        std::vector<std::string> row = Plain(*definition);
        const layout::RecordRoles& r = layout::GetFormLayout(definition->info.id)->roles;
        row[r.payerName] = "Company|Payroll Office";
        row[r.recipientName] = "Jane|Roe Trust";
        row[r.recipientCity] = "Peoria|Heights";
        row[r.recipientTin] = "1357-2468";
        std::map<int, TypedAmount> typed;
        bool masks = false;
        for (const FillItem& item : definition->face().fill) {
            masks = masks || item.style == FillItem::RecipientTin;
            if (item.style != FillItem::Amount || typed.count(item.fields[0]))
                continue;
            TypedAmount amount = amounts[typed.size() % std::size(amounts)];
            row[item.fields[0]] = amount.typed;
            // A box its form leaves blank for zero shows nothing for it (CopyZerosPaperTest).
            if (face_test::BlankForZero(definition->info.id, FaceMedia::Paper)
                    .count(item.fields[0]) &&
                amount.shown && std::string(amount.shown) == "0.00")
                amount.shown = nullptr;
            typed.emplace(item.fields[0], amount);
        }
        print_test::StoreRecords(m_doc, definition->info.id, {row});
        PrintChoices c = DefaultChoices(*definition, *duplexRow, 1);
        c.maskTin = 1;
        const QString pdf = print_test::RenderRun(c, CaseName(*definition, "values-duplex"));
        ASSERT_EQ(print_test::PdfPageCount(pdf), 2);
        for (int page = 0; page < 2; ++page) {
            const auto words = print_test::ReadPdfWords(pdf, page);
            auto find = [&](const char* text) -> const print_test::PdfWord* {
                for (const auto& word : words)
                    if (word.text == text)
                        return &word;
                return nullptr;
            };
            // `second` starts the line below `first`, at its left; in a box of one line the
            // two lines run on as one, `second` after `first`.
            auto below = [&](const char* first, const char* second) {
                const print_test::PdfWord* a = find(first);
                const print_test::PdfWord* b = find(second);
                ASSERT_TRUE(a && b) << first << " / " << second << " on page " << page;
                if (std::abs(b->y - a->y) < 0.02) {
                    EXPECT_GT(b->x, a->x) << second << " after " << first << ", page " << page;
                    return;
                }
                EXPECT_GT(b->y, a->y + 0.05) << second << " on a line of its own, page " << page;
                EXPECT_NEAR(b->x, a->x, 0.02) << second << ", page " << page;
            };
            for (const auto& word : words)
                EXPECT_EQ(word.text.find('|'), std::string::npos) << word.text;
            below("Jane", "Roe");
            below("Company", "Payroll");
            below("Peoria", "Heights,");
        }
        const std::string text = " " + PdfPageText(pdf, 1) + " ";
        for (const auto& [field, amount] : typed) {
            if (amount.shown) {
                EXPECT_NE(text.find(std::string(" ") + amount.shown + " "), std::string::npos)
                    << "field " << field << " typed \"" << amount.typed << "\"";
            }
        }
        for (const char* raw : {"1200", "750.5", "3,000.00", "1600", "0", "$1,234,567.8"})
            EXPECT_EQ(text.find(std::string(" ") + raw + " "), std::string::npos)
                << "\"" << raw << "\" as typed";
        if (masks) {
            EXPECT_EQ(text.find("2468"), std::string::npos) << "a mistyped TIN is masked whole";
            EXPECT_NE(text.find(" XXXXXXXX "), std::string::npos);
        } else {
            EXPECT_NE(text.find(" 1357-2468 "), std::string::npos) << "the donor's TIN in full";
        }
    }
}

TEST_F(PaperCopies, TaxYearTextsAndTheWager) {
    struct Case {
        const char* form;
        const char* copy;
        int withInstructions;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"R", "B", 1, {"taxable in 2026.", "contribution made for 2026", "taxable in 2025."}},
        {"R", "D", 0, {"2026 General"}},
        {"G", "B", 1, {"the refund is for 2025 taxes."}},
        {"W-2G", "B", 0, {"20 26"}},
        {"S", "B", 0, {"20 26"}},
    };
    for (const Case& k : cases) {
        const FormDefinition& definition = *FindFormDefinition(k.form);
        print_test::StoreRecords(m_doc, definition.info.id, {Plain(definition)});
        PrintChoices c = RowChoices(definition, k.copy, 0, 1);
        if (k.withInstructions) {
            c.withInstructions = 1;
            c.onePerPage = 1;
        }
        c.pageCount = 1;
        const std::string text =
            PrintedText(c, CaseName(definition, std::string("year-") + k.copy));
        for (const std::string& shown : k.shown)
            EXPECT_GE(Count(text, shown), 1) << k.form << ": " << shown;
    }
    // W-2G box 3: the type of wager names its entry; -1, "" and letters name none.
    const FormDefinition& w2g = *FindFormDefinition("W-2G");
    for (const auto& [stored, shown] : std::vector<std::pair<std::string, std::string>>{
             {"7", "Poker winnings"}, {"-1", ""}, {"", ""}, {"x", ""}}) {
        std::vector<std::string> row = Plain(w2g);
        for (const FillItem& item : w2g.face().fill)
            if (item.style == FillItem::Choice)
                row[item.fields[0]] = stored;
        print_test::StoreRecords(m_doc, w2g.info.id, {row});
        PrintChoices c = RowChoices(w2g, "B", 0, 1);
        c.pageCount = 1;
        const std::string text = PrintedText(c, CaseName(w2g, "wager"));
        for (const char* wager : {"Poker winnings", "Horse race track", "Dog race track"})
            EXPECT_EQ(Count(text, wager), shown == wager ? 1 : 0) << "\"" << stored << "\"";
    }
}

// 1099-LTC: the chosen year on the face and in Copy C's legend, the box 4 mark, the payer's
// TIN in full while the policyholder's and the insured's are masked, no "|" in the city lines
// (a "|" starts a new line there, as everywhere); the captions of Rev. October 2019: the
// insured's city line names the foreign postal code, box 5 asks for its check.
TEST_F(PaperCopies, LtcYearBoxFourAndTins) {
    namespace f = layout::f1099ltc;
    const FormDefinition& ltc = *FindFormDefinition("LTC");
    struct Case {
        const char* year;
        const char* box4;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"2026", "1", {"20 26", " X ", "98-7654321", "XXX-XX-6789", "XXX-XX-3333"},
         {"20 24", "987654321", "123-45-6789", "111-22-3333"}},
        {"2027", "0", {"20 27", "This is important tax", "POLICYHOLDER'S TIN", "Heights,",
                       "Harbor,", "(optional):"},
         {" X ", "20 24", "|", "and ZIP code"}},
    };
    // The second part of a city broken by "|" starts a line of its own, under the first, or
    // where the city's box holds one line runs on after it.
    auto brokenInTwo = [](const std::vector<print_test::PdfWord>& words, const std::string& first,
                          const std::string& second) {
        for (const print_test::PdfWord& a : words)
            for (const print_test::PdfWord& b : words)
                if (a.text == first && b.text == second &&
                    ((std::fabs(a.x - b.x) < 0.02 && b.y > a.y + 0.05) ||
                     (std::fabs(a.y - b.y) < 0.02 && b.x > a.x)))
                    return true;
        return false;
    };
    for (const Case& k : cases) {
        std::vector<std::string> row = Plain(ltc);
        row[f::kBox4] = k.box4;
        row[f::kPayerTin] = "987654321";
        row[f::kRecipientTin] = "123-45-6789";
        row[f::kInsuredTin] = "111-22-3333";
        row[f::kRecipientCity] = "Peoria|Heights";
        row[f::kInsuredCity] = "Bar|Harbor";
        print_test::StoreRecords(m_doc, ltc.info.id, {row});
        PrintChoices c = RowChoices(ltc, "B", 1, 0);
        c.taxYear = k.year;
        c.pageCount = 2;
        const QString pdf =
            print_test::RenderRun(c, CaseName(ltc, std::string("year-box4-tins-") + k.year));
        const int page = c.duplex == 1 ? 1 : 0;
        const std::string text = " " + print_test::PdfPageText(pdf, page) + " ";
        if (std::string(k.year) == "2027") {
            const auto words = print_test::ReadPdfWords(pdf, page);
            EXPECT_TRUE(brokenInTwo(words, "Peoria", "Heights,"));
            EXPECT_TRUE(brokenInTwo(words, "Bar", "Harbor,"));
        }
        for (const std::string& shown : k.shown)
            EXPECT_EQ(Count(text, shown), 1) << k.year << ": " << shown;
        for (const std::string& absent : k.absent)
            EXPECT_EQ(Count(text, absent), 0) << k.year << ": " << absent;
    }
    const QString pdf = print_test::RenderPage(QStringLiteral("1099-LTC-copy-c-legend"),
                                               [&](CPage* page) {
        PrintFormFace(ltc.face(), page, 0.19, "C", "2027");
    });
    EXPECT_NE(print_test::PdfPageText(pdf, 0).find("2027 General"), std::string::npos);
}

} // namespace

namespace {

void WriteProgramFile(const char* name, const std::string& bytes) {
    QFile file(GetProgramFilePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Each line that is a number; any other line its face's default; a file whose last face's line
// is empty or missing gives every face its default; 1099-INT's second face never stands above
// the sheet's middle.
TEST_F(PaperCopies, FaceRowsFileIsReadLineByLine) {
    struct Case {
        const char* form;
        const char* bytes; // null: no file
        std::vector<double> tops;
    };
    const Case cases[] = {
        {"INT", "1.0\r\n4.0\r\n", {1.0, 4.0}},
        {"INT", "0.5\r\n3.0\r\n", {0.5, 5.20}},
        {"INT", "0.5\r\n6\r\n", {0.5, 6.0}},
        {"INT", "0.5\r\n", {0.27, 5.20}},
        {"INT", "0.5\r\n\r\n7.35\r\n", {0.27, 5.20}},
        {"INT", "abc\r\n6\r\n", {0.27, 6.0}},
        {"INT", "0.3\r\n4.5x\r\n", {0.3, 5.20}},
        {"INT", "0.3\r\n 4.5 \r\nnone\r\n", {0.3, 4.5}},
        {"INT", nullptr, {0.27, 5.20}},
        {"S", "1\r\n\r\n5\r\n", {1.0, 3.93, 5.0}},
        {"S", "1\r\nabc\r\n7.5\r\n", {1.0, 3.93, 7.5}},
        {"S", "1.0\r\n4.0\r\n", {0.22, 3.93, 7.60}},
        {"S", "", {0.22, 3.93, 7.60}},
        {"S", " 0.5 \r\n4\r\n7.5", {0.5, 4.0, 7.5}},
    };
    for (const Case& k : cases) {
        const FormDefinition& definition = *FindFormDefinition(k.form);
        const char* file = definition.printOptions->faceOffsets->file;
        QFile::remove(GetProgramFilePath(QString::fromLatin1(file)));
        if (k.bytes)
            WriteProgramFile(file, k.bytes);
        const std::array<double, 3> tops = ReadSlotFaceTops(definition);
        for (size_t i = 0; i < k.tops.size(); ++i)
            EXPECT_NEAR(tops[i], k.tops[i], 1e-9) << k.form << " \"" << (k.bytes ? k.bytes : "")
                                                  << "\" line " << i + 1;
        QFile::remove(GetProgramFilePath(QString::fromLatin1(file)));
    }
}

TEST_F(PaperCopies, MovedFaceRowsMoveTheFacesNotTheValues) {
    const FormDefinition& definition = *FindFormDefinition("INT");
    const char* file = definition.printOptions->faceOffsets->file;
    print_test::StoreRecords(m_doc, definition.info.id, FixtureRecords(definition, 2));
    PrintChoices c = RowChoices(definition, "B", 0, 1);
    c.entries = "11";
    c.pageCount = 1;
    auto wordAt = [](const QString& pdf, const std::string& text, double below) {
        for (const print_test::PdfWord& w : print_test::ReadPdfWords(pdf, 0))
            if (w.text == text && w.y > below)
                return w.y;
        return -1.0;
    };
    QFile::remove(GetProgramFilePath(QString::fromLatin1(file)));
    const QString atDefaults = print_test::RenderRun(c, CaseName(definition, "face-rows-default"));
    WriteProgramFile(file, "1.0\r\n6.0\r\n");
    const QString moved = print_test::RenderRun(c, CaseName(definition, "face-rows-moved"));
    // The second face's caption follows the file; the second record's values stay.
    EXPECT_NEAR(wordAt(moved, "OMB", 3.0) - wordAt(atDefaults, "OMB", 3.0), 6.0 - 5.20, 0.02);
    EXPECT_NEAR(wordAt(moved, "OMB", 0) - wordAt(atDefaults, "OMB", 0), 1.0 - 0.27, 0.02);
    const double value = wordAt(atDefaults, "XXXXX4321", 3.0);
    EXPECT_GT(value, 5.2);
    // Within a row of the page's grid: a later face's values are set on its rows.
    EXPECT_NEAR(wordAt(moved, "XXXXX4321", 3.0), value, 0.011);
    // A second top above the sheet's middle leaves that face at its default; a file of one
    // line leaves both.
    WriteProgramFile(file, "0.5\r\n3.0\r\n");
    const QString low = print_test::RenderRun(c, CaseName(definition, "face-rows-second-low"));
    EXPECT_NEAR(wordAt(low, "OMB", 0) - wordAt(atDefaults, "OMB", 0), 0.5 - 0.27, 0.02);
    EXPECT_NEAR(wordAt(low, "OMB", 3.0), wordAt(atDefaults, "OMB", 3.0), 0.005);
    WriteProgramFile(file, "0.5\r\n");
    const QString short_ = print_test::RenderRun(c, CaseName(definition, "face-rows-one-line"));
    EXPECT_NEAR(wordAt(short_, "OMB", 0), wordAt(atDefaults, "OMB", 0), 0.005);
    QFile::remove(GetProgramFilePath(QString::fromLatin1(file)));
}

} // namespace

namespace {

// 1099-CAP prints its duplex Copy B and refuses every other choice before the first page.
TEST(CapCopies, OnlyTheDuplexCopyIsPrinted) {
    PrintChoices c;
    c.form = FormId::F1099CAP;
    c.copy = PrintCopy::B;
    c.entries = "11";
    for (const auto& [withInstructions, duplex, expected] :
         {std::tuple{0, 1, true}, std::tuple{0, 0, false}, std::tuple{1, 0, false}}) {
        c.withInstructions = withInstructions;
        c.duplex = duplex;
        EXPECT_EQ(HasPageLayout(c), expected) << withInstructions << duplex;
    }
}

} // namespace

namespace {

// The named entry points run the same copies: a choice the form lacks draws nothing and says so.
TEST(PrintModules, NamedEntriesDrawTheFormsCopies) {
    const TableRecords::Table table;
    const TableRecords none(table, 23);
    const QString pdf = print_test::RenderPage(QStringLiteral("1099-CAP-named-entries"),
                                               [&](CPage* page) {
        EXPECT_FALSE(Print1099CapDrawCopy(page, none, "2026", "B", 0, 0, 0, 1, "1", 0, 0.30,
                                          0.23, 3.93, 7.63));
        EXPECT_TRUE(Print1099CapDrawCopy(page, none, "2026", "B", 0, 1, 1, 1, "1", 0, 0.30, 0.23,
                                         3.93, 7.63));
    });
    const std::string text = print_test::PdfPageText(pdf, 0);
    EXPECT_NE(text.find("Instructions for Shareholder"), std::string::npos);
    EXPECT_NE(text.find("2026"), std::string::npos);
}

} // namespace
