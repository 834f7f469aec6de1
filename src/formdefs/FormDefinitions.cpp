#include "formdefs/FormDefinition.h"

#include "formdefs/FormList.h"

#include <array>
#include <vector>

namespace {

constexpr int kSlots = kFormSlotCount;

// Forms added at run time (RegisterFormDefinition), and whether the lists below were read.
std::vector<const FormDefinition*>& Added() {
    static std::vector<const FormDefinition*> added;
    return added;
}
bool g_listsRead = false;

const std::vector<const FormDefinition*>& ByListOrder() {
    static const std::vector<const FormDefinition*> list = [] {
        g_listsRead = true;
        std::vector<const FormDefinition*> all;
#define PW_ADD_FORM(Name, ...) all.push_back(&Name##Definition());
        PW_FORM_LIST(PW_ADD_FORM)
#undef PW_ADD_FORM
        all.insert(all.end(), Added().begin(), Added().end());
        return all;
    }();
    return list;
}

// Indexed by store slot; the engines look forms up in their inner loops.
const std::array<const FormDefinition*, kSlots>& BySlot() {
    static const std::array<const FormDefinition*, kSlots> slots = [] {
        std::array<const FormDefinition*, kSlots> bySlot{};
        for (const FormDefinition* def : ByListOrder())
            bySlot[static_cast<size_t>(ToFormIndex(def->info.id))] = def;
        return bySlot;
    }();
    return slots;
}

const std::vector<const FormDefinition*>& ByIndexOrder() {
    static const std::vector<const FormDefinition*> list = [] {
        std::vector<const FormDefinition*> all;
        for (const FormDefinition* def : BySlot())
            if (def)
                all.push_back(def);
        return all;
    }();
    return list;
}

} // namespace

bool RegisterFormDefinition(const FormDefinition& definition) {
    const int slot = ToFormIndex(definition.info.id);
    if (g_listsRead || slot < 0 || slot >= kSlots)
        return false;
#define PW_SLOT_TAKEN(Name, Id, Slot, ...) || Slot == slot
    if (false PW_FORM_LIST(PW_SLOT_TAKEN))
        return false;
#undef PW_SLOT_TAKEN
    for (const FormDefinition* added : Added())
        if (ToFormIndex(added->info.id) == slot)
            return false;
    Added().push_back(&definition);
    return true;
}

std::span<const FormDefinition* const> AllFormDefinitions() {
    return ByIndexOrder();
}

std::span<const FormDefinition* const> FormDefinitionsInListOrder() {
    return ByListOrder();
}

const FormDefinition& GetFormDefinition(FormId id) {
    return *BySlot()[static_cast<size_t>(ToFormIndex(id))];
}

const FormDefinition* FindFormDefinition(std::string_view name) {
    if (name.empty())
        return nullptr;
    for (const FormDefinition* def : ByIndexOrder())
        if (name == def->info.longName || name == def->info.shortCode)
            return def;
    return nullptr;
}

std::optional<FormId> FormIdFromIndex(int formIndex) {
    if (formIndex < 0 || formIndex >= kSlots)
        return std::nullopt;
    const FormDefinition* def = BySlot()[static_cast<size_t>(formIndex)];
    return def ? std::optional<FormId>(def->info.id) : std::nullopt;
}

std::optional<FormId> FormIdFromName(std::string_view name) {
    const FormDefinition* def = FindFormDefinition(name);
    return def ? std::optional<FormId>(def->info.id) : std::nullopt;
}
