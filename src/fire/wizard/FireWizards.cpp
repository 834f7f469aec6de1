#include "fire/wizard/FireWizards.h"

#include "fire/wizard/FireDialogRunner.h"
#include "platform/Ui.h"

#define PW_FIRE_WIZARD(name, formId)                                                               \
    name::name(QWidget* parent, const QString& countText)                                          \
        : CFireWizard(*FindFireWizardForm(formId), parent, countText) {}

PW_FIRE_WIZARD(CFire1097BTC, FormId::F1097BTC)
PW_FIRE_WIZARD(CFire1098, FormId::F1098)
PW_FIRE_WIZARD(CFire1098C, FormId::F1098C)
PW_FIRE_WIZARD(CFire1098E, FormId::F1098E)
PW_FIRE_WIZARD(CFire1098F, FormId::F1098F)
PW_FIRE_WIZARD(CFire1098T, FormId::F1098T)
PW_FIRE_WIZARD(CFireA, FormId::F1099A)
PW_FIRE_WIZARD(CFireB, FormId::F1099B)
PW_FIRE_WIZARD(CFireC, FormId::F1099C)
PW_FIRE_WIZARD(CFireDiv, FormId::F1099DIV)
PW_FIRE_WIZARD(CFireG, FormId::F1099G)
PW_FIRE_WIZARD(CFireH, FormId::F1099H)
PW_FIRE_WIZARD(CFireInt, FormId::F1099INT)
PW_FIRE_WIZARD(CFireK, FormId::F1099K)
PW_FIRE_WIZARD(CFireMisc, FormId::F1099MISC)
PW_FIRE_WIZARD(CFireNec, FormId::F1099NEC)
PW_FIRE_WIZARD(CFirePatr, FormId::F1099PATR)
PW_FIRE_WIZARD(CFireR, FormId::F1099R)
PW_FIRE_WIZARD(CFireS, FormId::F1099S)
PW_FIRE_WIZARD(CFireW2G, FormId::W2G)
PW_FIRE_WIZARD(CFire3921, FormId::F3921)
PW_FIRE_WIZARD(CFire3922, FormId::F3922)
PW_FIRE_WIZARD(CFireLTC, FormId::F1099LTC)
PW_FIRE_WIZARD(CFireSA, FormId::F1099SA)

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
