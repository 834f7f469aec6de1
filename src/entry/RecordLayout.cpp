#include "entry/RecordLayout.h"

#include "document/FormTables.h"
#include "formdefs/FormDefinition.h"

#include <array>
#include <vector>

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

// Every record layout; each names its form, whose store slot finds it.
const FormLayout* const kLayouts[] = {
    &kLayout1097BTC, &kLayout1098,     &kLayout1098C,    &kLayout1098E, &kLayout1098F,
    &kLayout1098T,   &kLayout1099A,    &kLayout1099B,    &kLayout1099C, &kLayout1099CAP,
    &kLayout1099DIV, &kLayout1099G,    &kLayout1099H,    &kLayout1099INT, &kLayout1099K,
    &kLayout1099LTC, &kLayout1099MISC, &kLayout1099NEC,  &kLayout1099PATR, &kLayout1099Q,
    &kLayout1099R,   &kLayout1099S,    &kLayout1099SA,   &kLayoutW2G,   &kLayout3921,
    &kLayout3922,
};

// Layouts added at run time (RegisterFormLayout), and whether the slots were read.
std::vector<const FormLayout*>& Added() {
    static std::vector<const FormLayout*> added;
    return added;
}
bool g_slotsRead = false;

const FormLayout* LayoutAt(FormId form) {
    static const std::array<const FormLayout*, kFormCount> bySlot = [] {
        g_slotsRead = true;
        std::array<const FormLayout*, kFormCount> slots{};
        for (const FormLayout* layout : kLayouts)
            slots[static_cast<size_t>(ToFormIndex(layout->formId))] = layout;
        for (const FormLayout* layout : Added())
            slots[static_cast<size_t>(ToFormIndex(layout->formId))] = layout;
        return slots;
    }();
    const int index = ToFormIndex(form);
    return index >= 0 && index < kFormCount ? bySlot[static_cast<size_t>(index)] : nullptr;
}

constexpr std::array<const char*, 5> kTinTypes = {"EIN", "SSN", "ITIN", "ATIN", "N/A"};

} // namespace

bool RegisterFormLayout(const FormLayout& layout) {
    const int slot = ToFormIndex(layout.formId);
    if (g_slotsRead || slot < 0 || slot >= kFormCount)
        return false;
    for (const FormLayout* listed : kLayouts)
        if (listed->formId == layout.formId)
            return false;
    for (const FormLayout* added : Added())
        if (added->formId == layout.formId)
            return false;
    Added().push_back(&layout);
    return true;
}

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
    const NewRecordDef& start = GetFormDefinition(formId).newRecord;
    if (start.payerName)
        row[static_cast<size_t>(form->roles.payerName)] = start.payerName;
    if (start.recipientName)
        row[static_cast<size_t>(form->roles.recipientName)] = start.recipientName;
    for (const NewRecordCell& cell : start.cells)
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
