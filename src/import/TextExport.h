#pragma once

#include "document/RecordTable.h"

#include <QString>

#include <string>
#include <vector>

// The text export of a list view: a count line, then one line of quoted, comma-separated
// fields per record, beside the program.
struct QuotedTextExport {
    QString fileName;             // "1099-q export.txt"
    std::vector<int> fields;      // the fields of a line, in line order
    std::vector<int> stateFields; // fields written as their two-letter state codes
};

// The file's bytes (CR LF line ends, as a text-mode write leaves them). A line break in a
// field becomes a blank and a carriage return goes; a double quote becomes a single quote,
// so every record stays one well-formed line.
std::string FormatQuotedTextExport(const QuotedTextExport& exportLayout, const RecordTable& rows);
// Replaces the file and opens it with the shell; tells the user when it could not be written.
bool RunQuotedTextExport(const QuotedTextExport& exportLayout, const RecordTable& rows);
