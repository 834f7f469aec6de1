// One check over every form's definition: the parts of a form that the engines read from
// different tables must agree with each other and with the form's record layout.
#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "fire/FireFormat.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/FaceBoxes.h"
#include "formdefs/FormList.h"
#include "formdefs/PrintCopy.h"
#include "formdefs/face/FaceTypes.h"
#include "import/XlColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

std::string NameOf(const FormDefinition& def) {
    return def.info.longName;
}

std::set<int> ImportFieldsWith(const XlFormLayout& layout, std::set<XlReader> readers) {
    std::set<int> fields;
    for (const XlColumnSpec& column : layout.columns)
        if (column.field >= 0 && readers.count(column.reader))
            fields.insert(column.field);
    return fields;
}

const std::set<XlReader> kAmountReaders = {XlReader::Amount, XlReader::DateOrAmount};

// A row of the list as the generators read it: which named parts the row gives the form.
struct ListRow {
    const char* name;
    const FormDefinition* def;
    FormId id;
    int slot;
    bool view, layout, sheet, import, print, changeForm, fire, fireForm, paper, face, pdf;
};

#define PW_NAMED(x) (PW_NAMED_IS_NONE(x) == 0)
#define PW_LIST_ROW(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print, ChangeForm, Fire,    \
                    FireForm, Paper, PaperWord, Face, Pdf)                                         \
    {#Name,           &Name##Definition(), FormId::Id,         Slot,                               \
     PW_NAMED(View),  PW_NAMED(Layout),    PW_NAMED(Sheet),    PW_NAMED(Import),                   \
     PW_NAMED(Print), PW_NAMED(ChangeForm), PW_NAMED(Fire),    PW_NAMED(FireForm),                 \
     PW_NAMED(Paper), PW_NAMED(Face),      PW_NAMED(Pdf)},
const ListRow kListRows[] = {PW_FORM_LIST(PW_LIST_ROW)};
#undef PW_LIST_ROW
#undef PW_NAMED

} // namespace

TEST(FormDefinitions, EveryFormIsListedOnceInIndexOrder) {
    const auto all = AllFormDefinitions();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(FormDefinitionsInListOrder().size(), all.size());
    std::set<int> used;
    int previous = -1;
    for (const FormDefinition* def : all) {
        EXPECT_GT(ToFormIndex(def->info.id), previous) << NameOf(*def);
        previous = ToFormIndex(def->info.id);
        used.insert(previous);
    }
    // A store slot without a definition has no form.
    for (int index = -1; index <= kFormCount; ++index)
        EXPECT_EQ(FormIdFromIndex(index).has_value(), used.count(index) == 1) << index;
}

// The classes and tables generated from a row stand on the parts of the definition it names: a
// row that names a part its definition lacks would build a class over nothing.
TEST(FormDefinitions, ListRowsAgreeWithTheirDefinitions) {
    // Forms registered at run time (a test program's own) follow the list's.
    ASSERT_GE(FormDefinitionsInListOrder().size(), std::size(kListRows));
    for (size_t i = 0; i < std::size(kListRows); ++i) {
        const ListRow& row = kListRows[i];
        const FormDefinition& def = *row.def;
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FormDefinitionsInListOrder()[i], &def);
        EXPECT_EQ(def.info.id, row.id);
        EXPECT_EQ(ToFormIndex(row.id), row.slot);
        EXPECT_EQ(row.view, def.view != nullptr);
        EXPECT_EQ(row.layout, layout::GetFormLayout(row.id) != nullptr);
        EXPECT_EQ(row.sheet, GetXlFormLayout(row.id) != nullptr);
        if (row.view) {
            EXPECT_TRUE(row.layout) << "a view without a record layout";
        }
        if (row.import) {
            EXPECT_TRUE(def.import && row.sheet);
        }
        if (row.print) {
            EXPECT_NE(def.printOptions, nullptr);
        }
        if (row.changeForm) {
            EXPECT_TRUE(row.print && def.printOptions && def.printOptions->faceOffsets);
        }
        if (row.fire) {
            EXPECT_NE(def.fireWizard, nullptr);
        }
        if (row.fireForm) {
            EXPECT_TRUE(row.fire && def.fire);
        }
        if (row.paper) {
            EXPECT_NE(def.paper, nullptr);
        }
        if (row.face) {
            EXPECT_NE(def.face, nullptr);
        }
        // Every PDF copy has its named routines, generated or written out.
        EXPECT_EQ(row.pdf, def.pdf != nullptr);
        if (row.pdf) {
            EXPECT_TRUE(row.face) << "PDF routines are named after the face";
        }
    }
}

TEST(FormDefinitions, NamesRoundTrip) {
    for (const FormDefinition* def : AllFormDefinitions()) {
        const FormInfo& info = def->info;
        const int index = ToFormIndex(info.id);
        EXPECT_EQ(FormIdFromIndex(index), info.id) << NameOf(*def);
        EXPECT_EQ(FormIdFromName(info.longName), info.id) << NameOf(*def);
        EXPECT_EQ(FormIdFromName(info.shortCode), info.id) << NameOf(*def);
        EXPECT_STREQ(GetFormName(info.id), info.longName);
        EXPECT_EQ(&GetFormDefinition(info.id), def);
    }
    for (const char* unknown : {"", "nec", "1099-nec", "5498", "1099-OID"})
        EXPECT_FALSE(FormIdFromName(unknown).has_value()) << unknown;
}

TEST(FormDefinitions, InfoAgreesWithTheFrameAndTheElectronicFile) {
    for (const FormDefinition* def : AllFormDefinitions()) {
        const FormInfo& info = def->info;
        EXPECT_EQ(GetViewNumberOfForm(info.id), info.viewNumber) << NameOf(*def);
        const ViewInfo* view = FindView(info.viewNumber);
        ASSERT_NE(view, nullptr) << NameOf(*def);
        EXPECT_EQ(view->command, info.commandId) << NameOf(*def);
        EXPECT_EQ(GetFireTypeOfReturn(info.shortCode), info.fireTypeOfReturn) << NameOf(*def);
        EXPECT_GT(info.recordLimit, 0) << NameOf(*def);
        EXPECT_TRUE(*info.payerWord) << NameOf(*def);
        EXPECT_TRUE(*info.recipientWord) << NameOf(*def);
    }
}

TEST(FormDefinitions, FieldCountAgreesWithTheRecordLayoutAndTheImport) {
    for (const FormDefinition* def : AllFormDefinitions()) {
        if (const layout::FormLayout* layout = layout::GetFormLayout(def->info.id)) {
            EXPECT_EQ(layout->FieldCount(), def->info.fieldsPerRecord) << NameOf(*def);
        }
        if (const XlFormLayout* sheet = GetXlFormLayout(def->info.id)) {
            EXPECT_EQ(sheet->fieldCount, def->info.fieldsPerRecord) << NameOf(*def);
        }
    }
}

TEST(FormDefinitions, EveryPartNamesItsOwnForm) {
    for (const FormDefinition* def : AllFormDefinitions()) {
        const FormInfo& info = def->info;
        const int index = ToFormIndex(info.id);
        if (def->view) {
            EXPECT_EQ(def->view->formId, info.id);
            EXPECT_STREQ(def->view->formName, info.longName);
            EXPECT_STREQ(def->view->formCode, info.shortCode);
            EXPECT_EQ(def->view->viewNumber, info.viewNumber);
        }
        if (def->fire) {
            EXPECT_EQ(def->fire->formId, info.id);
            EXPECT_STREQ(def->fire->formName, info.longName);
            EXPECT_NE(def->fireWizard, nullptr) << NameOf(*def) << ": a file without a wizard";
        }
        if (def->fireWizard) {
            EXPECT_EQ(def->fireWizard->formId, info.id);
        }
        if (def->import) {
            EXPECT_EQ(def->import->formId, info.id);
        }
        // A view that shows a notice after an import has one to show, with its OK button.
        const bool asksNotice = def->view && def->view->box1ImportNotice;
        EXPECT_EQ(asksNotice, def->importNotice != nullptr) << NameOf(*def);
        if (def->importNotice) {
            EXPECT_EQ(std::count_if(def->importNotice->items.begin(), def->importNotice->items.end(),
                                    [](const NoticeItem& item) {
                                        return item.kind == NoticeItem::Kind::Ok;
                                    }),
                      1)
                << NameOf(*def);
        }
        if (def->printOptions) {
            EXPECT_EQ(ToFormIndex(def->printOptions->form), index);
            EXPECT_STREQ(def->printOptions->printForm, info.shortCode);
            EXPECT_STREQ(def->printOptions->formName, info.longName);
            // A run carries the copy of every row as a PrintCopy and gives back its code.
            for (const CopyRowDef& row : def->printOptions->rows)
                EXPECT_STREQ(CopyCode(CopyFromCode(row.code)), row.code)
                    << NameOf(*def) << ": " << row.text;
        }
        if (def->paper)
            for (const char* copies : {def->paper->copies, def->paper->instructionsCopies})
                for (const char* c = copies; c && *c; ++c) {
                    EXPECT_NE(CopyFromCode(std::string(1, *c)), PrintCopy::None)
                        << NameOf(*def) << ": copy " << *c;
                }
    }
}

// A zero typed in an amount box is printed on every copy, but in the boxes that an output's copy
// leaves blank for zero (face_test::BlankForZero): most of 1099-DIV's on its PDF copy, and 1099-R's
// box 5 and box 11 (a year) on both.
TEST(FormDefinitions, BoxesBlankForZeroAreTheLayouts) {
    for (const FormDefinition* def : AllFormDefinitions()) {
        if (!def->face)
            continue;
        for (const FaceMedia media : {FaceMedia::Pdf, FaceMedia::Paper}) {
            std::set<int> blank;
            for (const FillItem& item : def->face().fill)
                if ((item.media == FaceMedia::Both || item.media == media) &&
                    ((item.style == FillItem::Amount && item.blankWhenZero) ||
                     item.style == FillItem::NonZero))
                    blank.insert(item.fields[0]);
            EXPECT_EQ(blank, face_test::BlankForZero(def->info.id, media))
                << NameOf(*def) << (media == FaceMedia::Pdf ? " PDF" : " paper");
        }
    }
}

// The amounts the view checks, the electronic file and Form 1096 total and the import reads as
// amounts are the same boxes, or the definition says why not.
TEST(FormDefinitions, AmountFieldsAgree) {
    for (const FormDefinition* def : AllFormDefinitions()) {
        // Every box the view checks or the file carries as an amount shows as one on the copies.
        if (def->face) {
            std::set<int> amounts;
            if (def->view)
                for (const AmountCheck& check : def->view->amountChecks)
                    amounts.insert(check.field);
            if (def->fire)
                for (const FireAmountSpec& amount : def->fire->amounts)
                    amounts.insert(amount.field);
            for (const FillItem& item : def->face().fill)
                if (amounts.count(item.fields[0])) {
                    EXPECT_EQ(item.style, FillItem::Amount)
                        << NameOf(*def) << " shows field " << item.fields[0];
                }
        }
        const XlFormLayout* sheet = GetXlFormLayout(def->info.id);
        if (!sheet || *def->amountsNote)
            continue;
        const std::set<int> importAmounts = ImportFieldsWith(*sheet, kAmountReaders);
        if (def->view) {
            for (const AmountCheck& check : def->view->amountChecks)
                EXPECT_TRUE(importAmounts.count(check.field))
                    << NameOf(*def) << " checks " << check.label << " as an amount";
        }
        if (def->fire) {
            for (const FireAmountSpec& amount : def->fire->amounts)
                EXPECT_TRUE(importAmounts.count(amount.field))
                    << NameOf(*def) << " files amount code " << amount.code;
            for (const FireFieldSpec& field : def->fire->formFields)
                if (field.kind == FireFieldKind::Amount) {
                    EXPECT_TRUE(importAmounts.count(field.field)) << NameOf(*def) << field.what;
                }
        }
        for (const std::span<const int> totals : {def->withheld1096, def->reported1096})
            for (const int field : totals)
                EXPECT_TRUE(importAmounts.count(field))
                    << NameOf(*def) << " adds field " << field << " on Form 1096";
    }
}

// State, ZIP and TIN columns of the import land in the fields of the layout's roles.
TEST(FormDefinitions, StateZipAndTinFieldsAreTheLayoutsRoles) {
    for (const FormDefinition* def : AllFormDefinitions()) {
        const layout::FormLayout* layout = layout::GetFormLayout(def->info.id);
        const XlFormLayout* sheet = GetXlFormLayout(def->info.id);
        if (!layout || !sheet)
            continue;
        const layout::RecordRoles& r = layout->roles;
        const std::set<int> others(def->otherPartyFields.begin(), def->otherPartyFields.end());
        for (const int field : ImportFieldsWith(*sheet, {XlReader::State}))
            EXPECT_TRUE(others.count(field) || field == r.payerState || field == r.recipientState)
                << NameOf(*def) << " reads a state into field " << field;
        for (const int field : ImportFieldsWith(*sheet, {XlReader::Zip}))
            EXPECT_TRUE(others.count(field) || field == r.payerZip || field == r.recipientZip)
                << NameOf(*def) << " reads a ZIP into field " << field;
        for (const int field : ImportFieldsWith(*sheet, {XlReader::Tin}))
            EXPECT_TRUE(others.count(field) || field == r.payerTin || field == r.recipientTin)
                << NameOf(*def) << " reads a TIN into field " << field;
    }
}

// A run without a dialog asks for its row by kind ("1096", "simplex", "duplex"); the row the
// definition names for each is of that kind, and a list that has such a row names it. (The
// defaults name the rows of the shared list: Form 1096 first, Copy B with instructions third,
// duplex fourth.)
TEST(FormDefinitions, PrintModesNameRowsOfTheirKind) {
    for (const FormDefinition* def : AllFormDefinitions()) {
        if (!def->printOptions)
            continue;
        SCOPED_TRACE(NameOf(*def));
        const PrintOptionsFormDef& options = *def->printOptions;
        const std::vector<CopyRowDef>& rows = options.rows;
        const auto kind = [&](int row, auto is) {
            return row >= 0 && row < static_cast<int>(rows.size()) &&
                   is(rows[static_cast<size_t>(row)]);
        };
        const auto has = [&](auto is) { return std::any_of(rows.begin(), rows.end(), is); };
        const auto form1096 = [](const CopyRowDef& r) { return r.pages == PageRule::Form1096; };
        const auto noCopy = [](const CopyRowDef& r) { return !*r.code; };
        const auto simplex = [](const CopyRowDef& r) {
            return std::string(r.code) == "B" && r.withInstructions == 1 && r.duplex == 0;
        };
        const auto duplex = [](const CopyRowDef& r) {
            return std::string(r.code) == "B" && r.duplex == 1;
        };
        // Form 1096 summarises only the forms its box 6 has a box for.
        EXPECT_EQ(has(form1096), *def->info.code1096 != '\0');
        if (has(form1096))
            EXPECT_TRUE(kind(options.form1096Row, form1096)) << "1096: " << options.form1096Row;
        else
            EXPECT_FALSE(kind(options.form1096Row, [&](const CopyRowDef& r) {
                return !noCopy(r);
            })) << "1096 names a copy: " << options.form1096Row;
        EXPECT_EQ(kind(options.simplexRow, simplex), has(simplex))
            << "simplex: " << options.simplexRow;
        EXPECT_EQ(kind(options.duplexRow, duplex), has(duplex)) << "duplex: " << options.duplexRow;
    }
}
