#pragma once

#include <string>
#include <vector>

namespace fire_test {

// Publication 1220's rules for the form-specific positions 544-750 of the B record, per type
// of return, held as data apart from the writers' own tables.
enum class SpecialKind {
    Indicator, // "1" or a blank
    OneOf,     // one of `values` (a blank field only when not required)
    EachOf,    // left-justified characters of `values`, each at most once
    Date,      // YYYYMMDD of a real date, or blanks
    Year,      // four digits of a year (not "0000"), or blanks
    Digits,    // digits only (zero-filled numbers and codes)
    Months,    // 1 to 12 right-justified in blanks
    Percent,   // 01 to 99, or blanks
    Text,      // any text (a blank field only when not required)
    Zip,       // a US ZIP code (IsUsZipField) unless the payee is foreign (B position 287 "1")
};

struct SpecialField {
    int first;
    int last;
    SpecialKind kind;
    bool required;
    const char* name;
    std::vector<std::string> values = {};
    // Values that join `values` from this payment year on (B positions 2-5).
    int fromYear = 0;
    std::vector<std::string> valuesFromYear = {};
    // A foreign payee (B position 287 "1") may leave a required field blank.
    bool blankWhenForeign = false;
    // Required only where the B record holds one of these characters at this position.
    int requiredWhenAt = 0;
    std::string requiredWhenCodes = {};
    // A year: one of this many tax years before the payment year (0: any year).
    int yearsBefore = 0;
};

struct FormSpecialFields {
    const char* typeOfReturn; // A record 26-27
    const char* form;
    std::vector<SpecialField> fields;
};

const std::vector<FormSpecialFields>& Publication1220SpecialFields();

// A ZIP field of a US address: five digits and four blanks, or nine digits.
bool IsUsZipField(const std::string& field);

// The B records of a file (its lines without line ends) against the special-field rules of
// the type of return of their A record; one text per broken rule.
std::vector<std::string> CheckSpecialFields(const std::vector<std::string>& lines);

} // namespace fire_test
