#pragma once

#include <QString>

#include <array>
#include <string>

// The one-step settings ("velloro settings.txt" beside the program) and the small helpers
// that name a one-step run's output and steer its PDF-printer route.

// The six check boxes in line order: generate PDF, passcode-protect the PDF, create the FIRE
// file, and the three places of the PDF printer's settings file.
using VelloroSettings = std::array<int, 6>;
// A missing file, or a line that holds no number, reads as 0.
VelloroSettings ReadVelloroSettings();
// Six "%i" lines, each ended by CR LF; false with the reason when it could not be written.
bool WriteVelloroSettings(const VelloroSettings& settings, QString* error = nullptr);

bool IsVelloroPdfPasswordOn();

// The file name of a workbook path without ".xlsx"/".XLSX", then ".xls"/".XLS".
QString GetExcelFileTitle(const QString& path);

// "Output File=<folder>/PRIMARY/[<title>] <form> (<count> records) [TY<yy>, T, T].pdf", with
// ", T, F" for exactly "1096"; <yy> the last two characters of the tax year.
QString FormatPdf995OutputFileLine(const QString& payerFolder, const QString& fileTitle,
                                   const QString& formName, const QString& countText,
                                   const std::string& taxYear);

// Where the PDF printer keeps its settings, by settings lines 4 to 6 (the last one set wins);
// empty when none is set. Off Windows the same relative paths lie under the program folder.
QString GetPdf995IniPath();

// Rewrites the PDF printer's settings file (17 lines, CR LF) so that it prints silently to the
// output line's path, encrypted with the owner password and, when the settings ask for it, the
// user password (only its letters and digits are kept). False with a message for the user when
// no location is chosen, a line would reach 500 characters or the file cannot be written.
bool WritePdf995Ini(const QString& outputFileLine, const std::string& userPassword,
                    const std::string& ownerPassword, QString* error);

// Ready: the file exists and holds at least one byte. Waits up to the time-out, polling.
bool WaitForFileReady(const QString& path, int timeoutMs);
