#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The program's own entry points for outside input, fed raw bytes: the fuzz targets and the
// replay of every input they found call these. Each returns the message the user would see
// (empty when the input was read without complaint).
namespace fuzz {

// Opens the bytes as a .ten document and lets a view load every form's record table.
std::string OpenDocumentBytes(const std::uint8_t* data, std::size_t size);
// Lists the sheets and imports the first as 1099-NEC records, as an .xlsx or an .xls.
std::string ImportXlsxBytes(const std::uint8_t* data, std::size_t size);
std::string ImportXlsBytes(const std::uint8_t* data, std::size_t size);
// Reviews the bytes as a 1099-NEC electronic file; the message is the review's summary.
std::string ReviewFireBytes(const std::uint8_t* data, std::size_t size);

// Reads the bytes as a bitmap file the way the page prints one and the bitmap class loads one;
// the message says when they were refused.
std::string ReadBitmapBytes(const std::uint8_t* data, std::size_t size);

// Reads the bytes as the program's settings file, as every start does, and writes what was read
// as a save would; no message.
std::string ReadProfileBytes(const std::uint8_t* data, std::size_t size);

// The entry named "ten", "xlsx", "xls", "review", "bmp" or "profile"; null for any other name.
using Entry = std::string (*)(const std::uint8_t*, std::size_t);
Entry EntryNamed(const std::string& name);

} // namespace fuzz
