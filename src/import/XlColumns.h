#pragma once

#include "formdefs/FireDescriptor.h"
#include "formdefs/FormId.h"
#include "import/XlBook.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The import sheet layout of every importable form, as data: which column holds which record
// field, which cell reader turns the cell into the field's text, and which preview control
// of the import dialog shows it. The per-form column maps (CXlColumns1099NEC and the others)
// are thin accessors over these tables.

enum class XlReader : unsigned char {
    CheckBox,
    NameLines,
    AddressLines,
    OwnText, // the cell's own text
    State,   // the field stores the state-list index of the read code
    Zip,
    Text,
    Integer,
    Whole,
    Decimal4,
    Amount,
    DateOrAmount,
    Date,
    MultiLine,
    Tin,
    Code,             // identifiers and codes: whole numbers stay whole
    MerchantCode,     // text, "0000" when empty
    DescriptionLines, // as Code, then "|" to CR LF
    Shares,           // a number of shares as typed, its fraction kept
    Percent,          // a whole percentage: a percent cell as the percentage it shows
};

// What the import does with a column's text on its way into the record, besides the reader.
enum class XlFieldStep : unsigned char {
    None,
    BarsToCr,             // every "|" becomes a single CR
    IntegerText,          // the text's integer value, "%i"
    ImportAsDateOrAmount, // the import reads the column as date or amount, the preview as amount
    Box3Decimals,         // 3921: 4 decimals when the Box 3 option is 4
    Box4Decimals,         // 3921: the same with the Box 4 option
    DateWonParts,         // W-2G: the date cut into month, day and year (fields f, f+1, f+2)
    WagerEntry,           // W-2G: the type of wager as an entry number (XlWagerEntry)
};

struct XlColumnSpec {
    int column = 0; // A = 0
    int field = -1; // record field receiving the value, -1 for none
    XlReader reader = XlReader::Text;
    int previewId = 0; // control of the import dialog showing the column
    std::string caption;
    int tinTypeField = -1; // TIN columns: the field of the TIN type
    int tinTypeComboId = 0;
    XlFieldStep step = XlFieldStep::None;
    // Set by the registry. A ZIP column: the state column of its address, the nearest before
    // it; -1 for none.
    int stateColumn = -1;
    // The field's value as the electronic file takes it whole or not at all (a count, shares,
    // months, a code): the one rule of the popup's Ok names at import what it would refuse.
    const FireFieldSpec* judged = nullptr;
    // The field is a box the electronic file files as an amount: a column that takes a date or
    // an amount reads a text there as every amount column does.
    bool filedAsAmount = false;
};

struct XlFixedField {
    int field;
    const char* text;
};

struct XlFormLayout {
    std::optional<FormId> formId;
    const char* columnsClass = "";
    int fieldCount = 0;
    std::vector<XlColumnSpec> columns; // in column order, A first
    std::vector<XlFixedField> fixed;   // fields without a column; the rest get the empty text
    int box1Column = -1;               // 1099-NEC: the column whose amounts are totalled
    // Where the empty-row test looks beyond the layout's columns: text in any column before
    // this one makes a row count (the field count, for the forms whose rows are tested so far).
    int emptyTestColumns = 0;
};

// Adds the sheet columns of a form that has no entry in the registry (a test's own form),
// before the registry is read; false after. A form whose slot already has columns keeps them.
bool RegisterXlFormLayout(XlFormLayout (*layout)());
// The layout of a form, or null for a form without import (1096, 1099-Q, 21, 24).
const XlFormLayout* GetXlFormLayout(FormId formId);
// The columns a reader must keep for the layout: one past its last column.
int XlLayoutColumnCount(const XlFormLayout& layout);
// Every importable form.
std::vector<FormId> GetImportableForms();

// The sheet row (as the spreadsheet numbers it) of an import's line, without its line end, that
// names a value it stored as typed which the electronic file cannot take ("Row 6: column Q (…)
// holds \"ten\", which is not an amount; stored as typed."): a fault the record keeps, which
// the view's checks name again by the same rule. 0 for any other line.
int XlStoredAsTypedRow(std::string_view line);

// "A".."Z", "AA".. and back; -1 for a text that is no column name.
std::string XlColumnName(int column);
int XlColumnIndex(const std::string& name);

// One cell through one reader. Given `finding`, a cell the reader could not take as the filer
// meant it is said there ("holds TRUE, which this column does not take; left empty."), as
// the readers of FunctionsImport.h say theirs. A ZIP code whose address's state (in
// `stateColumn`) is FOREIGN or a Canadian province is a postal code read as typed; any other is
// a US ZIP code.
std::string XlReadCell(XlReader reader, xl::Book* book, xl::Sheet* sheet, int row, int col,
                       std::string* finding = nullptr, int stateColumn = -1);

// W-2G's type of wager: the sheet codes 1 to 9 as the entry's choice from 0; -1 for any other
// text (no type chosen).
int XlWagerEntry(const std::string& text);

// Options an import dialog hands on with the workbook (3921's per-share decimals).
struct XlImportOptions {
    int box3Decimals = 2;
    int box4Decimals = 2;
    // The payment year a year box is judged by (IsFireYear); 0 for the default tax year, read
    // where a row needs it.
    int taxYear = 0;
};

// What the preview shows for a column (the column map's reader, without the import's steps).
std::string XlPreviewText(const XlColumnSpec& def, xl::Book* book, xl::Sheet* sheet, int row,
                          const XlImportOptions& options);

// One record row of the form built from a sheet row, in field order. A cell the import could
// not take as it stood adds a "Row %i: …" line (CR LF) to `notes`, the row numbered as the
// spreadsheet shows it (the header row is row 1).
std::vector<std::string> XlBuildRecordRow(const XlFormLayout& layout, xl::Book* book,
                                          xl::Sheet* sheet, int row,
                                          const XlImportOptions& options,
                                          std::string* notes = nullptr);

// A row is empty when every column the form imports is empty; numbers count as content.
bool XlIsSheetRowEmpty(const XlFormLayout& layout, xl::Sheet* sheet, int row);
// The columns that test looks at, by column index.
std::vector<bool> XlEmptyTestColumns(const XlFormLayout& layout);

// The column map of one form: ReadColumnA, ReadColumnB, … read that column of a row with the
// column's reader. Columns beyond the form's layout read as the empty text.
class CXlColumnMap {
public:
    explicit CXlColumnMap(FormId formId);
    std::string ReadColumn(xl::Book* book, xl::Sheet* sheet, int row, int column) const;
    const XlFormLayout* Layout() const { return m_layout; }
// clang-format off
#define PW_XL_COLUMN(name, index) \
    std::string ReadColumn##name(xl::Book* book, xl::Sheet* sheet, int row) const { \
        return ReadColumn(book, sheet, row, index); \
    }
    PW_XL_COLUMN(A, 0) PW_XL_COLUMN(B, 1) PW_XL_COLUMN(C, 2) PW_XL_COLUMN(D, 3)
    PW_XL_COLUMN(E, 4) PW_XL_COLUMN(F, 5) PW_XL_COLUMN(G, 6) PW_XL_COLUMN(H, 7)
    PW_XL_COLUMN(I, 8) PW_XL_COLUMN(J, 9) PW_XL_COLUMN(K, 10) PW_XL_COLUMN(L, 11)
    PW_XL_COLUMN(M, 12) PW_XL_COLUMN(N, 13) PW_XL_COLUMN(O, 14) PW_XL_COLUMN(P, 15)
    PW_XL_COLUMN(Q, 16) PW_XL_COLUMN(R, 17) PW_XL_COLUMN(S, 18) PW_XL_COLUMN(T, 19)
    PW_XL_COLUMN(U, 20) PW_XL_COLUMN(V, 21) PW_XL_COLUMN(W, 22) PW_XL_COLUMN(X, 23)
    PW_XL_COLUMN(Y, 24) PW_XL_COLUMN(Z, 25) PW_XL_COLUMN(AA, 26) PW_XL_COLUMN(AB, 27)
    PW_XL_COLUMN(AC, 28) PW_XL_COLUMN(AD, 29) PW_XL_COLUMN(AE, 30) PW_XL_COLUMN(AF, 31)
    PW_XL_COLUMN(AG, 32) PW_XL_COLUMN(AH, 33) PW_XL_COLUMN(AI, 34) PW_XL_COLUMN(AJ, 35)
    PW_XL_COLUMN(AK, 36) PW_XL_COLUMN(AL, 37) PW_XL_COLUMN(AM, 38) PW_XL_COLUMN(AN, 39)
    PW_XL_COLUMN(AO, 40) PW_XL_COLUMN(AP, 41) PW_XL_COLUMN(AQ, 42) PW_XL_COLUMN(AR, 43)
    PW_XL_COLUMN(AS, 44) PW_XL_COLUMN(AT, 45) PW_XL_COLUMN(AU, 46) PW_XL_COLUMN(AV, 47)
#undef PW_XL_COLUMN

private:
    const XlFormLayout* m_layout;
};
// clang-format on

// The common layout of columns A to T read without any form: A, B void and corrected marks;
// C to H the filer's block; I the filer's TIN; J the recipient's TIN, read only in modes 0
// and 1; K to O the recipient's block; P whole number, Q mark, R amount, S date or amount,
// T date. Any other column reads as the empty text.
constexpr int kXlCommonColumnCount = 20;
// The reader of a common column, or false for a column outside A to T.
bool XlCommonColumnReader(int column, XlReader* reader);
std::string XlReadCommonColumn(int column, xl::Book* book, xl::Sheet* sheet, int row, int mode = 0);

// clang-format off
#define PW_XL_COMMON_COLUMN(name, index) \
    inline std::string XlReadCommonColumn##name(xl::Book* book, xl::Sheet* sheet, int row) { \
        return XlReadCommonColumn(index, book, sheet, row); \
    }
PW_XL_COMMON_COLUMN(A, 0) PW_XL_COMMON_COLUMN(B, 1) PW_XL_COMMON_COLUMN(C, 2)
PW_XL_COMMON_COLUMN(D, 3) PW_XL_COMMON_COLUMN(E, 4) PW_XL_COMMON_COLUMN(F, 5)
PW_XL_COMMON_COLUMN(G, 6) PW_XL_COMMON_COLUMN(H, 7) PW_XL_COMMON_COLUMN(I, 8)
PW_XL_COMMON_COLUMN(K, 10) PW_XL_COMMON_COLUMN(L, 11) PW_XL_COMMON_COLUMN(M, 12)
PW_XL_COMMON_COLUMN(N, 13) PW_XL_COMMON_COLUMN(O, 14) PW_XL_COMMON_COLUMN(P, 15)
PW_XL_COMMON_COLUMN(Q, 16) PW_XL_COMMON_COLUMN(R, 17) PW_XL_COMMON_COLUMN(S, 18)
PW_XL_COMMON_COLUMN(T, 19)
#undef PW_XL_COMMON_COLUMN
inline std::string XlReadCommonColumnJ(xl::Book* book, xl::Sheet* sheet, int row, int mode) {
    return XlReadCommonColumn(9, book, sheet, row, mode);
}
// clang-format on

// The column map of each form with sheet columns (CXlColumns1099NEC, …), named by its row of
// the list; a form whose row says Own declares its own below.
#define PW_XL_COLUMNS_CLASS_Columns(Id, Layout)                                                    \
    class CXlColumns##Layout : public CXlColumnMap {                                               \
    public:                                                                                        \
        CXlColumns##Layout() : CXlColumnMap(FormId::Id) {}                                         \
    };
#define PW_XL_COLUMNS_CLASS_Own(Id, Layout)
#define PW_XL_COLUMNS_CLASS_none(Id, Layout)
#define PW_XL_COLUMNS_CLASS(Name, Id, Slot, View, Stem, Layout, Sheet, ...)                        \
    PW_XL_COLUMNS_CLASS_##Sheet(Id, Layout)
PW_FORM_LIST(PW_XL_COLUMNS_CLASS)
#undef PW_XL_COLUMNS_CLASS
#undef PW_XL_COLUMNS_CLASS_Columns
#undef PW_XL_COLUMNS_CLASS_Own
#undef PW_XL_COLUMNS_CLASS_none

// 3921's columns R and S take the decimal option (4 for four decimals, else an amount).
class CXlColumns3921 : public CXlColumnMap {
public:
    CXlColumns3921() : CXlColumnMap(FormId::F3921) {}
    using CXlColumnMap::ReadColumnR;
    using CXlColumnMap::ReadColumnS;
    std::string ReadColumnR(xl::Book* book, xl::Sheet* sheet, int row, int decimals) const;
    std::string ReadColumnS(xl::Book* book, xl::Sheet* sheet, int row, int decimals) const;
};
