#pragma once

#include "fire/FireFileWriter.h"
#include "fire/FireRecord.h"
#include "formdefs/FormRecords.h"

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
// review finds them in the written file.
std::string FireFormFieldsRecord(const FireFormDescriptor& form, const FormRecords& rows, int row,
                                 std::string_view payeeStateIndex);

// The codes of a Code field as typed: upper case, blanks, commas and line breaks dropped.
std::string FoldFireCodes(std::string_view typed);
// Whether the publication allows this folded code in the field (Code and Choice fields) in a
// payment year (four digits; 0 or less: any year).
bool IsFireCodeAllowed(const FireFieldSpec& def, std::string_view code, int year = 0);
// What is wrong with a code the field does not allow: "code \"Z\" is not one of the codes
// A, C or O"; a code that exists only from a later year says so.
std::string FireCodeProblem(const FireFieldSpec& def, std::string_view code, int year = 0);
