#pragma once

#include <string>
#include <string_view>

// The one rule for a taxpayer identification number, shared by the import results, the
// potential-errors report, the electronic file and its review, and the Form 1096 summary.
// kTinNotDigits: a character that is no digit, hyphen, ASCII letter or blank ("12/345678").
enum TinClass {
    kTinGood = 0,
    kTinWrongLength = 1,
    kTinLetterOrSpace = 2,
    kTinImpossible = 3,
    kTinNotDigits = 4,
    // A TIN field of the electronic file that holds blanks only (ClassifyFiledTin); a typed TIN
    // is never classed so.
    kTinBlank = 5,
};

// Length of the text without its hyphens.
int CountTinDigits(std::string_view text);
bool HasLetterOrSpace(std::string_view text);
// The text is trimmed first; a later finding overrides an earlier one: a wrong length, another
// character, a letter or blank, an impossible number.
int ClassifyTin(std::string_view tin);
// Whether a typed TIN holds a character the file takes no TIN with: a letter, a blank between
// its digits or any other character than a digit or a hyphen. The popup's Ok refuses it.
bool TinHoldsOtherThanDigits(std::string_view tin);
// The TIN as the electronic file writes it and tells payers apart by: hyphens and blanks
// removed; nine blanks when nothing is left.
std::string NormalizeTin(std::string_view text);
// Whether two payer TINs are one payer, as the electronic file groups its records:
// "36-4123987" and "364123987" are.
bool IsSamePayerTin(std::string_view a, std::string_view b);

// The stored TIN-type choice a TIN's dashes give it, the one reading of the import and the
// popup: "4" none, "0" one (an EIN), "1" two (an SSN), "3" three or more dashes.
std::string TinTypeCodeByDashes(std::string_view tin);
