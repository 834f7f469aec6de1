#pragma once

#include "formdefs/face/FaceTypes.h"

// The faces of the forms that have one.
const FormFace& Face1099Nec();
const FormFace& Face1099Cap();
const FormFace& Face1099H();
const FormFace& Face1099Misc();
const FormFace& Face1099Int();
const FormFace& Face1099S();
const FormFace& Face1099K();
const FormFace& Face1099Ltc();
const FormFace& Face1099Sa();
const FormFace& Face1099R();
const FormFace& Face1099Patr();
const FormFace& FaceW2g();
std::span<const char* const> W2gWagerNames(); // W-2G box 3: the editor's choices from 0
const FormFace& Face3921();
const FormFace& Face3922();
const FormFace& Face1097Btc();
const FormFace& Face1098();
const FormFace& Face1098C();
const FormFace& Face1098E();
const FormFace& Face1098F();
const FormFace& Face1098T();
const FormFace& Face1099A();
const FormFace& Face1099B();
const FormFace& Face1099C();
const FormFace& Face1099Div();
const FormFace& Face1099G();
