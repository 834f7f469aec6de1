// Every copy row of the printed forms, printed through a PDF printer and read back with poppler:
// each face where its layout puts it, each value of the record inside its face box.
#include "PaperCopiesSupport.h"
#include "PdfText.h"
#include "PrintTestSupport.h"

#include "app/FormTables.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/DrawFace.h"
#include "print/PaperModule.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace paper_test;

struct RowCase {
    const FormDefinition* definition;
    const CopyRowDef* row;
};

std::vector<RowCase> PrintedRows() {
    std::vector<RowCase> cases;
    for (const char* form :
         {"CAP", "DIV", "G", "H", "INT", "K", "MISC", "PATR", "R", "S", "W-2G", "NEC",
          "1097-BTC", "1098", "1098-C", "1098-E", "1098-F", "1098-T", "A", "B", "C", "LTC",
          "SA", "3921", "3922"}) {
        const FormDefinition* definition = FindFormDefinition(form);
        if (!definition || !definition->paper || !definition->printOptions)
            continue;
        for (const CopyRowDef& row : definition->printOptions->rows) {
            PaperCopyRequest request;
            request.copyName = row.code;
            request.withInstructions = row.withInstructions;
            request.duplex = row.duplex;
            // Rows the form's layout refuses are refused before any page (tested apart).
            if (row.pages != PageRule::Form1096 && row.pages != PageRule::None &&
                FindPaperModule(ToFormIndex(definition->info.id))->hasCopy(request))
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
