#pragma once

#include "app/FormTables.h"

#include <array>

// Field positions the form-view helpers read from the records of a form. They belong in the
// shared record layout; keep them here until the views take them from there.
namespace formfields {

// The payer TIN of most record layouts (field 0 VOID, 1 CORRECTED, 2 to 7 the payer block).
constexpr int kPayerTin = 8;

constexpr int kNoField = -1;
constexpr int kMaxTotalFields = 9;

// What the Form 1096 summary of a payer takes from one record of a form.
struct PrintTableFields {
    int formIndex;
    // Fields of payer name, street, city, state, ZIP, telephone (kNoField: empty text) and
    // TIN, the grouping field.
    std::array<int, 7> texts;
    // Amounts added into total 1 (federal income tax withheld) and total 2 (total amount
    // reported); kNoField ends a list.
    std::array<int, kMaxTotalFields> total1;
    std::array<int, kMaxTotalFields> total2;
};

constexpr int N = kNoField;
constexpr std::array<int, 7> kStandardPayer{2, 3, 4, 5, 6, 7, 8};
constexpr std::array<int, 7> kPayerWithoutPhone{2, 3, 4, 5, 6, N, 7};
constexpr std::array<int, kMaxTotalFields> kNoTotal{N, N, N, N, N, N, N, N, N};

// One entry per form that a Form 1096 can summarise. 1099-A carries no federal income tax
// withheld and needs no total amount on Form 1096, so both its totals stay 0.
constexpr std::array<PrintTableFields, 25> kPrintTableFields{{
    {kFormW2G, {1, 2, 3, 4, 5, 6, 7}, {18, N, N, N, N, N, N, N, N}, {13, N, N, N, N, N, N, N, N}},
    {kForm1097BTC, kStandardPayer, kNoTotal, {15, N, N, N, N, N, N, N, N}},
    {kForm1098, kStandardPayer, kNoTotal, {14, 19, N, N, N, N, N, N, N}},
    {kForm1098C, kStandardPayer, kNoTotal, {21, N, N, N, N, N, N, N, N}},
    {kForm1098E, kStandardPayer, kNoTotal, {14, N, N, N, N, N, N, N, N}},
    {kForm1098F, kStandardPayer, kNoTotal, {13, N, N, N, N, N, N, N, N}},
    {kForm1098T, kStandardPayer, kNoTotal, kNoTotal},
    {kForm1099A, kStandardPayer, kNoTotal, kNoTotal},
    {kForm1099B, kStandardPayer, {29, N, N, N, N, N, N, N, N}, {21, 39, N, N, N, N, N, N, N}},
    {kForm1099C, kStandardPayer, kNoTotal, {15, N, N, N, N, N, N, N, N}},
    {kForm1099CAP, kStandardPayer, kNoTotal, {15, N, N, N, N, N, N, N, N}},
    {kForm1099DIV, kStandardPayer, {22, N, N, N, N, N, N, N, N},
     {15, 17, 21, 26, 27, 29, N, N, N}},
    {kForm1099G, kStandardPayer, {17, N, N, N, N, N, N, N, N}, kNoTotal},
    {kForm1099INT, kStandardPayer, {19, N, N, N, N, N, N, N, N}, {16, 18, 23, N, N, N, N, N, N}},
    {kForm1099K, kStandardPayer, kNoTotal, {16, N, N, N, N, N, N, N, N}},
    {kForm1099LTC, kStandardPayer, kNoTotal, {15, 16, N, N, N, N, N, N, N}},
    {kForm1099MISC, kStandardPayer, {19, N, N, N, N, N, N, N, N},
     {16, 17, 18, 20, 21, 23, 24, 25, 28}},
    {kForm1099NEC, kStandardPayer, {17, N, N, N, N, N, N, N, N}, {16, N, N, N, N, N, N, N, N}},
    {kForm1099PATR, kStandardPayer, {18, N, N, N, N, N, N, N, N},
     {15, 16, 17, 19, N, N, N, N, N}},
    {kForm1099Q, kStandardPayer, kNoTotal, {14, N, N, N, N, N, N, N, N}},
    {kForm1099R, kPayerWithoutPhone, {18, N, N, N, N, N, N, N, N}, {13, N, N, N, N, N, N, N, N}},
    {kForm1099S, kStandardPayer, kNoTotal, {15, N, N, N, N, N, N, N, N}},
    {kForm1099SA, kPayerWithoutPhone, kNoTotal, {13, N, N, N, N, N, N, N, N}},
    {kForm3921, kPayerWithoutPhone, kNoTotal, {15, 16, N, N, N, N, N, N, N}},
    {kForm3922, kPayerWithoutPhone, kNoTotal, {15, 16, 17, N, N, N, N, N, N}},
}};

} // namespace formfields
