#pragma once

#include "document/RecordTable.h"

#include <QDate>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

struct RecordViewTraits;

// The bulk TIN-matching file: one "type;TIN;name;" line per payee, and the report of the
// checks that drop payees before it is written.

// Four lists of equal length, one entry per payee in record order.
struct TinMatchLists {
    std::vector<std::string> types; // "1" EIN, "2" SSN, "3" not shown
    std::vector<std::string> tins;  // without dashes and blanks
    // The first line of the payee's name, the legal name that the IRS knows for the TIN, and
    // the lines after it, which the file leaves out; none for most.
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> leftOut;
};

// "1" for one dash, "2" for two; no dash, and three or more, give "3" (the kind of TIN is
// not shown).
std::string TinMatchTypeByDashes(std::string_view tin);
// The recipient TIN and name of every record of the view's table.
TinMatchLists BuildTinMatchLists(const RecordViewTraits& traits, const RecordTable& table);

// "<FIRE root>/TIN_Match/<form> <first 8 of the filer name> <MM-DD-YY>.txt"; the filer name
// is made safe for a file name first.
QString TinMatchOutputPath(const QString& formName, const std::string& filerName,
                           const QDate& today);

// Runs the checks on the lists (payees that fail are removed, names are cleaned), writes
// "Potential Errors.txt" beside the output path and then the TIN-matching file.
struct TinMatchResult {
    bool reportWritten = false;
    bool fileWritten = false;
    QString reportPath;
    QString error; // the reason when a file could not be written
};
TinMatchResult GenerateTinMatchFiles(const QString& outputPath, TinMatchLists& lists,
                                     const QDate& today);
