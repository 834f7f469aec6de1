#include "fire/wizard/FireWizards.h"

#include "app/FormTables.h"
#include "fire/wizard/FireDialogRunner.h"
#include "platform/Ui.h"


#define PW_FIRE_WIZARD(name, formIndex)                                                            \
    name::name(QWidget* parent, const QString& countText)                                          \
        : CFireWizard(*FindFireWizardForm(formIndex), parent, countText) {}

PW_FIRE_WIZARD(CFire1097BTC, kForm1097BTC)
PW_FIRE_WIZARD(CFire1098, kForm1098)
PW_FIRE_WIZARD(CFire1098C, kForm1098C)
PW_FIRE_WIZARD(CFire1098E, kForm1098E)
PW_FIRE_WIZARD(CFire1098F, kForm1098F)
PW_FIRE_WIZARD(CFire1098T, kForm1098T)
PW_FIRE_WIZARD(CFireA, kForm1099A)
PW_FIRE_WIZARD(CFireB, kForm1099B)
PW_FIRE_WIZARD(CFireC, kForm1099C)
PW_FIRE_WIZARD(CFireDiv, kForm1099DIV)
PW_FIRE_WIZARD(CFireG, kForm1099G)
PW_FIRE_WIZARD(CFireH, kForm1099H)
PW_FIRE_WIZARD(CFireInt, kForm1099INT)
PW_FIRE_WIZARD(CFireK, kForm1099K)
PW_FIRE_WIZARD(CFireMisc, kForm1099MISC)
PW_FIRE_WIZARD(CFireNec, kForm1099NEC)
PW_FIRE_WIZARD(CFirePatr, kForm1099PATR)
PW_FIRE_WIZARD(CFireR, kForm1099R)
PW_FIRE_WIZARD(CFireS, kForm1099S)
PW_FIRE_WIZARD(CFireW2G, kFormW2G)
PW_FIRE_WIZARD(CFire3921, kForm3921)
PW_FIRE_WIZARD(CFire3922, kForm3922)
PW_FIRE_WIZARD(CFireLTC, kForm1099LTC)
PW_FIRE_WIZARD(CFireSA, kForm1099SA)

#undef PW_FIRE_WIZARD


std::unique_ptr<CFireWizard> CreateFireWizard(int formIndex, QWidget* parent,
                                              const QString& countText) {
    const FireWizardForm* form = FindFireWizardForm(formIndex);
    if (!form)
        return nullptr;
    return std::make_unique<CFireWizard>(*form, parent, countText);
}

bool RunFireWizard(int formIndex, QWidget* parent, const QString& countText) {
    std::unique_ptr<CFireWizard> wizard = CreateFireWizard(formIndex, parent, countText);
    if (!wizard) {
        platform::ShowError(QStringLiteral("Error creating Dialog"));
        return false;
    }
    RunFireDialog(*wizard);
    return true;
}
