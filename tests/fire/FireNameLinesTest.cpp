// Names over their two 40-character lines: the payee's (B 288-367), the payer's (A 53-132) and
// the transmitter's and company's typed without a second line (T 30-109, 110-189). A name that
// fits is written whole, one line longer than 40 over both lines; only one that cannot fit is cut,
// each line ending at a whole word, and the review shows what was filed of each. A name broken
// into lines keeps each line in its own field, as the copies show them: a longer line is cut at
// a word (a word longer than the line after 40 characters) and the review names the line and the
// cut; a third line joins the second, and the review says so.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"

#include <gtest/gtest.h>

using namespace fire_test;

namespace {

// How a name is filed: whole on its lines; one line longer than the first name line split over
// both, at words or after 40 characters; cut where it is too long for both lines. A name typed
// on lines: its first or second line cut at a word, its first line of one word cut after 40
// characters, or a third line filed on the second.
enum Filed {
    kWhole,
    kSplitAtWords,
    kSplitInAWord,
    kCut,
    kLine1Cut,
    kLine1CutInAWord,
    kLine2Cut,
    kThreeLines
};

struct NameCase {
    const char* name;
    std::string typed;
    std::string line1;
    std::string line2;
    Filed filed;
    std::string shown = {}; // the name as a warning shows it, when not as typed
};

std::vector<NameCase> NameCases() {
    return {
        {"40 characters stay on the first line", "Northwind Traders Incorporated of Boston",
         "Northwind Traders Incorporated of Boston", "", kWhole},
        {"42 characters break at the last blank", "Harbor Payroll Services of New England LLC",
         "Harbor Payroll Services of New England", "LLC", kSplitAtWords},
        {"47 characters with a hyphen", "Bartholomew Alexander Montgomery-Richardson III",
         "Bartholomew Alexander", "Montgomery-Richardson III", kSplitAtWords},
        {"a long second word breaks at its hyphen",
         "Margarethe Konstantinopoulos-Vanderhoeven Revocable Living Trust",
         "Margarethe Konstantinopoulos-", "Vanderhoeven Revocable Living Trust", kSplitAtWords},
        {"hyphens and no blank break at the last hyphen that fits",
         "Fitzgerald-Worthington-Abernathy-Fairweather-Montgomery",
         "Fitzgerald-Worthington-Abernathy-", "Fairweather-Montgomery", kSplitAtWords},
        {"one long word first breaks at 40",
         "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch Trust",
         "Llanfairpwllgwyngyllgogerychwyrndrobwlll", "lantysiliogogogoch Trust", kSplitInAWord},
        {"41 characters without a blank", "Llanfairpwllgwyngyllgogerychwyrndrobwllll",
         "Llanfairpwllgwyngyllgogerychwyrndrobwlll", "l", kSplitInAWord},
        {"80 characters without a blank",
         "LlanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogochHolidayCottagesLimited",
         "Llanfairpwllgwyngyllgogerychwyrndrobwlll", "lantysiliogogogochHolidayCottagesLimited",
         kSplitInAWord},
        {"81 characters with the blank between the lines",
         "Worthington Fairweather Abernathy Estate Charitable Remainder Unitrust Number Two",
         "Worthington Fairweather Abernathy Estate", "Charitable Remainder Unitrust Number Two",
         kSplitAtWords},
        {"89 characters in words are cut",
         "The Very Long Named Charitable Remainder Unitrust of Alexander Maximilian "
         "Worthington III",
         "The Very Long Named Charitable Remainder", "Unitrust of Alexander Maximilian", kCut},
        // Whole words up to the hyphen fill the first line; the second as many as it holds.
        {"85 characters whose second word does not fit whole",
         "Margarethe Konstantinopoulos-Vanderhoeven Revocable Living Trust dated March 14, 2019",
         "Margarethe Konstantinopoulos-", "Vanderhoeven Revocable Living Trust", kCut},
        {"82 characters of hyphenated words are cut",
         "Fitzgerald-Worthington-Abernathy-Fairweather-Montgomery-Vanderhoeven-Papadimitriou",
         "Fitzgerald-Worthington-Abernathy-", "Fairweather-Montgomery-Vanderhoeven-", kCut},
        {"a first word longer than a line still breaks at 40",
         "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch Holiday Cottages Limited "
         "Partnership",
         "Llanfairpwllgwyngyllgogerychwyrndrobwlll", "lantysiliogogogoch Holiday Cottages", kCut},
        // The second line of a name in words too long for both, ending at a word as the first.
        {"91 characters in words, the second line's cut inside a word",
         "ALFA BRAVO CHARLIE DELTA ECHO FOXTROT GOLF HOTEL INDIA JULIET KILO LIMA MIKE NOVEMBER "
         "OSCAR",
         "ALFA BRAVO CHARLIE DELTA ECHO FOXTROT", "GOLF HOTEL INDIA JULIET KILO LIMA MIKE", kCut},
        // Broken by the filer: each line on its own, as the copies print it.
        {"a line break keeps both lines", "John Q Smith\r\nDBA Smith Lawn Care", "John Q Smith",
         "DBA Smith Lawn Care", kWhole},
        {"a bar, as a workbook breaks a name", "John Q Smith|DBA Smith Lawn Care", "John Q Smith",
         "DBA Smith Lawn Care", kWhole},
        {"a lone CR", "John Q Smith\rDBA Smith Lawn Care", "John Q Smith", "DBA Smith Lawn Care",
         kWhole},
        {"a lone LF", "John Q Smith\nDBA Smith Lawn Care", "John Q Smith", "DBA Smith Lawn Care",
         kWhole},
        {"blanks around the lines and empty lines go",
         "  John Q Smith \r\n\r\n DBA Smith Lawn Care  ", "John Q Smith", "DBA Smith Lawn Care",
         kWhole},
        {"lines of 40 fill both",
         "Worthington Fairweather Abernathy Estate\r\nCharitable "
         "Remainder Unitrust Number Two",
         "Worthington Fairweather Abernathy Estate", "Charitable Remainder Unitrust Number Two",
         kWhole},
        {"three lines: the rest on the second, said", "Ann Lee\r\nBo Lee\r\nCy Lee", "Ann Lee",
         "Bo Lee Cy Lee", kThreeLines, "Ann Lee Bo Lee Cy Lee"},
        {"three lines broken by bars", "LINE ONE|LINE TWO|LINE THREE", "LINE ONE",
         "LINE TWO LINE THREE", kThreeLines, "LINE ONE LINE TWO LINE THREE"},
        {"one long line and an empty one", "Harbor Payroll Services of New England LLC\r\n",
         "Harbor Payroll Services of New England", "LLC", kSplitAtWords,
         "Harbor Payroll Services of New England LLC"},
        // A line that does not fit its own field is cut at a word; nothing moves between lines.
        {"the business name on the second line stays there",
         "JANE Q PUBLIC|PUBLIC CONSULTING SERVICES AND HOLDINGS COMPANY LLC", "JANE Q PUBLIC",
         "PUBLIC CONSULTING SERVICES AND HOLDINGS", kLine2Cut,
         "PUBLIC CONSULTING SERVICES AND HOLDINGS COMPANY LLC"},
        {"a second line over 40 is cut at a word",
         "John Q Smith\r\nDBA Smith Lawn Care and Landscaping of Greater Boston", "John Q Smith",
         "DBA Smith Lawn Care and Landscaping of", kLine2Cut,
         "DBA Smith Lawn Care and Landscaping of Greater Boston"},
        {"a first line over 40 is cut at a word",
         "Harbor Payroll Services of New England LLC\r\nDBA Harbor",
         "Harbor Payroll Services of New England", "DBA Harbor", kLine1Cut,
         "Harbor Payroll Services of New England LLC"},
        {"a first line over 40 broken by a bar",
         "Harbor Payroll Services of New England LLC|DBA Harbor",
         "Harbor Payroll Services of New England", "DBA Harbor", kLine1Cut,
         "Harbor Payroll Services of New England LLC"},
        {"a first line of 41 without a blank keeps the second whole",
         "Llanfairpwllgwyngyllgogerychwyrndrobwllll|Holiday Cottages Limited",
         "Llanfairpwllgwyngyllgogerychwyrndrobwlll", "Holiday Cottages Limited", kLine1CutInAWord,
         "Llanfairpwllgwyngyllgogerychwyrndrobwllll"},
        {"broken and too long for both lines",
         "The Very Long Named Charitable Remainder\r\nUnitrust of Alexander Maximilian "
         "Worthington III",
         "The Very Long Named Charitable Remainder", "Unitrust of Alexander Maximilian", kLine2Cut,
         "Unitrust of Alexander Maximilian Worthington III"},
    };
}

std::string CutWarning(const std::string& place, const char* what, const std::string& typed,
                       const std::string& line1, const std::string& line2) {
    return "  " + place + ": " + what +
           " is longer than the two lines of 40 characters the electronic file takes there; the "
           "file holds \"" +
           line1 + "\" and \"" + line2 + "\": \"" + typed + "\". ** Warning **";
}

std::string SplitWarning(const std::string& place, const char* what, const std::string& typed,
                         const std::string& line1, const std::string& line2, const char* where) {
    return "  " + place + ": " + what + " is longer than 40 characters, so the file splits it " +
           where + " to \"" + line1 + "\" and \"" + line2 + "\": \"" + typed + "\". ** Warning **";
}

std::string SplitAtWordsWarning(const std::string& place, const char* what,
                                const std::string& typed, const std::string& line1,
                                const std::string& line2) {
    return SplitWarning(place, what, typed, line1, line2, "at words");
}

std::string SplitInAWordWarning(const std::string& place, const char* what,
                                const std::string& typed, const std::string& line1,
                                const std::string& line2) {
    return SplitWarning(place, what, typed, line1, line2, "after 40 characters");
}

// A typed line cut in its own field, `how` (at a word, or inside one): `place` names its
// positions.
std::string LineCutWarning(const std::string& place, const char* what, int line,
                           const std::string& typed, const std::string& kept,
                           const char* how = "at a word") {
    return "  " + place + ": " + what + " line " + std::to_string(line) +
           " is longer than the 40 characters the electronic file takes there; the file holds \"" +
           kept + "\", cut " + how + ": \"" + typed + "\". ** Warning **";
}

std::string ThreeLinesWarning(const std::string& place, const char* what, const std::string& typed,
                              const std::string& line2) {
    return "  " + place + ": " + what +
           " has 3 lines; the file holds lines 2 to 3 on its second line "
           "as \"" +
           line2 + "\": \"" + typed + "\". ** Warning **";
}

// The review's finding of a name filed as the case says, at the name's first position.
std::string NameWarning(const NameCase& c, const std::string& record, int first,
                        const std::string& payee, const char* what) {
    const std::string shown = c.shown.empty() ? c.typed : c.shown;
    auto place = [&](int from, int to) {
        return record + ", positions " + std::to_string(from) + "-" + std::to_string(to) + payee;
    };
    const std::string whole = place(first, first + 79);
    switch (c.filed) {
    case kCut:
        return CutWarning(whole, what, shown, c.line1, c.line2);
    case kSplitAtWords:
        return SplitAtWordsWarning(whole, what, shown, c.line1, c.line2);
    case kSplitInAWord:
        return SplitInAWordWarning(whole, what, shown, c.line1, c.line2);
    case kLine1Cut:
        return LineCutWarning(place(first, first + 39), what, 1, shown, c.line1);
    case kLine1CutInAWord:
        return LineCutWarning(place(first, first + 39), what, 1, shown, c.line1,
                              "after 40 characters");
    case kLine2Cut:
        return LineCutWarning(place(first + 40, first + 79), what, 2, shown, c.line2);
    case kThreeLines:
        return ThreeLinesWarning(whole, what, shown, c.line2);
    case kWhole:
        break;
    }
    return std::string();
}

TEST(FireNameLines, NamesThatFitAreWrittenWholeAndOnlyLongerOnesAreCut) {
    const FireFormDescriptor& form = *FindFireForm(FormId::F1099NEC);
    const layout::RecordRoles& roles = layout::GetFormLayout(FormId::F1099NEC)->roles;
    int n = 0;
    for (const NameCase& c : NameCases()) {
        SCOPED_TRACE(c.name);
        RecordRow row = CleanRow(FormId::F1099NEC);
        row[static_cast<size_t>(roles.payerName)] = c.typed;
        row[static_cast<size_t>(roles.recipientName)] = c.typed;
        FireDocument doc;
        doc.SetRecords(FormId::F1099NEC, {row});
        FireOptions options = StandardOptions(QStringLiteral("names-%1.txt").arg(++n));
        options.transmitter.name = c.typed;
        options.transmitter.companyName = c.typed;
        const FireWriteResult result = WriteFireFile(form, options);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        KeepArtifact(QStringLiteral("1099-NEC-names-%1.txt").arg(n), result.path);

        const std::vector<std::string> r = ReadRecords(result.path);
        ASSERT_EQ(r.size(), 5u);
        const std::string line1 = Left(c.line1, 40);
        const std::string line2 = Left(c.line2, 40);
        EXPECT_TRUE(FieldsAre(r[0], {{30, 69, line1}, {70, 109, line2}, {110, 149, line1},
                                     {150, 189, line2}, {190, 229, Left("12 Dock Street", 40)}}));
        EXPECT_TRUE(FieldsAre(r[1], {{53, 92, line1}, {93, 132, line2}, {133, 133, "0"}}));
        EXPECT_TRUE(FieldsAre(r[2], {{287, 287, " "}, {288, 327, line1}, {328, 367, line2},
                                     {368, 407, Left("2 Elm St", 40)}}));

        FireReview review(FormId::F1099NEC, result.path, result.issues);
        review.Run();
        std::vector<std::string> expected;
        if (c.filed != kWhole) {
            expected = {
                NameWarning(c, "Record 1 (T)", 30, "", "transmitter name"),
                NameWarning(c, "Record 1 (T)", 110, "", "company name"),
                NameWarning(c, "Record 2 (A)", 53, "", "payer name"),
                NameWarning(c, "Record 3 (B)", 288, ", payee " + c.line1 + " (TIN 412345678)",
                            "payee name"),
            };
        }
        EXPECT_EQ(ReviewFindings(review.GetReportText()), expected) << review.GetReportText();
        EXPECT_EQ(review.GetErrorCount(), 0);
        EXPECT_EQ(review.GetWarningCount(), static_cast<int>(expected.size()));
        EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(result.path)),
                  std::vector<std::string>());
    }
}

// Every length from 81 to 120: a name that cannot fit keeps whole words on each line, as many as
// it holds; the review shows both.
TEST(FireNameLines, LongNamesLoseOnlyWhatCannotFit) {
    const std::vector<std::string> words = {
        "Margarethe", "Konstantinopoulos-Vanderhoeven", "Revocable", "Living", "Trust", "dated",
        "March",      "14,",   "2019", "and", "St.", "Worthington-Abernathy-Fairweather",
        "Holdings",   "of",    "New",  "England", "LLC", "Papadimitriou"};
    const FireFormDescriptor& form = *FindFireForm(FormId::F1099NEC);
    const layout::RecordRoles& roles = layout::GetFormLayout(FormId::F1099NEC)->roles;
    for (size_t length = 81; length <= 120; ++length) {
        std::string name;
        for (size_t w = length % words.size(); name.size() < length; ++w)
            name += (name.empty() ? "" : " ") + words[w % words.size()];
        name.resize(length);
        if (name.back() == ' ')
            name.back() = 'X';
        SCOPED_TRACE(name);
        RecordRow row = CleanRow(FormId::F1099NEC);
        row[static_cast<size_t>(roles.recipientName)] = name;
        FireDocument doc;
        doc.SetRecords(FormId::F1099NEC, {row});
        const FireWriteResult result = WriteFireFile(
            form, StandardOptions(QStringLiteral("long-name-%1.txt").arg(length)));
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        const std::string b = ReadRecords(result.path)[2];
        const auto trimmed = [](std::string text) {
            text.erase(text.find_last_not_of(' ') + 1);
            return text;
        };
        const std::string line1 = trimmed(Field(b, 288, 327));
        const std::string line2 = trimmed(Field(b, 328, 367));
        FireReview review(FormId::F1099NEC, result.path, result.issues);
        review.Run();
        const std::vector<std::string> findings = ReviewFindings(review.GetReportText());

        ASSERT_EQ(name.compare(0, line1.size(), line1), 0) << line1;
        if (length == 81 && name[40] == ' ') { // fits: the blank between the lines goes
            EXPECT_EQ(line1 + " " + line2, name);
            EXPECT_EQ(findings, std::vector<std::string>{SplitAtWordsWarning(
                                    "Record 3 (B), positions 288-367, payee " + line1 +
                                        " (TIN 412345678)",
                                    "payee name", name, line1, line2)})
                << review.GetReportText();
            continue;
        }
        // The first line ends at a whole word, and no further word would have fitted on it.
        EXPECT_TRUE(name[line1.size()] == ' ' || line1.back() == '-') << line1;
        for (size_t end = line1.size() + 1; end <= 40; ++end)
            EXPECT_FALSE(name[end] == ' ' || name[end - 1] == '-')
                << "a word ending at " << end << " was left off the first line: " << line1;
        // So does the second, of the rest.
        const std::string rest = name.substr(name.find_first_not_of(' ', line1.size()));
        ASSERT_EQ(rest.compare(0, line2.size(), line2), 0) << line2;
        ASSERT_LT(line2.size(), rest.size()) << line2;
        EXPECT_TRUE(rest[line2.size()] == ' ' || line2.back() == '-') << line2;
        for (size_t end = line2.size() + 1; end <= 40; ++end)
            EXPECT_FALSE(rest[end] == ' ' || rest[end - 1] == '-')
                << "a word ending at " << end << " was left off the second line: " << line2;
        EXPECT_EQ(findings,
                  std::vector<std::string>{CutWarning(
                      "Record 3 (B), positions 288-367, payee " + line1 + " (TIN 412345678)",
                      "payee name", name, line1, line2)})
            << review.GetReportText();
    }
}

} // namespace
