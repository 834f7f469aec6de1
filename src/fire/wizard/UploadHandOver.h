#pragma once

#include <QString>

#include <string>
#include <vector>

// The hand-over of a written electronic file to the upload program "Quorral.exe" beside the
// program: "settings.ini" names the file and the transmitter's identifiers and carries the
// upload account's sign-in values forward; then the program is started.

inline const QString kUploadSettingsFileName = QStringLiteral("settings.ini");
inline const QString kUploadProgramName = QStringLiteral("Quorral.exe");

// The values the upload program keeps in "settings.ini"; read by line position. The sign-in
// values are never shown, logged or changed here.
struct PreviousUploadSettings {
    std::string user;
    std::string pass;
    std::string pin;
    std::string email;
    std::string company;
};

struct UploadHandOverRequest {
    std::string tcc;
    std::string tin;
    std::string email; // an empty e-mail keeps the previous file's
    QString filePath;  // the electronic file to transmit
};

PreviousUploadSettings ParsePreviousUploadSettings(const QByteArray& bytes);
PreviousUploadSettings ReadPreviousUploadSettings();
// The nine lines of the new file, without their line ends.
std::vector<std::string> BuildUploadSettingsLines(const PreviousUploadSettings& previous,
                                                  const UploadHandOverRequest& request);

enum class HandOverOutcome { Started, ProgramMissing, SettingsNotWritten, StartFailed };

// Checks that the upload program is present, writes "settings.ini" (LF line ends, readable
// by the owner only) and starts the program. Every outcome but Started is told to the user;
// when the program is missing nothing is written, and when the file could not be written the
// program is not started.
HandOverOutcome HandOverToUploadProgram(const UploadHandOverRequest& request);
