#pragma once

#include "fire/wizard/FireWizard.h"

#include <memory>

// The FIRE wizard of each form: the one wizard over that form's table row.

#define PW_FIRE_WIZARD(name)                                                                       \
    class name final : public CFireWizard {                                                        \
    public:                                                                                        \
        explicit name(QWidget* parent = nullptr, const QString& countText = QString());            \
    };

PW_FIRE_WIZARD(CFire1097BTC)
PW_FIRE_WIZARD(CFire1098)
PW_FIRE_WIZARD(CFire1098C)
PW_FIRE_WIZARD(CFire1098E)
PW_FIRE_WIZARD(CFire1098F)
PW_FIRE_WIZARD(CFire1098T)
PW_FIRE_WIZARD(CFireA)
PW_FIRE_WIZARD(CFireB)
PW_FIRE_WIZARD(CFireC)
PW_FIRE_WIZARD(CFireDiv)
PW_FIRE_WIZARD(CFireG)
PW_FIRE_WIZARD(CFireH)
PW_FIRE_WIZARD(CFireInt)
PW_FIRE_WIZARD(CFireK)
PW_FIRE_WIZARD(CFireMisc)
PW_FIRE_WIZARD(CFireNec)
PW_FIRE_WIZARD(CFirePatr)
PW_FIRE_WIZARD(CFireR)
PW_FIRE_WIZARD(CFireS)
PW_FIRE_WIZARD(CFireW2G)
PW_FIRE_WIZARD(CFire3921)
PW_FIRE_WIZARD(CFire3922)
PW_FIRE_WIZARD(CFireLTC)
PW_FIRE_WIZARD(CFireSA)

#undef PW_FIRE_WIZARD

// The wizard of a form; null when the form is not filed electronically, and then the
// caller shows "Error creating Dialog" and goes no further with that run.
std::unique_ptr<CFireWizard> CreateFireWizard(FormId form, QWidget* parent = nullptr,
                                              const QString& countText = QString());

// "Proceed to Electronic Filing": runs the form's wizard modally with the view's payer count.
// A form without a wizard shows "Error creating Dialog"; false then.
bool RunFireWizard(FormId form, QWidget* parent, const QString& countText);
