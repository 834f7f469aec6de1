#include "fire/wizard/UploadHandOver.h"

#include "document/EditBoxText.h"
#include "document/FunctionsCommon.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QFile>

namespace {

const QString kCaption = QStringLiteral("Proceed to Transmit");

std::string RemoveAll(std::string text, const std::string& key) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.erase(at, key.size());
    return StripLineBreaks(text);
}

// The file holds the upload account's sign-in values: it is created readable by its owner
// only before anything is written into it, and kept that way.
bool WriteOwnerOnly(const QString& path, const QByteArray& bytes, QString* error) {
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!QFile::exists(path)) {
        QFile empty(path);
        if (!empty.open(QIODevice::WriteOnly)) {
            *error = empty.errorString();
            return false;
        }
        empty.setPermissions(ownerOnly);
    } else {
        QFile::setPermissions(path, ownerOnly);
    }
    if (!platform::WriteFileAtomic(path, bytes, error))
        return false;
    QFile::setPermissions(path, ownerOnly);
    return true;
}

void Tell(const QString& text) {
    platform::Ui().ShowMessage(text, kCaption, platform::MessageButtons::Ok,
                               platform::MessageIcon::Warning);
}

} // namespace

PreviousUploadSettings ParsePreviousUploadSettings(const QByteArray& bytes) {
    SettingsLineReader in = SettingsLineReader::FromBytes(bytes);
    PreviousUploadSettings p;
    SkipLine(in);
    p.user = RemoveAll(in.ReadLine(), "user=");
    p.pass = RemoveAll(in.ReadLine(), "pass=");
    p.pin = RemoveAll(in.ReadLine(), "pin=");
    SkipLine(in);
    SkipLine(in);
    p.email = RemoveAll(in.ReadLine(), "email=");
    SkipLine(in);
    p.company = RemoveAll(in.ReadLine(), "company=");
    return p;
}

PreviousUploadSettings ReadPreviousUploadSettings() {
    QByteArray bytes;
    platform::ReadFileBytes(GetProgramFilePath(kUploadSettingsFileName), &bytes);
    return ParsePreviousUploadSettings(bytes);
}

std::vector<std::string> BuildUploadSettingsLines(const PreviousUploadSettings& previous,
                                                  const UploadHandOverRequest& request) {
    return {"[data]",
            "user=" + previous.user,
            "pass=" + previous.pass,
            "pin=" + previous.pin,
            "tcc=" + request.tcc,
            "tin=" + request.tin,
            "email=" + (request.email.empty() ? previous.email : request.email),
            "file=" + platform::ToWin1252(request.filePath),
            "company=" + previous.company};
}

HandOverOutcome HandOverToUploadProgram(const UploadHandOverRequest& request) {
    const QString program = GetProgramFilePath(kUploadProgramName);
    if (program.isEmpty() || !FileExists(program)) {
        Tell(QStringLiteral("The upload program \"Quorral.exe\" was not found in the program "
                            "folder, so the file was not handed over for transmission."));
        return HandOverOutcome::ProgramMissing;
    }
    const QString settings = GetProgramFilePath(kUploadSettingsFileName);
    const QByteArray bytes =
        platform::JoinLinesLf(BuildUploadSettingsLines(ReadPreviousUploadSettings(), request));
    QString error;
    if (!WriteOwnerOnly(settings, bytes, &error)) {
        Tell(QStringLiteral("The file \"settings.ini\" could not be written (%1), so the upload "
                            "program was not started.")
                 .arg(error));
        return HandOverOutcome::SettingsNotWritten;
    }
    if (!platform::Ui().StartDetached(program, {})) {
        Tell(QStringLiteral("The upload program \"Quorral.exe\" could not be started."));
        return HandOverOutcome::StartFailed;
    }
    return HandOverOutcome::Started;
}
