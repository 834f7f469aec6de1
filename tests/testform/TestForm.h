#pragma once

#include "formdefs/face/FaceTypes.h"
#include "testform/RecordFieldsTst.h"

struct FormDefinition;
struct XlFormLayout;
namespace layout {
struct FormLayout;
}

// The test-only forms: X(Name) for the parts Name##Definition(), Name##RecordLayout() and
// Name##SheetLayout() that the form's files in this folder define. The program's list
// (src/formdefs/FormList.h) never holds them; RegisterTestForms() adds them at run time.
#define PW_TEST_FORM_LIST(X) X(FormTst)

const FormDefinition& FormTstDefinition();
const layout::FormLayout& FormTstRecordLayout();
XlFormLayout FormTstSheetLayout();
const FormFace& FaceTst();

// Adds every test-only form to the definitions, the record layouts and the sheet columns. The
// test program's main calls it before any test reads a registry; false when one refused.
bool RegisterTestForms();

// The test form's numbers, from its definition.
inline constexpr FormId kTestFormId = layout::ftst::kFormId;
