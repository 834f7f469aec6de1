#pragma once

#include <optional>
#include <string_view>

#include "formdefs/FormList.h"

// The forms of the program, one per row of the list. The values are the store indexes of the
// document file, so a FormId and a form index convert without a table.
#define PW_FORM_ENUMERATOR(Name, Id, Slot, ...) Id = Slot,
enum class FormId : int { PW_FORM_LIST(PW_FORM_ENUMERATOR) };
#undef PW_FORM_ENUMERATOR

// The document file's stores: one per slot, whether a form holds it or not.
inline constexpr int kFormSlotCount = 29;

namespace form_list_checks {
#define PW_FORM_SLOT(Name, Id, Slot, ...) Slot,
inline constexpr int kSlots[] = {PW_FORM_LIST(PW_FORM_SLOT)};
#undef PW_FORM_SLOT
consteval bool SlotsFitTheFile() {
    for (const int slot : kSlots)
        if (slot < 0 || slot >= kFormSlotCount)
            return false;
    return true;
}
consteval bool SlotsUnique() {
    for (const int a : kSlots) {
        int holders = 0;
        for (const int b : kSlots)
            holders += a == b;
        if (holders != 1)
            return false;
    }
    return true;
}
static_assert(SlotsFitTheFile(), "a form's slot must be one of the document file's stores");
static_assert(SlotsUnique(), "two forms in the list share a store slot");
} // namespace form_list_checks

constexpr int ToFormIndex(FormId id) {
    return static_cast<int>(id);
}

// The form of a store index; nothing for the unused slots and indexes outside the table.
std::optional<FormId> FormIdFromIndex(int formIndex);
// A form name as it comes from outside: the long name ("1099-NEC") or the short code ("NEC").
std::optional<FormId> FormIdFromName(std::string_view name);
