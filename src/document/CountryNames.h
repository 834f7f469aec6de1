#pragma once

#include <string>

// Two-letter country codes of foreign addresses (FIPS 10-4 style: "AG" is Algeria).
// The English name of a code, exact match (case-sensitive, untrimmed); empty when unknown.
// The name is Windows-1252 text.
std::string GetCountryName(std::string code);
// Whether the code, trimmed and upper-cased, is one of the accepted codes.
bool IsValidCountryCode(std::string code);
