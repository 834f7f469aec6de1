#include "formdefs/FireDescriptor.h"

FireAmountSign GetFireAmountSign(const FireFormDescriptor& form, int field) {
    FireAmountSign sign = FireAmountSign::NotFiled;
    for (const FireAmountSpec& amount : form.amounts)
        if (amount.field == field) {
            if (!amount.negativeAllowed)
                return FireAmountSign::NotNegative;
            sign = FireAmountSign::MayBeNegative;
        }
    for (const FireFieldSpec& def : form.formFields)
        if (def.kind == FireFieldKind::Amount && def.field == field)
            return FireAmountSign::NotNegative;
    return sign;
}
