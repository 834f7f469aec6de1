// The Copy B PDFs of the forms drawn by the shared frame, read back through poppler at the
// offsets a new user has: every value inside the box the face draws around it.
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfGenerator.h"

#include "../support/TestSupport.h"
#include "PdfTestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "formdefs/1099int/RecordFields1099Int.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/1099s/RecordFields1099S.h"
#include "formdefs/1099sa/RecordFields1099Sa.h"
#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/3922/RecordFields3922.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceTypes.h"
#include "formdefs/w2g/RecordFieldsW2G.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

using pdf_test::DocumentFixture;
using pdf_test::PdfPages;

struct Rect {
    double top, left, bottom, right;
    bool Contains(double t, double l) const {
        return t >= top && t < bottom && l >= left && l < right;
    }
    double Area() const { return (bottom - top) * (right - left); }
};

// One form of the table: its job name, the offsets its print options give a new user (left,
// top 1), the areas of its face that no rectangle closes, and values that must be short.
struct FormCase {
    const char* form; // the artifacts' name
    const char* job;
    FormId formId;
    double defaultLeft;
    double defaultTop;
    std::vector<Rect> openAreas; // in face coordinates (tops from the face top)
    std::map<int, std::string> values;
};

std::string Name(const FormCase& c) {
    std::string name = c.job;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// A text as long as the record layout lets the field hold, different in every field.
std::string LongValue(int field) {
    return "9999999" + platform::FormatInt(100 + field).substr(0, 3) + ".99";
}

enum class Kind { Domestic, Foreign, Corrected, Ssn };

// A record with every field filled: roles get their texts, check boxes "1" (CORRECTED only in
// the corrected record), other edits the longest text.
RecordRow MakeRecord(const FormCase& c, Kind kind, int n) {
    const layout::FormLayout* form = layout::GetFormLayout(c.formId);
    RecordRow row(static_cast<size_t>(g_formFieldCount[c.formId]));
    const layout::RecordRoles& r = form->roles;
    for (const layout::FieldControl& field : form->fields) {
        std::string& cell = row[static_cast<size_t>(field.field)];
        switch (field.kind) {
        case layout::ControlKind::CheckBox:
            cell = "1";
            break;
        case layout::ControlKind::StateCombo:
            cell = platform::FormatInt(GetStateIndex("IL"));
            break;
        case layout::ControlKind::TinTypeCombo:
        case layout::ControlKind::ListCombo:
            cell = "1";
            break;
        default:
            cell = LongValue(field.field);
        }
    }
    const std::string k = platform::FormatInt(n);
    auto set = [&](int field, const std::string& text) {
        if (field != layout::kNoField)
            row[static_cast<size_t>(field)] = text;
    };
    set(r.voidMark, "1");
    set(r.corrected, kind == Kind::Corrected ? "1" : "0");
    set(r.payerName, "Northwind Cooperative Holdings Company|Payroll Office");
    set(r.payerStreet, "1200 Lakeshore Industrial Parkway Suite 400");
    set(r.payerCity, "Springfield");
    set(r.payerZip, "62701-1234");
    set(r.payerPhone, "217-555-0100");
    set(r.payerTin, "12-3456789");
    set(r.recipientTin, kind == Kind::Ssn ? "123-45-678" + k : "98765432" + k);
    set(r.recipientName, "Recipient" + k + " Alexandria Montgomery-Whitfield");
    set(r.recipientStreet, "98765 North Evergreen Terrace Apartment 12B");
    set(r.recipientCity, kind == Kind::Foreign ? "Toronto" : "Madison");
    set(r.recipientState, kind == Kind::Foreign ? platform::FormatInt(GetStateIndex("FOREIGN"))
                                                : platform::FormatInt(GetStateIndex("WI")));
    set(r.recipientZip, kind == Kind::Foreign ? "M5V 2T6" : "53701-0001");
    set(r.accountNumber, "ACCT-2025-000000000" + k);
    for (const auto& [field, text] : c.values)
        row[static_cast<size_t>(field)] = text;
    return row;
}

std::vector<RecordRow> Records(const FormCase& c) {
    return {MakeRecord(c, Kind::Domestic, 1), MakeRecord(c, Kind::Foreign, 2),
            MakeRecord(c, Kind::Corrected, 3), MakeRecord(c, Kind::Ssn, 4)};
}

// The rectangles of a face on the page, smallest first where they nest.
std::vector<Rect> FaceRects(const FormCase& c, const PdfFormLayout& layout, bool squares) {
    std::vector<Rect> rects;
    const FormFace& face = layout.face();
    for (const FaceItem& item : face.items) {
        if (!ShowsOnCopy(item.copies, "B") || item.media == FaceMedia::Paper)
            continue;
        if (squares != (item.kind == FaceItem::CheckBox))
            continue;
        if (item.kind == FaceItem::Box || item.kind == FaceItem::Shaded)
            rects.push_back({layout.faceTop + item.top, item.left, layout.faceTop + item.bottom,
                             item.right});
        if (item.kind == FaceItem::CheckBox)
            rects.push_back({layout.faceTop + item.top, item.left,
                             layout.faceTop + item.top + item.bottom, item.left + item.bottom});
    }
    if (!squares)
        for (const Rect& a : c.openAreas)
            rects.push_back({layout.faceTop + a.top, a.left, layout.faceTop + a.bottom, a.right});
    return rects;
}

std::optional<Rect> SmallestAround(const std::vector<Rect>& rects, double top, double left) {
    std::optional<Rect> best;
    for (const Rect& r : rects)
        if (r.Contains(top, left) && (!best || r.Area() < best->Area()))
            best = r;
    return best;
}

// The lines a value shows, as poppler joins its words.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    auto flush = [&] {
        std::string joined;
        for (size_t i = 0; i < line.size(); ++i)
            if (line[i] != ' ' || (!joined.empty() && joined.back() != ' '))
                joined += line[i];
        while (!joined.empty() && joined.back() == ' ')
            joined.pop_back();
        if (!joined.empty())
            lines.push_back(joined);
        line.clear();
    };
    for (char ch : text) {
        if (ch == '\n')
            flush();
        else if (ch != '\r')
            line += ch;
    }
    flush();
    return lines;
}

class FormLayoutsTest : public ::testing::TestWithParam<FormCase> {
protected:
    void SetUp() override {
        m_doc.Store(GetParam().formId, TableOf(Records(GetParam())));
        m_folder = testing_support::NewTempFolder(QStringLiteral("form-layouts"));
    }
    static RecordTable TableOf(const std::vector<RecordRow>& rows) { return rows; }
    PdfJob Job(const std::string& name, int layoutMode, int pages, const std::string& mask) {
        PdfJob job;
        job.outputPath = platform::JoinPath(m_folder, QString::fromStdString(name + ".pdf"));
        job.form = FormIdFromName(GetParam().job);
        job.copy = PrintCopy::B;
        job.taxYear = "2025";
        job.entries = mask;
        job.duplex = layoutMode;
        job.pageCount = pages;
        job.leftOffset = GetParam().defaultLeft;
        job.topOffset1 = GetParam().defaultTop;
        return job;
    }
    PdfPages Make(const PdfJob& job, const std::string& artifact) {
        PdfGenerator generator(job);
        EXPECT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
        pdf_test::SaveArtifacts(job.outputPath, QString::fromStdString(artifact));
        EXPECT_EQ(pdf_test::QpdfCheck(job.outputPath), 0);
        return pdf_test::ReadPdf(job.outputPath);
    }
    // Every value of record `row` inside the rectangle of the face around it.
    void ExpectCopyOf(const PdfPages& pdf, int page, int row) {
        const FormCase& c = GetParam();
        const PdfFormLayout& layout = *FindPdfFormLayout(c.job);
        const FormFace& face = layout.face();
        const std::vector<Rect> boxes = FaceRects(c, layout, false);
        const std::vector<Rect> squares = FaceRects(c, layout, true);
        const RecordTable table = Records(c);
        const TableRecords records(table, g_formFieldCount[c.formId]);
        const double fillTop = c.defaultTop + face.pdf.fillTop +
                               (layout.fill == PdfFormLayout::Fill::CopyAware ? 0.02 : 0.0);
        const double fillLeft = c.defaultLeft + face.pdf.fillLeft;
        for (const FillItem& item : face.fill) {
            if (!ShowsOnCopy(item.copies, "B") || item.media == FaceMedia::Paper)
                continue;
            const std::string text = FillText(item, records, row, FillOptions());
            const std::vector<std::string> lines = LinesOf(text);
            if (lines.empty())
                continue;
            const double top = fillTop + item.top;
            const double left = fillLeft + item.left;
            // A right-aligned value ends at its position.
            const double anchorLeft = item.align == FaceAlign::Right ? left - 0.05 : left + 0.02;
            const bool mark = item.style == FillItem::Check;
            const std::optional<Rect> box =
                SmallestAround(mark ? squares : boxes, top + 0.05, anchorLeft);
            if (!box) {
                ADD_FAILURE() << c.job << " field " << item.fields[0] << " at (" << top << ", "
                              << left << ") lies in no box";
                continue;
            }
            // A margin of a point inside the rules.
            const double m = 1.0 / 72;
            const Rect in{box->top + m, box->left + m, box->bottom - m, box->right - m};
            for (const std::string& line : {lines.front(), lines.back()})
                EXPECT_TRUE(pdf_test::SitsInBox(pdf, page, platform::FromWin1252(line).toStdString(),
                                                in.top, in.left, in.bottom, in.right))
                    << c.job << " page " << page + 1 << " field " << item.fields[0];
        }
        // The instructions' heading and first line where the face puts them.
        const FaceInstructions& in = face.instructions;
        const pdf_test::Word* heading =
            pdf_test::FindWord(pdf, page, std::string(in.heading).substr(0, 12));
        ASSERT_NE(heading, nullptr) << in.heading;
        EXPECT_NEAR(heading->top, layout.instructionsTop + in.headingTop, 0.06);
        const float shift = face.pdf.instructionsLeft;
        EXPECT_NEAR(heading->left, shift + in.headingLeft, 0.03);
        const std::string first = in.lines[0].text; // UTF-8, as poppler gives it
        const std::string firstWord = first.substr(0, first.find(' '));
        bool found = false;
        for (const pdf_test::Word& w : pdf.words[static_cast<size_t>(page)])
            if (w.text == firstWord &&
                std::abs(w.top - (layout.instructionsTop + in.lines[0].top)) < 0.06 &&
                std::abs(w.left - (shift + in.lines[0].left)) < 0.03)
                found = true;
        EXPECT_TRUE(found) << c.job << " instructions start \"" << firstWord << "\"";
        EXPECT_NE(pdf_test::PageText(pdf, page).find(first.substr(0, 30)), std::string::npos);
        pdf_test::ExpectRunInHeadings(pdf, page, in, layout.instructionsTop);
    }
    DocumentFixture m_doc;
    QString m_folder;
};

TEST_P(FormLayoutsTest, CopyBShowsEveryValueInItsBox) {
    const std::string name = GetParam().form;
    const PdfPages pdf = Make(Job(name + "-simplex", 0, 4, "1111"), name + "-simplex");
    ASSERT_EQ(pdf.pageCount, 4);
    for (int page = 0; page < 4; ++page)
        ExpectCopyOf(pdf, page, page);
    // The recipient's SSN shows its last four digits only.
    const std::string text = pdf_test::PageText(pdf, 3);
    EXPECT_NE(text.find("XXX-XX-6784"), std::string::npos);
    EXPECT_EQ(text.find("123-45-6784"), std::string::npos);
    EXPECT_EQ(text.find("45-6784"), std::string::npos);
}

TEST_P(FormLayoutsTest, DuplexPutsTheMailingPageBeforeEachCopy) {
    const std::string name = GetParam().form;
    const PdfPages pdf = Make(Job(name + "-duplex", 1, 8, "11111111"), name + "-duplex");
    ASSERT_EQ(pdf.pageCount, 8);
    const PdfFormLayout& layout = *FindPdfFormLayout(GetParam().job);
    const double left = layout.mailingDefaultLeft;
    for (int n = 0; n < 4; ++n) {
        const int mailing = 2 * n;
        const pdf_test::Word* payer = pdf_test::FindWord(pdf, mailing, "Northwind");
        ASSERT_NE(payer, nullptr) << mailing;
        EXPECT_NEAR(payer->top, 0.3, 0.05);
        EXPECT_NEAR(payer->left, left, 0.03);
        const pdf_test::Word* notice = pdf_test::FindWord(pdf, mailing, "Return");
        ASSERT_NE(notice, nullptr);
        EXPECT_NEAR(notice->top, 1.9, 0.05);
        EXPECT_NE(pdf_test::PageText(pdf, mailing).find("Return Service Requested"),
                  std::string::npos);
        const pdf_test::Word* recipient =
            pdf_test::FindWord(pdf, mailing, "Recipient" + std::to_string(n + 1));
        ASSERT_NE(recipient, nullptr);
        EXPECT_NEAR(recipient->top, 2.1, 0.05);
        EXPECT_NEAR(recipient->left, left, 0.03);
        ExpectCopyOf(pdf, mailing + 1, n);
    }
}

namespace f = layout;

// clang-format off
const FormCase kForms[] = {
    {"1099-MISC", "MISC", FormId::F1099MISC, 0.30, 0.24, {{4.22, 6.62, 4.72, 7.72}}, {}},
    {"1099-INT", "INT", FormId::F1099INT, 0.30, 0.29, {{2.15, 0.42, 3.65, 3.66}, {4.13, 6.76, 4.60, 8.06}},
     {{f::f1099int::kBox7, "Canada"}, {f::f1099int::kBox14, "123456AB7"},
      {f::f1099int::kBox15Line1, "IL"}, {f::f1099int::kBox15Line2, "WI"},
      {f::f1099int::kBox16Line1, "IL-123456789"}, {f::f1099int::kBox16Line2, "WI-987654321"}}},
    {"1099-S", "S", FormId::F1099S, 0.30, 0.26, {},
     {{f::f1099s::kBox1, "20250315"},
      {f::f1099s::kBox3, "Lot 14, Block 7, Evergreen Subdivision\r\n1400 Maple Grove Road"}}},
    {"1099-K", "K", FormId::F1099K, 0.30, 0.29, {{3.25, 0.44, 3.58, 3.84}, {4.06, 6.64, 4.54, 7.94}},
     {{f::f1099k::kBox2, "5999"}, {f::f1099k::kBox3, "99999"},
      {f::f1099k::kBox6Line1, "IL"}, {f::f1099k::kBox6Line2, "WI"},
      {f::f1099k::kBox7Line1, "IL-123456789"}, {f::f1099k::kBox7Line2, "WI-987654321"}}},
    {"1099-SA", "SA", FormId::F1099SA, 0.30, 0.26, {}, {{f::f1099sa::kBox3, "1"}}},
    {"1099-R", "R", FormId::F1099R, 0.30, 0.25, {},
     {{f::f1099r::kBox7, "7D"}, {f::f1099r::kBox8Percent, "100"}, {f::f1099r::kBox9a, "100"},
      {f::f1099r::kBox11, "2019"}, {f::f1099r::kBox13, "20250315"},
      {f::f1099r::kBox15Line1, "IL-123456789"}, {f::f1099r::kBox15Line2, "WI-987654321"},
      {f::f1099r::kBox18Line1, "Springfield"}, {f::f1099r::kBox18Line2, "Madison"}}},
    {"1099-PATR", "PATR", FormId::F1099PATR, 0.30, 0.16, {}, {}},
    {"W-2G", "W-2G", FormId::W2G, 0.30, 0.23, {},
     {{f::w2g::kBox2Month, "03"}, {f::w2g::kBox2Day, "15"}, {f::w2g::kBox2Year, "2025"},
      {f::w2g::kBox3, "3"}, {f::w2g::kBox5, "TX-000012345"}, {f::w2g::kBox6, "R7"},
      {f::w2g::kBox8, "C-0042"}, {f::w2g::kBox10, "W-17"}, {f::w2g::kBox11, "DL 12345678"},
      {f::w2g::kBox12, "PP 98765432"}, {f::w2g::kBox13, "IL 123456789"},
      {f::w2g::kBox18, "Springfield"}}},
    {"3921", "3921", FormId::F3921, 0.30, 0.26, {{1.55, 0.25, 2.72, 3.65}},
     {{f::f3921::kBox1, "20200115"}, {f::f3921::kBox2, "20250315"}, {f::f3921::kBox5, "1000000"},
      {f::f3921::kBox6, "Contoso Parent Corporation\r\n12 Harbor Way\r\nBoston, MA  02110\r\n"
                        "EIN 98-7654321"}}},
    {"3922", "3922", FormId::F3922, 0.30, 0.23, {{1.55, 0.25, 2.72, 3.65}},
     {{f::f3922::kBox1, "20240101"}, {f::f3922::kBox2, "20240630"}, {f::f3922::kBox6, "1000000"},
      {f::f3922::kBox7, "20250315"}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Forms, FormLayoutsTest, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                             return Name(info.param);
                         });

} // namespace
