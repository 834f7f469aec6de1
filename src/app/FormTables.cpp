#include "app/FormTables.h"

#include "formdefs/FormDefinition.h"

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

const std::array<ViewInfo, 28>& GetViewTable() {
    static const std::array<ViewInfo, 28> table = {{
        {10, std::nullopt, 33007, "Welcome", "Welcome", true},
        {11, FormId::F1096, 33006, "1096", "1096", true},
        {12, FormId::F1097BTC, 33023, "1097-BTC", "1097-BTC", true},
        {13, FormId::F1098, 33008, "1098", "1098", true},
        {14, FormId::F1098C, 33028, "1098-C", "1098-C", true},
        {15, FormId::F1098E, 33009, "1098-E", "1098-E", true},
        {16, FormId::F1098F, 33034, "1098-F", "1098-F", true},
        {17, FormId::F1098T, 33010, "1098-T", "1098-T", true},
        {18, FormId::F1099A, 32993, "A", "1099-A", true},
        {19, FormId::F1099B, 32994, "B", "1099-B", true},
        {20, FormId::F1099C, 32995, "C", "1099-C", true},
        {21, FormId::F1099CAP, 32996, "CAP", nullptr, false},
        {22, FormId::F1099DIV, 32975, "DIV", "1099-DIV", true},
        {23, FormId::F1099G, 32997, "G", "1099-G", true},
        {24, FormId::F1099H, 32998, "H", "1099-H", true},
        {25, FormId::F1099INT, 32990, "INT", "1099-INT", true},
        {26, FormId::F1099K, 33022, "K", "1099-K", true},
        {27, FormId::F1099LTC, 32999, "LTC", nullptr, true},
        {28, FormId::F1099MISC, 32989, "MISC", "1099-MISC", true},
        {29, FormId::F1099NEC, 33000, "NEC", "1099-NEC", true},
        {30, FormId::F1099PATR, 33001, "PATR", "1099-PATR", true},
        {31, FormId::F1099R, 33003, "R", "1099-R", true},
        {32, FormId::F1099S, 32771, "S", "1099-S", true},
        {33, FormId::F1099SA, 33004, "SA", "1099-SA", true},
        {34, FormId::W2G, 33018, "W-2G", "W-2G", true},
        {35, FormId::F3921, 33020, "3921", "3921", true},
        {36, FormId::F3922, 33021, "3922", "3922", true},
        {37, FormId::F1099Q, 33002, "", nullptr, false},
    }};
    return table;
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
