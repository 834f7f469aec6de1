#pragma once

#include "formdefs/FormId.h"

#include <optional>
#include <span>
#include <string>

// Store slots of the document: one per form (the slot is the FormId's value) and two unused.
constexpr int kFormCount = kFormSlotCount;

// Fields per record (for form 0: the single items of the Form 1096 store) and record limits of
// every store slot, read from the form definitions (src/formdefs); the two unused slots keep
// the sizes the document file has always given them.
struct FormSlotNumbers {
    int (*of)(int formIndex);
    int operator[](int formIndex) const { return of(formIndex); }
    int operator[](FormId form) const { return of(ToFormIndex(form)); }
};
int GetFormFieldCount(int formIndex);
int GetFormRecordLimit(int formIndex);
int GetFormFieldCount(FormId form);
int GetFormRecordLimit(FormId form);
inline constexpr FormSlotNumbers g_formFieldCount{&GetFormFieldCount};
inline constexpr FormSlotNumbers g_formRecordLimit{&GetFormRecordLimit};

// Items a store of the form holds: fields x limit for 1..28, the fields entry alone for 0,
// 0 for any other index.
int GetFormCellCapacity(int formIndex);
int GetFormCellCapacity(FormId form);

// Whole records a store of the form can hold (two count items come first).
int GetFormRecordCapacity(int formIndex);
int GetFormRecordCapacity(FormId form);

// The name of a form across files, folders, dialogs and reports ("1099-NEC", "W-2G").
const char* GetFormName(FormId form);

// One row of the main frame's view table.
struct ViewInfo {
    int viewNumber;
    std::optional<FormId> form; // none for the welcome view
    int command;         // the "Tax Forms" command that shows the view
    const char* shortName; // what the frame reports as the current form
    const char* menuText;  // the "Tax Forms" item, or null when no item offers it
    bool created;          // whether the frame creates a view for it
};

constexpr int kWelcomeViewNumber = 10;

// The welcome view and every form's view in view-number order, from the form definitions.
std::span<const ViewInfo> GetViewTable();
// The row of a view number, or null.
const ViewInfo* FindView(int viewNumber);
// The row whose command is the given id, or null.
const ViewInfo* FindViewByCommand(int command);
// The view number of a form, or 0 when the form has no view.
int GetViewNumberOfForm(FormId form);
// The "Tax Forms" rows in the menu's order: the welcome view, then the forms in the list's order.
std::span<const ViewInfo* const> GetTaxFormsMenu();
// The menu view before (step -1) or after (step 1) a view in view-number order; 0 when none.
int GetNeighbourMenuView(int viewNumber, int step);
