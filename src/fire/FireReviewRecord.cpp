#include "fire/FireReviewRecord.h"

#include "document/FunctionsCommon.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <string>
#include <vector>

namespace {

const QString kRecordFolder = QStringLiteral("fire reviews");
const std::string kPassed = "passed";
const std::string kNotPassed = "not passed";
// A change of the file is what the digest is to tell, not a forgery: the quicker one does.
constexpr QCryptographicHash::Algorithm kDigest = QCryptographicHash::Sha1;
// The lines of a record: the file's path, the outcome, its size, time and digest.
constexpr size_t kRecordLines = 5;

// The path as the record names it: ASCII on one line, whatever the name holds.
std::string EncodedPath(const QString& path) {
    return QUrl::toPercentEncoding(path).toStdString();
}

// One record a file, named by a digest of its path.
QString RecordPath(const QString& absolute) {
    const QByteArray key = QCryptographicHash::hash(absolute.toUtf8(), kDigest).toHex().left(32);
    return platform::JoinPath(GetProgramFilePath(kRecordFolder),
                              QString::fromLatin1(key) + QStringLiteral(".txt"));
}

// The digest of the file's bytes as hex; empty when it cannot be read.
std::string FileDigest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    QCryptographicHash hash(kDigest);
    if (!hash.addData(&file))
        return std::string();
    return hash.result().toHex().toStdString();
}

std::string FileTime(const QFileInfo& info) {
    return std::to_string(info.lastModified().toMSecsSinceEpoch());
}

// Records of files that are gone are dropped, so the folder keeps no more than the files.
void DropRecordsOfMissingFiles(const QString& keep) {
    const QDir folder(GetProgramFilePath(kRecordFolder));
    const QString kept = QFileInfo(keep).fileName();
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        if (name == kept)
            continue;
        const QString record = folder.filePath(name);
        QByteArray bytes;
        if (!platform::ReadFileBytes(record, &bytes))
            continue;
        const std::vector<std::string> lines = platform::TextModeLines(bytes);
        if (lines.empty() ||
            !QFileInfo::exists(QUrl::fromPercentEncoding(QByteArray::fromStdString(lines[0]))))
            QFile::remove(record);
    }
}

} // namespace

bool RecordFireFileReview(const QString& path, bool passed) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString record = RecordPath(absolute);
    const QFileInfo info(absolute);
    const std::string digest = FileDigest(absolute);
    bool recorded = false;
    if (!digest.empty() && platform::MakeFolderPath(QFileInfo(record).absolutePath()))
        recorded = platform::WriteFileAtomic(
            record, platform::JoinLinesCrLf({EncodedPath(absolute), passed ? kPassed : kNotPassed,
                                             std::to_string(info.size()), FileTime(info),
                                             digest}));
    // An older record must not speak for the new file.
    if (!recorded)
        QFile::remove(record);
    DropRecordsOfMissingFiles(record);
    return recorded;
}

namespace {

// The lines of the record this program keeps of writing the file; empty where it keeps none.
std::vector<std::string> RecordLines(const QString& absolute) {
    QByteArray bytes;
    if (!platform::ReadFileBytes(RecordPath(absolute), &bytes))
        return {};
    std::vector<std::string> lines = platform::TextModeLines(bytes);
    if (lines.size() != kRecordLines || lines[0] != EncodedPath(absolute))
        return {};
    return lines;
}

// The outcome the file's record keeps, empty where there is none or the file is no longer the
// one its run wrote.
std::string RecordedOutcome(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const std::vector<std::string> lines = RecordLines(absolute);
    const QFileInfo info(absolute);
    const bool same = !lines.empty() && info.isFile() && lines[2] == std::to_string(info.size()) &&
                      lines[3] == FileTime(info) && lines[4] == FileDigest(absolute);
    return same ? lines[1] : std::string();
}

} // namespace

bool FireFilePassedItsReview(const QString& path) {
    return RecordedOutcome(path) == kPassed;
}

bool FireFileFailedItsReview(const QString& path) {
    return RecordedOutcome(path) == kNotPassed;
}

bool FireFileWrittenByThisProgram(const QString& path) {
    return !RecordLines(QFileInfo(path).absoluteFilePath()).empty();
}
