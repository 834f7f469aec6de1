// The named fill of every form's Copy B PDF (Pdf1099NecFillRecord, Pdf1098FillRecord, …) draws
// what the copy page draws for the record from the offsets the page hands it: names of 85
// characters and streets typed on two lines, fitted to their boxes' height as the page fits them.
#include "formdefs/1099nec/Pdf1099Nec.h"
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfFormModules.h"
#include "pdf/RecordingCanvas.h"

#include "formdefs/face/FaceBoxes.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/FormList.h"
#include "formdefs/TableRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <type_traits>

namespace {

using Call = RecordingCanvas::Call;
using NamedFill = void (*)(PdfCanvas&, const FormRecords&, double, double, double, int);

// The copy-aware fills (3921, 3922) take the copy letter first; the copy page asks for Copy B.
template <auto Fill>
void CallFill(PdfCanvas& page, const FormRecords& records, double top, double left, double size,
              int row) {
    if constexpr (std::is_invocable_v<decltype(Fill), PdfCanvas&, const std::string&,
                                      const FormRecords&, double, double, double, int>)
        Fill(page, "B", records, top, left, size, row);
    else
        Fill(page, records, top, left, size, row);
}

using CopyFill = void (*)(PdfCanvas&, const std::string&, const FormRecords&, double, double,
                          double, int);

// The copy-aware fills with the copy letter the test gives; null for the others.
template <auto Fill>
constexpr CopyFill CopyFillOf() {
    if constexpr (std::is_invocable_v<decltype(Fill), PdfCanvas&, const std::string&,
                                      const FormRecords&, double, double, double, int>)
        return Fill;
    else
        return nullptr;
}

struct NamedFillOf {
    FormId form;
    NamedFill fill; // null: the row names no PDF routines
    CopyFill copyFill = nullptr;
};

#define PW_PDF_FILL_Routines(Word, Id)                                                             \
    {FormId::Id, &CallFill<&Pdf##Word##FillRecord>, CopyFillOf<&Pdf##Word##FillRecord>()},
#define PW_PDF_FILL_Own PW_PDF_FILL_Routines
#define PW_PDF_FILL_none(Word, Id) {FormId::Id, nullptr},
#define PW_PDF_FILL(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print, ChangeForm, Fire,    \
                    FireForm, Paper, PaperWord, FaceWord, Pdf, ...)                                \
    PW_PDF_FILL_##Pdf(FaceWord, Id)
const NamedFillOf kNamedFills[] = {PW_FORM_LIST(PW_PDF_FILL)};
#undef PW_PDF_FILL
#undef PW_PDF_FILL_Routines
#undef PW_PDF_FILL_Own
#undef PW_PDF_FILL_none

// Names of 85 characters typed on two lines, and a street on two lines: more than some blocks
// hold at 8 points.
constexpr const char* kPayerName =
    "Northgate Consolidated Agricultural Cooperative|Distributors Incorporated, Sioux Bend";
constexpr const char* kRecipientName =
    "Margarethe Wilhelmina Oyelaran-Vanderhoeven|Trustees, Fenwick Castellano Legacy Trust";
constexpr const char* kStreet =
    "Suite 2200, Harborview Commerce Center|4000 Northwest Industrial Parkway West";

RecordRow LongBlockRecord(const FormDefinition& definition) {
    RecordRow row = face_test::TypicalRecord(definition.info.id, definition.face(), 0);
    const layout::RecordRoles& roles = layout::GetFormLayout(definition.info.id)->roles;
    row.at(static_cast<size_t>(roles.payerName)) = kPayerName;
    row.at(static_cast<size_t>(roles.recipientName)) = kRecipientName;
    row.at(static_cast<size_t>(roles.payerStreet)) = kStreet;
    row.at(static_cast<size_t>(roles.recipientStreet)) = kStreet;
    return row;
}

std::string Describe(const Call& c) {
    std::ostringstream out;
    out << static_cast<int>(c.kind) << " \"" << c.text << "\" at (" << c.top << ", " << c.left
        << ")-(" << c.bottom << ", " << c.right << ") font " << static_cast<int>(c.font) << " "
        << c.size << "pt align " << c.alignment << " width " << c.lineWidth;
    return out.str();
}

bool Same(const Call& a, const Call& b) {
    return a.kind == b.kind && a.top == b.top && a.left == b.left && a.bottom == b.bottom &&
           a.right == b.right && a.font == b.font && a.size == b.size && a.text == b.text &&
           a.alignment == b.alignment && a.lineWidth == b.lineWidth;
}

::testing::AssertionResult SameCalls(const std::vector<Call>& expected,
                                     const std::vector<Call>& actual) {
    for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        if (i < expected.size() && i < actual.size() && Same(expected[i], actual[i]))
            continue;
        auto at = [i](const std::vector<Call>& calls) {
            return i < calls.size() ? Describe(calls[i]) : std::string("nothing");
        };
        return ::testing::AssertionFailure() << "call " << i << ": the copy page draws "
                                             << at(expected) << ", the named fill " << at(actual);
    }
    return ::testing::AssertionSuccess();
}

// The offsets a new user has, and the same with the values moved a little: where a form's
// values start at its face's top, a fill that took its face to start there too would pass at the
// first.
struct Nudge {
    const char* what;
    double across;
    double down;
};
constexpr Nudge kNudges[] = {{"default offsets", 0, 0}, {"values moved", 0.03, 0.04}};

TEST(NamedPdfFills, EachDrawsTheValuesItsCopyPageDraws) {
    int forms = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        const PdfFormLayout* layout = FindPdfFormLayout(definition->info.id);
        if (!layout)
            continue;
        const auto named =
            std::find_if(std::begin(kNamedFills), std::end(kNamedFills),
                         [&](const NamedFillOf& n) { return n.form == definition->info.id; });
        // Only the list's forms have named routines; a form registered at run time has none.
        if (named == std::end(kNamedFills))
            continue;
        SCOPED_TRACE(definition->info.longName);
        ASSERT_NE(named->fill, nullptr) << "a PDF copy without its named fill";
        const RecordTable table = {LongBlockRecord(*definition)};
        const TableRecords records(table, definition->info.fieldsPerRecord);
        std::vector<double> offsets = face_test::DefaultOffsets(definition->info.id);
        offsets.resize(std::max<size_t>(offsets.size(), 2), 0);
        for (const Nudge& nudge : kNudges) {
            SCOPED_TRACE(nudge.what);
            const double left = offsets[0] + nudge.across;
            const double top = offsets[1] + nudge.down;
            RecordingCanvas page;
            PdfDrawRecordCopyPage(*layout, page, records, "2025", 0, left, top);
            // The page draws its face, then the values, then the instructions.
            RecordingCanvas face;
            PdfDrawFormFace(layout->face(), face, layout->faceTop, "B", "2025");
            RecordingCanvas instructions;
            PdfDrawFormInstructions(layout->face(), instructions, layout->instructionsTop, "2025");
            const std::vector<Call>& drawn = page.Calls();
            const auto faceCalls = static_cast<long>(face.Calls().size());
            const auto instructionCalls = static_cast<long>(instructions.Calls().size());
            ASSERT_GE(static_cast<long>(drawn.size()), faceCalls + instructionCalls);
            const std::vector<Call> values(drawn.begin() + faceCalls,
                                           drawn.end() - instructionCalls);

            RecordingCanvas filled;
            const PdfFillOffsets fill = PdfFillOffsetsOf(*layout, left, top);
            named->fill(filled, records, fill.top, fill.left, 8, 0);
            EXPECT_TRUE(SameCalls(values, filled.Calls()));
        }
        ++forms;
    }
    EXPECT_GT(forms, 0);
}

// The copy-aware fills draw the copy they are asked for: a void record's VOID box is checked on
// copies A and C, which have one, and not on Copy B, as the copy run draws each.
TEST(NamedPdfFills, CopyAwareFillsDrawTheCopyTheyAreAskedFor) {
    int forms = 0;
    for (const NamedFillOf& named : kNamedFills) {
        const PdfFormLayout* layout = FindPdfFormLayout(named.form);
        if (!named.copyFill || !layout)
            continue;
        const FormDefinition& definition = GetFormDefinition(named.form);
        SCOPED_TRACE(definition.info.longName);
        RecordTable table = {LongBlockRecord(definition)};
        const int voidMark = layout::GetFormLayout(named.form)->roles.voidMark;
        ASSERT_NE(voidMark, layout::kNoField);
        table[0][static_cast<size_t>(voidMark)] = "1";
        const TableRecords records(table, definition.info.fieldsPerRecord);
        const std::vector<double> offsets = face_test::DefaultOffsets(named.form);
        const PdfFillOffsets fill =
            PdfFillOffsetsOf(*layout, offsets.at(0), offsets.size() > 1 ? offsets[1] : 0);
        const auto marks = [](const std::vector<Call>& calls) {
            return std::count_if(calls.begin(), calls.end(),
                                 [](const Call& c) { return c.text == "X"; });
        };
        std::map<std::string, long> marksOn;
        for (const std::string copy : {"A", "B", "C"}) {
            SCOPED_TRACE("Copy " + copy);
            RecordingCanvas run;
            PdfFillLayoutRecord(*layout, run, records, fill.top, fill.left, 8, 0, copy);
            RecordingCanvas filled;
            named.copyFill(filled, copy, records, fill.top, fill.left, 8, 0);
            EXPECT_TRUE(SameCalls(run.Calls(), filled.Calls()));
            marksOn[copy] = marks(filled.Calls());
        }
        EXPECT_EQ(marksOn["A"], marksOn["B"] + 1) << "VOID checked on Copy A";
        EXPECT_EQ(marksOn["C"], marksOn["B"] + 1) << "VOID checked on Copy C";
        ++forms;
    }
    EXPECT_GT(forms, 0);
}

} // namespace
