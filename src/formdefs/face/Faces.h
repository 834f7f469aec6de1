#pragma once

#include "formdefs/FormList.h"
#include "formdefs/face/FaceTypes.h"

// The faces of the forms that have one (Face1099Nec, …), named by their rows of the list.
#define PW_DECLARE_FACE(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print, ChangeForm, Fire,  \
                        FireForm, Paper, PaperWord, FaceWord, ...)                                     \
    PW_IF_NAMED(FaceWord)(const FormFace& Face##FaceWord();)
PW_FORM_LIST(PW_DECLARE_FACE)
#undef PW_DECLARE_FACE

std::span<const char* const> W2gWagerNames(); // W-2G box 3: the editor's choices from 0
