#pragma once

#include <string>

// Amounts typed as text, read and shown without the user's locale.

// Drops every ",", "$", '"' and "%" and reads the number in front; "nan", "inf", a number too
// large for a double and a text without a number read 0.
double ParseAmountText(std::string text);
// Drops every "$" and "," from the caller's text itself, then reads it as above.
double ParseMoneyText(std::string& text);
// Rewrites an amount in display form in place: "1234.5" -> "1,234.50", "$-1234" ->
// "$-1,234.00"; decimals are cut to two, never rounded; texts naming n/a stay as they are.
void FormatAmountText(std::string& text);
