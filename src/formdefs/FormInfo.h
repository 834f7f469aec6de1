#pragma once

#include "formdefs/FormId.h"

// The identity of a form: its names and numbers across the program.
struct FormInfo {
    FormId id;
    const char* longName;         // files, folders, dialogs and reports: "1099-NEC"
    const char* shortCode;        // print runs, the electronic file's key and the frame: "NEC"
    const char* fireTypeOfReturn; // A record 26-27: "NE"; empty for Form 1096
    const char* code1096;         // the Form 1096 box 6 code: "71"; empty for Form 1096
    int viewNumber;
    int commandId;       // the "Tax Forms" command that shows the view
    int fieldsPerRecord; // Form 1096: the single items of its store
    int recordLimit = 120000;
    const char* payerWord = "Payer";         // "Payer", "Lender", "Filer" …
    const char* recipientWord = "Recipient"; // "Recipient", "Borrower", "Student" …
};
