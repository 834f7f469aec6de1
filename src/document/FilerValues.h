#pragma once

#include <QDate>

#include <optional>
#include <string>
#include <string_view>

// One reading of each kind of value a filer types or a spreadsheet's text holds. The entry
// popup's checks, the import, the electronic file, the copies and the review all read through
// these, so none of them can take a value another refuses or read it as another number.

// ---- Amounts

// An amount as read: its sign and its digits, exactly as typed (no binary rounding).
struct FilerAmount {
    bool negative = false;
    std::string whole;    // digits of the whole part, without leading zeros; empty for none
    std::string fraction; // digits after the point, as typed

    // Rounded half away from zero to `decimals` places (2: cents, 0: whole units), as an integer
    // of those units; saturates far beyond any field's width.
    long long Rounded(int decimals) const;
    long long Cents() const { return Rounded(2); }
    double Value() const;
    bool IsZero() const;
};

enum class AmountReading { Blank, Amount, NotAnAmount };

// An amount is: blanks around; a "-" or "+" first, or brackets round it, for the sign; a "$"
// before the digits (blanks may follow it); digits, with commas only between groups of three
// digits of the whole part ("1,234.50", "12,345,678"); at most one decimal point. Anything
// else ("12,50", "1.234,50", "1 234.50", "12%", "1e3") is not an amount: never guessed at.
// `amount` is filled only for AmountReading::Amount.
AmountReading ReadFilerAmount(std::string_view text, FilerAmount* amount = nullptr);

// The room of an amount field of the electronic file: 12 positions of cents, a negative
// amount's "-" taking the left-most one.
inline constexpr int kFireAmountWidth = 12;

// Whether the amount, rounded to `decimals` places, fits a field of `width` positions. One
// that does not is never filed as other digits: it is named where it comes in and refused.
bool AmountFitsField(const FilerAmount& amount, int width = kFireAmountWidth, int decimals = 2);

// The amount as a plain number text with exactly `decimals` places, rounded half away from
// zero ("1,234.5" gives "1234.50"); empty when the text is no amount or blank.
std::string FilerAmountText(std::string_view text, int decimals);

// A whole number of units of `decimals` places (FilerAmount::Rounded) as that text: 123450 of
// cents is "1234.50", -5 "-0.05".
std::string UnitsText(long long units, int decimals);

// ---- Dates

// A date as typed: month/day/year with "/" or "-" as both separators (a two-digit year is
// 1950-2049), a time of day after it allowed; year-month-day with "-"; or eight digits YYYYMMDD.
// The year has four digits from 1000 on. An invalid QDate for anything else ("Jan 5 2023",
// "13/01/2023", "2/30/2023").
QDate ReadFilerDate(std::string_view text);

// A date kept in three boxes, read as that one date: each box its digits alone (month and day
// one or two, the year four), taken as the month/day/year typed whole is; an invalid QDate when
// a box is empty or holds anything else, or the calendar has no such day.
QDate ReadFilerDate(std::string_view month, std::string_view day, std::string_view year);

// The date as the electronic file holds it (YYYYMMDD); empty when the text is no date.
std::string FilerDateYyyymmdd(std::string_view text);
// The same of a date already read.
std::string DateYyyymmdd(const QDate& date);

// The date as a copy shows it (MM/DD/YYYY); a text that is no date is shown as typed.
std::string FilerDateForCopy(std::string_view text);

// ---- ZIP codes

// The digits of a ZIP as typed: "43215-1234" and "43215 1234" give "432151234". Any other
// character is kept, so a malformed ZIP stays malformed.
std::string ZipDigits(std::string_view text);

// A US ZIP code: five digits, or nine (ZIP+4, with or without its hyphen).
bool IsUsZip(std::string_view text);

// A ZIP that a spreadsheet stored as a number lost its leading zeros: 3 or 4 digits are the
// 5-digit ZIP, 7 or 8 digits the 9-digit one. Other texts are returned as they are.
std::string ZipWithLostZeros(std::string digits);

// ---- Telephone numbers

// A telephone number as the file wants it: digits only. "+", "-", "(", ")", ".", blanks and
// the mark of an extension ("x", "ext" or "ext." in any case, between the number and the
// extension's digits) are dropped; any other letter is dropped and flagged.
struct FilerPhone {
    std::string digits;
    bool hadLetters = false;
};
FilerPhone ReadFilerPhone(std::string_view text);

// ---- Percentages and codes of digits

// A percentage as the electronic file takes it: a number, a "%" after it allowed ("25%",
// "33.33", "12.5 %"), rounded to a whole percentage, a half up. None for a text that is no such
// number (empty, negative, with "$", more than three whole digits).
std::optional<long long> ReadWholePercentage(std::string_view text);

// A code of digits as a field of `width` positions files it: right-justified and zero-filled
// ("742" in four is "0742"). None for an empty text, or one of other characters or too long.
std::optional<std::string> ZeroFilledDigitCode(std::string_view text, int width);

// ---- Check marks

enum class MarkReading { Unchecked, Checked, NotAMark };

// A check box as typed or stored: checked for X, YES, Y, TRUE (any case, blanks around
// ignored) and a number other than 0; unchecked for the empty text, N, NO, FALSE and 0.
// Anything else is not a mark.
MarkReading ReadCheckMark(std::string_view text);

// A record's corrected mark as the electronic file reads it, the one reading of every output:
// 'C' for "C" or a text that reads as the number 2 ("2", "2.0", "02", "+2"), 'G' for "G" or a
// checked mark (ReadCheckMark), any case, blanks around ignored; ' ' for an original.
char ReadCorrectionCode(std::string_view text);
