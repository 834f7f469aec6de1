#include "formdefs/1099int/Print1099Int.h"

#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "formdefs/1099int/RecordFields1099Int.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/FillTexts.h"
#include "formdefs/face/Faces.h"
#include "import/FunctionsImport.h"
#include "platform/Ui.h"
#include "print/Page.h"
#include "print/PaperFaceCanvas.h"
#include "print/PaperModule.h"
#include "print/SharedFormParts.h"

#include <QCoreApplication>

#include <optional>
#include <vector>

namespace {

namespace f = layout::f1099int;

constexpr double kFaceTop = 0.20;
constexpr double kInstructionsTop = 5.20;
constexpr int kPointSize = 9;

// Column of the import sheet (A = 0) of a record field.
struct Column {
    int column;
    int field;
    enum Read { Own, Code, Text, Amount, Mark, State } read;
};

constexpr Column kColumns[] = {
    {1, f::kCorrected, Column::Mark},        {2, f::kPayerName, Column::Own},
    {3, f::kPayerStreet, Column::Own},       {4, f::kPayerCity, Column::Own},
    {5, f::kPayerState, Column::State},      {6, f::kPayerZip, Column::Text},
    {7, f::kPayerPhone, Column::Own},        {8, f::kPayerTin, Column::Code},
    {9, f::kRecipientTin, Column::Code},     {10, f::kRecipientName, Column::Own},
    {11, f::kRecipientStreet, Column::Own},  {12, f::kRecipientCity, Column::Own},
    {13, f::kRecipientState, Column::State}, {14, f::kRecipientZip, Column::Text},
    {15, f::kAccountNumber, Column::Code},   {17, f::kPayerRtn, Column::Own},
    {18, f::kBox1, Column::Amount},          {19, f::kBox2, Column::Amount},
    {20, f::kBox3, Column::Amount},          {21, f::kBox4, Column::Amount},
    {22, f::kBox5, Column::Amount},          {23, f::kBox6, Column::Amount},
    {24, f::kBox7, Column::Amount},          {25, f::kBox8, Column::Amount},
    {26, f::kBox9, Column::Amount},          {27, f::kBox10, Column::Amount},
};

std::string ReadColumn(xl::Book* book, xl::Sheet* sheet, int row, const Column& c) {
    switch (c.read) {
    case Column::Own:
        return XlReadCellOwnText(sheet, row, c.column);
    case Column::Code: // a TIN or account number kept as a number prints its digits
        return XlReadCellCode(book, sheet, row, c.column);
    case Column::Text:
        return XlReadCellText(book, sheet, row, c.column);
    case Column::Amount:
        return XlReadCellDateOrAmount(book, sheet, row, c.column);
    case Column::Mark:
        return XlReadCellCheckBox(book, sheet, row, c.column);
    case Column::State: {
        // The record keeps a state by its index; a typed abbreviation is looked up.
        const int index = GetStateIndex(XlReadCellOwnText(sheet, row, c.column));
        return index >= 0 ? std::to_string(index) : std::string();
    }
    }
    return std::string();
}

// The row as a 1099-INT record; nothing (and the user told which file) when the workbook or
// its first sheet cannot be read.
std::optional<TableRecords::Table> ReadRow(const std::string& path, int row) {
    const QString file = QString::fromStdString(path);
    xl::BookPtr book(OpenWorkbook(file));
    xl::Sheet* sheet = GetWorkbookSheet(book.get(), 0);
    if (!sheet) {
        platform::ShowError(QCoreApplication::translate("Print1099Int",
                                                        "The workbook \"%1\" could not be read.")
                                .arg(file));
        return std::nullopt;
    }
    TableRecords::Table table(1, std::vector<std::string>(f::kFieldCount));
    for (const Column& c : kColumns)
        table[0][c.field] = ReadColumn(book.get(), sheet, row, c);
    return table;
}

} // namespace

bool Print1099IntFromWorkbookRow(CPage* page, const std::string& path, int row,
                                 double rowOrigin, double columnOrigin,
                                 const std::string& taxYear) {
    const std::optional<TableRecords::Table> table = ReadRow(path, row);
    if (!table)
        return false;
    const TableRecords records(*table, f::kFieldCount);
    const FormFace& face = Face1099Int();
    PrintFormFace(face, page, kFaceTop, "B", taxYear);
    PrintFormRecord(face, page, records, "B", 1, rowOrigin, columnOrigin, kPointSize, 0, true,
                    kFaceTop);
    PrintFormInstructions(face, page, kInstructionsTop, taxYear);
    return true;
}

bool Print1099IntMailingPageFromWorkbookRow(CPage* page, const std::string& path, int row) {
    const std::optional<TableRecords::Table> table = ReadRow(path, row);
    if (!table)
        return false;
    const std::vector<std::string>& r = (*table)[0];
    auto block = [&](int name, int street, int city, int state, int zip) {
        const std::string abbreviation =
            r[state].empty() ? std::string()
                             : GetStateTableEntry(StateEntryFromIndexText(r[state]), kStateFieldAbbreviation);
        return BuildAddressBlockFromTexts(r[name], r[street], r[city], abbreviation, r[zip]) +
               CountryLineOf(r[state]);
    };
    PaperFaceCanvas canvas(page, 0, 0);
    DrawMailingPage(canvas, ReadDuplexMailingPositions(),
                    MailingAddresses{block(f::kPayerName, f::kPayerStreet, f::kPayerCity,
                                           f::kPayerState, f::kPayerZip),
                                     block(f::kRecipientName, f::kRecipientStreet,
                                           f::kRecipientCity, f::kRecipientState,
                                           f::kRecipientZip)});
    return true;
}
