#include "fire/wizard/FireWizards.h"

#include "fire/wizard/FireDialogRunner.h"
#include "platform/Ui.h"

#define PW_FIRE_WIZARD(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print, ChangeForm, Fire, \
                       ...)                                                                        \
    PW_IF_NAMED(Fire)(CFire##Fire::CFire##Fire(QWidget* parent, const QString& countText)          \
                      : CFireWizard(*FindFireWizardForm(FormId::Id), parent, countText) {})
PW_FORM_LIST(PW_FIRE_WIZARD)
#undef PW_FIRE_WIZARD

std::unique_ptr<CFireWizard> CreateFireWizard(FormId formId, QWidget* parent,
                                              const QString& countText) {
    const FireWizardForm* form = FindFireWizardForm(formId);
    if (!form)
        return nullptr;
    return std::make_unique<CFireWizard>(*form, parent, countText);
}

bool RunFireWizard(FormId form, QWidget* parent, const QString& countText) {
    std::unique_ptr<CFireWizard> wizard = CreateFireWizard(form, parent, countText);
    if (!wizard) {
        platform::ShowError(QStringLiteral("Error creating Dialog"));
        return false;
    }
    RunFireDialog(*wizard);
    return true;
}
