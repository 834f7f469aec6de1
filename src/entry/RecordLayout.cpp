#include "entry/RecordLayout.h"

#include "app/FormTables.h"
#include "formdefs/1099div/RecordFields1099Div.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/1099patr/RecordFields1099Patr.h"
#include "formdefs/w2g/RecordFieldsW2G.h"

#include <array>

namespace layout {

// Defined beside their field maps.
extern const FormLayout kLayout1097BTC;
extern const FormLayout kLayout1098;
extern const FormLayout kLayout1098C;
extern const FormLayout kLayout1098E;
extern const FormLayout kLayout1098F;
extern const FormLayout kLayout1098T;
extern const FormLayout kLayout1099A;
extern const FormLayout kLayout1099B;
extern const FormLayout kLayout1099C;
extern const FormLayout kLayout1099CAP;
extern const FormLayout kLayout1099DIV;
extern const FormLayout kLayout1099G;
extern const FormLayout kLayout1099H;
extern const FormLayout kLayout1099INT;
extern const FormLayout kLayout1099K;
extern const FormLayout kLayout1099LTC;
extern const FormLayout kLayout1099MISC;
extern const FormLayout kLayout1099NEC;
extern const FormLayout kLayout1099PATR;
extern const FormLayout kLayout1099Q;
extern const FormLayout kLayout1099R;
extern const FormLayout kLayout1099S;
extern const FormLayout kLayout1099SA;
extern const FormLayout kLayoutW2G;
extern const FormLayout kLayout3921;
extern const FormLayout kLayout3922;

namespace {

// Indexed by form index; Form 1096 and the unused indexes 21 and 24 have no record layout.
const std::array<const FormLayout*, kFormCount> kLayouts = {
    nullptr,          &kLayout1099A,   &kLayout1099B,    &kLayout1099C,   &kLayout1099CAP,
    &kLayout1099DIV,  &kLayout1099G,   &kLayout1098C,    &kLayout1099INT, &kLayout1099LTC,
    &kLayout1099MISC, &kLayout1099NEC, &kLayout1099PATR, &kLayout1099Q,   &kLayout1099R,
    &kLayout1099S,    &kLayout1098F,   &kLayout1098,     &kLayout1098E,   &kLayout1098T,
    &kLayout1099SA,   nullptr,         &kLayout3921,     &kLayout3922,    nullptr,
    &kLayoutW2G,      &kLayout1099K,   &kLayout1097BTC,  &kLayout1099H,
};

const FormLayout* LayoutAt(FormId form) {
    return kLayouts[static_cast<size_t>(ToFormIndex(form))];
}

struct Placeholders {
    FormId formId;
    const char* payer;
    const char* recipient;
};

constexpr Placeholders kPlaceholders[] = {
    {FormId::F1097BTC, "Issuer Name", "Recipient Name"},
    {FormId::F1098, "Recipient Name", "Borrower Name"},
    {FormId::F1098C, "Donee Name", "Donor Name"},
    {FormId::F1098E, "Recipient Name", "Borrower Name"},
    {FormId::F1098F, "Recipient Name", "Borrower Name"},
    {FormId::F1098T, "Filer Name", "Student Name"},
    {FormId::F1099A, "Lender Name", "Borrower Name"},
    {FormId::F1099B, "Payer Name", "Recipient Name"},
    {FormId::F1099C, "Creditor Name", "Debtor Name"},
    {FormId::F1099DIV, "Payer Name", "Recipient Name"},
    {FormId::F1099G, "Payer Name", "Recipient Name"},
    {FormId::F1099H, "Issuer Name", "Recipient Name"},
    {FormId::F1099INT, "Payer Name", "Recipient Name"},
    {FormId::F1099K, "Filer Name", "Payee Name"},
    {FormId::F1099MISC, "Payer Name", "Recipient Name"},
    {FormId::F1099NEC, "Payer Name", "Recipient Name"},
    {FormId::F1099PATR, "Payer Name", "Recipient Name"},
    {FormId::F1099R, "Payer Name", "Recipient Name"},
    {FormId::F1099S, "Filer Name", "Transferor Name"},
    {FormId::F1099SA, "Payer Name", "Recipient Name"},
    {FormId::W2G, "Payer Name", "Winner Name"},
    {FormId::F3921, "Transferor Name", "Transferee Name"},
    {FormId::F3922, "Corporation Name", "Transferor Name"},
};

// Cells where a form's new record departs from the rule of its control kinds.
struct NewCell {
    FormId formId;
    int field;
    const char* text;
};

const NewCell kNewCellExceptions[] = {
    {FormId::F1099DIV, f1099div::kBox11, ""}, {FormId::F1099NEC, f1099nec::kSpareCheck, "0"},
    {FormId::F1099NEC, f1099nec::kBox2, ""},  {FormId::F1099PATR, f1099patr::kBox13, ""},
    {FormId::W2G, w2g::kPayerTinType, "1"},
};

constexpr std::array<const char*, 5> kTinTypes = {"EIN", "SSN", "ITIN", "ATIN", "N/A"};

} // namespace

const FormLayout* GetFormLayout(FormId form) {
    return LayoutAt(form);
}

const FieldControl* GetFieldControl(FormId formId, int field) {
    const FormLayout* form = LayoutAt(formId);
    if (!form || field < 0 || field >= form->FieldCount())
        return nullptr;
    return &form->fields[static_cast<size_t>(field)];
}

std::span<const char* const> TinTypeNames() {
    return kTinTypes;
}

std::vector<std::string> NewRecord(FormId formId) {
    const FormLayout* form = LayoutAt(formId);
    if (!form)
        return {};
    std::vector<std::string> row;
    row.reserve(form->fields.size());
    for (const FieldControl& field : form->fields) {
        switch (field.kind) {
        case ControlKind::CheckBox:
        case ControlKind::TinTypeCombo:
        case ControlKind::ListCombo:
            row.emplace_back("0");
            break;
        case ControlKind::StateCombo:
            row.emplace_back("-1");
            break;
        case ControlKind::Edit:
        case ControlKind::None:
            row.emplace_back();
            break;
        }
    }
    for (const Placeholders& names : kPlaceholders) {
        if (names.formId != formId)
            continue;
        row[static_cast<size_t>(form->roles.payerName)] = names.payer;
        row[static_cast<size_t>(form->roles.recipientName)] = names.recipient;
    }
    for (const NewCell& cell : kNewCellExceptions)
        if (cell.formId == formId)
            row[static_cast<size_t>(cell.field)] = cell.text;
    return row;
}

std::string ListColumnSpec(FormId formId) {
    const FormLayout* form = LayoutAt(formId);
    if (!form)
        return {};
    std::string def;
    for (int field = 0; field < form->FieldCount(); ++field) {
        if (field > 0)
            def += ';';
        if (field == form->payerTitleField)
            def += std::string(form->payerTitle) + ',' + std::to_string(form->titleWidth);
        else if (field == form->recipientTitleField)
            def += std::string(form->recipientTitle) + ',' + std::to_string(form->titleWidth);
        else
            def += 'C' + std::to_string(field + 1) + ",0";
    }
    return def;
}

} // namespace layout
