#include "forms/FormTraits.h"

#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"

#include <algorithm>

const RecordViewTraits* GetRecordViewTraits(FormId form) {
    return GetFormDefinition(form).view;
}

std::vector<const RecordViewTraits*> AllRecordViewTraits() {
    std::vector<const RecordViewTraits*> all;
    for (const FormDefinition* def : AllFormDefinitions())
        if (def->view)
            all.push_back(def->view);
    std::sort(all.begin(), all.end(), [](const RecordViewTraits* a, const RecordViewTraits* b) {
        return a->viewNumber < b->viewNumber;
    });
    return all;
}

const layout::RecordRoles& GetRoles(const RecordViewTraits& traits) {
    return layout::GetFormLayout(traits.formId)->roles;
}

int GetFieldCount(const RecordViewTraits& traits) {
    return g_formFieldCount[traits.formId];
}

RecordRow MakeDefaultRecord(const RecordViewTraits& traits) {
    return layout::NewRecord(traits.formId);
}

std::string GetListColumnSpec(const RecordViewTraits& traits) {
    return layout::ListColumnSpec(traits.formId);
}

const std::string kNoCell;
