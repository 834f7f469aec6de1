#pragma once

#include "formdefs/FormId.h"

#include <span>

// What differs between the record views of the forms. The record view template reads
// everything form-specific from here and from the form's record layout (entry/RecordLayout.h).

// Where an amount box takes the decimals it may hold from: two always, or the "4-decimal
// points" choice of the form's import (3921's per-share prices).
enum class AmountDecimals : unsigned char { Two, ImportBox3Choice, ImportBox4Choice };

// An amount box the potential-errors report checks, in report order.
struct AmountCheck {
    int field;
    const char* label;
    AmountDecimals decimals = AmountDecimals::Two;
};

// A column of the spreadsheet export: its header and the field it shows.
struct ExportColumn {
    const char* header;
    int field;
};

// What a record view does with workbooks dropped on it.
enum class DropPolicy {
    None,                // the view takes no drops
    FirstFileThenRefuse, // imports the first workbook, then says the form is not set up for drops
    OneStep,             // each workbook goes through the one-step run
};

// Which shared checks the potential-errors report makes.
enum class CheckSet {
    Full,    // TINs, the amount boxes and both addresses
    TinOnly, // the two TINs of each record
    None,    // no checks: no report is written
};

// A form's own check of a record, after the shared ones, and the fields it reads.
enum class FormCheck {
    None,
    MonthlyTotal, // 1099-H: Box 1 in `field` against the twelve months from `firstMonth`
    MonthlySum,   // 1099-K: Box 1a in `field` against boxes 5a to 5l from `firstMonth`
    ReservedBox,  // 1099-MISC: an amount kept in `field`, a box the face leaves reserved; `text`
};
struct FormCheckDef {
    FormCheck kind = FormCheck::None;
    int field = -1;
    int firstMonth = -1;
    bool beforeAddresses = false; // after the amounts, before the address checks
    const char* text = nullptr;
};

// A code box whose check the program names: it says what every code box's check says
// (WriteFormCodeProblem), by its own name.
enum class CodeCheck {
    Box2aCode,    // 1097-BTC: CheckBox2aCode
    Box3BondType, // 1097-BTC: CheckBox3BondType
    EventCode,    // 1099-C: WriteEventCodeProblem
};
struct CodeCheckDef {
    CodeCheck kind;
    int field;
};

// The fields of the bond tax credit check: Box 1 (the total) and Box 5a, the first of the twelve
// months.
struct BondTaxCreditFields {
    int box1;
    int box5a;
};

// Built by ViewOf (formdefs/FormParts.h): a name or text left null takes the form's own.
struct RecordViewTraits {
    FormId formId{};
    int viewNumber = 0;
    const char* formName = nullptr; // files, folders, dialogs and reports: "1099-NEC"
    const char* formCode = nullptr; // the print and preview key: "NEC", "1098-T"
    const char* title = "";         // the text under the view's title: "Nonemployee Compensation"
    const char* helpPath = "";      // "/software/1099nec.htm"; empty where the view has no help
    // The count buttons' tooltips; null: "Number of <payer word>s" and of the recipient word.
    const char* payerCountText = nullptr;
    const char* recipientCountText = nullptr;
    // The words of the payer and count summaries: "Record = 1, Lender Name = …"; null: the
    // form's payer and recipient words.
    const char* payerWord = nullptr;
    const char* partyWord = nullptr;
    std::span<const AmountCheck> amountChecks = {};
    // Control ids of the view's template, kept on the widgets.
    int recordListId;
    int payerCountEditId;
    int recordCountEditId;
    int importResultsEditId;
    int titleStaticId;
    // Form-specific behaviour.
    const BondTaxCreditFields* bondTaxCreditChecks = nullptr; // 1097-BTC: Box 1 against boxes 5a-5l
    bool askOnEmptyRecipientName = true;  // 1099-NEC: a new record without a recipient name asks first
    bool tinMatchEmptyTableNotice = false; // TIN matching on an empty table says so
    bool box1ImportNotice = false;        // an import whose Box 1 adds up to 0 shows the importNotice
    bool hasExport = false;               // the Export button (1098, 1099-NEC)
    // The export book beside the program and its columns; none where the export is not built.
    const char* exportFile = nullptr;
    std::span<const ExportColumn> exportColumns = {};
    int exportAccountColumn = 15; // the export column of width 20
    bool exportKeepsMarks = false; // void and corrected as their texts, "0" included (1098)
    int exportNameColumnWidth = 25; // the payer name, street and city columns
    DropPolicy dropPolicy = DropPolicy::OneStep;
    CheckSet checks = CheckSet::Full;
    FormCheckDef formCheck = {};
    std::span<const CodeCheckDef> codeChecks = {}; // the code boxes checked by a named check
    bool stateMandatesNotice = false; // 1099-K: Illinois, Florida and Alabama payees after imports
    // Commands and panels of the view; a reduced view leaves some out.
    bool hasAddRecord = true;
    bool hasCopyB = true;
    bool hasHelp = true;
    bool hasImportResults = true;
    bool hasPayerCountButton = true;
    bool hasRecipientCountButton = true;
    bool hasImport = true;
    bool hasElectronicFiling = true;
    bool hasTinMatching = true;
    // A view that keeps its records in a plain list (no record table, no popup).
    bool keepsRecordsInList = false;
    // The text export of a list view: its file beside the program, the fields of a line and
    // the fields written as state codes; no file where the view has no text export.
    const char* textExportFile = nullptr;
    std::span<const int> textExportFields = {};
    std::span<const int> textExportStateFields = {};
    bool showsPotentialErrors = false; // the Check and Potential Errors buttons are shown
    // Summary words where a form departs from payerWord and partyWord.
    const char* summaryPartyWord = nullptr; // the closing lines; partyWord in lower case
    const char* noInvalidTinWord = nullptr; // "   No <word> TIN's are invalid."
    const char* invalidTinLabel = nullptr;  // "<label> = <TIN>" of an invalid TIN
    const char* foreignPartyWord = nullptr; // "<word> Name = " of a foreign address
    // The Add question where it names the party; the recipient wording when null.
    const char* emptyRecipientQuestion = nullptr;
    // The payer line where it departs from "Record = %i, <payer> Name = %s, <payer> EIN = %s":
    // record, payer name and payer TIN in that order.
    const char* payerLineFormat = nullptr;
    bool payerLineZeroBased = false; // the payer line counts records from 0
    bool emptyRowsNotice = false;    // a manual import lists the sheet rows it skipped
    const char* copyBSides = nullptr; // Copy B always in this layout, without the question
    bool dateHelp = false;            // a "?" beside Import explains the date format
    // The payer-count button's caption where it differs from its tooltip (payerCountText).
    const char* payerCountCaption = nullptr;
};
