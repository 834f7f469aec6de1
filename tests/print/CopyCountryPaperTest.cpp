// A Canadian recipient (a province chosen in the state list) on the printed Copy B and its
// mailing page: the address ends with "Canada", as the electronic file ends it, since a letter
// from the US without its country may not arrive. A foreign address keeps the country the filer
// typed, and no glyph of either address crosses its box.
#include "../pdf/FormCopiesSupport.h"
#include "../pdf/PageInk.h"
#include "../pdf/ValueSizes.h"
#include "PaperCopiesSupport.h"
#include "PrintTestSupport.h"

#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/FaceBoxes.h"
#include "print/PaperModule.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace paper_test;

std::vector<testing_support::WordBox> WordsOf(const QString& pdf, int page) {
    std::vector<testing_support::WordBox> words;
    for (const print_test::PdfWord& w : print_test::ReadPdfWords(pdf, page))
        words.push_back({w.text, w.x, w.y, w.right, w.bottom});
    return words;
}

const CopyRowDef* DuplexCopyB(const FormDefinition& definition) {
    for (const CopyRowDef& row : definition.printOptions->rows)
        if (std::string(row.code) == "B" && row.duplex == 1)
            return &row;
    return nullptr;
}

TEST_F(PaperCopies, CanadaEndsACanadianAddressOnTheCopyAndTheMailingPage) {
    for (const FormId form : {FormId::F1099K, FormId::F1099INT}) {
        const FormDefinition& definition = GetFormDefinition(form);
        const std::string name = definition.info.shortCode;
        SCOPED_TRACE(name);
        const FormFace& face = definition.face();
        const CopyRowDef* row = DuplexCopyB(definition);
        ASSERT_NE(row, nullptr);
        // A Canadian recipient, a foreign one, and a Canadian one with the longest city the
        // electronic file takes, whose lines must still keep inside the box.
        RecordRow canadian = face_test::TypicalRecord(form, face, 1);
        face_test::SetCanadianRecipient(canadian, form);
        RecordRow foreign = face_test::TypicalRecord(form, face, 2);
        face_test::SetForeignRecipient(foreign, form);
        RecordRow longest = face_test::LongestRecord(form, face, pdf_test::FixtureCodes(form));
        face_test::MakeCanadian(longest, form, false);
        print_test::StoreRecords(m_doc, form, {canadian, foreign, longest});
        const PrintChoices c = DefaultChoices(definition, *row, 3);
        ASSERT_EQ(c.pageCount, 6);
        const QString pdf = print_test::RenderRun(c, CaseName(definition, "country-duplex"));

        // Each record's mailing page, then its copy. The copy puts the country where its city
        // box has room for it: on a line of its own, or after the postal code.
        const FillItem* city = face_test::RecipientCityItem(form, face, FaceMedia::Paper);
        ASSERT_NE(city, nullptr);
        face_test::ExpectCanadaEndsTheAddress(WordsOf(pdf, 0), true, true, name + " mailing page");
        face_test::ExpectCanadaEndsTheAddress(WordsOf(pdf, 1), !city->countryOnCityLine, false,
                                              name + " copy");
        face_test::ExpectTheTypedCountry(WordsOf(pdf, 2), name + " foreign mailing page");
        face_test::ExpectTheTypedCountry(WordsOf(pdf, 3), name + " foreign copy");
        for (const int page : {1, 5}) {
            const SlotOnPage slot = SlotsOf(definition, c, page, 3).front();
            const std::optional<FaceRect> box = face_test::BoxOfFill(
                face, FaceMedia::Paper, "B", *city, slot.dataTop - slot.faceTop,
                c.leftOffset - face.paper.faceLeft);
            ASSERT_TRUE(box);
            const double left = face.paper.faceLeft + kCentring;
            EXPECT_TRUE(print_test::SitsInBox(print_test::ReadPdfWords(pdf, page), "Canada",
                                              slot.faceTop + box->top, left + box->left,
                                              slot.faceTop + box->bottom, left + box->right))
                << name << " page " << page + 1;
        }
        std::vector<std::string> faults;
        for (int page = 0; page < c.pageCount; ++page)
            pdf_test::AddInkFaults(pdf, page, name + " page " + std::to_string(page + 1), faults);
        EXPECT_TRUE(faults.empty()) << pdf_test::ListFaults(faults);
    }
}

// A foreign city line that holds its postal code and country, with no state and no ZIP, ends
// with the country on the printed copy and the mailing page: no separator after it.
TEST_F(PaperCopies, AForeignCityLineEndsWithItsLastPart) {
    const std::pair<FormId, const char*> cases[] = {{FormId::F1099R, "8001 Zurich, Switzerland"},
                                                    {FormId::W2G, "Tokyo 153-0063 Japan"}};
    for (const auto& [form, cityLine] : cases) {
        const FormDefinition& definition = GetFormDefinition(form);
        const std::string name = definition.info.shortCode;
        SCOPED_TRACE(name);
        const CopyRowDef* row = DuplexCopyB(definition);
        ASSERT_NE(row, nullptr);
        RecordRow foreign = face_test::TypicalRecord(form, definition.face(), 1);
        face_test::SetForeignRecipient(foreign, form);
        const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
        foreign[static_cast<size_t>(roles.recipientCity)] = cityLine;
        foreign[static_cast<size_t>(roles.recipientZip)] = "";
        print_test::StoreRecords(m_doc, form, {foreign});
        const PrintChoices c = DefaultChoices(definition, *row, 1);
        ASSERT_EQ(c.pageCount, 2);
        const QString pdf = print_test::RenderRun(c, CaseName(definition, "foreign-line"));
        const std::vector<std::string> words = testing_support::SplitWords(cityLine);
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(page == 0 ? "mailing page" : "copy");
            const std::vector<testing_support::WordBox> boxes = WordsOf(pdf, page);
            auto has = [&boxes](const std::string& word) {
                return std::any_of(boxes.begin(), boxes.end(),
                                   [&word](const auto& w) { return w.text == word; });
            };
            EXPECT_TRUE(has(words.back()));
            EXPECT_FALSE(has(words.back() + ","));
        }
    }
}

std::vector<const FormDefinition*> PaperForms() {
    std::vector<const FormDefinition*> forms;
    for (const FormDefinition* definition : AllFormDefinitions())
        if (FindPaperModule(definition->info.id) && definition->printOptions)
            forms.push_back(definition);
    return forms;
}

class CopyCountryPaper : public PaperCopies,
                         public ::testing::WithParamInterface<const FormDefinition*> {};

// Every form's printed Copy B, in each of its rows, with a payer and a recipient in Canada whose
// cities are the longest the electronic file takes: the addresses end with "Canada", every glyph
// keeps clear of the rules and of other glyphs, and every value stands at 6 points or more but
// the boxes listed as too small (ValueSizes.h).
TEST_P(CopyCountryPaper, CanadianAddressesKeepInsideTheirBoxes) {
    const FormDefinition& definition = *GetParam();
    const std::string form = definition.info.shortCode;
    const FormFace& face = definition.face();
    const PaperModule& module = *FindPaperModule(definition.info.id);
    RecordRow record = face_test::LongestRecord(definition.info.id, face,
                                                pdf_test::FixtureCodes(definition.info.id));
    face_test::MakeCanadian(record, definition.info.id, true);
    const RecordTable table = {record};
    const TableRecords records(table, g_formFieldCount[definition.info.id]);
    print_test::StoreRecords(m_doc, definition.info.id, {record});
    std::vector<std::string> faults;
    int rows = 0;
    for (const CopyRowDef& row : definition.printOptions->rows) {
        if (std::string(row.code) != "B" || !print_test::PrintsCopies(module, row))
            continue;
        const std::string what = form + " " + row.text;
        const PrintChoices c = DefaultChoices(definition, row, 1);
        const QString pdf = print_test::RenderRun(
            c, QString::fromStdString(print_test::SafeName("canada-" + form + "-" + row.text)));
        const int copyPage = row.duplex == 1 ? 1 : 0;
        const auto words = print_test::ReadPdfWords(pdf, copyPage);
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const auto& w) {
            return w.text == "Canada";
        })) << what;
        for (int page = 0; page < c.pageCount; ++page)
            pdf_test::AddInkFaults(pdf, page, what + " page " + std::to_string(page + 1), faults);
        value_sizes::ExpectReadableValues(value_sizes::ReadSizedTexts(pdf, copyPage),
                                          definition.info.id, face, FaceMedia::Paper, "B", records,
                                          0, what);
        ++rows;
    }
    EXPECT_GT(rows, 0) << form << " prints no Copy B";
    EXPECT_TRUE(faults.empty()) << pdf_test::ListFaults(faults);
}

INSTANTIATE_TEST_SUITE_P(Forms, CopyCountryPaper, ::testing::ValuesIn(PaperForms()),
                         face_test::FormParamName);

} // namespace
