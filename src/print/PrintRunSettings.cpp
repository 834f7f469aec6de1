#include "print/PrintRunSettings.h"

#include "formdefs/FormDefinition.h"

std::string PrintRunSettings::FormName() const {
    return form ? GetFormDefinition(*form).info.shortCode : std::string();
}
