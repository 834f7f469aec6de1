#include "fire/wizard/FireWizardTable.h"

#include "formdefs/FormDefinition.h"
#include "fire/FireFormat.h"

const FireWizardForm* FindFireWizardForm(FormId form) {
    return GetFormDefinition(form).fireWizard;
}

QString PaymentYearChoice(int selection) {
    return QString::fromStdString(
        GetPaymentYearText(selection >= 0 && selection < kPaymentYearChoices ? selection : 0));
}
