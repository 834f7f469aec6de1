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
#include "formdefs/face/FaceBoxes.h"
#include "formdefs/FormDefinition.h"
#include "print/PaperModule.h"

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

// A recipient's name typed on two lines is set alike on both copies: the printed Copy B (every
// Copy B row) sets it at the size the Copy B PDF sets it in the same box, though the two
// copies' offsets start it at other places in the box.
TEST_F(PaperCopies, ATwoLineNameIsSetAsOnThePdfCopy) {
    for (const FormId form : {FormId::F1097BTC, FormId::F1098E, FormId::F1099SA}) {
        const FormDefinition& definition = GetFormDefinition(form);
        const std::string name = definition.info.shortCode;
        SCOPED_TRACE(name);
        RecordRow record = face_test::TypicalRecord(form, definition.face(), 0);
        record.resize(static_cast<size_t>(definition.info.fieldsPerRecord));
        record[static_cast<size_t>(layout::GetFormLayout(form)->roles.recipientName)] =
            "Margarethe Wilhelmina Oyelaran|Trustees, Fenwick Legacy Trust";
        pdf_test::CopyBPages copy;
        ASSERT_NO_FATAL_FAILURE(pdf_test::PrintCopyB(
            form, {record}, QStringLiteral("two-line-name"),
            QStringLiteral("two-line-name-") + QString::fromStdString(name), &copy));
        const std::vector<value_sizes::SizedText> pdfTexts =
            value_sizes::ReadSizedTexts(copy.job.outputPath, 0);
        const value_sizes::SizedText* onPdf = value_sizes::Find(pdfTexts, "Margarethe");
        ASSERT_NE(onPdf, nullptr);
        const PaperModule& module = *FindPaperModule(form);
        for (const CopyRowDef& row : definition.printOptions->rows) {
            if (std::string(row.code) != "B" || !print_test::PrintsCopies(module, row))
                continue;
            SCOPED_TRACE(row.text);
            const PrintChoices c = DefaultChoices(definition, row, 1);
            const QString pdf = PrintRecords(definition, c, {record}, "two-line-name-");
            const int page = row.duplex == 1 ? 1 : 0;
            const std::vector<value_sizes::SizedText> paperTexts =
                value_sizes::ReadSizedTexts(pdf, page);
            // The printed page sets whole points: a PDF size of 7.5 is 7 there.
            for (const char* word : {"Margarethe", "Trustees,"}) {
                const value_sizes::SizedText* onPaper = value_sizes::Find(paperTexts, word);
                ASSERT_NE(onPaper, nullptr) << word;
                EXPECT_NEAR(onPaper->size, std::floor(onPdf->size), 0.05)
                    << word << ": " << onPaper->size << " pt where the PDF copy sets "
                    << onPdf->size << " pt";
            }
            // Risen toward its caption as far as it must, and no glyph of it on a rule or
            // another glyph.
            const std::vector<std::string> faults =
                pdf_test::InkFaults(pdf_test::ReadPageInk(pdf, page));
            EXPECT_TRUE(faults.empty()) << pdf_test::ListFaults(faults);
        }
    }
}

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
