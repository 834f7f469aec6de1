#pragma once

#include "fire/FireFileWriter.h"
#include "fire/FireRecord.h"
#include "document/FilerValues.h"
#include "formdefs/FormRecords.h"

#include <optional>
#include <string_view>

// A form's own field of a B record (positions 544-746) as its descriptor lays it out: read
// from the record's cells, fitted to its positions, and every value that could not be filed
// as it stands reported. A year box and a code of a year are read by `paymentYear`, the year
// the file is for (resolved once by the caller: the default one is read from the settings).
void PutFireFormField(FireRecordBuilder& r, const FireFieldSpec& def, const FormRecords& rows,
                      int row, const FireOptions& options, int paymentYear);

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
// `only` marks where given (one entry per field of the form). `paymentYear` 0: the newest.
void PutFireFormFields(FireRecordBuilder& r, const FireFormDescriptor& form,
                       const FormRecords& rows, int row, std::string_view payeeStateIndex,
                       const std::vector<char>* only = nullptr, int paymentYear = 0);

// What is wrong with a code the field does not allow: "code \"Z\" is not one of the codes
// A, C or O", the code quoted as given; a code that exists only from a later year says so.
std::string FireCodeProblem(const FireFieldSpec& def, std::string_view code, int year = 0);
// The codes a Code, Choice or IndexCode field allows in a payment year, as a sentence lists
// them: "A, B, D, E or X".
std::string FireCodesText(const FireFieldSpec& def, int year = 0);

// The one rule of a year box (a Year field), read by the popup's Ok, the import, the view's
// Check, the writer and the review, each with the payment year it knows: the years the field
// takes in that payment year (its FireYears); a payment year of 0 or less leaves the bounds taken
// from it open.
struct FireYearRange {
    int first;
    int last;
};
FireYearRange FireYearsOf(const FireFieldSpec& def, int paymentYear);
// Whether a text, blanks around it aside, is a year of four digits the field takes.
bool IsFireYear(const FireFieldSpec& def, std::string_view text, int paymentYear);
// The years as the field's words say them: "from 2015 to 2024"; empty where the payment year is
// none.
std::string FireYearsText(const FireFieldSpec& def, int paymentYear);
// What the writer, the review and the view's Check say of a year the field does not take: "tax
// year of refund is not a year from 2015 to 2024".
std::string FireYearProblem(const FireFieldSpec& def, int paymentYear);
// The years in words of the payment year, as a help page says them: "from 2006 to the payment
// year", "from 10 years before the payment year to the year before the payment year".
std::string FireYearsRule(const FireFieldSpec& def);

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
// positions, a number of months outside 1 to 12, a text that is no year the field takes in the
// payment year (IsFireYear), a text that stands for none of a choice or code field's codes, a
// digit code that is not all digits within its positions. The one rule of the popup's Ok and of
// the import, which judge a year by the default tax year.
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
FireFieldRefusal RefuseFireFormField(const FireFieldSpec& def, std::string_view typed,
                                     int paymentYear);
// The field of a form's electronic file that the rule above judges for a record field: a count,
// shares, months, a year, a choice or a code; null for every other field.
const FireFieldSpec* FindJudgedFireField(FormId form, int field);
