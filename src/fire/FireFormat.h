#pragma once

#include <QString>

#include <string>
#include <string_view>

// Field formatters of the electronic file: fills, cleaners, indicators and codes. Texts are
// single-byte Windows-1252; widths count bytes. No function cuts unless its name says so.

std::string MakeBlanks(int count);
std::string MakeZeros(int count);
std::string PadRightWithBlanks(std::string text, int width);
std::string PadRightWithZeros(std::string text, int width);
std::string PadLeftWithBlanks(std::string text, int width);
std::string PadLeftWithZeros(std::string text, int width);
std::string TruncateToWidth(std::string text, int width);
// "%i" with zeros in front up to the width; a negative number keeps its sign after the zeros.
std::string FormatIntPadLeftZeros(long long value, int width);

// Every CR LF pair, single CR, single LF and "|" becomes one blank.
std::string RemoveLineBreaks(std::string_view text);
std::string ReplaceBarsWithBlanks(std::string_view text);
// CR LF pairs, CR and LF become one blank each; bars stay.
std::string CleanLineBreaks(std::string_view text);
std::string RemoveHyphens(std::string_view text);
std::string RemoveBlanks(std::string_view text);
// Drops "-", blanks, "(", ")", "x" and "X".
std::string StripPhoneNumber(std::string_view text);
bool IsNineDigits(std::string_view text);

// The newest tax year FIRE takes: the IRS plans to retire it on 31 December 2026 and to take
// returns for tax year 2026 and later only through IRIS.
inline constexpr int kNewestFireTaxYear = 2025;

// The payment-year choice: 0 the newest tax year, each higher one the year before (up to 5);
// any other selection the default tax year of this run.
std::string GetPaymentYearText(int selection);
// The first text for selection 0, the second for 1, else the empty text.
std::string SelectByComboIndex(int selection, const std::string& first, const std::string& second);

// Two-letter abbreviation of a state-table entry (1..76) for the electronic file: FOREIGN,
// the list's separator lines and anything outside the table give two blanks.
std::string GetStateAbbrevFromEntry(int entry);
// The same for a state choice's selection (entry = selection + 1).
std::string GetStateAbbrevFromCombo(int selection);
// The same for a stored state-list index; an empty or non-numeric text is no state.
std::string GetStateAbbrevFromIndexText(std::string_view text);
std::string GetForeignIndicatorFromIndexText(std::string_view text);
// The combined-filing position (0..32) of a stored state index, -1 when the entry is not one
// of the participating states (a Canadian province never is, whatever its letters).
int GetCfsfPositionFromIndexText(std::string_view text);

// Type of TIN from the stored TIN-type choice: 0 (or empty) "1", 1 to 3 "2", else a blank.
std::string GetTinTypeCode(std::string_view text);
// What the review says where a TIN typed with its dashes (one: an EIN, two: an SSN) is filed
// with another type of TIN than they make it; empty where they agree or say nothing.
std::string TinTypeDisagreement(std::string_view tin, std::string_view tinType);
// "C" for 2 or "C", "G" for "G" or a checked mark (ReadCheckMark: 1, YES, Y, X, TRUE), else a
// blank; letters in any case.
std::string GetCorrectedReturnIndicator(std::string_view text);
// A "G" becomes "C" in a two-step correction file (file-type selection 2).
std::string AdjustCorrectionIndicator(const std::string& indicator, int fileTypeSelection);
// "1" for a checked mark as the one reading of a check box takes it (ReadCheckMark: 1, X, YES,
// Y, TRUE, any number other than 0), else a blank. Both names read a check box the same way.
std::string GetYesNoIndicator(std::string_view text);
std::string GetMarkIndicator(std::string_view text);

// Type of return of a form's short key ("NEC" "NE", "1098-T" "8 "); empty when unknown.
std::string GetFireTypeOfReturn(std::string_view key);
// The form name of an A record's type of return, "unknown" for any other pair.
std::string FireTypeOfReturnToFormName(std::string_view typeOfReturn);

// An amount text ("$1,234.50") in cents as the one amount reader takes it (ReadFilerAmount),
// rounded half away from zero from the digits typed; a text that is no amount ("12,50"), and
// an amount the file's 12 positions have no room for, is 0: never filed as other digits.
long long ParseAmountCents(std::string_view text);
// Why the file takes an amount text as 0 (ParseAmountCents), to follow the field's name: " is
// not an amount", or that it does not fit the file's 12 positions; empty for a blank or an
// amount the file holds.
std::string FireAmountProblem(std::string_view text);
// Both from one reading of the text.
struct FireAmountReading {
    long long cents = 0;
    std::string problem;
};
FireAmountReading ReadFireAmount(std::string_view text);
// Whether a cell is blank or reads as an amount; anything else is reported, never guessed.
bool IsAmountOrEmpty(std::string_view text);
// Whether an amount text holds a fraction of a cent: a digit other than 0 past the second
// decimal ("4.1257"; not "4.1200").
bool HasFractionOfCents(std::string_view text);
// Cents as dollars with two decimals, as a filer types them: "4.13", "-0.05", "1234.00".
std::string FormatCentsAsDollars(long long cents);
// Cents as a field of digits, zero-filled on the left; a negative amount carries its "-" in
// the left-most position. A value with more digits than the width comes back longer.
std::string FormatCents(long long cents, int width);
// Dollars "%.2f" without the point, as FormatCents writes them.
std::string FormatFireAmount(double dollars, int width);

// A date in any form the entry takes (FilerDateYyyymmdd: eight digits, YYYY-MM-DD or
// month/day/year, read the same in every locale) as YYYYMMDD; empty when it is no real date.
std::string FormatFireDate(const std::string& text);

// The proposed file of a run, relative to the FIRE root: "<form>/<payer 8> <form> (<n>
// records) <MM-DD-YY>.txt"; the payer part is made safe as a file name.
QString MakeFireFileName(const std::string& payerName, const QString& formName, int recordCount);
// The form's default file under the FIRE root: "<root>/<form>/fire.txt".
QString DefaultFireFilePath(const QString& formName);

// Transmitter checks of the wizards: 0 when fine, else 1 after a message.
int CheckTransmitterEinLength(const std::string& ein);
int CheckTccLength(const std::string& tcc);
