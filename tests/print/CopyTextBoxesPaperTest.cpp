// Long descriptions and percentages on the printed copies, every copy row of every form with a
// text box or a percentage, at the offsets a new user has: a description of about 90 characters
// typed on one line breaks at its words within its box, and a percentage ("33.33", "100.00")
// stands clear of the face's "%". Checked by the ink of the pages a PDF printer writes: each
// glyph clear of the rules and of every other glyph, inside its box, at 6 points or more, every
// word read back in order.
#include "PaperCopiesSupport.h"
#include "PrintTestSupport.h"

#include "../pdf/PageInk.h"
#include "../pdf/TextBoxInk.h"
#include "formdefs/face/FaceBoxes.h"
#include "formdefs/FormDefinition.h"
#include "print/PaperModule.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace paper_test;

std::vector<const FormDefinition*> PaperFormsWithTextBoxes() {
    std::vector<const FormDefinition*> forms;
    for (const FormDefinition* definition : AllFormDefinitions())
        if (definition->paper && definition->printOptions &&
            FindPaperModule(definition->info.id) &&
            (!pdf_test::TextBoxes(definition->info.id, definition->face()).empty() ||
             !pdf_test::PercentageFields(definition->info.id, definition->face()).empty()))
            forms.push_back(definition);
    return forms;
}

class CopyTextBoxesPaper : public PaperCopies,
                           public ::testing::WithParamInterface<const FormDefinition*> {};

TEST_P(CopyTextBoxesPaper, DescriptionsWrapAndPercentagesStandClearInTheirBoxes) {
    const FormDefinition& definition = *GetParam();
    const FormId form = definition.info.id;
    const FormFace& face = definition.face();
    const std::vector<std::string> percentages = {"33.33", "100.00"};
    std::vector<std::vector<std::string>> records;
    for (const std::string& p : percentages)
        records.push_back(pdf_test::TextBoxRecord(form, face, p));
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
        for (int page = 0; page < c.pageCount; ++page) {
            std::map<std::string, int> texts;
            for (const SlotOnPage& slot :
                 SlotsOf(definition, c, page, static_cast<int>(records.size())))
                if (slot.record >= 0)
                    for (const auto& [text, times] : pdf_test::TextsOnCopy(
                             form, face, FaceMedia::Paper, slot.copy,
                             percentages.at(static_cast<size_t>(slot.record))))
                        texts[text] += times;
            pdf_test::AddTextFaults(pdf_test::ReadPageInk(pdf, page), texts,
                                    name + " page " + std::to_string(page + 1), faults);
        }
    }
    EXPECT_TRUE(faults.empty()) << pdf_test::ListFaults(faults);
}

INSTANTIATE_TEST_SUITE_P(Forms, CopyTextBoxesPaper, ::testing::ValuesIn(PaperFormsWithTextBoxes()),
                         face_test::FormParamName);

} // namespace
