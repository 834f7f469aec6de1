#include "testform/TestForm.h"

#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "import/XlColumns.h"

bool RegisterTestForms() {
    bool ok = true;
#define PW_REGISTER_TEST_FORM(Name)                                                                \
    ok = RegisterFormDefinition(Name##Definition()) && ok;                                         \
    ok = layout::RegisterFormLayout(Name##RecordLayout()) && ok;                                   \
    ok = RegisterXlFormLayout(&Name##SheetLayout) && ok;
    PW_TEST_FORM_LIST(PW_REGISTER_TEST_FORM)
#undef PW_REGISTER_TEST_FORM
    return ok;
}
