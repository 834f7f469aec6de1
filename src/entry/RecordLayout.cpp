#include "entry/RecordLayout.h"

#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/FormTables.h"
#include "document/StoreRecords.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/FaceTypes.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <vector>

namespace layout {

// Defined beside their field maps (RecordLayout<form>.cpp in the form's folder), named by the
// form's row of the list.
#define PW_DECLARE_LAYOUT(Name, Id, Slot, View, Stem, Layout, ...)                                 \
    PW_IF_NAMED(Layout)(extern const FormLayout kLayout##Layout;)
PW_FORM_LIST(PW_DECLARE_LAYOUT)
#undef PW_DECLARE_LAYOUT

namespace {

// Every record layout; each names its form, whose store slot finds it.
#define PW_LAYOUT_ENTRY(Name, Id, Slot, View, Stem, Layout, ...) PW_IF_NAMED(Layout)(&kLayout##Layout,)
const FormLayout* const kLayouts[] = {PW_FORM_LIST(PW_LAYOUT_ENTRY)};
#undef PW_LAYOUT_ENTRY

// Layouts added at run time (RegisterFormLayout), and whether the slots were read.
std::vector<const FormLayout*>& Added() {
    static std::vector<const FormLayout*> added;
    return added;
}
bool g_slotsRead = false;

const FormLayout* LayoutAt(FormId form) {
    static const std::array<const FormLayout*, kFormCount> bySlot = [] {
        g_slotsRead = true;
        std::array<const FormLayout*, kFormCount> table{};
        for (const FormLayout* layout : kLayouts)
            table[static_cast<size_t>(ToFormIndex(layout->formId))] = layout;
        for (const FormLayout* layout : Added())
            table[static_cast<size_t>(ToFormIndex(layout->formId))] = layout;
        return table;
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

namespace {

// The payer's or the recipient's (winner's, donor's …) name.
bool IsPartyName(const FormLayout& form, int field) {
    return field == form.roles.payerName || field == form.roles.recipientName;
}

// The payer's or the recipient's street.
bool IsPartyStreet(const FormLayout& form, int field) {
    return field != kNoField &&
           (field == form.roles.payerStreet || field == form.roles.recipientStreet);
}

} // namespace

unsigned EditStyleOf(const FormLayout& form, const FieldControl& control) {
    if (control.kind == ControlKind::Edit &&
        (IsPartyName(form, control.field) || HoldsStreetLines(form, control)) &&
        !(control.style & kMultiLine))
        return control.style | kMultiLine;
    return control.style;
}

bool HoldsNameLines(const FormLayout& form, const FieldControl& control) {
    if (control.kind != ControlKind::Edit)
        return false;
    if (IsPartyName(form, control.field))
        return true;
    // Another party's name (the insured's): a box of lines captioned as a name.
    constexpr std::string_view kName = "name";
    const std::string_view caption = control.caption ? control.caption : "";
    return (control.style & kMultiLine) && caption.size() >= kName.size() &&
           std::equal(kName.rbegin(), kName.rend(), caption.rbegin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

bool HoldsStreetLines(const FormLayout& form, const FieldControl& control) {
    if (control.kind != ControlKind::Edit)
        return false;
    // Another party's street (the insured's): a box captioned as a street.
    constexpr std::string_view kStreet = "Street address";
    const std::string_view caption = control.caption ? control.caption : "";
    return IsPartyStreet(form, control.field) || caption.starts_with(kStreet);
}

bool HoldsAmount(FormId formId, int field) {
    const FieldControl* control = GetFieldControl(formId, field);
    if (!control || control->kind != ControlKind::Edit || (control->style & kMultiLine))
        return false;
    if (control->style & kAmount)
        return true;
    const FormDefinition& def = GetFormDefinition(formId);
    if (def.view)
        for (const AmountCheck& check : def.view->amountChecks)
            if (check.field == field)
                return true;
    if (def.fire) {
        for (const FireAmountSpec& amount : def.fire->amounts)
            if (amount.field == field)
                return true;
        for (const FireFieldSpec& formField : def.fire->formFields)
            if (formField.kind == FireFieldKind::Amount && formField.field == field)
                return true;
    }
    for (const std::span<const int> totals : {def.withheld1096, def.reported1096})
        for (const int total : totals)
            if (total == field)
                return true;
    if (def.face)
        for (const FillItem& item : def.face().fill)
            if (item.style == FillItem::Amount && item.fields[0] == field)
                return true;
    return false;
}

namespace {

// The TIN or ZIP fields of the form's file and face beside its roles.
bool HoldsPartyNumber(FormId formId, int field, bool tin) {
    const FieldControl* control = GetFieldControl(formId, field);
    if (!control || control->kind != ControlKind::Edit || (control->style & kMultiLine))
        return false;
    const RecordRoles& roles = LayoutAt(formId)->roles;
    if (tin ? field == roles.payerTin || field == roles.recipientTin
            : field == roles.payerZip || field == roles.recipientZip)
        return true;
    const FormDefinition& def = GetFormDefinition(formId);
    if (def.fire)
        for (const FireFieldSpec& formField : def.fire->formFields)
            if (formField.field == field &&
                formField.kind == (tin ? FireFieldKind::Tin : FireFieldKind::Zip))
                return true;
    if (def.face)
        for (const FillItem& item : def.face().fill) {
            using S = FillItem::Style;
            const bool matches =
                tin ? (item.style == S::PayerTin || item.style == S::RecipientTin) &&
                          item.fields[0] == field
                    : ((item.style == S::CityStateZip || item.style == S::CityLineAsShown) &&
                       item.fields[2] == field) ||
                          ((item.style == S::AddressBlock || item.style == S::AddressWithPhone ||
                            item.style == S::AddressLinesAsShown) &&
                           item.fields[4] == field);
            if (matches)
                return true;
        }
    return false;
}

} // namespace

bool HoldsTin(FormId formId, int field) {
    return HoldsPartyNumber(formId, field, true);
}

bool HoldsZip(FormId formId, int field) {
    return HoldsPartyNumber(formId, field, false);
}

namespace {

// The form's electronic-file field of an edit, null where the file carries none.
const FireFieldSpec* FireFieldOf(FormId formId, int field) {
    const FieldControl* control = GetFieldControl(formId, field);
    if (!control || control->kind != ControlKind::Edit)
        return nullptr;
    if (const FireFormDescriptor* fire = GetFormDefinition(formId).fire)
        for (const FireFieldSpec& formField : fire->formFields)
            if (formField.field == field)
                return &formField;
    return nullptr;
}

} // namespace

bool HoldsPercentage(FormId formId, int field) {
    const FieldControl* control = GetFieldControl(formId, field);
    if (!control || control->kind != ControlKind::Edit)
        return false;
    if (control->style & kPercent)
        return true;
    const FireFieldSpec* formField = FireFieldOf(formId, field);
    return formField && formField->kind == FireFieldKind::Percent;
}

bool ShownAsFiled(FormId formId, int field) {
    const FireFieldSpec* filed = FireFieldOf(formId, field);
    return (filed &&
            (filed->kind == FireFieldKind::DigitCode || filed->kind == FireFieldKind::Code)) ||
           HoldsPercentage(formId, field) || HoldsDate(formId, field);
}

std::string ShownValue(FormId formId, int field, const std::string& cell) {
    const FireFieldSpec* filed = FireFieldOf(formId, field);
    if (filed && filed->kind == FireFieldKind::DigitCode)
        return ZeroFilledDigitCode(cell, filed->last - filed->first + 1).value_or(cell);
    if (filed && filed->kind == FireFieldKind::Code) {
        const std::string code = FoldFireCodes(cell);
        return IsFireCodeAllowed(*filed, code) ? code : cell;
    }
    if (HoldsDate(formId, field))
        return FormatYyyymmddAsMdy(cell);
    if (!HoldsPercentage(formId, field))
        return cell;
    if (filed && filed->kind == FireFieldKind::Percent) {
        const std::optional<long long> percent = ReadWholePercentage(cell);
        return percent && *percent >= 1 && *percent <= 100 ? std::to_string(*percent) : cell;
    }
    // A box the file does not hold keeps its decimals.
    const std::string_view typed = TrimView(cell);
    if (typed.empty() || typed.back() != '%')
        return cell;
    const std::string_view number = TrimView(typed.substr(0, typed.size() - 1));
    return ReadWholePercentage(number) ? std::string(number) : cell;
}

bool HoldsDate(FormId formId, int field) {
    const FieldControl* control = GetFieldControl(formId, field);
    if (!control || control->kind != ControlKind::Edit || (control->style & kMultiLine))
        return false;
    const FireFieldSpec* formField = FireFieldOf(formId, field);
    if (formField && formField->kind == FireFieldKind::Date)
        return true;
    const FormDefinition& def = GetFormDefinition(formId);
    if (def.face)
        for (const FillItem& item : def.face().fill)
            if (item.style == FillItem::Date && item.fields[0] == field)
                return true;
    return false;
}

int CountDigits(FormId formId, int field) {
    const FireFieldSpec* formField = FireFieldOf(formId, field);
    if (!formField)
        return 0;
    switch (formField->kind) {
    case FireFieldKind::Count:
    case FireFieldKind::Shares:
    case FireFieldKind::Months:
        return formField->last - formField->first + 1;
    default:
        return 0;
    }
}

bool IsReservedField(FormId formId, int field) {
    const RecordViewTraits* view = GetFormDefinition(formId).view;
    return view && view->formCheck.kind == FormCheck::ReservedBox && view->formCheck.field == field;
}

bool ReadsAsVoid(std::string_view cell) {
    return ReadCheckMark(cell) == MarkReading::Checked;
}

bool ReadsAsCorrected(std::string_view cell) {
    return ReadCorrectionCode(cell) != ' ';
}

bool ReadsAsChecked(const RecordRoles& roles, int field, std::string_view cell) {
    if (field == roles.voidMark)
        return ReadsAsVoid(cell);
    if (field == roles.corrected)
        return ReadsAsCorrected(cell);
    return ReadCheckMark(cell) == MarkReading::Checked;
}

std::vector<int> ChoicesCheckedTogether(const FormLayout& form, const ExclusiveChecks& group,
                                        const std::function<std::string_view(int field)>& cell) {
    std::vector<int> checked;
    for (const int field : group.fields)
        if (field != kNoField && ReadsAsChecked(form.roles, field, cell(field)))
            checked.push_back(field);
    if (checked.size() < 2)
        checked.clear();
    return checked;
}

std::string QuotedCaptions(FormId form, const std::vector<int>& fields) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldControl* control = GetFieldControl(form, fields[i]);
        text += i == 0 ? "" : i + 1 == fields.size() ? " and " : ", ";
        text += "\"" + std::string(control && control->caption ? control->caption : "") + "\"";
    }
    return text;
}

bool IsMarkedVoid(const RecordRoles& roles, const FormRecords& records, int row) {
    return roles.voidMark != kNoField && ReadsAsVoid(records.CellView(row, roles.voidMark));
}

std::vector<int> MarkedVoidRows(const RecordRoles& roles, const FormRecords& records) {
    std::vector<int> rows;
    if (roles.voidMark == kNoField)
        return rows;
    const int count = records.RowCount();
    for (int row = 0; row < count; ++row)
        if (IsMarkedVoid(roles, records, row))
            rows.push_back(row);
    return rows;
}

std::vector<int> MarkedVoidRows(FormId formId) {
    const FormLayout* form = GetFormLayout(formId);
    if (!form)
        return {};
    return MarkedVoidRows(form->roles, StoreRecords::OfForm(formId));
}

std::string VoidLeftOutText(int count) {
    if (count <= 0)
        return std::string();
    return count == 1 ? "1 record left out as void."
                      : std::to_string(count) + " records left out as void.";
}

std::string VoidMarkedName(std::string_view name) {
    std::string marked(name);
    marked += " (void)";
    return marked;
}

ReturnRecords::ReturnRecords(const RecordRoles& roles, const FormRecords& records)
    : m_records(records) {
    const int count = records.RowCount();
    m_rows.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int row = 0; row < count; ++row)
        if (!IsMarkedVoid(roles, records, row))
            m_rows.push_back(row);
}

int ReturnRecords::SourceRow(int row) const {
    return row >= 0 && row < RowCount() ? m_rows[static_cast<size_t>(row)] : -1;
}

const std::string& ReturnRecords::Cell(int row, int field) const {
    return m_records.Cell(SourceRow(row), field);
}

std::string_view ReturnRecords::CellView(int row, int field) const {
    return m_records.CellView(SourceRow(row), field);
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
