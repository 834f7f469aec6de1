#include "entry/RecordLayout.h"

#include "document/FormTables.h"
#include "formdefs/1097btc/RecordFields1097Btc.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1098c/RecordFields1098C.h"
#include "formdefs/1098e/RecordFields1098E.h"
#include "formdefs/1098f/RecordFields1098F.h"
#include "formdefs/1098t/RecordFields1098T.h"
#include "formdefs/1099a/RecordFields1099A.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099c/RecordFields1099C.h"
#include "formdefs/1099cap/RecordFields1099Cap.h"
#include "formdefs/1099div/RecordFields1099Div.h"
#include "formdefs/1099g/RecordFields1099G.h"
#include "formdefs/1099h/RecordFields1099H.h"
#include "formdefs/1099int/RecordFields1099Int.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/1099ltc/RecordFields1099Ltc.h"
#include "formdefs/1099misc/RecordFields1099Misc.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/1099patr/RecordFields1099Patr.h"
#include "formdefs/1099q/RecordFields1099Q.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/1099s/RecordFields1099S.h"
#include "formdefs/1099sa/RecordFields1099Sa.h"
#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/3922/RecordFields3922.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/w2g/RecordFieldsW2G.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

using layout::ControlKind;
using layout::FormLayout;
using layout::GetFormLayout;
using layout::kNoField;

namespace {

// Each form's named field count, which every subsystem sizes records by.
const std::vector<std::pair<FormId, int>> kNamedCounts = {
    {layout::f1097btc::kFormId, layout::f1097btc::kFieldCount},
    {layout::f1098::kFormId, layout::f1098::kFieldCount},
    {layout::f1098c::kFormId, layout::f1098c::kFieldCount},
    {layout::f1098e::kFormId, layout::f1098e::kFieldCount},
    {layout::f1098f::kFormId, layout::f1098f::kFieldCount},
    {layout::f1098t::kFormId, layout::f1098t::kFieldCount},
    {layout::f1099a::kFormId, layout::f1099a::kFieldCount},
    {layout::f1099b::kFormId, layout::f1099b::kFieldCount},
    {layout::f1099c::kFormId, layout::f1099c::kFieldCount},
    {layout::f1099cap::kFormId, layout::f1099cap::kFieldCount},
    {layout::f1099div::kFormId, layout::f1099div::kFieldCount},
    {layout::f1099g::kFormId, layout::f1099g::kFieldCount},
    {layout::f1099h::kFormId, layout::f1099h::kFieldCount},
    {layout::f1099int::kFormId, layout::f1099int::kFieldCount},
    {layout::f1099k::kFormId, layout::f1099k::kFieldCount},
    {layout::f1099ltc::kFormId, layout::f1099ltc::kFieldCount},
    {layout::f1099misc::kFormId, layout::f1099misc::kFieldCount},
    {layout::f1099nec::kFormId, layout::f1099nec::kFieldCount},
    {layout::f1099patr::kFormId, layout::f1099patr::kFieldCount},
    {layout::f1099q::kFormId, layout::f1099q::kFieldCount},
    {layout::f1099r::kFormId, layout::f1099r::kFieldCount},
    {layout::f1099s::kFormId, layout::f1099s::kFieldCount},
    {layout::f1099sa::kFormId, layout::f1099sa::kFieldCount},
    {layout::w2g::kFormId, layout::w2g::kFieldCount},
    {layout::f3921::kFormId, layout::f3921::kFieldCount},
    {layout::f3922::kFormId, layout::f3922::kFieldCount},
};

std::vector<const FormLayout*> AllLayouts() {
    std::vector<const FormLayout*> all;
    for (const FormDefinition* def : AllFormDefinitions())
        if (const FormLayout* l = GetFormLayout(def->info.id))
            all.push_back(l);
    return all;
}

ControlKind KindOf(const FormLayout& l, int field) {
    return l.fields[static_cast<size_t>(field)].kind;
}

} // namespace

TEST(RecordLayout, EveryFormHasItsFieldCountInFieldOrder) {
    EXPECT_EQ(GetFormLayout(FormId::F1096), nullptr);
    // Every form but Form 1096 keeps records in a layout.
    for (const FormDefinition* def : AllFormDefinitions())
        EXPECT_EQ(GetFormLayout(def->info.id) != nullptr, def->info.id != FormId::F1096)
            << def->info.longName;
    for (auto [form, count] : kNamedCounts) {
        const FormLayout* l = GetFormLayout(form);
        ASSERT_NE(l, nullptr) << GetFormName(form);
        EXPECT_EQ(l->formId, form);
        EXPECT_EQ(count, g_formFieldCount[form]) << GetFormName(form);
        ASSERT_EQ(l->FieldCount(), g_formFieldCount[form]) << GetFormName(form);
        std::set<int> ids;
        for (int k = 0; k < l->FieldCount(); ++k) {
            const auto& f = l->fields[static_cast<size_t>(k)];
            EXPECT_EQ(f.field, k) << GetFormName(form) << " field name out of order";
            if (f.kind == ControlKind::None)
                continue;
            EXPECT_TRUE(ids.insert(f.controlId).second)
                << GetFormName(form) << " id " << f.controlId;
            EXPECT_EQ(f.kind == ControlKind::ListCombo, !f.entries.empty());
        }
    }
}

TEST(RecordLayout, RolesPointAtFieldsOfTheirKind) {
    for (const FormLayout* l : AllLayouts()) {
        const auto& r = l->roles;
        const char* name = GetFormName(l->formId);
        auto expect = [&](int field, ControlKind kind, const char* role) {
            if (field == kNoField)
                return;
            ASSERT_GE(field, 0) << name << ' ' << role;
            ASSERT_LT(field, l->FieldCount()) << name << ' ' << role;
            EXPECT_EQ(KindOf(*l, field), kind) << name << ' ' << role;
        };
        for (auto [field, role] : {std::pair{r.voidMark, "void"},
                                   {r.corrected, "corrected"},
                                   {r.secondTinNotice, "2nd TIN notice"}})
            expect(field, ControlKind::CheckBox, role);
        expect(r.payerState, ControlKind::StateCombo, "payer state");
        expect(r.recipientState, ControlKind::StateCombo, "recipient state");
        expect(r.payerTinType, ControlKind::TinTypeCombo, "payer TIN type");
        expect(r.recipientTinType, ControlKind::TinTypeCombo, "recipient TIN type");
        for (int field : {r.payerName, r.payerStreet, r.payerCity, r.payerZip, r.payerPhone,
                          r.payerTin, r.recipientTin, r.recipientName, r.recipientStreet,
                          r.recipientCity, r.recipientZip, r.accountNumber})
            expect(field, ControlKind::Edit, "text");
        // Every form has the two parties' names, TINs, states and TIN types.
        for (int field : {r.corrected, r.payerName, r.payerTin, r.recipientTin, r.recipientName,
                          r.payerState, r.recipientState, r.payerTinType, r.recipientTinType})
            EXPECT_NE(field, kNoField) << name;
        EXPECT_EQ(l->payerTitleField, r.payerName);
        EXPECT_EQ(l->recipientTitleField, r.recipientName);
        // The corrected mark is field 1 in every layout but W-2G's (field 0).
        EXPECT_EQ(r.corrected, l->formId == FormId::W2G ? 0 : 1) << name;
    }
}

TEST(RecordLayout, KindsAgreeWithTheRecordTablesOfThe1097And1098Forms) {
    struct Kinds {
        FormId form;
        std::set<int> checks, states, tinTypes;
    };
    const std::vector<Kinds> cases = {
        {FormId::F1097BTC, {0, 1, 13, 14}, {5, 32}, {34, 35}},
        {FormId::F1098, {0, 1, 20}, {5, 24}, {26, 27}},
        {FormId::F1098C, {0, 1, 19, 22, 23, 25, 26, 28, 30}, {5, 31}, {33, 34}},
        {FormId::F1098E, {0, 1, 15}, {5, 16}, {18, 19}},
        {FormId::F1098F, {0, 1}, {5, 22}, {24, 25}},
        {FormId::F1098T, {0, 1, 16, 20, 21, 22, 28}, {5, 24}, {26, 27}},
    };
    for (const auto& c : cases) {
        const FormLayout& l = *GetFormLayout(c.form);
        for (int k = 0; k < l.FieldCount(); ++k) {
            ControlKind want = c.checks.count(k)     ? ControlKind::CheckBox
                               : c.states.count(k)   ? ControlKind::StateCombo
                               : c.tinTypes.count(k) ? ControlKind::TinTypeCombo
                                                     : ControlKind::Edit;
            EXPECT_EQ(KindOf(l, k), want) << GetFormName(c.form) << " field " << k;
        }
        // Fields 0 to 12 mean the same in all six forms.
        EXPECT_EQ(l.roles.payerTin, 8);
        EXPECT_EQ(l.roles.recipientTin, 9);
        EXPECT_EQ(l.roles.recipientName, 10);
    }
}

TEST(RecordLayout, NamedFieldsOfTheForms) {
    using namespace layout;
    // The 1099-NEC field 15 has no control; boxes 2 and 3 follow the TIN types.
    EXPECT_EQ(f1099nec::kBox1, 16);
    EXPECT_EQ(KindOf(*GetFormLayout(FormId::F1099NEC), f1099nec::kSpareCheck), ControlKind::None);
    EXPECT_EQ(f1099nec::kBox2, 28);
    EXPECT_EQ(f1099nec::kBox3, 29);
    // Short payer blocks: 1099-R, 3921, 3922 have the TINs at 7 and 8.
    for (const FormId form : {FormId::F1099R, FormId::F3921, FormId::F3922}) {
        EXPECT_EQ(GetFormLayout(form)->roles.payerTin, 7);
        EXPECT_EQ(GetFormLayout(form)->roles.recipientName, 9);
    }
    EXPECT_EQ(f1099r::kPayerPhone, 46);
    EXPECT_EQ(w2g::kPayerTinType, 30);
    EXPECT_EQ(w2g::kRecipientTin, 23);
    EXPECT_EQ(f1099ltc::kInsuredState, 22);
    EXPECT_EQ(f1099ltc::kRecipientState, 28);
    const auto& wager = *GetFieldControl(FormId::W2G, w2g::kBox3);
    ASSERT_EQ(wager.entries.size(), 9u);
    EXPECT_STREQ(wager.entries[0], "Horse race track");
    EXPECT_STREQ(wager.entries[8], "Other");
    // The void box is the first field and shows on every form that has one.
    for (const FormLayout* l : AllLayouts()) {
        if (l->roles.voidMark == kNoField)
            continue;
        EXPECT_EQ(l->roles.voidMark, 0) << GetFormName(l->formId);
        EXPECT_FALSE(l->fields[0].hidden) << GetFormName(l->formId);
    }
}

TEST(RecordLayout, ListColumnSpecNamesThePayerAndRecipientColumns) {
    EXPECT_EQ(layout::ListColumnSpec(FormId::F1098E),
              "C1,0;C2,0;Lender's Name,230;C4,0;C5,0;C6,0;C7,0;C8,0;C9,0;C10,0;Borrower's "
              "Name,230;C12,0;C13,0;C14,0;C15,0;C16,0;C17,0;C18,0;C19,0;C20,0");
    std::string spec3921 = layout::ListColumnSpec(FormId::F3921);
    EXPECT_EQ(spec3921.substr(0, 49), "C1,0;C2,0;Transferor's name,237;C4,0;C5,0;C6,0;C7");
    EXPECT_NE(spec3921.find(";Employee's name,237;C11,0;"), std::string::npos);
    EXPECT_EQ(layout::ListColumnSpec(FormId::F1096), "");
}

TEST(RecordLayout, NewRecordsHoldTheStartingCellsOfEachForm) {
    struct Case {
        FormId form;
        std::set<int> zeros, unset;
        std::map<int, std::string> texts;
    };
    const std::vector<Case> cases = {
        {FormId::F1099NEC,
         {0, 1, 14, 15, 26, 27},
         {5, 24},
         {{2, "Payer Name"}, {10, "Recipient Name"}}},
        {FormId::F1099B,
         {0, 1, 14, 16, 25, 26, 27, 28, 30, 31, 32, 33, 38, 48, 49, 50},
         {5, 46},
         {{2, "Payer Name"}, {10, "Recipient Name"}}},
        {FormId::F1099DIV,
         {0, 1, 14, 35, 36},
         {5, 33},
         {{2, "Payer Name"}, {10, "Recipient Name"}}},
        {FormId::F1099PATR,
         {0, 1, 14, 28, 29},
         {5, 26},
         {{2, "Payer Name"}, {10, "Recipient Name"}}},
        {FormId::F1099S,
         {0, 1, 17, 18, 22, 23},
         {5, 20},
         {{2, "Filer Name"}, {10, "Transferor Name"}}},
        {FormId::W2G, {0, 17, 24}, {4, 11}, {{1, "Payer Name"}, {8, "Winner Name"}, {30, "1"}}},
        {FormId::F1097BTC,
         {0, 1, 13, 14, 34, 35},
         {5, 32},
         {{2, "Issuer Name"}, {10, "Recipient Name"}}},
        {FormId::F1098F, {0, 1, 24, 25}, {5, 22}, {{2, "Recipient Name"}, {10, "Borrower Name"}}},
        {FormId::F3921, {0, 1, 21, 22}, {5, 19}, {{2, "Transferor Name"}, {9, "Transferee Name"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected(static_cast<size_t>(g_formFieldCount[c.form]));
        for (int k : c.zeros)
            expected[static_cast<size_t>(k)] = "0";
        for (int k : c.unset)
            expected[static_cast<size_t>(k)] = "-1";
        for (const auto& [k, text] : c.texts)
            expected[static_cast<size_t>(k)] = text;
        EXPECT_EQ(layout::NewRecord(c.form), expected) << GetFormName(c.form);
    }
    EXPECT_TRUE(layout::NewRecord(FormId::F1096).empty());
}
