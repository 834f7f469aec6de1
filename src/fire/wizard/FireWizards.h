#pragma once

#include "fire/wizard/FireWizard.h"

#include <memory>

// The FIRE wizard of each form: the one wizard over that form's table row.

// CFireNec, …: named by the form's row of the list.
#define PW_FIRE_WIZARD(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print, ChangeForm, Fire, \
                       ...)                                                                        \
    PW_IF_NAMED(Fire)(class CFire##Fire final : public CFireWizard {                               \
    public:                                                                                        \
        explicit CFire##Fire(QWidget* parent = nullptr, const QString& countText = QString());     \
    };)
PW_FORM_LIST(PW_FIRE_WIZARD)
#undef PW_FIRE_WIZARD

// The wizard of a form; null when the form is not filed electronically, and then the
// caller shows "Error creating Dialog" and goes no further with that run.
std::unique_ptr<CFireWizard> CreateFireWizard(FormId form, QWidget* parent = nullptr,
                                              const QString& countText = QString());

// "Proceed to Electronic Filing": runs the form's wizard modally with the view's payer count.
// A form without a wizard shows "Error creating Dialog"; false then.
bool RunFireWizard(FormId form, QWidget* parent, const QString& countText);
