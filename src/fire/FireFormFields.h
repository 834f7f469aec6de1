#pragma once

#include "fire/FireFileWriter.h"
#include "fire/FireRecord.h"
#include "document/FilerValues.h"
#include "formdefs/FormRecords.h"

#include <optional>
#include <string_view>

// A form's own field of a B record (positions 544-746) as its descriptor lays it out: read
// from the record's cells, fitted to its positions, and every value that could not be filed
// as it stands reported.
void PutFireFormField(FireRecordBuilder& r, const FireFieldSpec& def, const FormRecords& rows,
                      int row, const FireOptions& options);

// An amount typed with more than cents (a per-share price of four decimals) is filed rounded
// to cents; a warning names the value typed and the one filed.
void WarnIfRoundedToCents(FireRecordBuilder& r, int first, int last, std::string_view typed,
                          long long cents, const std::string& what);

// The B record the writer would file for a record, as far as the form's own fields (544-750) and
// the payee's foreign country indicator (287) go, the wizard's questions unanswered: where the
// view's record checks find the required fields left blank (IsRequiredFireFieldBlank), as the
// review finds them in the written file. `issues`, where given, gets what the writer reports of
// those fields.
std::string FireFormFieldsRecord(const FireFormDescriptor& form, const FormRecords& rows, int row,
                                 std::string_view payeeStateIndex,
                                 std::vector<FireIssue>* issues = nullptr);
// The same put into a record being built, the wizard's questions unanswered; of the fields
// `only` marks where given (one entry per field of the form).
void PutFireFormFields(FireRecordBuilder& r, const FireFormDescriptor& form,
                       const FormRecords& rows, int row, std::string_view payeeStateIndex,
                       const std::vector<char>* only = nullptr);

// What is wrong with a code the field does not allow: "code \"Z\" is not one of the codes
// A, C or O", the code quoted as given; a code that exists only from a later year says so.
std::string FireCodeProblem(const FireFieldSpec& def, std::string_view code, int year = 0);
// The codes a Code, Choice or IndexCode field allows in a payment year, as a sentence lists
// them: "A, B, D, E or X".
std::string FireCodesText(const FireFieldSpec& def, int year = 0);

// A count or a number of shares as the file reads it, or nothing for a text that is no such
// number (a sign, a "$").
std::optional<FilerAmount> ReadCountOrShares(std::string_view text);
// A whole number of a count field: "3", "3.00" and "1,250" are counts, "3.5", "-3" and "x" are
// not.
bool ReadCount(std::string_view text, std::string* digits);
// The choice a choice field's stored text stands for (line breaks, blanks around it and case
// aside), or null.
const FireChoice* FindFireChoice(const FireFieldSpec& def, std::string_view value);

// What the file cannot take whole of a value typed into a form field, and so files as a zero or
// a blank: a count or number of shares that is no such number or has more digits than its
// positions, a number of months outside 1 to 12, a year that is not four digits, a text that
// stands for none of a choice or code field's codes, a digit code that is not all digits within
// its positions. The one rule of the popup's Ok and of the import.
enum class FireFieldRefusal {
    None,
    NotACount,
    NotShares,
    NotMonths,
    NotAYear,
    TooManyDigits,
    NotAChoice, // none of the field's codes (FireCodesText)
    NotDigits,  // a digit code: more than its positions, or not all digits
};
FireFieldRefusal RefuseFireFormField(const FireFieldSpec& def, std::string_view typed);
// The field of a form's electronic file that the rule above judges for a record field: a count,
// shares, months, a year, a choice or a code; null for every other field.
const FireFieldSpec* FindJudgedFireField(FormId form, int field);
