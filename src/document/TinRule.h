#pragma once

#include <string_view>

// The one rule for a taxpayer identification number, shared by the import results, the
// potential-errors report and the review of the electronic file.
enum TinClass { kTinGood = 0, kTinWrongLength = 1, kTinLetterOrSpace = 2, kTinImpossible = 3 };

// Length of the text without its hyphens.
int CountTinDigits(std::string_view text);
bool HasLetterOrSpace(std::string_view text);
// The text is trimmed first; a later finding overrides an earlier one.
int ClassifyTin(std::string_view tin);
