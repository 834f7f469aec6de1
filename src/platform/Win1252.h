#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform {

// Single-byte Windows-1252 text, as records, documents, FIRE files and PDFs hold it.
// Characters outside the code page become "?".
std::string ToWin1252(const QString& text);
QString FromWin1252(std::string_view bytes);
// The same, appended to `text`.
void AppendFromWin1252(QString& text, std::string_view bytes);
// One UTF-16 code unit to its Windows-1252 byte, or '?' when there is none.
char ToWin1252Char(char16_t unit);

} // namespace platform
