// What each form's copy does with particular values, on the recording canvas; positions are the
// fill's own with both offsets 0.
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfFormModules.h"
#include "pdf/PdfGenerator.h"
#include "pdf/PdfCanvas.h"
#include "pdf/RecordingCanvas.h"

#include "PdfTestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsStates.h"
#include "document/StoreRecords.h"
#include "entry/RecordLayout.h"
#include "formdefs/1099int/RecordFields1099Int.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/1099misc/RecordFields1099Misc.h"
#include "formdefs/1099patr/RecordFields1099Patr.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/1099s/RecordFields1099S.h"
#include "formdefs/1099sa/RecordFields1099Sa.h"
#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/3922/RecordFields3922.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/w2g/RecordFieldsW2G.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using Kind = RecordingCanvas::Kind;
namespace l = layout;
constexpr float kEps = 0.001f;

// One copy page of a record whose cells are empty but for `cells`.
RecordingCanvas CopyPage(const char* job, const std::map<int, std::string>& cells,
                         const std::string& taxYear = "2025") {
    const PdfFormLayout& form = *FindPdfFormLayout(job);
    std::vector<std::vector<std::string>> table(
        1, std::vector<std::string>(static_cast<size_t>(g_formFieldCount[form.form])));
    for (const auto& [field, text] : cells)
        table[0][static_cast<size_t>(field)] = text;
    const TableRecords records(table, g_formFieldCount[form.form]);
    RecordingCanvas page;
    PdfDrawCopyPage(form, page, records, taxYear, "1", 0, 0, 0);
    return page;
}

std::vector<const RecordingCanvas::Call*> All(const RecordingCanvas& page, const std::string& text) {
    std::vector<const RecordingCanvas::Call*> calls;
    for (const auto* call : page.Texts())
        if (call->text == text)
            calls.push_back(call);
    return calls;
}

void ExpectAt(const RecordingCanvas& page, const std::string& text, float top, float left) {
    const auto* call = page.FindText(text);
    ASSERT_NE(call, nullptr) << text;
    EXPECT_NEAR(call->top, top, kEps) << text;
    EXPECT_NEAR(call->left, left, kEps) << text;
}

// Every face item of a copy is drawn once, and no single-line text carries a line break.
TEST(FormQuirks, EveryFaceItemDrawnOnceAndNoLineBreakInALine) {
    for (const char* job : {"MISC", "INT", "S", "K", "SA", "R", "PATR", "W-2G", "3921", "3922"}) {
        const PdfFormLayout& form = *FindPdfFormLayout(job);
        RecordingCanvas face;
        PdfDrawFormFace(form.face(), face, form.faceTop, "B", "2025");
        size_t shown = 0;
        for (const FaceItem& item : form.face().items)
            if (item.media != FaceMedia::Paper && ShowsOnCopy(item.copies, "B"))
                ++shown;
        EXPECT_EQ(face.Calls().size(), shown) << job;
        const RecordingCanvas page =
            CopyPage(job, {{l::f1099k::kRecipientName, "A|B\r\nC"}, {2, "X\r\nY"}, {3, "P\nQ"}});
        for (const auto& call : page.Calls())
            if (call.kind == Kind::Text) {
                EXPECT_EQ(call.text.find_first_of("\r\n"), std::string::npos) << job << call.text;
            }
    }
}

// Copy B of every form marks CORRECTED for each code the electronic file reads as a correction
// ("G", "C", "2", any case) as it does for a tick, and leaves it clear for an original.
TEST(FormQuirks, EveryCodeOfACorrectionMarksCorrected) {
    for (const PdfFormLayout& form : PdfFormLayouts()) {
        const l::FormLayout* record = l::GetFormLayout(form.form);
        if (!record || record->roles.corrected == l::kNoField)
            continue;
        SCOPED_TRACE(form.jobFormName);
        const auto marks = [&](const std::string& cell) {
            const RecordingCanvas page =
                CopyPage(form.jobFormName, {{record->roles.corrected, cell}});
            std::vector<std::pair<float, float>> places;
            for (const auto* call : All(page, "X"))
                places.emplace_back(call->top, call->left);
            return places;
        };
        const auto ticked = marks("1");
        ASSERT_EQ(ticked.size(), 1u);
        for (const char* code : {"G", "g", "C", " c ", "2", "X"})
            EXPECT_EQ(marks(code), ticked) << '"' << code << '"';
        for (const char* original : {"", "0", "N"})
            EXPECT_TRUE(marks(original).empty()) << '"' << original << '"';
    }
}

TEST(FormQuirks, Misc) {
    namespace f = l::f1099misc;
    const RecordingCanvas page =
        CopyPage("MISC", {{f::kBox13, "1"}, {f::kBox7, "1"}, {f::kCorrected, "0"},
                          {f::kBox14, "14.00"}, {f::kBox15, "15.00"}, {f::kBox16Line1, "16.1"},
                          {f::kBox16Line2, "16.2"}, {f::kBox18Line2, "18.2"}});
    const auto marks = All(page, "X");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[0]->top, 4.08f, kEps); // box 13
    EXPECT_NEAR(marks[1]->left, 4.78f, kEps); // box 7
    // Box 14 is reserved on the April 2025 face: a value left in its field prints nowhere.
    EXPECT_EQ(page.FindText("14.00"), nullptr);
    ExpectAt(page, "15.00", 4.06f, 5.10f);
    ExpectAt(page, "16.10", 4.38f, 3.70f);
    ExpectAt(page, "16.20", 4.61f, 3.70f);
    ExpectAt(page, "18.20", 4.61f, 6.50f);
}

TEST(FormQuirks, Int) {
    namespace f = l::f1099int;
    const RecordingCanvas page =
        CopyPage("INT", {{f::kBox12, "12.00"}, {f::kBox13, "13.00"}, {f::kVoid, "void-0"},
                         {f::kSecondTinNotice, "notice-14"}, {f::kPayerTinType, "type-37"},
                         {f::kRecipientTinType, "type-38"}});
    ExpectAt(page, "12.00", 3.90f, 3.75f);
    ExpectAt(page, "13.00", 3.90f, 5.10f);
    for (const char* hidden : {"void-0", "notice-14", "type-37", "type-38"})
        EXPECT_EQ(page.FindText(hidden), nullptr) << hidden;
    // The legend whole; the RTN paragraph in the left column; boxes 4 to 7 head the right
    // column, each paragraph's first words beside its heading.
    EXPECT_NE(page.FindText("penalty or other"), nullptr);
    EXPECT_EQ(page.FindText("penalty or othe"), nullptr);
    const auto* rtn = page.FindText(PdfText("Payer’s Routing Transit Number (RTN)."));
    ASSERT_NE(rtn, nullptr);
    EXPECT_LT(rtn->left, 1.0f);
    const auto* box4 = page.FindText("Box 4.");
    const auto* box8 = page.FindText("Box 8.");
    ASSERT_TRUE(box4 && box8);
    EXPECT_NEAR(box4->left, 4.20f, kEps);
    EXPECT_LT(box4->top, box8->top);
    const auto* shows = page.FindText(
        "Shows backup withholding. Generally, a payer must backup withhold if you did not furnish");
    ASSERT_NE(shows, nullptr);
    EXPECT_NEAR(shows->top, box4->top, kEps);
    EXPECT_GT(shows->left, box4->left);
    // Box 4 (federal income tax withheld) stands in a heavy outline on Copy B alone.
    const PdfFormLayout& form = *FindPdfFormLayout("INT");
    for (const char* copy : {"B", "C", "1", "2"}) {
        RecordingCanvas face;
        PdfDrawFormFace(form.face(), face, form.faceTop, copy, "2025");
        int heavy = 0, thin = 0;
        for (const auto& call : face.Calls())
            if (call.kind == Kind::Box && std::fabs(call.top - form.faceTop - 2.14f) < kEps &&
                std::fabs(call.left - 3.66f) < kEps && std::fabs(call.right - 5.21f) < kEps)
                ++(call.lineWidth > 1.5f ? heavy : thin);
        EXPECT_EQ(heavy, std::string(copy) == "B" ? 1 : 0) << "Copy " << copy;
        EXPECT_EQ(thin, 1) << "Copy " << copy;
    }
}

TEST(FormQuirks, S) {
    namespace f = l::f1099s;
    const RecordingCanvas page =
        CopyPage("S", {{f::kBox1, "20250315"}, {f::kBox3, "Lot 14|Block 7\r\n12 Main St"}});
    ExpectAt(page, "03/15/2025", 0.46f, 3.90f);
    const auto* box3 = page.FindText("Lot 14\r\nBlock 7\r\n12 Main St");
    ASSERT_NE(box3, nullptr);
    EXPECT_EQ(box3->kind, Kind::MultilineText);
    EXPECT_NEAR(box3->top, 1.42f, kEps);
}

TEST(FormQuirks, K) {
    namespace f = l::f1099k;
    const RecordingCanvas page =
        CopyPage("K", {{f::kPayerTin, "123456789"}, {f::kRecipientTin, "987654321"},
                       {f::kRecipientName, "Jane Roe|DBA Roe Crafts"}, {f::kBox8Line1, "88.00"},
                       {f::kFilerIsPse, "1"}, {f::kFilerIsEpf, "1"}, {f::kPaymentCard, "1"},
                       {f::kThirdPartyNetwork, "1"}});
    EXPECT_NE(page.FindText("12-3456789"), nullptr); // the filer's TIN in full
    EXPECT_NE(page.FindText("XXXXX4321"), nullptr);  // the payee's masked
    const auto* name = page.FindText("Jane Roe\r\nDBA Roe Crafts");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->kind, Kind::MultilineText);
    const auto* box8 = page.FindText("88.00");
    ASSERT_NE(box8, nullptr);
    EXPECT_EQ(box8->alignment, kAlignRight);
    // At the default left offset (0.30) the value ends inside box 8, and the longest amount
    // (0.80 in at 8 points) still clears the box's left rule.
    EXPECT_LE(box8->left + 0.30f, 7.94f);
    EXPECT_GE(box8->left + 0.30f - 0.80f, 6.64f);
    EXPECT_EQ(All(page, "X").size(), 4u);
}

TEST(FormQuirks, Sa) {
    namespace f = l::f1099sa;
    const RecordingCanvas page =
        CopyPage("SA", {{f::kVoid, "1"}, {f::kBox5Hsa, "1"}, {f::kBox5ArcherMsa, "1"},
                        {f::kBox5MaMsa, "1"}});
    const auto marks = All(page, "X");
    ASSERT_EQ(marks.size(), 3u); // the box 5 marks, no VOID
    for (const auto* mark : marks)
        EXPECT_EQ(mark->size, 9);
    EXPECT_NE(page.FindText("20"), nullptr);
    EXPECT_NE(page.FindText("25"), nullptr);
    EXPECT_EQ(page.FindText("2025"), nullptr);
}

TEST(FormQuirks, R) {
    namespace f = l::f1099r;
    for (const char* zero : {"", "0", "0.00"}) {
        const RecordingCanvas page =
            CopyPage("R", {{f::kBox5, zero}, {f::kBox11, zero}, {f::kBox1, "0.00"}});
        for (const auto* call : page.Texts())
            EXPECT_FALSE(std::abs(call->top - 2.70f) < kEps && std::abs(call->left - 3.70f) < kEps)
                << "box 5 holds \"" << zero << "\"";
        // Box 1 shows its zero: only boxes 5 and 11 leave it out.
        ExpectAt(page, "0.00", 0.51f, 3.80f);
        EXPECT_EQ(All(page, "0.00").size(), 1u);
    }
    const RecordingCanvas page = CopyPage("R", {{f::kBox5, "$250.00"}, {f::kBox11, "2019"},
                                                {f::kBox13, "20250315"}, {f::kBox7IraSepSimple, "1"}},
                                          "2026");
    ExpectAt(page, "250.00", 2.70f, 3.70f); // the "$" is the face's
    ExpectAt(page, "2019", 4.05f, 1.90f);
    ExpectAt(page, "03/15/2025", 4.56f, 2.89f);
    EXPECT_EQ(page.FindText("X")->size, 7);
    bool thisYear = false, lastYear = false;
    for (const auto* call : page.Texts()) {
        thisYear |= call->text.find("recharacterized in 2026") != std::string::npos;
        lastYear |= call->text.find("made for 2025") != std::string::npos;
    }
    EXPECT_TRUE(thisYear);
    EXPECT_TRUE(lastYear);
}

// Each copy's instructions are of one IRS revision: the newest for the tax year it prints.
TEST(FormQuirks, InstructionsOfOneRevisionForTheTaxYear) {
    struct Case {
        const char* job;
        const char* taxYear;
        std::vector<const char*> shown;
        std::vector<const char*> gone;
    };
    const Case cases[] = {
        {"R", "2025",
         {"Recipient’s taxpayer identification number (TIN).",
          "Qualified plans and section 403(b) plans.", "Box 12.", "Box 13."},
         {"Recipient's identification number.", "Qualified plans.", "FATCA filing requirement.",
          "Date of payment."}},
        {"W-2G", "2025",
         {"1. $1,200 or more in gambling", "2. $1,500 or more in winnings (reduced by the",
          "4. $600 or more in gambling winnings (except winnings",
          "the signed form to the payer, who will give you your copies.", "Future developments.",
          "go to www.irs.gov/FormW2G."},
         {"2. $1,500 or more in proceeds (the amount of",
          "the signed form to the payer, who will give you a copy."}},
        {"W-2G", "2026",
         {"1. $2,000 or more in gambling", "2. $2,000 or more in winnings (reduced by the",
          "4. $2,000 or more in gambling winnings (except winnings", "Future developments."},
         {"1. $1,200 or more in gambling", "2. $1,500 or more in winnings (reduced by the",
          "4. $600 or more in gambling winnings (except winnings"}},
        {"DIV", "2025",
         {"Recipient's taxpayer identification number (TIN).",
          "the 28% Rate Gain Worksheet in the Instructions for Schedule D (Form 1040).",
          "on this Form 1099 to satisfy its account reporting requirement under chapter 4 of",
          "Information Returns."},
         {"Recipient's taxpayer identification number.", "Rate Gain Worksheet in the Instructions "
          "for Schedule D (Form 1040).", "Future developments."}},
        {"INT", "2025",
         {"Nominees.", "return to show amounts owned by the other spouse.", "Future developments.",
          "www.irs.gov/Form1099INT.", "Free File Program.",
          "tax preparation, e-filing, and direct deposit or payment options."},
         {}},
        {"1098", "2025",
         {"Future developments.", "after they were published, go to www.irs.gov/Form1098."},
         {}},
        {"1098-T", "2025",
         {"Future developments.", "published, go to www.irs.gov/Form1098T.", "FreeFile.",
          "federal tax preparation, e-filing, and direct deposit or payment options."},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.job) + " " + c.taxYear);
        const RecordingCanvas page = CopyPage(c.job, {}, c.taxYear);
        for (const char* line : c.shown)
            EXPECT_EQ(All(page, PdfText(line)).size(), 1u) << line;
        for (const char* line : c.gone)
            EXPECT_EQ(page.FindText(PdfText(line)), nullptr) << line;
    }
}

TEST(FormQuirks, Patr) {
    namespace f = l::f1099patr;
    const RecordingCanvas page = CopyPage("PATR", {{f::kBox13, "1"}, {f::kCorrected, "0"}});
    const auto marks = All(page, "X");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_NEAR(marks[0]->top, 3.03f, kEps);
    EXPECT_NEAR(marks[0]->left, 5.85f, kEps);
}

TEST(FormQuirks, W2gWagerNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"0", "Horse race track"}, {"7", "Poker winnings"}, {"8", "Other"},
        {"9", ""}, {"-1", ""}, {"abc", ""}};
    for (const auto& [stored, printed] : cases) {
        const RecordingCanvas page = CopyPage("W-2G", {{l::w2g::kBox3, stored}});
        if (*printed) {
            ExpectAt(page, printed, 0.69f, 3.60f);
            continue;
        }
        for (const auto* call : page.Texts())
            EXPECT_FALSE(std::abs(call->top - 0.69f) < kEps && std::abs(call->left - 3.60f) < kEps)
                << "\"" << stored << "\" drew " << call->text;
    }
    EXPECT_EQ(PdfW2gWagerTypeName(0), "Horse race track");
    EXPECT_EQ(PdfW2gWagerTypeName(9), "");
}

TEST(FormQuirks, StockForms) {
    namespace f = l::f3921;
    const RecordingCanvas page =
        CopyPage("3921", {{f::kVoid, "1"}, {f::kCorrected, "1"}, {f::kPayerTin, "123456789"},
                          {f::kBox6, "Contoso Parent|12 Harbor Way\r\nEIN 98-7654321"}});
    const auto* box6 = page.FindText("Contoso Parent\r\n12 Harbor Way\r\nEIN 98-7654321");
    ASSERT_NE(box6, nullptr);
    EXPECT_EQ(box6->kind, Kind::MultilineText);
    EXPECT_NE(page.FindText("12-3456789"), nullptr); // the transferor's TIN in full
    const auto marks = All(page, "X");
    ASSERT_EQ(marks.size(), 1u); // CORRECTED; no VOID on Copy B
    // The mark lands in the face's CORRECTED box at the default offsets (left 0.30, top 0.26).
    const PdfFormLayout& form = *FindPdfFormLayout("3921");
    const FaceItem& square = form.face().items[0];
    ASSERT_EQ(square.kind, FaceItem::CheckBox);
    const float markTop = 0.26f + marks[0]->top, markLeft = 0.30f + marks[0]->left;
    EXPECT_GE(markTop, form.faceTop + square.top);
    EXPECT_LE(markTop + 0.11f, form.faceTop + square.top + square.bottom);
    EXPECT_GE(markLeft, square.left);
    EXPECT_LE(markLeft + 0.08f, square.left + square.bottom);

    namespace g = l::f3922;
    const RecordingCanvas dates = CopyPage(
        "3922", {{g::kBox1, "20240101"}, {g::kBox2, "20240630"}, {g::kBox7, "03/15/2025"},
                 {g::kVoid, "1"}});
    // The face and its values stand 0.01 in right of the stock's, off the unprinted edge.
    ExpectAt(dates, "01/01/2024", 0.02f + 0.46f, 3.71f);
    ExpectAt(dates, "06/30/2024", 0.02f + 0.97f, 3.71f);
    ExpectAt(dates, "03/15/2025", 0.02f + 2.27f, 3.66f);
    EXPECT_EQ(dates.FindText("X"), nullptr);
}

TEST(FormQuirks, StockFormMailingPagesDefaultToTheirOwnLefts) {
    pdf_test::DocumentFixture doc;
    for (FormId form : {FormId::F3921, FormId::F3922}) {
        RecordRow row(static_cast<size_t>(g_formFieldCount[form]));
        row[2] = "Contoso|Payroll";
        row[9] = "Employee Roe";
        doc.Store(form, {row});
    }
    for (auto draw : {&Pdf3921DrawMailingPage, &Pdf3922DrawMailingPage}) {
        RecordingCanvas page;
        draw(page, "1", 0);
        ASSERT_EQ(page.Calls().size(), 3u);
        EXPECT_NEAR(page.Calls()[0].left, 0.8f, kEps);
        EXPECT_NEAR(page.Calls()[0].top, 0.3f, kEps);
        EXPECT_EQ(page.Calls()[0].text.substr(0, 17), "Contoso\r\nPayroll\r");
        EXPECT_NEAR(page.Calls()[2].left, 0.8f, kEps);
        EXPECT_NEAR(page.Calls()[2].top, 2.1f, kEps);
    }
}

// The print options' duplex selection holds two characters a record.
TEST(FormQuirks, DuplexSelectionPrintsTheChosenRecordsInOrder) {
    pdf_test::DocumentFixture doc;
    RecordTable rows;
    for (int n = 1; n <= 5; ++n) {
        RecordRow row(static_cast<size_t>(g_formFieldCount[FormId::F1099MISC]));
        row[l::f1099misc::kRecipientName] = "Person" + platform::FormatInt(n);
        rows.push_back(row);
    }
    doc.Store(FormId::F1099MISC, rows);
    PdfJob job;
    job.form = FormId::F1099MISC;
    job.copy = PrintCopy::B;
    job.taxYear = "2025";
    job.duplex = 1;
    job.pageCount = 6;
    job.entries = "1100110011";
    PdfGenerator generator(job);
    const char* expected[] = {"Person1", "Person1", "Person3", "Person3", "Person5", "Person5"};
    for (int i = 1; i <= 6; ++i) {
        RecordingCanvas page;
        generator.DrawPage(page, i);
        bool found = false;
        for (const auto* call : page.Texts())
            found |= call->text.rfind(expected[i - 1], 0) == 0;
        EXPECT_TRUE(found) << "page " << i;
        EXPECT_EQ(page.FindText("Return Service Requested") != nullptr, i % 2 == 1) << i;
    }
}

} // namespace
