// Long texts, long names and percentages on the printed copies, every copy row of every form, at
// the offsets a new user has: a text of about 100 characters typed on one line in a free-text
// box breaks at its words within its box, steps down to no less than 6 points and, where the box
// cannot hold it then, ends at a whole word with "..."; a payer's or recipient's name of 55 or 85
// characters stays whole inside its block; a percentage ("33.33", "100.00") stands clear of the
// face's "%". Checked by the ink of the pages a PDF printer writes: each glyph clear of the rules
// and of every other glyph, inside its box, at 6 points or more, every word read back in order up
// to the cut. Form 1096's page the same.
#include "PaperCopiesSupport.h"
#include "PdfText.h"
#include "PrintTestSupport.h"

#include "../pdf/PageInk.h"
#include "../pdf/PdfTestSupport.h"
#include "../pdf/ValueSizes.h"
#include "../pdf/TextBoxInk.h"
#include "document/ViewData.h"
#include "entry/RecordLayout.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceBoxes.h"
#include "formdefs/FormDefinition.h"
#include "print/PaperModule.h"
#include "pdf/PdfFormFrame.h"
#include "support/WordBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

using namespace paper_test;

// Every form with printed copies and print options.
std::vector<const FormDefinition*> PaperForms() {
    std::vector<const FormDefinition*> forms;
    for (const FormDefinition* definition : print_test::FormsWithPaperCopies())
        if (definition->paper && definition->printOptions)
            forms.push_back(definition);
    return forms;
}

class CopyTextBoxesPaper : public PaperCopies,
                           public ::testing::WithParamInterface<const FormDefinition*> {};

TEST_P(CopyTextBoxesPaper, LongTextsNamesAndPercentagesStayInTheirBoxes) {
    const FormDefinition& definition = *GetParam();
    const FormId form = definition.info.id;
    const FormFace& face = definition.face();
    const std::vector<std::string> percentages = {"33.33", "100.00"};
    const std::vector<pdf_test::LongNames>& names = pdf_test::LongNameCases();
    std::vector<std::vector<std::string>> records;
    for (size_t i = 0; i < percentages.size(); ++i)
        records.push_back(pdf_test::TextBoxRecord(form, face, percentages[i], names[i]));
    print_test::StoreRecords(m_doc, form, records);
    const PaperModule& module = *FindPaperModule(form);
    std::vector<std::string> faults;
    for (const CopyRowDef& row : definition.printOptions->rows) {
        if (!print_test::PrintsCopies(module, row))
            continue;
        const PrintChoices c = DefaultChoices(definition, row, static_cast<int>(records.size()));
        const std::string name = definition.info.shortCode + std::string(" ") + row.text;
        const QString pdf = print_test::RenderRun(
            c, QString::fromStdString(print_test::SafeName("text-boxes-" + name)));
        for (int page = 0; page < c.pageCount; ++page)
            pdf_test::AddTextFaults(pdf_test::ReadPageInk(pdf, page),
                                    TextsOnPage(definition, c, page,
                                                static_cast<int>(records.size()), percentages,
                                                names),
                                    name + " page " + std::to_string(page + 1), faults);
    }
    EXPECT_TRUE(faults.empty()) << pdf_test::ListFaults(faults);
}

// Form 1096's printed page for payers of long names, streets and cities, with long contact data,
// as a form's print run prints it and as the Form 1096 view prints its own: each text inside its
// box, the filer's block whole.
TEST_F(PaperCopies, Form1096LongTextsAndNamesStayInTheirBoxes) {
    const std::vector<std::vector<std::string>> records = pdf_test::Form1096LongTextRecords();
    print_test::StoreRecords(m_doc, FormId::F1099NEC, records);
    std::vector<std::string> faults;
    PrintChoices run;
    run.form = FormId::F1099NEC;
    run.copy = PrintCopy::Form1096;
    run.taxYear = "2025";
    run.entries = std::string(records.size(), '1');
    run.pageCount = static_cast<int>(records.size());
    const QString pdf = print_test::RenderRun(run, QStringLiteral("text-boxes-1096"));
    for (int page = 0; page < run.pageCount; ++page)
        pdf_test::AddTextFaults(pdf_test::ReadPageInk(pdf, page),
                                pdf_test::Form1096LongTexts(static_cast<size_t>(page)),
                                "1096 page " + std::to_string(page + 1), faults);

    // The view's items hold what the last payer's page showed: its filer's name, street, city,
    // state and ZIP, and the contact's name, telephone, email and fax.
    const std::vector<std::string>& payer = records.back();
    const std::vector<std::string> contacts = pdf_test::Form1096ContactTexts();
    const std::string viewItems[] = {payer[2],    payer[3],    payer[4],    "IL",       payer[6],
                                     contacts[0], contacts[1], contacts[2], contacts[3]};
    CViewData* view = m_doc.GetViewData(FormId::F1096);
    for (size_t i = 0; i < std::size(viewItems); ++i)
        view->GetAt(static_cast<int>(i))->SetText(viewItems[i]);
    const PrintChoices own = print_test::Form1096Choices();
    const QString viewPdf = print_test::RenderRun(own, QStringLiteral("text-boxes-1096-view"));
    pdf_test::AddTextFaults(pdf_test::ReadPageInk(viewPdf, 0),
                            pdf_test::Form1096LongTexts(records.size() - 1), "1096 view's page",
                            faults);
    EXPECT_TRUE(faults.empty()) << pdf_test::ListFaults(faults);
}

INSTANTIATE_TEST_SUITE_P(Forms, CopyTextBoxesPaper, ::testing::ValuesIn(PaperForms()),
                         face_test::FormParamName);

// Every form with a Copy B both as a PDF and printed.
std::vector<const FormDefinition*> FormsWithBothCopyB() {
    std::vector<const FormDefinition*> forms;
    for (const FormDefinition* definition : PaperForms())
        if (definition->pdf && FindPdfFormLayout(definition->info.id) && CopyBRun(*definition, 1))
            forms.push_back(definition);
    return forms;
}

class TwoLineNamesPaper : public PaperCopies,
                          public ::testing::WithParamInterface<const FormDefinition*> {};

struct TwoLineName {
    int field;
    std::string lines[2];
    // A street's or an account's box of one line runs its lines on, and may end them at a word
    // with "...": every word up to that one shown on both copies. A name shows whole, on two
    // lines.
    bool mayRunOn = false;
};

// Whether the face's Copy B shows `field` on `media`.
bool ShowsField(const FormFace& face, FaceMedia media, int field) {
    return std::any_of(face.fill.begin(), face.fill.end(), [&](const FillItem& item) {
        return (item.media == FaceMedia::Both || item.media == media) &&
               ShowsOnCopy(item.copies, "B") &&
               std::ranges::find(item.fields, field) != std::end(item.fields);
    });
}

// Each word of the names at the size the PDF copy sets it, and where `sameLines`, where it sets
// it: the first words of the two lines one below the other, the words after them on their lines.
// The second line below the first, or run on after it, as on the PDF copy.
void ExpectNamesAsOnThePdf(const std::vector<TwoLineName>& names,
                           const std::vector<value_sizes::SizedText>& pdfTexts,
                           const std::vector<value_sizes::SizedText>& paperTexts, bool sameLines) {
    for (const TwoLineName& n : names) {
        const value_sizes::SizedText* pdfFirst[2] = {};
        const value_sizes::SizedText* paperFirst[2] = {};
        bool cut = false;
        for (size_t line = 0; line < 2 && !cut; ++line) {
            for (const std::string& word : testing_support::SplitWords(n.lines[line])) {
                const value_sizes::SizedText* onPdf = value_sizes::Find(pdfTexts, word);
                const value_sizes::SizedText* onPaper = value_sizes::Find(paperTexts, word);
                if (!onPdf && n.mayRunOn) {
                    // The last word the PDF copy shows, "..." after it; no word is left out
                    // before it.
                    onPdf = value_sizes::Find(pdfTexts, word + "...");
                    onPaper = value_sizes::Find(paperTexts, word + "...");
                    cut = true;
                }
                ASSERT_NE(onPdf, nullptr)
                    << word << (n.mayRunOn ? " on the PDF copy, or ending it with \"...\""
                                           : " on the PDF copy");
                ASSERT_NE(onPaper, nullptr) << word << " on the printed copy";
                if (!pdfFirst[line]) {
                    pdfFirst[line] = onPdf;
                    paperFirst[line] = onPaper;
                }
                EXPECT_NEAR(onPaper->size, onPdf->size, 0.05)
                    << word << ": " << onPaper->size << " pt where the PDF copy sets "
                    << onPdf->size << " pt";
                if (sameLines) {
                    EXPECT_NEAR(onPaper->top - paperFirst[line]->top,
                                onPdf->top - pdfFirst[line]->top, 0.03)
                        << word << " stands on another line than on the PDF copy";
                }
                if (cut)
                    break;
            }
        }
        if (!pdfFirst[1])
            continue;
        const double em = pdfFirst[0]->size / 72;
        const bool below = pdfFirst[1]->top - pdfFirst[0]->top > 0.8 * em;
        if (!n.mayRunOn)
            EXPECT_TRUE(below) << n.lines[1];
        EXPECT_EQ(paperFirst[1]->top - paperFirst[0]->top > 0.8 * paperFirst[0]->size / 72, below)
            << n.lines[1] << (below ? " is not on a line below " : " is not on the line of ")
            << n.lines[0] << " on paper";
        if (below)
            EXPECT_NEAR(paperFirst[1]->left - paperFirst[0]->left,
                        pdfFirst[1]->left - pdfFirst[0]->left, 0.02)
                << n.lines[1];
    }
}

// The payer's and the recipient's names typed on two lines are set alike on both copies: every
// printed Copy B row sets each on the lines the Copy B PDF sets it on, whole, at the size the PDF
// sets it in the same box (to the half point), though the two copies' offsets start it at other
// places in the box. Names of short lines, and at its size a name of lines of 40 characters, the
// most a line takes (a line that long may break at another word on paper, in its own font). So
// are the streets and the account number: every name, street and account the copies show typed
// on two lines of the longest at once, where a block holds a name and a street of two lines
// each and a 1099-A's printed copy has a face of its own.
TEST_P(TwoLineNamesPaper, ATwoLineNameIsSetAsOnThePdfCopy) {
    const FormDefinition& definition = *GetParam();
    const FormId form = definition.info.id;
    const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
    using Name = TwoLineName;
    const std::vector<std::vector<Name>> cases = {
        {{roles.payerName, {"Northwind Traders Cooperative Inc", "Payroll Office"}},
         {roles.recipientName,
          {"Margarethe Wilhelmina Oyelaran", "Trustees, Fenwick Legacy Trust"}}},
        {{roles.payerName,
          {"NORTHWIND TRADERS COOPERATIVE ASSOCIATES",
           "PAYROLL AND BENEFITS OFFICES, SUITE 1200"}},
         {roles.recipientName,
          {"Margarethe Wilhelmina Oyelaran-Whitfield",
           "Trustees Fenwick Castellano Legacy Trust"}}},
        {{roles.payerName,
          {"NORTHWIND TRADERS COOPERATIVE ASSOCIATES",
           "PAYROLL AND BENEFITS OFFICES, SUITE 1200"}},
         {roles.payerStreet,
          {"7781 QUARRYSTONE INDUSTRIAL PKWY BLDG-14", "LOADING DOCK RECEIVING WAREHOUSE ANNEX-9"},
          true},
         {roles.recipientName,
          {"Margarethe Wilhelmina Oyelaran-Whitfield",
           "Trustees Fenwick Castellano Legacy Trust"}},
         {roles.recipientStreet,
          {"1234 AVENUE DES CHAMPS-ELYSEES BATIMENTS", "ESCALIER NORD ETAGE-12 APPARTEMENT-56789"},
          true},
         {roles.accountNumber, {"ACCT-1234567890-XYZ9", "WWWWWWWWWWWWWWWWWWWW"}, true}},
    };
    const FormFace& face = definition.face();
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE("case " + std::to_string(k + 1) + ": " + cases[k][0].lines[0]);
        std::vector<Name> names = cases[k];
        std::erase_if(names, [&](const Name& n) {
            return n.field == layout::kNoField || !ShowsField(face, FaceMedia::Pdf, n.field) ||
                   !ShowsField(face, FaceMedia::Paper, n.field);
        });
        RecordRow record = face_test::TypicalRecord(form, definition.face(), 0);
        record.resize(static_cast<size_t>(definition.info.fieldsPerRecord));
        for (const Name& n : names)
            record[static_cast<size_t>(n.field)] = n.lines[0] + "|" + n.lines[1];
        const std::string name =
            "two-line-name-" + std::to_string(k + 1) + "-" + definition.info.shortCode;
        pdf_test::CopyBPages copy;
        ASSERT_NO_FATAL_FAILURE(pdf_test::PrintCopyB(form, {record},
                                                     QStringLiteral("two-line-name"),
                                                     QString::fromStdString(name), &copy));
        const std::vector<value_sizes::SizedText> pdfTexts =
            value_sizes::ReadSizedTexts(copy.job.outputPath, 0);
        const PaperModule& module = *FindPaperModule(form);
        for (const CopyRowDef& row : definition.printOptions->rows) {
            if (std::string(row.code) != "B" || !print_test::PrintsCopies(module, row))
                continue;
            SCOPED_TRACE(row.text);
            const PrintChoices c = DefaultChoices(definition, row, 1);
            const QString pdf = PrintRecords(definition, c, {record},
                                             "two-line-name-" + std::to_string(k + 1) + "-");
            const int page = row.duplex == 1 ? 1 : 0;
            ExpectNamesAsOnThePdf(names, pdfTexts, value_sizes::ReadSizedTexts(pdf, page), k == 0);
            // Risen toward its caption as far as it must, and no glyph of it on a rule or
            // another glyph.
            const std::vector<std::string> faults =
                pdf_test::InkFaults(pdf_test::ReadPageInk(pdf, page));
            EXPECT_TRUE(faults.empty()) << pdf_test::ListFaults(faults);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, TwoLineNamesPaper, ::testing::ValuesIn(FormsWithBothCopyB()),
                         face_test::FormParamName);

// A caption keeps clear of its box's right rule as a value does, on the PDF and the printed
// copy: 1099-PATR's box 9 caption ends short of the rule between boxes 9 and 11.
TEST_F(PaperCopies, ACaptionEndsClearOfItsBoxsRightRule) {
    const FormDefinition& definition = GetFormDefinition(FormId::F1099PATR);
    const FormFace& face = definition.face();
    constexpr double kRule = 6.62;  // box 9's right rule, from the copy's left
    constexpr double kClear = 0.02; // a value keeps 0.03 in; a reader's word box runs wide
    const RecordRow record = face_test::TypicalRecord(FormId::F1099PATR, face, 0);
    pdf_test::CopyBPages copy;
    ASSERT_NO_FATAL_FAILURE(pdf_test::PrintCopyB(FormId::F1099PATR, {record},
                                                 QStringLiteral("caption-clear"),
                                                 QStringLiteral("caption-clear-PATR"), &copy));
    auto itemsAfterSstb = [](const std::vector<testing_support::WordBox>& words) {
        for (size_t i = 0; i + 1 < words.size(); ++i)
            if (words[i].text == "SSTB" && words[i + 1].text == "items")
                return std::optional<testing_support::WordBox>(words[i + 1]);
        return std::optional<testing_support::WordBox>();
    };
    const auto onPdf = itemsAfterSstb(pdf_test::WordBoxesOf(copy.pdf, 0));
    ASSERT_TRUE(onPdf);
    EXPECT_LE(onPdf->right, face.pdf.faceLeft + kRule - kClear) << "the PDF copy";

    const std::optional<PrintChoices> run = CopyBRun(definition, 1);
    ASSERT_TRUE(run);
    const QString pdf = PrintRecords(definition, *run, {record}, "caption-clear-");
    std::vector<testing_support::WordBox> words;
    for (const print_test::PdfWord& w : print_test::ReadPdfWords(pdf, 0))
        words.push_back({w.text, w.x, w.y, w.right, w.bottom});
    const auto onPaper = itemsAfterSstb(words);
    ASSERT_TRUE(onPaper);
    EXPECT_LE(onPaper->right, face.paper.faceLeft + kCentring + kRule - kClear)
        << "the printed copy";
}

} // namespace
