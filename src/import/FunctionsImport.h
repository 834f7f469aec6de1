#pragma once

#include "document/TinRule.h"
#include "import/XlBook.h"

#include <QString>

#include <string>
#include <string_view>

// Between the spreadsheet layer and the rest of the program: opening workbooks, the cell
// readers that turn one cell of an import sheet into the text a record field stores, and
// the text and path helpers of the import and filing paths.

// Workbook access. A binary book for ".xls"/".XLS", an XML book for ".xlsx"/".XLSX"; any
// other spelling of the extension gives no book.
enum class WorkbookKind { None, Binary, Xml };
WorkbookKind GetWorkbookKind(const QString& path);
xl::Book* CreateWorkbookFor(const QString& path);
// A loaded book (the caller releases it), or null.
xl::Book* OpenWorkbook(const QString& path);
xl::Sheet* GetWorkbookSheet(xl::Book* book, int index);
// Loads the path into the given book and returns its sheet; null when that fails.
xl::Sheet* OpenWorkbookSheet(xl::Book* book, const QString& path, int index);
// The sheet names of a workbook, in sheet order; empty when it does not load.
std::vector<std::string> ListWorkbookSheets(const QString& path);

// Cell readers. Every reader yields the empty text for a cell it does not take. A number cell
// is read as the spreadsheet shows it, at 15 significant digits, before it is rounded (1.005
// is 1.01). Amounts, dates, ZIP codes and check marks are read by the one reader of their
// kind (document/FilerValues.h). A date cell is a date where a date is read, the date it shows
// where a text is read, and no value anywhere else. Given `finding`, a reader that could not
// take the cell as the filer meant it says why, for the import results ("holds \"maybe\",
// which is not a check mark; the box is left unchecked."); it is left empty otherwise.

// Texts: a number cell as the spreadsheet shows it (XlNumberAsShown), a text as typed. A
// number whose format cannot be shown so is said, and stored as a General cell shows it.
std::string XlReadCellText(xl::Book* book, xl::Sheet* sheet, int row, int col,
                           std::string* finding = nullptr);
// Whole numbers: a number with a fraction is rounded half away from zero, and said; a text
// as typed.
std::string XlReadCellInteger(xl::Book* book, xl::Sheet* sheet, int row, int col,
                              std::string* finding = nullptr);
std::string XlReadCellWhole(xl::Book* book, xl::Sheet* sheet, int row, int col,
                            std::string* finding = nullptr);
// A whole percentage: a percent cell is the percentage it shows (50% is "50"), any other
// number the percentage it is; a fraction as in a column of whole numbers.
std::string XlReadCellPercent(xl::Book* book, xl::Sheet* sheet, int row, int col,
                              std::string* finding = nullptr);
// An amount with four decimals; a text that is no amount comes back as typed. An amount the
// electronic file's field cannot hold is kept as it stands, and said; one with more decimals
// is rounded half away from zero, and said.
std::string XlReadCellDecimal4(xl::Book* book, xl::Sheet* sheet, int row, int col,
                               std::string* finding = nullptr);
std::string XlReadCellDecimal6(xl::Book* book, xl::Sheet* sheet, int row, int col);
// An amount with two decimals; a text that is no amount ("1.234,50") comes back as typed. An
// amount the electronic file's field cannot hold is kept as it stands, and said; a fraction of
// a cent is rounded half away from zero, and said. A percent cell is no amount: said, left
// empty.
std::string XlReadCellAmount(xl::Book* book, xl::Sheet* sheet, int row, int col,
                             std::string* finding = nullptr);
// A date cell as month/day/year ("1/5/2024"), any other number as an amount, a text as typed.
std::string XlReadCellDateOrAmount(xl::Book* book, xl::Sheet* sheet, int row, int col,
                                   std::string* finding = nullptr);
// A date as YYYYMMDD: a date cell, a number of eight digits that is a date (20250105), or a
// text as the entry takes it; a text that is no date comes back as typed, a number that is
// none as the empty text. Any other number is read as the book's count of days and said; one
// whose date lies outside the years a two-digit year stands for (kFirstTwoDigitYear) is
// refused, said and left empty.
std::string XlReadCellDate(xl::Book* book, xl::Sheet* sheet, int row, int col,
                           std::string* finding = nullptr);
// Identifiers, codes and descriptions, read as texts.
std::string XlReadCellCode(xl::Book* book, xl::Sheet* sheet, int row, int col,
                           std::string* finding = nullptr);
// A number of shares as typed: a number with its fraction ("100.5"), a text as it stands.
std::string XlReadCellShares(xl::Book* book, xl::Sheet* sheet, int row, int col,
                             std::string* finding = nullptr);
// "1" for a checked box (TRUE, a number other than 0, X, YES, Y or TRUE as text), "0" for
// an unchecked one (FALSE, 0, N, NO or FALSE) and for any other value, the empty text for an
// empty cell.
std::string XlReadCellCheckBox(xl::Book* book, xl::Sheet* sheet, int row, int col,
                               std::string* finding = nullptr);
std::string XlReadCellMultiLine(xl::Book* book, xl::Sheet* sheet, int row, int col);
// A name or address as the entry keeps one typed on lines of its own: "|" and each line break
// a CR LF, a tab a blank, trimmed.
std::string XlReadCellNameLines(xl::Sheet* sheet, int row, int col);
std::string XlReadCellAddressLines(xl::Sheet* sheet, int row, int col);
std::string XlReadCellState(xl::Sheet* sheet, int row, int col);
// A ZIP code: a number's whole digits with the leading zeros it lost put back (silently: a
// number cannot keep them), a text trimmed, a zero put back said.
std::string XlReadCellZip(xl::Book* book, xl::Sheet* sheet, int row, int col,
                          std::string* finding = nullptr);
// A postal code of an address outside the United States: a text trimmed, a number as the
// spreadsheet shows it ("8001"); a date or percent cell is none, said and left empty.
std::string XlReadCellPostalCode(xl::Book* book, xl::Sheet* sheet, int row, int col,
                                 std::string* finding = nullptr);
// A TIN: a number's whole digits, a text with blanks as dashes; 7 or 8 characters get the
// leading zeros of nine.
std::string XlReadCellTin(xl::Book* book, xl::Sheet* sheet, int row, int col,
                          std::string* finding = nullptr);
// The cell's own text (readStr); the empty text for every other cell.
std::string XlReadCellOwnText(xl::Sheet* sheet, int row, int col);
// A number cell as the spreadsheet shows it, its number format applied (xl::FormatNumberByCode:
// "000000" shows 123 as "000123", "yyyy-mm-dd" a date as "2025-01-05"); a General cell as
// FormatGeneralNumber shows it; a date whose format gives no text
// as MM/DD/YYYY, a percentage with its "%". The empty text for every other cell. `applied`
// tells whether the cell's own format could be applied.
std::string XlNumberAsShown(xl::Book* book, xl::Sheet* sheet, int row, int col,
                            bool* applied = nullptr);
// A cell as the import results name it: a number as shown ("the date 01/05/2025" for a
// date), a text in quotes, TRUE or FALSE.
std::string XlCellInFinding(xl::Book* book, xl::Sheet* sheet, int row, int col);

// Number and text conversions the readers share.
// A number cut toward zero and written whole, exactly, at any size.
std::string FormatWholeNumber(double value);
// A number at 15 significant digits, no exponent, no trailing zeros ("1.005", "21081001",
// "-0.5"), as a General cell shows most numbers.
std::string FormatNumberAsShown(double value);
// A number as LibreOffice Calc shows it in a General cell: a whole number the double holds
// exactly with all its digits, any other below 10^15 as FormatNumberAsShown, and from 10^15 on
// 15 significant digits with a power of ten ("1.23456789012346E+017"), never digits the cell
// does not hold.
std::string FormatGeneralNumber(double value);
// An amount typed as text, read as the entry reads it ("$1,234.5" gives "1234.50", "(12.00)"
// "-12.00"); a text that is no amount ("1.234,50", "12,50") comes back as typed. Blank text
// gives "0.00".
std::string AmountFromText(const std::string& text);
// The value an amount text stands for (0 when it is none), for running totals.
double AmountValue(const std::string& text);

// Text helpers.
// A ZIP code that lost its leading zeros in a number cell gets them back: 3 or 4 digits are
// the 5-digit ZIP, 7 or 8 the 9-digit one. Trimmed.
std::string PadZipCode(std::string text);
// The TIN-type combo entry the preview selects: 0 one dash, 1 two dashes, 4 otherwise.
int TinTypeEntryByDashes(std::string_view tin);
std::string CleanImportedText(std::string_view text);
std::string StateCodeToIndexText(std::string_view code);
std::string ImportBarsToBlanks(std::string text);
std::string GetTextAfterPoint(const std::string& text);
// "|" and every line break (CR LF, CR or LF) to CR LF, as the entry stores the lines of a
// name typed on lines of their own (TextLines).
std::string BarsToLineBreaks(std::string_view text);
// Every line break and tab a blank: a cell's text as one line of the import results.
std::string OnOneLine(std::string text);
// The two-letter code of a full state name (upper case), else the text unchanged.
std::string StateNameToCode(const std::string& upperTrimmed);

// Path helpers; "\" and "/" both separate folders.
std::string GetFileExtensionNoDot(const std::string& path);
std::string GetFileNameFromPath(const std::string& path);
std::string GetFolderFromPath(const std::string& path);
