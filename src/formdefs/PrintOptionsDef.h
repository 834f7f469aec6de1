#pragma once

#include "formdefs/FormId.h"

#include <vector>

// One form's print options: its copy rows, offsets file and year list, and how its runs may be
// taken without a dialog.

// Form pages of a copy row; None prints nothing itself (no form's list has such a row).
enum class PageRule { Form1096, OnePerPage, TwoPerPage, ThreePerPage, Duplex, None };

struct CopyRowDef {
    const char* text;
    const char* code; // empty: the row names no copy
    int withInstructions;
    int duplex;
    int onePerPage;
    int maskTins; // 1 unless "Display full SSN/No Masking" clears it
    PageRule pages;
};

struct OffsetDef {
    int editId;
    const char* label;
    const char* defaultText;
    bool hidden = false; // kept in the file and the results, but no visible edit
};

enum class YearList {
    PrintYears, // next year first ("2026" ... "2020" in 2025)
    TaxYears,   // this year first ("2025" ... "2020" in 2025)
};

enum class TitleStyle { Title, Caption };

// The "Change Form" dialog of a form whose faces move on the sheet, and the file of those
// positions that the form's copy reads; the defaults are the copy's.
struct FaceOffsetsDef {
    const char* dialogClass; // "CPrintTableSAdvancedDlg"
    int dialogId;
    const char* title;              // "Form 1099-S"
    const char* label;              // "1.  Change the offset for the form:"
    const char* file;               // "1099-s form offset.txt"
    std::vector<OffsetDef> offsets; // top 1, top 2, top 3; an empty last line shows them all
};

// Built by PrintOptionsOf (formdefs/FormParts.h): a name left null takes the form's own.
struct PrintOptionsFormDef {
    const char* printForm = nullptr; // the run's form name; null: the short code ("NEC")
    const char* formName = nullptr;  // counter label and the copies' name; null: "1099-NEC"
    const char* dialogClass;         // "CPrintTableNecDlg"
    int dialogId;
    const char* caption = "Print Options";
    FormId form{};
    int recordColumn = 10;
    const char* offsetsFile = nullptr; // null: "<long name in lower case> offset.txt"
    std::vector<OffsetDef> offsets; // in file order: left, top 1, top 2 (, top 3, Q5 left)
    YearList years;
    int initialYear = -1; // -1: this year's entry of the list
    std::vector<CopyRowDef> rows;

    // Departures from the model dialog; the defaults are the model's.
    int yearCount = 0;           // entries of the year list; 0: 7 print years, 6 tax years
    const char* title = nullptr; // the title static's text; null: formName
    TitleStyle titleStyle = TitleStyle::Title;
    bool maskBox = true;   // "Display full SSN/No Masking" offered
    bool alignLink = true; // "How can I align the print to be perfect?" offered
    int behalfLinkId = 5366;
    bool okWritesOffsets = true;          // OK saves the offsets file (else only Save does)
    bool resetAllOnEmptyLastLine = false; // an empty last line shows every default
    int offsetsPassed = -1;               // offsets the view takes from an interactive run; -1 all
    bool advancedDisabled = false;        // a visible, disabled "Advanced" button
    const char* optionsHeading = "1. Print Options";
    const char* entriesHeading = "3.  Entries to print";
    // Copy rows the mode texts preselect ("B"/"simplex", "duplex", "1096").
    int simplexRow = 2;
    int duplexRow = 3;
    int form1096Row = 0;
    const FaceOffsetsDef* faceOffsets = nullptr; // null: no "Change Form" dialog
};

// How a form's print options are taken in a run that asks for no dialog.
enum class UnattendedRule { Allowed, RunsInteractively, Refused };

// Which dialog takes a form's print options.
enum class PrintDialogKind {
    CopyTable, // the copy-row table of PrintOptionsFormDef
    Form1096,  // the Form 1096 offsets dialog
};
