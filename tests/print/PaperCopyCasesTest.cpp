// The cases of the printed copies that differ by form: TIN truncation per choice and layout, the
// filer's TIN in full, the VOID mark on the copies that have a VOID box, the years a face
// computes, the duplex pages' record order, and offsets that move values and not faces.
#include "PaperCopiesSupport.h"
#include "PdfText.h"
#include "PrintTestSupport.h"

#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099div/RecordFields1099Div.h"
#include "formdefs/1099int/RecordFields1099Int.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/1099misc/RecordFields1099Misc.h"
#include "formdefs/1099patr/RecordFields1099Patr.h"
#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/3922/RecordFields3922.h"
#include "formdefs/w2g/RecordFieldsW2G.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/DrawFace.h"
#include "print/FormPrintRun.h"
#include "print/PaperCopyRoutines.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace paper_test;
using print_test::PdfPageText;

struct TinCase {
    const char* form;
    bool duplexHonoursChoice; // the duplex copy shows full TINs when asked
    bool recipientInFull;     // the IRS excludes the form from truncation
};

const TinCase kTinCases[] = {
    {"1097-BTC", false, false}, {"1098", false, false},   {"1098-C", false, false},
    {"1098-E", false, false},   {"1098-F", false, false}, {"1098-T", true, false},
    {"B", false, false},        {"C", true, false},       {"SA", false, false},
    {"3921", false, false},     {"3922", false, false},   {"A", false, false},
};

const CopyRowDef& RowOf(const FormDefinition& definition, int withInstructions, int duplex,
                        const std::string& copy) {
    for (const CopyRowDef& row : definition.printOptions->rows)
        if (row.withInstructions == withInstructions && row.duplex == duplex && copy == row.code)
            return row;
    ADD_FAILURE() << definition.info.longName << " has no such row";
    return definition.printOptions->rows.front();
}

class PaperCopyCases : public PaperCopies {
protected:
    // Stores the fixture's records, recipient names told apart by record ("... R0").
    std::vector<std::vector<std::string>> Store(const FormDefinition& definition, int count,
                                                const std::string& voidMark = "0") {
        auto records = FixtureRecords(definition, count);
        const layout::RecordRoles& roles =
            layout::GetFormLayout(definition.info.id)->roles;
        for (int r = 0; r < count; ++r) {
            records[r][roles.recipientName] = "Jane|Roe Trust R" + std::to_string(r);
            records[r][roles.recipientTin] = r % 2 ? "987654321" : "123-45-6789";
            records[r][roles.payerTin] = r % 2 ? "123456789" : "12-3456789";
            if (roles.voidMark != layout::kNoField)
                records[r][roles.voidMark] = voidMark;
        }
        print_test::StoreRecords(m_doc, definition.info.id, records);
        return records;
    }
    QString Render(const FormDefinition& definition, PrintChoices c, const char* name) {
        return print_test::RenderRun(
            c, QString::fromLatin1(definition.info.longName) + QLatin1Char('-') +
                   QLatin1String(name));
    }
};

TEST_F(PaperCopyCases, RecipientTinsFollowTheChoiceAndTheFilersPrintInFull) {
    for (const TinCase& t : kTinCases) {
        const FormDefinition& definition = *FindFormDefinition(t.form);
        SCOPED_TRACE(definition.info.longName);
        Store(definition, 2);
        for (int mask : {1, 0}) {
            PrintChoices c = DefaultChoices(definition, RowOf(definition, 1, 0, "B"), 2);
            c.maskTin = mask;
            const std::string text = PdfPageText(
                Render(definition, c, mask ? "tins-masked" : "tins-in-full"), 0);
            const bool full = mask == 0 || t.recipientInFull;
            EXPECT_EQ(text.find("123-45-6789") != std::string::npos, full) << "mask " << mask;
            EXPECT_EQ(text.find("XXX-XX-6789") != std::string::npos, !full) << "mask " << mask;
            // Nine digits as the PDF copy shows them, never truncated.
            EXPECT_NE(text.find("12-3456789"), std::string::npos);
            EXPECT_EQ(text.find("XXXXX6789"), std::string::npos);
        }
        PrintChoices duplex = DefaultChoices(definition, RowOf(definition, 0, 1, "B"), 2);
        duplex.maskTin = 0;
        const QString pdf = Render(definition, duplex, "tins-duplex-in-full");
        const bool full = t.duplexHonoursChoice || t.recipientInFull;
        EXPECT_EQ(PdfPageText(pdf, 1).find("123-45-6789") != std::string::npos, full);
        // Record 1's filer TIN is stored as nine digits.
        EXPECT_NE(PdfPageText(pdf, 3).find("12-3456789"), std::string::npos);
    }
}

TEST_F(PaperCopyCases, DuplexPagesGoMailingPageThenCopyPerRecord) {
    const FormDefinition& definition = *FindFormDefinition("1098");
    Store(definition, 2);
    const PrintChoices c = DefaultChoices(definition, RowOf(definition, 0, 1, "B"), 2);
    const QString pdf = Render(definition, c, "copy-b-duplex-order");
    ASSERT_EQ(print_test::PdfPageCount(pdf), 4);
    for (int page = 0; page < 4; ++page) {
        const std::string text = PdfPageText(pdf, page);
        const std::string own = "R" + std::to_string(page / 2);
        const std::string other = "R" + std::to_string(1 - page / 2);
        EXPECT_NE(text.find("Trust " + own), std::string::npos) << "page " << page;
        EXPECT_EQ(text.find("Trust " + other), std::string::npos) << "page " << page;
        EXPECT_EQ(text.find("Return Service Requested") != std::string::npos, page % 2 == 0);
        EXPECT_EQ(text.find("Instructions for Payer/Borrower") != std::string::npos, page % 2 == 1);
    }
    // The mailing page and the copy both break the name at "|".
    EXPECT_EQ(PdfPageText(pdf, 0).find("Jane|Roe"), std::string::npos);
    EXPECT_EQ(PdfPageText(pdf, 1).find("Jane|Roe"), std::string::npos);
}

// The void mark of record 0 where its copy's face has a VOID box, and nowhere on Copy B.
TEST_F(PaperCopyCases, VoidMarkShowsOnlyOnCopiesWithAVoidBox) {
    for (const TinCase& t : kTinCases) {
        const FormDefinition& definition = *FindFormDefinition(t.form);
        SCOPED_TRACE(definition.info.longName);
        Store(definition, 1, "1");
        const int voidField = layout::GetFormLayout(definition.info.id)->roles.voidMark;
        const FacePlacement& at = definition.face().paper;
        for (const char* copy : {"B", "C"}) {
            const CopyRowDef* row = nullptr;
            for (const CopyRowDef& r : definition.printOptions->rows)
                if (copy == std::string(r.code) && r.duplex == 0 && (!row || r.withInstructions == 0))
                    row = &r;
            ASSERT_NE(row, nullptr);
            const PrintChoices c = DefaultChoices(definition, *row, 1);
            if (!HasPageLayout(c))
                continue; // refused before any page
            const QString pdf = Render(definition, c, copy[0] == 'B' ? "void-copy-b" : "void-copy-c");
            const auto words = print_test::ReadPdfWords(pdf, 0);
            const SlotOnPage slot = SlotsOf(definition, c, 0, 1).front();
            const std::string text = PdfPageText(pdf, 0);
            EXPECT_EQ(text.find("VOID") != std::string::npos, copy[0] == 'C') << copy;
            for (const FillItem& item : definition.face().fill)
                if (item.fields[0] == voidField && item.style == FillItem::Check) {
                    const double x = kCentring + c.leftOffset + at.fillLeft + item.left;
                    const double y = slot.dataTop + at.fillTop + item.top;
                    EXPECT_EQ(print_test::HasTextAt(words, "X", x, y, 0.05) == true,
                              ShowsOnCopy(item.copies, copy))
                        << "copy " << copy;
                }
        }
    }
}

TEST_F(PaperCopyCases, FacesComputeTheYearsAroundTheTaxYear) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"B", {"2026 on closed contracts", "12/31/2025", "12/31/2026"}},
        {"1098-T", {"March 2027", "2026"}},
    };
    for (const auto& [form, texts] : cases) {
        const FormDefinition& definition = *FindFormDefinition(form);
        Store(definition, 1);
        const PrintChoices c = DefaultChoices(definition, RowOf(definition, 1, 0, "B"), 1);
        const std::string text = PdfPageText(Render(definition, c, "copy-b-year-2026"), 0);
        for (const char* expected : texts)
            EXPECT_NE(text.find(expected), std::string::npos) << form << ": " << expected;
    }
}

// A W-2G record that holds the date won typed whole in its month part, as an earlier version
// kept it, prints a part in each part of box 2.
TEST_F(PaperCopyCases, W2gDateWonKeptWholePrintsAPartInEachBox) {
    namespace w = layout::w2g;
    const FormDefinition& definition = GetFormDefinition(FormId::W2G);
    auto records = Store(definition, 1);
    records[0][w::kBox2Month] = "10/18/2025";
    records[0][w::kBox2Day] = "";
    records[0][w::kBox2Year] = "";
    print_test::StoreRecords(m_doc, definition.info.id, records);
    const PrintChoices c = DefaultChoices(definition, RowOf(definition, 1, 0, "B"), 1);
    const std::vector<print_test::PdfWord> words =
        print_test::ReadPdfWords(Render(definition, c, "copy-b-date-won-whole"), 0);
    const std::vector<SlotOnPage> faces = SlotsOf(definition, c, 0, 1);
    ASSERT_FALSE(faces.empty());
    const FormFace& face = definition.face();
    const double dx = face.paper.faceLeft + kCentring;
    const std::pair<int, const char*> parts[] = {
        {w::kBox2Month, "10"}, {w::kBox2Day, "18"}, {w::kBox2Year, "2025"}};
    for (const auto& [field, text] : parts)
        for (const FillItem& item : face.fill)
            if (item.fields[0] == field && item.media != FaceMedia::Pdf) {
                const FaceCell cell = ValueCell(definition, item, faces[0].copy);
                EXPECT_TRUE(print_test::SitsInBox(words, text, faces[0].faceTop + cell.top,
                                                  dx + cell.left, faces[0].faceTop + cell.bottom,
                                                  dx + cell.right));
            }
}

TEST_F(PaperCopyCases, OffsetsMoveTheValuesAndNotTheFaces) {
    for (const TinCase& t : kTinCases) {
        const FormDefinition& definition = *FindFormDefinition(t.form);
        SCOPED_TRACE(definition.info.longName);
        Store(definition, 1);
        PrintChoices c = DefaultChoices(definition, RowOf(definition, 1, 0, "B"), 1);
        const auto before = print_test::ReadPdfWords(Render(definition, c, "offsets-default"), 0);
        c.leftOffset += 0.2;
        c.topOffset1 += 0.1;
        const auto after = print_test::ReadPdfWords(Render(definition, c, "offsets-moved"), 0);
        auto find = [](const std::vector<print_test::PdfWord>& words, const std::string& text) {
            for (const print_test::PdfWord& w : words)
                if (w.text == text)
                    return w;
            return print_test::PdfWord{"", -1, -1};
        };
        const print_test::PdfWord value = find(before, "12-3456789"); // the filer's TIN
        ASSERT_GE(value.x, 0);
        EXPECT_TRUE(print_test::HasTextAt(after, value.text, value.x + 0.2, value.y + 0.1, 0.02));
        const print_test::PdfWord caption = find(before, "CORRECTED");
        ASSERT_GE(caption.x, 0);
        EXPECT_TRUE(print_test::HasTextAt(after, caption.text, caption.x, caption.y, 0.01));
    }
}

} // namespace

namespace {

// The named routines run the dispatcher on the open document; a copy the form does not have
// draws nothing and says so.
TEST_F(PaperCopyCases, NamedRoutinesDrawOnlyTheCopiesTheFormHas) {
    const FormDefinition& definition = *FindFormDefinition("1097-BTC");
    Store(definition, 1);
    const QString pdf = print_test::RenderPage(QStringLiteral("1097-BTC-named-routines"),
                                               [](CPage* page) {
        EXPECT_FALSE(Print1097BtcDrawCopy(page, "2026", "D", 0, 0, 0, 1, "1", 0, 0.30, 0.24,
                                          5.19));
        EXPECT_FALSE(Print1097BtcDrawCopy(page, "2026", "C", 0, 1, 1, 1, "1", 0, 0.30, 0.24,
                                          5.19));
        EXPECT_TRUE(Print1097BtcDrawCopy(page, "2026", "C", 0, 0, 0, 1, "1", 0, 0.30, 0.24,
                                         5.19));
    });
    const std::string text = PdfPageText(pdf, 0);
    EXPECT_NE(text.find("Trust R0"), std::string::npos);
    EXPECT_NE(text.find("VOID"), std::string::npos);
}

} // namespace

namespace {

// The items the forms show on some copies only, where the printed copy shows them: texts as
// poppler reads them, marks at their square, and rules and shading as the page's pixels.
const CopyRowDef* OneFaceRow(const FormDefinition& definition, const char* copy) {
    for (const CopyRowDef& row : definition.printOptions->rows)
        if (copy == std::string(row.code) && row.duplex == 0)
            return &row;
    ADD_FAILURE() << definition.info.longName << " has no row for Copy " << copy;
    return nullptr;
}

class CopyItems : public PaperCopyCases {
protected:
    // Prints one record of the form on the copy; its marks all clear but `mark`.
    QString PrintCopy(const FormDefinition& definition, const char* copy, int mark,
                      const std::string& name) {
        auto records = FixtureRecords(definition, 1);
        for (const FillItem& item : definition.face().fill)
            if (item.style == FillItem::Check)
                records[0][item.fields[0]] = item.fields[0] == mark ? "1" : "0";
        print_test::StoreRecords(m_doc, definition.info.id, records);
        m_choices = DefaultChoices(definition, *OneFaceRow(definition, copy), 1);
        return print_test::RenderRun(m_choices, QString::fromLatin1(definition.info.longName) +
                                                     QLatin1Char('-') + QString::fromStdString(name));
    }
    // Where a point of the face (its own coordinates) stands on the printed page.
    std::pair<double, double> OnPage(const FormDefinition& definition, float top, float left) {
        const SlotOnPage slot = SlotsOf(definition, m_choices, 0, 1).front();
        return {kCentring + definition.face().paper.faceLeft + left, slot.faceTop + top};
    }
    PrintChoices m_choices;
};

TEST_F(CopyItems, TextsShowOnTheCopiesThatHaveThem) {
    struct Case {
        const char* form;
        const char* copy;
        const char* text;
        bool shown;
    };
    const Case cases[] = {
        {"B", "C", "2nd TIN not.", true},     {"B", "B", "2nd TIN not.", false},
        {"B", "1", "2nd TIN not.", false},    {"B", "2", "2nd TIN not.", false},
        {"B", "1", "VOID", true},             {"B", "2", "VOID", true},
        {"B", "C", "CORRECTED (if", false},   {"B", "B", "CORRECTED (if checked)", true},
        {"1098", "B", "borrower(s)*", true},  {"1098", "C", "borrower(s)*", false},
        {"1098", "C", "payer(s)/borrower(s)", true},
        {"1098", "B", "Caution:", true},      {"1098", "C", "Caution:", false},
        {"1098", "C", "CORRECTED (if", false}, {"1098-T", "C", "CORRECTED (if", false},
        {"1098-E", "C", "CORRECTED (if", false}, {"1098-F", "C", "CORRECTED (if", false},
        {"C", "C", "CORRECTED (if", false},   {"1097-BTC", "C", "CORRECTED (if", false},
        {"1098-C", "C", "CORRECTED (if", false}, {"1098-C", "D", "CORRECTED (if checked)", true},
        // The donor's own copy tells when it goes to the IRS; the donee's carries the notice.
        {"1098-C", "C", "unless box 7 is checked.", true}, {"1098-C", "D", "unless box 7", false},
        {"1098-C", "C", "Privacy Act", false},   {"1098-C", "D", "Privacy Act", true},
        // The footer's keeping note and web page on Copy B only.
        {"C", "B", "(keep for your records)", true}, {"C", "C", "(keep for your", false},
        {"1098-T", "C", "www.irs.gov/Form1098T", false}, {"B", "2", "(keep for your", false},
        {"1097-BTC", "B", "amount of tax credit", true},
        // Copy C's second TIN notice box beside the account number.
        {"DIV", "C", "2nd TIN not.", true},   {"DIV", "B", "2nd TIN not.", false},
        {"DIV", "1", "2nd TIN not.", false},  {"INT", "C", "2nd TIN not.", true},
        {"INT", "2", "2nd TIN not.", false},  {"MISC", "C", "2nd TIN not.", true},
        {"MISC", "1", "2nd TIN not.", false}, {"PATR", "C", "2nd TIN not.", true},
        {"PATR", "B", "2nd TIN not.", false},
    };
    for (const Case& k : cases) {
        const FormDefinition& definition = *FindFormDefinition(k.form);
        const std::string text =
            " " + PdfPageText(PrintCopy(definition, k.copy, -1,
                                        std::string("copy-items-") + k.copy), 0) + " ";
        EXPECT_EQ(text.find(k.text) != std::string::npos, k.shown)
            << k.form << " Copy " << k.copy << ": \"" << k.text << "\"";
        // Copy C names the void and corrected squares without "(if checked)".
        if (std::string(k.copy) == "C") {
            EXPECT_NE(text.find(" CORRECTED "), std::string::npos) << k.form;
        }
    }
}

// A mark of a square that only some copies have: on those copies, inside its square, and on no
// other copy.
TEST_F(CopyItems, MarksOnlyOnTheCopiesWithTheirSquare) {
    namespace f = layout::f1099b;
    namespace div = layout::f1099div;
    namespace in = layout::f1099int;
    namespace misc = layout::f1099misc;
    namespace patr = layout::f1099patr;
    struct Case {
        const char* form;
        int field;
        const char* copy;
        bool shown;
    };
    const Case cases[] = {
        {"B", f::kSecondTinNotice, "C", true}, {"B", f::kSecondTinNotice, "B", false},
        {"B", f::kSecondTinNotice, "1", false}, {"B", f::kSecondTinNotice, "2", false},
        // Copies 1 and 2 have a VOID square but print no void mark.
        {"B", f::kVoid, "C", true}, {"B", f::kVoid, "1", false}, {"B", f::kVoid, "2", false},
        {"DIV", div::kSecondTinNotice, "C", true}, {"DIV", div::kSecondTinNotice, "B", false},
        {"DIV", div::kSecondTinNotice, "2", false},
        {"INT", in::kSecondTinNotice, "C", true}, {"INT", in::kSecondTinNotice, "1", false},
        {"MISC", misc::kSecondTinNotice, "C", true}, {"MISC", misc::kSecondTinNotice, "B", false},
        {"PATR", patr::kSecondTinNotice, "C", true}, {"PATR", patr::kSecondTinNotice, "B", false},
        // 1099-MISC marks VOID on Copies 1 and C; Copy 2's square stays empty.
        {"MISC", misc::kVoid, "1", true}, {"MISC", misc::kVoid, "C", true},
        {"MISC", misc::kVoid, "2", false},
    };
    for (const Case& k : cases) {
        const FormDefinition& definition = *FindFormDefinition(k.form);
        const QString pdf = PrintCopy(definition, k.copy, k.field,
                                      "mark-" + std::to_string(k.field) + "-copy-" + k.copy);
        const auto words = print_test::ReadPdfWords(pdf, 0);
        int marks = 0;
        for (const print_test::PdfWord& w : words)
            marks += w.text == "X";
        EXPECT_EQ(marks, k.shown ? 1 : 0) << k.form << " field " << k.field << " Copy " << k.copy;
        for (const FillItem& item : definition.face().fill)
            if (k.shown && item.fields[0] == k.field && item.style == FillItem::Check) {
                const auto [left, top] = OnPage(definition, item.box.top, item.box.left);
                const auto [right, bottom] = OnPage(definition, item.box.bottom, item.box.right);
                EXPECT_TRUE(print_test::SitsInBox(words, "X", top, left, bottom, right))
                    << k.form << " field " << k.field << " Copy " << k.copy;
            }
    }
}

// How a point of the printed page looks: blank paper, light-grey shading, or on a rule (and
// how heavy the rule is, by the ink across it).
enum class Ink { Blank, Grey, Rule, HeavyRule };

Ink InkAt(const QImage& page, double x, double y, bool horizontalRule) {
    constexpr double kDpi = 100;
    const int px = static_cast<int>(std::lround(x * kDpi));
    const int py = static_cast<int>(std::lround(y * kDpi));
    // The ink across a rule through the point, above the paper or shading beside it: the
    // rule's width in pixels.
    std::vector<double> ink;
    for (int d = -4; d <= 4; ++d) {
        const QPoint at = horizontalRule ? QPoint(px, py + d) : QPoint(px + d, py);
        ink.push_back((255 - qGray(page.pixel(at))) / 255.0);
    }
    const double ground = std::min(ink.front(), ink.back());
    double across = 0;
    for (double i : ink)
        across += std::max(0.0, i - ground);
    if (across > 1.5)
        return Ink::HeavyRule;
    if (across > 0.6)
        return Ink::Rule;
    return ground > 0.04 ? Ink::Grey : Ink::Blank;
}

TEST_F(CopyItems, RulesAndShadingOnTheCopiesThatHaveThem) {
    struct Case {
        const char* form;
        const char* copy;
        float top, left; // a point of the face
        bool horizontal; // the rule through it, if any, runs across
        Ink ink;
    };
    const Case cases[] = {
        // 1099-B: boxes 8 to 11 shaded on Copy B only (a corner clear of captions and values).
        {"B", "B", 3.98f, 4.90f, false, Ink::Grey},  {"B", "C", 3.98f, 4.90f, false, Ink::Blank},
        {"B", "1", 4.50f, 6.40f, false, Ink::Blank}, {"B", "B", 4.50f, 6.40f, false, Ink::Grey},
        // Box 4's bottom rule: heavy on Copy B, plain on the others.
        {"B", "B", 3.05f, 4.90f, true, Ink::HeavyRule}, {"B", "C", 3.05f, 4.90f, true, Ink::Rule},
        {"B", "2", 3.05f, 4.90f, true, Ink::Rule},
        // Copy C: the account box ends at the second TIN notice box, whose square stands in it.
        {"B", "C", 3.98f, 3.15f, false, Ink::Rule},  {"B", "B", 3.98f, 3.15f, false, Ink::Blank},
        {"B", "C", 3.96f, 3.38f, false, Ink::Rule},  {"B", "1", 3.96f, 3.38f, false, Ink::Blank},
        // 1098: the caution box shaded on Copy C, blank under Copy B's caution.
        {"1098", "C", 1.16f, 5.18f, false, Ink::Grey}, {"1098", "B", 1.16f, 5.18f, false, Ink::Blank},
        // 1098-T: the square at the right of the student's TIN on Copy C only.
        {"1098-T", "C", 1.39f, 3.69f, false, Ink::Rule}, {"1098-T", "B", 1.39f, 3.69f, false, Ink::Blank},
    };
    QTemporaryDir dir;
    for (const Case& k : cases) {
        const FormDefinition& definition = *FindFormDefinition(k.form);
        const QString pdf =
            PrintCopy(definition, k.copy, -1, std::string("rules-copy-") + k.copy);
        const QString png = dir.filePath(QStringLiteral("page.png"));
        ASSERT_TRUE(print_test::SavePagePng(pdf, 0, png));
        const QImage page(png);
        const auto [x, y] = OnPage(definition, k.top, k.left);
        EXPECT_EQ(static_cast<int>(InkAt(page, x, y, k.horizontal)), static_cast<int>(k.ink))
            << k.form << " Copy " << k.copy << " at (" << k.top << ", " << k.left << ")";
    }
}

} // namespace

namespace {

// Lines of the printed instructions that reach furthest right stay on their row: the page wraps
// a text at its printing edge, which would drop the line's last word onto the next one.
TEST_F(PaperCopyCases, LongestInstructionLinesStayOnTheirRow) {
    struct Case {
        const char* form;
        const char* first; // the line's first two words
        const char* second;
        const char* last;
    };
    const Case cases[] = {
        {"B", "profit", "or", "1256"},
        {"B", "If", "checked,", "based"},
        {"B", "sale", "of", "whether"},
        {"1098-C", "If", "checked,", "of"},
        {"DIV", "Shows", "the", "qualified"},
        {"DIV", "a", "nominee", "each"},
        {"INT", "report", "this", "withholding."},
        {"W-2G", "Include", "the", "1040-SR"},
    };
    for (const Case& k : cases) {
        const FormDefinition& definition = *FindFormDefinition(k.form);
        Store(definition, 1);
        const PrintChoices c = DefaultChoices(definition, RowOf(definition, 1, 0, "B"), 1);
        const auto words =
            print_test::ReadPdfWords(Render(definition, c, "instructions-edge"), 0);
        bool kept = false;
        for (size_t i = 0; i + 1 < words.size() && !kept; ++i) {
            if (words[i].text != k.first || words[i + 1].text != k.second ||
                std::abs(words[i + 1].y - words[i].y) > 0.02)
                continue;
            // The rest of the row up to its last word.
            for (size_t j = i + 2; j < words.size() && std::abs(words[j].y - words[i].y) < 0.02;
                 ++j)
                kept = kept || (words[j].text == k.last && words[j].x > words[i].x);
        }
        EXPECT_TRUE(kept) << k.form << ": the line \"" << k.first << " " << k.second << " ... "
                          << k.last << "\"";
    }
}

// What a recipient reads in the printed instructions, one row per form: the sentences of the
// IRS's text for the revision the face names that the copies once left out or had wrong. Each
// is a run of words of one printed line.
TEST_F(PaperCopyCases, InstructionsCarryTheIrsSentences) {
    struct Case {
        const char* form;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"K",
         {"1099-K, go to www.irs.gov/KnowYour1099K. For information on",
          "Form 1099-K is related to your business, see Pub. 334 for more",
          "the gig economy, go to www.irs.gov/GigEconomy. See the",
          "TIN (social security number (SSN), individual taxpayer"}},
        {"H", {"Future Developments. For the latest information about"}},
        {"R",
         {"C - Reportable death", "M - Qualified plan loan offset.",
          "Y - Qualified charitable distribution (QCD)"}},
        {"INT", {"Payer\u2019s Routing Transit Number (RTN). Shows the RTN of the U.S. bank or other"}},
        {"SA",
         {"You may repay a mistaken distribution from an HSA no later than April 15 following",
          "An HSA may be rolled over to another HSA; an Archer MSA may be rolled over to",
          "Future developments."}},
        {"S", {"issuer has reported your complete TIN to the IRS."}},
        {"3921",
         {"Employee\u2019s taxpayer identification number (TIN). For", "Future developments."}},
        {"3922",
         {"its transfer agent) has recorded a first transfer of legal title",
          "Future developments."}},
    };
    for (const Case& k : cases) {
        const FormDefinition& definition = *FindFormDefinition(k.form);
        Store(definition, 1);
        const PrintChoices c = DefaultChoices(definition, RowOf(definition, 1, 0, "B"), 1);
        const std::string text =
            print_test::PdfPageText(Render(definition, c, "irs-sentences"), 0);
        for (const std::string& line : k.lines)
            EXPECT_NE(text.find(line), std::string::npos) << k.form << ": \"" << line << "\"";
    }
}

} // namespace

namespace {

// On every printed Copy B with instructions, each paragraph's first words follow its run-in
// heading on the heading's row: neither over the heading nor across the page in the other
// column.
TEST_F(PaperCopyCases, InstructionParagraphsStartBesideTheirHeadings) {
    const auto wordsOf = [](const char* text) {
        std::istringstream in(FaceYearText(text, "2025")); // UTF-8, as poppler gives it
        std::vector<std::string> out;
        for (std::string word; in >> word;)
            out.push_back(word);
        return out;
    };
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->printOptions || !definition->face)
            continue;
        const CopyRowDef* row = nullptr;
        for (const CopyRowDef& r : definition->printOptions->rows)
            if (r.withInstructions == 1 && r.duplex == 0 && std::string(r.code) == "B")
                row = &r;
        if (!row)
            continue;
        SCOPED_TRACE(definition->info.longName);
        Store(*definition, 1);
        const PrintChoices c = DefaultChoices(*definition, *row, 1);
        const auto words = print_test::ReadPdfWords(Render(*definition, c, "run-in-headings"), 0);
        const auto rowOf = [&](const print_test::PdfWord& w) {
            std::vector<const print_test::PdfWord*> line;
            for (const print_test::PdfWord& o : words)
                if (std::abs(o.y - w.y) < 0.03)
                    line.push_back(&o);
            std::sort(line.begin(), line.end(),
                      [](const auto* a, const auto* b) { return a->x < b->x; });
            return line;
        };
        const std::span<const InstructionLine> lines = definition->face().instructions.lines;
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            const InstructionLine& heading = lines[i];
            const InstructionLine& body = lines[i + 1];
            if (!heading.bold || body.bold || body.top != heading.top)
                continue;
            const std::vector<std::string> title = wordsOf(heading.text);
            const std::string first = wordsOf(body.text).front();
            // The heading as a run of words on one row (the same words may end a line of
            // text elsewhere), and the word that follows it there.
            const print_test::PdfWord* end = nullptr;
            const print_test::PdfWord* next = nullptr;
            bool found = false;
            for (const print_test::PdfWord& w : words) {
                if (w.text != title.back())
                    continue;
                const auto line = rowOf(w);
                const size_t at = static_cast<size_t>(
                    std::find(line.begin(), line.end(), &w) - line.begin());
                if (at + 1 < title.size())
                    continue;
                bool whole = true;
                for (size_t k = 0; k < title.size(); ++k)
                    whole = whole && line[at + 1 - title.size() + k]->text == title[k];
                if (!whole)
                    continue;
                found = true;
                if (at + 1 < line.size() && (!next || line[at + 1]->text == first)) {
                    end = &w;
                    next = line[at + 1];
                }
            }
            if (!found || !next) {
                ADD_FAILURE() << (found ? "nothing after" : "no heading") << " \""
                              << heading.text << "\"";
                continue;
            }
            EXPECT_EQ(next->text, first) << "after \"" << heading.text << "\"";
            EXPECT_GT(next->x, end->right) << "over \"" << heading.text << "\"";
            EXPECT_LT(next->x - end->right, 0.6) << "away from \"" << heading.text << "\"";
        }
    }
}

} // namespace

namespace {

// What the printed faces say and where: captions in the IRS's words inside their boxes, squares
// level with their labels, boxed amounts right-aligned, prices per share as stored, TINs
// truncated where the copy's back says they may be.
class PaperFaces : public PaperCopyCases {
protected:
    // Copy B with instructions of one fixture record whose `cells` are set.
    QString PrintB(const FormDefinition& definition, const std::map<int, std::string>& cells,
                   const char* name) {
        auto records = FixtureRecords(definition, 1);
        for (const auto& [field, text] : cells)
            records[0][static_cast<size_t>(field)] = text;
        print_test::StoreRecords(m_doc, definition.info.id, records);
        m_choices = DefaultChoices(definition, RowOf(definition, 1, 0, "B"), 1);
        return Render(definition, m_choices, name);
    }
    // Whether the text lies inside a rectangle of the face (the face's own coordinates).
    ::testing::AssertionResult InFaceBox(const FormDefinition& definition,
                                         const std::vector<print_test::PdfWord>& words,
                                         const std::string& text, FaceRect box) {
        const double top = SlotsOf(definition, m_choices, 0, 1).front().faceTop;
        const double left = kCentring + definition.face().paper.faceLeft;
        return print_test::SitsInBox(words, text, top + box.top, left + box.left,
                                     top + box.bottom, left + box.right);
    }
    PrintChoices m_choices;
};

TEST_F(PaperFaces, CaptionsSayTheIrsWordsInsideTheirBoxes) {
    struct Case {
        const char* form;
        const char* text;
        FaceRect box; // the face's rectangle holding it, less a hair for its rules
    };
    const Case cases[] = {
        // 1099-K box 3 counts payment transactions (Rev. March 2024); the printer's words of
        // the caption come back out of order.
        {"K", "Number", {1.73f, 3.85f, 2.13f, 5.23f}},
        {"K", "payment", {1.73f, 3.85f, 2.13f, 5.23f}},
        {"3922", "Exercise price paid per share", {1.72f, 3.66f, 2.05f, 5.04f}},
        {"W-2G", "State/Payer's state", {2.50f, 3.71f, 3.00f, 5.19f}},
        {"W-2G", "identification no.", {2.50f, 3.71f, 3.00f, 5.19f}},
        // 1099-NEC's legend clear of box 4's heavy right rule (6.25 in, a heavier pen on paper).
        {"NEC", "and the IRS determines that it", {2.21f, 6.30f, 2.60f, 7.56f}},
        {"NEC", "a negligence penalty or other", {1.95f, 6.30f, 2.40f, 7.56f}},
    };
    for (const Case& k : cases) {
        const FormDefinition& definition = *FindFormDefinition(k.form);
        const auto words = print_test::ReadPdfWords(PrintB(definition, {}, "captions"), 0);
        EXPECT_TRUE(InFaceBox(definition, words, k.text, k.box))
            << k.form << ": \"" << k.text << "\"";
    }
    const std::string text =
        PdfPageText(PrintB(*FindFormDefinition("K"), {}, "box-3-caption"), 0);
    EXPECT_EQ(text.find("purchase"), std::string::npos);
}

TEST_F(PaperFaces, TransactionSquaresStandLevelWithTheirLabels) {
    namespace f = layout::f1099k;
    const FormDefinition& definition = *FindFormDefinition("K");
    const auto words = print_test::ReadPdfWords(
        PrintB(definition, {{f::kPaymentCard, "1"}, {f::kThirdPartyNetwork, "1"}}, "squares"), 0);
    const double top = SlotsOf(definition, m_choices, 0, 1).front().faceTop;
    for (const auto& [label, square] : {std::pair{"Payment", 1.78}, std::pair{"Third", 1.95}}) {
        const print_test::PdfWord* word = nullptr;
        for (const print_test::PdfWord& w : words)
            if (w.text == label && w.x > 2.2 && w.x < 3.2)
                word = &w;
        ASSERT_NE(word, nullptr) << label;
        const double middle = (word->y + word->bottom) / 2;
        EXPECT_GT(middle, top + square) << label;
        EXPECT_LT(middle, top + square + 0.15) << label;
    }
}

// 1099-K and W-2G amounts of a column all end 1.00 in right of the column.
TEST_F(PaperFaces, BoxedAmountsAreRightAligned) {
    namespace k = layout::f1099k;
    namespace w = layout::w2g;
    struct Case {
        const char* form;
        std::map<int, std::string> cells; // one column: short and long amounts
        double column;                    // the column's left, from the fill's origin
    };
    const Case cases[] = {
        {"K", {{k::kBox1a, "5.00"}, {k::kBox1b, "1234567.89"}, {k::kBox5a, "12.00"}}, 3.60},
        {"W-2G", {{w::kBox1, "5.00"}, {w::kBox7, "1234567.89"}, {w::kBox15, "12.00"}}, 3.40},
    };
    for (const Case& c : cases) {
        const FormDefinition& definition = *FindFormDefinition(c.form);
        const auto words = print_test::ReadPdfWords(PrintB(definition, c.cells, "right-aligned"), 0);
        const double end = kCentring + m_choices.leftOffset + definition.face().paper.fillLeft +
                           c.column + 1.00;
        for (const auto& [field, amount] : c.cells) {
            const print_test::PdfWord* word = nullptr;
            for (const print_test::PdfWord& w : words)
                if (w.text == amount)
                    word = &w;
            ASSERT_NE(word, nullptr) << c.form << " " << amount;
            EXPECT_NEAR(word->right, end, 0.03) << c.form << " field " << field;
        }
    }
}

TEST_F(PaperFaces, PerShareAmountsKeepTheirDecimals) {
    namespace a = layout::f3921;
    namespace b = layout::f3922;
    const std::pair<const char*, std::map<int, std::string>> cases[] = {
        {"3921", {{a::kBox3, "12.3456"}, {a::kBox4, "7.5"}}},
        {"3922", {{b::kBox3, "12.3456"}, {b::kBox4, "0.125"}, {b::kBox5, "10.49999"}, {b::kBox8, "3"}}},
    };
    for (const auto& [form, cells] : cases) {
        const std::string text =
            " " + PdfPageText(PrintB(*FindFormDefinition(form), cells, "per-share"), 0) + " ";
        for (const char* shown : {" 12.3456 ", std::string(form) == "3921" ? " 7.50 " : " 0.125 "})
            EXPECT_NE(text.find(shown), std::string::npos) << form << ": " << shown;
        EXPECT_EQ(text.find("12.35"), std::string::npos) << form;
        if (std::string(form) == "3922") {
            EXPECT_NE(text.find(" 10.5000 "), std::string::npos);
            EXPECT_NE(text.find(" 3.00 "), std::string::npos);
        }
    }
}

// The shareholder's TIN shows its last four digits, as the copy's instructions say it may.
TEST_F(PaperFaces, ShareholderTinIsTruncated) {
    const FormDefinition& definition = *FindFormDefinition("CAP");
    Store(definition, 1);
    PrintChoices c = DefaultChoices(definition, RowOf(definition, 0, 1, "B"), 1);
    c.maskTin = 0;
    const QString pdf = Render(definition, c, "shareholder-tin");
    const std::string copy = PdfPageText(pdf, 1);
    EXPECT_NE(copy.find("XXX-XX-6789"), std::string::npos) << copy;
    EXPECT_EQ(copy.find("123-45-6789"), std::string::npos);
    EXPECT_NE(copy.find("12-3456789"), std::string::npos) << "the corporation's in full";
}

} // namespace
