// Values as filers type them on the printed Copy B: an amount shows as the electronic file reads
// it ("1,234.50" as 1234.50, "(12.00)" as -12.00), and a text that is no amount ("12,50",
// "1.234,50", "1,23", "0,500") or an amount too large for the file's 12 positions as typed,
// never as another number. Share counts with a fraction show as typed on 3921 and 3922, and a
// date no calendar has as typed, in 1099-B's box 1c and in W-2G's three boxes of the date won.
#include "PaperCopiesSupport.h"
#include "PrintTestSupport.h"

#include "PaintRecorder.h"

#include "entry/RecordLayout.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/FaceBoxes.h"
#include "print/PaperModule.h"

#include <gtest/gtest.h>

namespace {

class CopyTypedValuesPaper : public paper_test::PaperCopies {};

TEST_F(CopyTypedValuesPaper, EachBoxShowsTheValueAsTheFileReadsIt) {
    for (const face_test::TypedValues& c : face_test::TypedValueCases()) {
        const FormDefinition& definition = GetFormDefinition(c.form);
        const std::string form = definition.info.shortCode;
        SCOPED_TRACE(form);
        std::vector<std::vector<std::string>> records;
        std::vector<std::map<int, std::string>> shown;
        for (const auto& [typed, text] : c.typedAndShown) {
            records.push_back(face_test::ZeroRecord(c.form, definition.face(), ""));
            records.back()[static_cast<size_t>(c.field)] = typed;
            shown.push_back({{c.field, text}});
            for (const auto& [field, typedAndShown] : c.alongside) {
                records.back()[static_cast<size_t>(field)] = typedAndShown.first;
                shown.back()[field] = typedAndShown.second;
            }
        }
        const std::optional<PrintChoices> run =
            paper_test::CopyBRun(definition, static_cast<int>(records.size()));
        ASSERT_TRUE(run) << form << " prints no Copy B";
        const QString pdf = PrintRecords(definition, *run, records, "typed-");
        paper_test::ExpectTextsOnPages(definition, *run, pdf, 0, 0, shown, form + " printed");
    }
}

// A printed Copy B marks CORRECTED for each code the electronic file reads as a correction
// ("G", "C", "2", any case) as it does for a tick, and leaves it clear for an original.
TEST(CopyCorrectedMarkPaper, EveryCodeOfACorrectionMarksCorrected) {
    for (const FormDefinition* definition : AllFormDefinitions()) {
        const layout::FormLayout* record = layout::GetFormLayout(definition->info.id);
        if (!definition->face || !definition->paper || !record ||
            record->roles.corrected == layout::kNoField)
            continue;
        SCOPED_TRACE(definition->info.shortCode);
        const auto marks = [&](const std::string& cell) {
            RecordTable table = {face_test::ZeroRecord(definition->info.id, definition->face(), "")};
            table[0][static_cast<size_t>(record->roles.corrected)] = cell;
            const TableRecords records(table, static_cast<int>(table[0].size()));
            std::vector<print_test::Painted> xs;
            for (const print_test::Painted& p : print_test::PaintedOn([&](CPage* page) {
                     PrintFormRecord(definition->face(), page, records, "B", 1, 0.5, 0, 8, 0, true,
                                     0.5);
                 }))
                if (p.kind == "text" && p.text == "X")
                    xs.push_back(p);
            return xs;
        };
        const auto ticked = marks("1");
        ASSERT_EQ(ticked.size(), 1u);
        for (const char* code : {"G", "g", "C", " c ", "2", "X"}) {
            const auto marked = marks(code);
            ASSERT_EQ(marked.size(), 1u) << '"' << code << '"';
            EXPECT_FALSE(marked[0] < ticked[0] || ticked[0] < marked[0]) << '"' << code << '"';
        }
        for (const char* original : {"", "0", "N"})
            EXPECT_TRUE(marks(original).empty()) << '"' << original << '"';
    }
}

} // namespace
