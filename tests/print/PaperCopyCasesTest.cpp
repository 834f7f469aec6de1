// The cases of the printed copies that differ by form: TIN truncation per choice and layout, the
// filer's TIN in full, the VOID mark on the copies that have a VOID box, the years a face
// computes, the duplex pages' record order, and offsets that move values and not faces.
#include "PaperCopiesSupport.h"
#include "PdfText.h"
#include "PrintTestSupport.h"

#include "app/FormTables.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/DrawFace.h"
#include "print/FormPrintRun.h"
#include "print/PaperCopyRoutines.h"

#include <gtest/gtest.h>

namespace {

using namespace paper_test;
using print_test::PdfPageText;

struct TinCase {
    const char* form;
    bool duplexHonoursChoice; // the duplex copy shows full TINs when asked
    bool recipientInFull;     // the IRS excludes the form from truncation
};

const TinCase kTinCases[] = {
    {"1097-BTC", false, false}, {"1098", false, false},  {"1098-C", false, true},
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
            layout::GetFormLayout(ToFormIndex(definition.info.id))->roles;
        for (int r = 0; r < count; ++r) {
            records[r][roles.recipientName] = "Jane|Roe Trust R" + std::to_string(r);
            records[r][roles.recipientTin] = r % 2 ? "987654321" : "123-45-6789";
            records[r][roles.payerTin] = r % 2 ? "123456789" : "12-3456789";
            if (roles.voidMark != layout::kNoField)
                records[r][roles.voidMark] = voidMark;
        }
        print_test::StoreRecords(m_doc, ToFormIndex(definition.info.id), records);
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
    // The mailing page breaks the name at "|"; the copy's name box keeps it.
    EXPECT_EQ(PdfPageText(pdf, 0).find("Jane|Roe"), std::string::npos);
    EXPECT_NE(PdfPageText(pdf, 1).find("Jane|Roe"), std::string::npos);
}

// The void mark of record 0 where its copy's face has a VOID box, and nowhere on Copy B.
TEST_F(PaperCopyCases, VoidMarkShowsOnlyOnCopiesWithAVoidBox) {
    for (const TinCase& t : kTinCases) {
        const FormDefinition& definition = *FindFormDefinition(t.form);
        SCOPED_TRACE(definition.info.longName);
        Store(definition, 1, "1");
        const int voidField = layout::GetFormLayout(ToFormIndex(definition.info.id))->roles.voidMark;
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
