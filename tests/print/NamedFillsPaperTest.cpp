// The named fill of every form's printed copies (Print1099NecFillRecord, Print1098FillRecord, …)
// paints what the copy run paints for the record in each face of each copy row at the row's
// offsets, the slots' typed alike or unequal: the copy with instructions, the duplex copy and
// every slot of a sheet, names of 85 characters and streets typed on two lines fitted to their
// boxes' height as the run fits them.
#include "PaintRecorder.h"
#include "PaperCopiesSupport.h"
#include "PrintTestSupport.h"

#include "document/StoreRecords.h"
#include "entry/RecordLayout.h"
#include "formdefs/1099nec/Print1099Nec.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/FormList.h"
#include "formdefs/face/FaceBoxes.h"
#include "print/PaperCopyRoutines.h"
#include "print/PaperModule.h"
#include "print/PrintFormModules.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

using print_test::Painted;

using NamedFill = void (*)(CPage*, const FormRecords&, const std::string& copy,
                           int withInstructions, int maskTins, double rowOrigin,
                           double columnOrigin, int pointSize, int row, int duplex, int slot);

struct NamedFillOf {
    FormId form;
    NamedFill fill; // null: the row names no paper routines
};

// Routines read the open document's store, which the test fills with the same records.
#define PW_PAPER_FILL_Routines(Word, Id)                                                           \
    {FormId::Id,                                                                                   \
     [](CPage* page, const FormRecords&, const std::string& copy, int withInstructions,            \
        int maskTins, double top, double left, int size, int row, int duplex, int slot) {          \
         Print##Word##FillRecord(page, copy, withInstructions, maskTins, top, left, size, row,     \
                                 duplex, slot);                                                    \
     }},
#define PW_PAPER_FILL_Module(Word, Id) {FormId::Id, &Print##Word##FillRecord},
#define PW_PAPER_FILL_none(Word, Id) {FormId::Id, nullptr},
#define PW_PAPER_FILL(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print, ChangeForm, Fire,  \
                      FireForm, Paper, PaperWord, ...)                                             \
    PW_PAPER_FILL_##Paper(PaperWord, Id)
const NamedFillOf kListFills[] = {PW_FORM_LIST(PW_PAPER_FILL)};
#undef PW_PAPER_FILL
#undef PW_PAPER_FILL_Routines
#undef PW_PAPER_FILL_Module
#undef PW_PAPER_FILL_none

// The list's forms, 1099-NEC's written out in its folder.
NamedFill NamedFillOfForm(FormId form, bool* listed) {
    if (form == FormId::F1099NEC) {
        *listed = true;
        return &Print1099NecFillRecord;
    }
    for (const NamedFillOf& n : kListFills)
        if (n.form == form) {
            *listed = true;
            return n.fill;
        }
    *listed = false;
    return nullptr;
}

// Names of 85 characters typed on two lines, and a street on two lines: more than some blocks
// hold at 8 points.
constexpr const char* kPayerName =
    "Northgate Consolidated Agricultural Cooperative|Distributors Incorporated, Sioux Bend";
constexpr const char* kRecipientName =
    "Margarethe Wilhelmina Oyelaran-Vanderhoeven|Trustees, Fenwick Castellano Legacy Trust";
constexpr const char* kStreet =
    "Suite 2200, Harborview Commerce Center|4000 Northwest Industrial Parkway West";

std::vector<std::vector<std::string>> LongBlockRecords(const FormDefinition& definition,
                                                       int count) {
    const layout::RecordRoles& roles = layout::GetFormLayout(definition.info.id)->roles;
    std::vector<std::vector<std::string>> records;
    for (int n = 0; n < count; ++n) {
        RecordRow row = face_test::TypicalRecord(definition.info.id, definition.face(), n);
        row.resize(static_cast<size_t>(definition.info.fieldsPerRecord));
        row.at(static_cast<size_t>(roles.payerName)) = kPayerName;
        row.at(static_cast<size_t>(roles.recipientName)) = kRecipientName;
        row.at(static_cast<size_t>(roles.payerStreet)) = kStreet;
        row.at(static_cast<size_t>(roles.recipientStreet)) = kStreet;
        records.push_back(row);
    }
    return records;
}

::testing::AssertionResult SamePainting(const std::vector<Painted>& expected,
                                        const std::vector<Painted>& actual) {
    const std::vector<Painted> missing = print_test::Without(expected, actual);
    const std::vector<Painted> extra = print_test::Without(actual, expected);
    if (missing.empty() && extra.empty())
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    for (const Painted& p : missing)
        failure << "\n  the copy run paints " << print_test::Describe(p);
    for (const Painted& p : extra)
        failure << "\n  the named fill paints " << print_test::Describe(p);
    return failure;
}

// The offsets a new user has, and the same with the values moved a little: where a form's
// values start at its face's top, a fill that took its face to start there too would pass at the
// first. Then the slots' top offsets typed unequal, as a printer that feeds the sheet unevenly
// needs them: a fill that placed its slot from another slot's offset would pass at the others.
struct Nudge {
    const char* what;
    double across;
    double down[3]; // each slot's top offset
};
constexpr Nudge kNudges[] = {{"default offsets", 0, {0, 0, 0}},
                             {"values moved", 0.03, {0.04, 0.04, 0.04}},
                             {"slot 2 0.01 in lower", 0, {0, 0.01, 0}},
                             {"slot 2 0.13 in lower, slot 3 0.07 in higher", 0, {0, 0.13, -0.07}}};

// An offset as the print options read it from what the user typed.
double Typed(double inches) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", inches);
    return platform::CAtof(text);
}

// Each face of the run's first page: the values the run paints in it are what the named fill
// paints for the face's record, from the face's offsets. The faces it checked.
int ExpectNamedFillPaintsAsTheRun(const PaperModule& module, const FormRecords& records,
                                  const PrintChoices& run, NamedFill fill) {
    const bool duplex = run.duplex && !run.withInstructions;
    // What the run hands the fill of its face.
    const std::string copy = duplex ? "B" : CopyCode(run.copy);
    const int mask = duplex && module.definition->paper->duplexForcesMask ? 1 : run.maskTin;
    const double tops[3] = {run.topOffset1, run.topOffset2, run.topOffset3};
    const int onPage = module.runShape(run).slotsPerPage;
    for (int slot = 0; slot < onPage; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        // The records of the slots before this one, and then this one's too.
        auto sheet = [&](int selected) {
            return print_test::PaintedOn([&](CPage* page) {
                module.drawCopy(page, records, {run, std::string(selected, '1'), 0});
            });
        };
        const std::vector<Painted> values = print_test::Without(sheet(slot + 1), sheet(slot));
        EXPECT_FALSE(values.empty());
        const std::vector<Painted> filled = print_test::PaintedOn([&](CPage* page) {
            fill(page, records, copy, run.withInstructions, mask, tops[slot], run.leftOffset, 8,
                 slot, duplex ? 1 : 0, slot);
        });
        EXPECT_TRUE(SamePainting(values, filled));
    }
    return onPage;
}

class NamedPaperFills : public paper_test::PaperCopies {};

TEST_F(NamedPaperFills, EachPaintsTheValuesItsCopyRunPaints) {
    int faces = 0;
    for (const FormDefinition* definition : print_test::FormsWithPaperCopies()) {
        const FormId form = definition->info.id;
        bool listed = false;
        const NamedFill fill = NamedFillOfForm(form, &listed);
        // Only the list's forms have named routines; a form registered at run time has none.
        if (!listed)
            continue;
        SCOPED_TRACE(definition->info.longName);
        ASSERT_NE(fill, nullptr) << "printed copies without their named fill";
        ASSERT_NE(definition->printOptions, nullptr);
        const PaperModule& module = *FindPaperModule(form);
        const int slotCount = definition->paper->slotCount;
        print_test::StoreRecords(m_doc, form, LongBlockRecords(*definition, slotCount));
        const ::StoreRecords records = ::StoreRecords::OfForm(form);

        for (const CopyRowDef& row : definition->printOptions->rows) {
            if (!print_test::PrintsCopies(module, row))
                continue;
            SCOPED_TRACE(row.text);
            for (const Nudge& nudge : kNudges) {
                SCOPED_TRACE(nudge.what);
                PrintChoices run = paper_test::DefaultChoices(*definition, row, slotCount);
                run.leftOffset = Typed(run.leftOffset + nudge.across);
                double* const tops[] = {&run.topOffset1, &run.topOffset2, &run.topOffset3};
                for (size_t slot = 0; slot < std::size(tops); ++slot)
                    *tops[slot] = Typed(*tops[slot] + nudge.down[slot]);
                faces += ExpectNamedFillPaintsAsTheRun(module, records, run, fill);
            }
        }
    }
    EXPECT_GT(faces, 0);
}

} // namespace
