#pragma once

#include "app/FormTables.h"

// The record fields the import results read, per form: payer (filer) name and TIN,
// recipient name, TIN and state. Kept here until the shared record layout carries them.
struct ImportResultFields {
    int payerName;
    int payerTin;
    int recipientName;
    int recipientTin;
    int recipientState;
};

constexpr ImportResultFields kImportResultFields1097BTC{2, 8, 10, 9, 32};
constexpr ImportResultFields kImportResultFields1098{2, 8, 10, 9, 24};
constexpr ImportResultFields kImportResultFields1098C{2, 8, 10, 9, 31};
constexpr ImportResultFields kImportResultFields1098E{2, 8, 10, 9, 16};
constexpr ImportResultFields kImportResultFields1098F{2, 8, 10, 9, 22};
constexpr ImportResultFields kImportResultFields1098T{2, 8, 10, 9, 24};
constexpr ImportResultFields kImportResultFields1099A{2, 8, 10, 9, 20};
constexpr ImportResultFields kImportResultFields1099B{2, 8, 10, 9, 46};
constexpr ImportResultFields kImportResultFields1099C{2, 8, 10, 9, 21};
constexpr ImportResultFields kImportResultFields1099CAP{2, 8, 10, 9, 19};
constexpr ImportResultFields kImportResultFields1099DIV{2, 8, 10, 9, 33};
constexpr ImportResultFields kImportResultFields1099G{2, 8, 10, 9, 26};
constexpr ImportResultFields kImportResultFields1099H{2, 8, 10, 9, 27};
constexpr ImportResultFields kImportResultFields1099INT{2, 8, 10, 9, 35};
constexpr ImportResultFields kImportResultFields1099K{2, 8, 10, 9, 30};
constexpr ImportResultFields kImportResultFields1099LTC{2, 8, 10, 9, 28};
constexpr ImportResultFields kImportResultFields1099MISC{2, 8, 10, 9, 36};
constexpr ImportResultFields kImportResultFields1099NEC{2, 8, 10, 9, 24};
constexpr ImportResultFields kImportResultFields1099PATR{2, 8, 10, 9, 26};
constexpr ImportResultFields kImportResultFields1099R{2, 7, 9, 8, 41};
constexpr ImportResultFields kImportResultFields1099S{2, 8, 10, 9, 20};
constexpr ImportResultFields kImportResultFields1099SA{2, 8, 10, 9, 21};
constexpr ImportResultFields kImportResultFieldsW2G{1, 7, 8, 23, 11};
constexpr ImportResultFields kImportResultFields3921{2, 7, 9, 8, 19};
constexpr ImportResultFields kImportResultFields3922{2, 7, 9, 8, 21};

// 1099-NEC box 1 (nonemployee compensation), whose column the zero-sum notice totals.
constexpr int k1099NecBox1Field = 16;

// The fields of a form index; null for a form without import.
const ImportResultFields* GetImportResultFields(int formIndex);
