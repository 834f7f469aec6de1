// Every value of every printed form, with the longest texts its fields take, printed through a
// PDF printer and read back with poppler at the size a reader sees it: none below 6 points; the
// state lines of 1099-INT box 17 and 1099-MISC box 18 at the size of every other value, on every
// copy.
#include "../pdf/ValueSizes.h"
#include "../pdf/FormCopiesSupport.h"
#include "PaperCopiesSupport.h"
#include "PrintTestSupport.h"

#include "document/FormTables.h"
#include "formdefs/1099int/RecordFields1099Int.h"
#include "formdefs/1099misc/RecordFields1099Misc.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/FaceBoxes.h"
#include "print/FormPrintRun.h"
#include "print/PaperModule.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace paper_test;

// The first row of each copy a form prints, and its first duplex row.
std::vector<const CopyRowDef*> CopyRows(const FormDefinition& definition) {
    std::vector<const CopyRowDef*> rows;
    std::set<std::string> copies;
    for (const CopyRowDef& row : definition.printOptions->rows) {
        PrintRunSettings run;
        run.copy = CopyFromCode(row.code);
        run.withInstructions = row.withInstructions;
        run.duplex = row.duplex;
        if (row.pages == PageRule::Form1096 || row.pages == PageRule::None ||
            !FindPaperModule(definition.info.id)->hasCopy({run, run.entries}))
            continue;
        if (copies.insert(std::string(row.code) + (row.duplex ? "duplex" : "")).second)
            rows.push_back(&row);
    }
    return rows;
}

class ValueSizesPaper : public PaperCopies, public ::testing::WithParamInterface<const FormDefinition*> {
protected:
    // The copy's page of a print of the row with the record (a duplex print's second page: its
    // first is the mailing page), read back as sized words.
    std::vector<value_sizes::SizedText> Print(const FormDefinition& definition,
                                              const CopyRowDef& row, const RecordRow& record,
                                              const std::string& name) {
        print_test::StoreRecords(m_doc, definition.info.id, {record});
        const PrintChoices c = DefaultChoices(definition, row, 1);
        const QString pdf = print_test::RenderRun(c, CaseName(definition, name + row.text));
        return value_sizes::ReadSizedTexts(pdf, row.duplex ? 1 : 0);
    }
};

std::vector<const FormDefinition*> PrintedForms() {
    std::vector<const FormDefinition*> forms;
    for (const FormDefinition* definition : AllFormDefinitions())
        if (definition->paper && definition->printOptions && definition->face &&
            FindPaperModule(definition->info.id))
            forms.push_back(definition);
    return forms;
}

TEST_P(ValueSizesPaper, EveryValueOfTheLongestRecordIsReadableOnEveryCopy) {
    const FormDefinition& definition = *GetParam();
    const FormFace& face = definition.face();
    const RecordRow record = face_test::LongestRecord(definition.info.id, face,
                                                        pdf_test::FixtureCodes(definition.info.id));
    const RecordTable table = {record};
    const TableRecords records(table, g_formFieldCount[definition.info.id]);
    const std::vector<const CopyRowDef*> rows = CopyRows(definition);
    ASSERT_FALSE(rows.empty()) << "no row prints the form's copies";
    for (const CopyRowDef* row : rows) {
        const auto texts = Print(definition, *row, record, "value-sizes-");
        ASSERT_FALSE(texts.empty()) << row->text;
        value_sizes::ExpectReadableValues(texts, definition.info.id, face, FaceMedia::Paper,
                                          CopyCode(CopyFromCode(row->code)), records, 0,
                                          TestName(definition, row->text));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ValueSizesPaper, ::testing::ValuesIn(PrintedForms()),
                         [](const auto& info) { return TestName(*info.param, "all"); });

// Each state amount is a value of its own, at the size of the copy's other values.
TEST_F(PaperCopies, StateAmountsPrintAtTheValuesSizeOnEveryCopy) {
    struct Case {
        FormId form;
        int line1;
        int line2;
    };
    const Case cases[] = {
        {FormId::F1099INT, layout::f1099int::kBox17Line1, layout::f1099int::kBox17Line2},
        {FormId::F1099MISC, layout::f1099misc::kBox18Line1, layout::f1099misc::kBox18Line2},
    };
    for (const Case& k : cases) {
        const FormDefinition& definition = GetFormDefinition(k.form);
        RecordRow record = face_test::LongestRecord(k.form, definition.face());
        record[static_cast<size_t>(k.line1)] = "123456.78";
        record[static_cast<size_t>(k.line2)] = "876543.21";
        for (const CopyRowDef* row : CopyRows(definition)) {
            print_test::StoreRecords(m_doc, k.form, {record});
            const PrintChoices c = DefaultChoices(definition, *row, 1);
            const QString pdf =
                print_test::RenderRun(c, CaseName(definition, std::string("state-lines-") + row->text));
            const auto texts = value_sizes::ReadSizedTexts(pdf, row->duplex ? 1 : 0);
            for (const char* amount : {"123456.78", "876543.21"}) {
                const value_sizes::SizedText* t = value_sizes::Find(texts, amount);
                ASSERT_TRUE(t) << row->text << " " << amount;
                EXPECT_NEAR(t->size, 8.0, 0.05) << row->text << " " << amount;
            }
        }
    }
}

} // namespace
