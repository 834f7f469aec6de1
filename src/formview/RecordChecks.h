#pragma once

#include "document/FunctionsCommon.h" // NameOnOneLine, which the lines show a name by
#include "document/TinRule.h"
#include "fire/FireRecord.h"
#include "formdefs/FireDescriptor.h"
#include "formdefs/FormId.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The checks every potential-errors report shares. Each writer appends its lines, each ended
// by "\r\n", to the report text and returns how many problems it reported. Record numbers
// in the lines count from 1.

// The record a line is about: its index among the records and, for a record read from a
// workbook, the sheet row it came from as the spreadsheet numbers it (0: keyed in, or not
// known). A line names it "Record = 3", or "Record 3 (row 5)" where the row is known.
struct CheckedRecord {
    CheckedRecord(int recordIndex, int row = 0) : index(recordIndex), sheetRow(row) {}
    int index;
    int sheetRow;
};
// "Record = 3" or "Record 3 (row 5)": how a line starts.
std::string RecordLead(const CheckedRecord& record);

// An amount as the program's one amount reader (ReadFilerAmount) takes it, which the popup,
// the import, the copies and the electronic file use too; the empty text counts as numeric.
bool IsNumericText(std::string_view text);

// The text with its first letter, where it is a lower-case ASCII letter, upper case.
std::string Capitalized(std::string text);

// What the writer of the electronic file would report of a value of the record (a text cut to
// its field, a character with no ASCII form), in its words, a line each: "Record = 3, Payee name
// = JO  Payee TIN is longer than …: \"412345678e\". Error.". `who` is "Payer" or "Payee".
int WriteFireIssueLines(std::string& report, const CheckedRecord& record, std::string_view who,
                        const std::string& name, const std::vector<FireIssue>& issues);

// The payer's and the payee's TIN read as the writer files them (FileFireTin) and said as the
// review of the file says them.
int WriteTinProblems(std::string& report, const CheckedRecord& record, const std::string& payerName,
                     const std::string& payerTin, const std::string& payeeName,
                     const std::string& payeeTin);
// `decimals` is how many decimals the box may hold (2, or 4 for a price kept to four).
int WriteAmountProblems(std::string& report, const CheckedRecord& record,
                        const std::string& payeeName, const std::string& label,
                        const std::string& amount, int decimals = 2);
// A negative amount in a box whose sign the form's rule of signs (GetFireAmountSign) does not
// allow: the electronic file's review refuses it too.
int WriteNegativeAmountProblem(std::string& report, const CheckedRecord& record,
                               const std::string& payeeName, const std::string& label,
                               const std::string& amount, bool negativeAllowed);
// `state` is the stored state index: below 0 or empty means no state. A ZIP is due only of an
// address in the United States or Canada (not of state FOREIGN).
int WriteAddressProblems(std::string& report, const CheckedRecord& record, const std::string& party,
                         const std::string& name, const std::string& street,
                         const std::string& city, const std::string& state, const std::string& zip);
// Box 1 against the sum of the twelve monthly amounts, January first.
int WriteMonthlyTotalProblem(std::string& report, const CheckedRecord& record,
                             const std::string& payeeName, const std::string& box1,
                             const std::array<std::string, 12>& months);
// Box 1a against the sum of boxes 5a to 5l.
int WriteMonthlySumProblem(std::string& report, const CheckedRecord& record,
                           const std::string& payeeName, const std::string& box1a,
                           const std::array<std::string, 12>& months);
// An amount other than 0 in a box the form's revision leaves reserved: the line names the
// record, payee and value, then `why`.
int WriteReservedBoxProblem(std::string& report, const CheckedRecord& record,
                            const std::string& payeeName, const std::string& value,
                            const std::string& why);
// A code typed into a code box of `form` that none of the box's codes is: named as typed, with
// the codes the box takes, as the import and the review of the file name it. A blank box is the
// required-field check's.
int WriteFormCodeProblem(std::string& report, const CheckedRecord& record,
                         const std::string& payeeName, FormId form, int field,
                         const std::string& code);
// A payment amount other than zero beside a mark that asks zeros of it, by the form's rule the
// review of the file warns by too (FireZeroBesideMark): `amount`, `mark` and `exceptMark` are the
// rule's cells. A warning.
int WriteZeroBesideMarkProblem(std::string& report, const CheckedRecord& record,
                               const std::string& payeeName, const FireFormDescriptor& form,
                               const FireZeroBesideMark& rule, std::string_view amount,
                               std::string_view mark, std::string_view exceptMark);
// Form 1099-C's box 6 identifiable event code, by the rule above: the view's checks say the
// box's line through it, as the form's CodeCheckDef names it.
int WriteEventCodeProblem(std::string& report, const CheckedRecord& record,
                          const std::string& payeeName, const std::string& code);
