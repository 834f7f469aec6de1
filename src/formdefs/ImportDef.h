#pragma once

#include "formdefs/FormId.h"

// What sets one form's import dialog apart from the others.
// Built by ImportOf (formdefs/FormParts.h).
struct ImportDialogInfo {
    FormId formId{};
    int dialogId;
    const char* caption = nullptr; // null: "Import <long name>"
    int pathEditId;
    int browseId;
    bool acceptsDrops = true;
    bool hereInstruction = true; // "…file to import here:"
    // The form's quirks.
    bool onImportBase = false;      // the dialog sits on the import dialog base (1099-A)
    bool perShareDecimals = false;  // "4-decimal points" choices for Box 3 and Box 4 (3921)
    bool voidColumnOffered = false; // the void mark in column A is shown in the preview
};
