#pragma once

#include <string>

// Record selection, address blocks and year lists shared by the PDF layouts and the paper
// form modules.

// 1 for "1", 0 for "0", -1 for anything else.
int SelectionFlagValue(const std::string& flag);
// Position in the mask of the n-th character (from 0) that is not "0"; -1 when fewer.
int FindNthSelectedRecord(const std::string& mask, int n);
// The store element of the first field of the (slot + page)-th selected record, or -1.
int SelectedRecordCell(const std::string& mask, int slot, int page, int columns);
// The same for two and three forms a page (n = slot + 2 x page, slot + 3 x page).
int SelectedRecordCellTwoUp(const std::string& mask, int slot, int page, int columns);
int SelectedRecordCellThreeUp(const std::string& mask, int slot, int page, int columns);

// The two-letter abbreviation of a stored state index text, as address blocks print it:
// empty for no state (an empty, unknown or negative index) and for FOREIGN.
std::string StateAbbreviationOfIndexText(const std::string& stateIndexText);
// "city, ST  ZIP".
std::string JoinCityStateZip(const std::string& city, const std::string& state,
                             const std::string& zip);

// Name (each "|" a line break), street (likewise) and city line of a record, CR LF between
// them. Field numbers are added to `base`, the element of the record's first field.
std::string BuildAddressBlockPdf(int formIndex, int base, int nameField, int streetField,
                                 int cityField, int stateField, int zipField);
// The same for paper pages: "|" inside the name and the street becomes a single CR.
std::string BuildAddressBlockPrint(int formIndex, int base, int nameField, int streetField,
                                   int cityField, int stateField, int zipField);
// The paper block from texts in hand (a spreadsheet row).
std::string BuildAddressBlockFromTexts(const std::string& name, const std::string& street,
                                       const std::string& city, const std::string& state,
                                       const std::string& zip);

// Year lists, newest first. The newest tax year is the year before the current one by the
// program's clock; an index outside 0..6 gives the newest.
std::string TaxYearFromIndex(int index);
std::string PrintYearFromIndex(int index);
// The year before and after a four-digit year text; any other text counts as the newest tax
// year.
std::string PreviousTaxYear(const std::string& year);
std::string NextTaxYear(const std::string& year);
