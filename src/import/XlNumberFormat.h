#pragma once

#include <string>
#include <string_view>

namespace xl {

// A number as a cell of the number format `code` shows it, as LibreOffice Calc shows it:
// digit places ("000000" shows 123 as "000123"), decimals rounded half away from zero,
// thousands separators and scaling, percent, exponents, literal, quoted and escaped text
// ("00000-0000", "\"ID \"0"), sections for negative numbers, zero and conditions, General,
// and dates and times in English ("yyyy-mm-dd", "mmmm d, yyyy", "h:mm AM/PM"). False where the
// code holds what this cannot show as the spreadsheet does (fractions, elapsed times, other
// calendars and scripts, a date before the first serial); `shown` is then left as it was.
bool FormatNumberByCode(double value, std::string_view code, bool date1904, std::string* shown);

// The code of a built-in number format (2 is "0.00", 14 "m/d/yyyy", as Calc shows them in a
// US English setting); null for an id that has none here.
const char* BuiltInFormatCode(int id);

} // namespace xl
