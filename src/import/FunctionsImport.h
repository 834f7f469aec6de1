#pragma once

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

// Cell readers. Every reader yields the empty text for a cell it does not take.
std::string XlReadCellText(xl::Book* book, xl::Sheet* sheet, int row, int col);
std::string XlReadCellInteger(xl::Book* book, xl::Sheet* sheet, int row, int col);
std::string XlReadCellWhole(xl::Book* book, xl::Sheet* sheet, int row, int col);
std::string XlReadCellDecimal4(xl::Book* book, xl::Sheet* sheet, int row, int col);
std::string XlReadCellDecimal6(xl::Book* book, xl::Sheet* sheet, int row, int col);
std::string XlReadCellAmount(xl::Book* book, xl::Sheet* sheet, int row, int col);
std::string XlReadCellDateOrAmount(xl::Book* book, xl::Sheet* sheet, int row, int col);
std::string XlReadCellDate(xl::Book* book, xl::Sheet* sheet, int row, int col);
// Identifiers and codes: a number as its whole digits (or its shortest decimals), a text
// as typed.
std::string XlReadCellCode(xl::Book* book, xl::Sheet* sheet, int row, int col);
std::string XlReadCellCheckBox(xl::Book* book, xl::Sheet* sheet, int row, int col);
std::string XlReadCellMultiLine(xl::Book* book, xl::Sheet* sheet, int row, int col);
std::string XlReadCellNameLines(xl::Sheet* sheet, int row, int col);
std::string XlReadCellAddressLines(xl::Sheet* sheet, int row, int col);
std::string XlReadCellState(xl::Sheet* sheet, int row, int col);
std::string XlReadCellZip(xl::Book* book, xl::Sheet* sheet, int row, int col);
std::string XlReadCellTin(xl::Book* book, xl::Sheet* sheet, int row, int col);
// The cell's own text (readStr); the empty text for every other cell.
std::string XlReadCellOwnText(xl::Sheet* sheet, int row, int col);

// Number and text conversions the readers share.
// A number cut toward zero and written whole, exactly, at any size.
std::string FormatWholeNumber(double value);
// An amount typed as text: "$" and "," dropped, "(12.00)" negative; a text that is no
// amount comes back as typed. Blank text gives "0.00".
std::string AmountFromText(const std::string& text);
// The value an amount text stands for (0 when it is none), for running totals.
double AmountValue(const std::string& text);

// Text helpers.
std::string PadZipCode(std::string text);
// "4" none, "0" one, "1" two, "3" three or more dashes.
std::string TinTypeCodeByDashes(std::string_view tin);
// The TIN-type combo entry the preview selects: 0 one dash, 1 two dashes, 4 otherwise.
int TinTypeEntryByDashes(std::string_view tin);
std::string CleanImportedText(std::string_view text);
std::string StateCodeToIndexText(std::string_view code);
std::string ImportBarsToBlanks(std::string text);
std::string GetTextAfterPoint(const std::string& text);
// "|" to CR LF, and the trim the readers use.
std::string BarsToLineBreaks(std::string_view text);
// The two-letter code of a full state name (upper case), else the text unchanged.
std::string StateNameToCode(const std::string& upperTrimmed);

// Path helpers; "\" and "/" both separate folders.
std::string GetFileExtensionNoDot(const std::string& path);
std::string GetFileNameFromPath(const std::string& path);
std::string GetFolderFromPath(const std::string& path);
