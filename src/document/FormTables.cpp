#include "document/FormTables.h"

#include "formdefs/FormDefinition.h"

#include <algorithm>
#include <vector>

namespace {

// The slots without a form still have their place in the document file.
struct UnusedSlot {
    int formIndex;
    int fields;
    int limit;
};
constexpr UnusedSlot kUnusedSlots[] = {{21, 25, 50}, {24, 25, 50}};

const UnusedSlot* FindUnusedSlot(int formIndex) {
    for (const UnusedSlot& slot : kUnusedSlots)
        if (slot.formIndex == formIndex)
            return &slot;
    return nullptr;
}

} // namespace

int GetFormFieldCount(int formIndex) {
    if (const std::optional<FormId> form = FormIdFromIndex(formIndex))
        return GetFormDefinition(*form).info.fieldsPerRecord;
    const UnusedSlot* slot = FindUnusedSlot(formIndex);
    return slot ? slot->fields : 0;
}

int GetFormRecordLimit(int formIndex) {
    if (const std::optional<FormId> form = FormIdFromIndex(formIndex))
        return GetFormDefinition(*form).info.recordLimit;
    const UnusedSlot* slot = FindUnusedSlot(formIndex);
    return slot ? slot->limit : 0;
}

int GetFormCellCapacity(int formIndex) {
    if (formIndex == ToFormIndex(FormId::F1096))
        return GetFormFieldCount(formIndex);
    if (formIndex < 1 || formIndex >= kFormCount)
        return 0;
    return GetFormFieldCount(formIndex) * GetFormRecordLimit(formIndex);
}

int GetFormRecordCapacity(int formIndex) {
    if (formIndex < 1 || formIndex >= kFormCount)
        return 0;
    return (GetFormCellCapacity(formIndex) - 2) / GetFormFieldCount(formIndex);
}

std::span<const ViewInfo> GetViewTable() {
    static const std::vector<ViewInfo> table = [] {
        std::vector<ViewInfo> rows = {{kWelcomeViewNumber, std::nullopt, 33007, "Welcome", "Welcome", true}};
        for (const FormDefinition* def : AllFormDefinitions()) {
            const FormInfo& info = def->info;
            const ShellDef& shell = def->shell;
            rows.push_back({info.viewNumber, info.id, info.commandId,
                            shell.frameName ? shell.frameName : info.shortCode,
                            shell.listed ? info.longName : nullptr, shell.viewCreated});
        }
        std::stable_sort(rows.begin(), rows.end(), [](const ViewInfo& a, const ViewInfo& b) {
            return a.viewNumber < b.viewNumber;
        });
        return rows;
    }();
    return table;
}

std::span<const ViewInfo* const> GetTaxFormsMenu() {
    static const std::vector<const ViewInfo*> menu = [] {
        std::vector<const ViewInfo*> rows = {FindView(kWelcomeViewNumber)};
        for (const FormDefinition* def : FormDefinitionsInListOrder())
            if (def->shell.listed)
                rows.push_back(FindView(def->info.viewNumber));
        return rows;
    }();
    return menu;
}

int GetNeighbourMenuView(int viewNumber, int step) {
    const std::span<const ViewInfo> table = GetViewTable();
    const auto at = std::find_if(table.begin(), table.end(),
                                 [viewNumber](const ViewInfo& row) { return row.viewNumber == viewNumber; });
    if (at == table.end())
        return 0;
    for (auto i = at - table.begin() + step; i >= 0 && i < static_cast<long>(table.size()); i += step)
        if (table[static_cast<size_t>(i)].menuText)
            return table[static_cast<size_t>(i)].viewNumber;
    return 0;
}

const ViewInfo* FindView(int viewNumber) {
    for (const ViewInfo& info : GetViewTable())
        if (info.viewNumber == viewNumber)
            return &info;
    return nullptr;
}

const ViewInfo* FindViewByCommand(int command) {
    for (const ViewInfo& info : GetViewTable())
        if (info.command == command)
            return &info;
    return nullptr;
}

int GetViewNumberOfForm(FormId form) {
    for (const ViewInfo& info : GetViewTable())
        if (info.form == form)
            return info.viewNumber;
    return 0;
}

int GetFormFieldCount(FormId form) {
    return GetFormFieldCount(ToFormIndex(form));
}

int GetFormRecordLimit(FormId form) {
    return GetFormRecordLimit(ToFormIndex(form));
}

int GetFormCellCapacity(FormId form) {
    return GetFormCellCapacity(ToFormIndex(form));
}

int GetFormRecordCapacity(FormId form) {
    return GetFormRecordCapacity(ToFormIndex(form));
}

const char* GetFormName(FormId form) {
    return GetFormDefinition(form).info.longName;
}
