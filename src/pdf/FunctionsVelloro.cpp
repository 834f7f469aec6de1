#include "pdf/FunctionsVelloro.h"

#include "document/FunctionsCommon.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Win1252.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <vector>

namespace {

const QString kSettingsFile = QStringLiteral("velloro settings.txt");
constexpr size_t kLineLimit = 500;

QString TaxYearTag(const std::string& taxYear) {
    const std::string tail = taxYear.size() > 2 ? taxYear.substr(taxYear.size() - 2) : taxYear;
    return QStringLiteral("TY") + platform::FromWin1252(tail);
}

std::string LettersAndDigits(const std::string& text) {
    std::string kept;
    for (const char c : text)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            kept += c;
    return kept;
}

QString IniLocation(int line) {
#ifdef Q_OS_WIN
    static const char* const kPaths[] = {"C:\\pdf995\\res\\pdf995.ini",
                                         "C:\\Program Files\\pdf995\\res\\pdf995.ini",
                                         "C:\\Program Files (x86)\\pdf995\\res\\pdf995.ini"};
    return QString::fromLatin1(kPaths[line]);
#else
    static const char* const kPaths[] = {"pdf995/res/pdf995.ini",
                                         "Program Files/pdf995/res/pdf995.ini",
                                         "Program Files (x86)/pdf995/res/pdf995.ini"};
    return GetProgramFilePath(QString::fromLatin1(kPaths[line]));
#endif
}

} // namespace

VelloroSettings ReadVelloroSettings() {
    VelloroSettings settings{};
    QByteArray bytes;
    if (!platform::ReadFileBytes(GetProgramFilePath(kSettingsFile), &bytes))
        return settings;
    const std::vector<std::string> lines = platform::TextModeLines(bytes);
    for (size_t i = 0; i < settings.size() && i < lines.size(); ++i)
        settings[i] = platform::CAtoi(lines[i].substr(0, kLineLimit - 1));
    return settings;
}

bool WriteVelloroSettings(const VelloroSettings& settings, QString* error) {
    std::vector<std::string> lines;
    for (const int value : settings)
        lines.push_back(platform::FormatInt(value));
    return platform::WriteFileAtomic(GetProgramFilePath(kSettingsFile),
                                     platform::JoinLinesCrLf(lines), error);
}

bool IsVelloroPdfPasswordOn() {
    return ReadVelloroSettings()[1] == 1;
}

QString GetExcelFileTitle(const QString& path) {
    const int at = static_cast<int>(
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))));
    QString title = path.mid(at + 1);
    for (const char* extension : {".xlsx", ".XLSX", ".xls", ".XLS"})
        title.remove(QLatin1String(extension));
    return title;
}

QString FormatPdf995OutputFileLine(const QString& payerFolder, const QString& fileTitle,
                                   const QString& formName, const QString& countText,
                                   const std::string& taxYear) {
    const QString flags =
        formName == QLatin1String("1096") ? QStringLiteral("T, F") : QStringLiteral("T, T");
    const QString name = QStringLiteral("[%1] %2 (%3 records) [%4, %5].pdf")
                             .arg(fileTitle, formName, countText, TaxYearTag(taxYear), flags);
    return QStringLiteral("Output File=") +
           platform::JoinPath(platform::JoinPath(payerFolder, QStringLiteral("PRIMARY")), name);
}

QString GetPdf995IniPath() {
    const VelloroSettings settings = ReadVelloroSettings();
    QString path;
    for (int line = 0; line < 3; ++line)
        if (settings[3 + line] == 1)
            path = IniLocation(line);
    return path;
}

bool WritePdf995Ini(const QString& outputFileLine, const std::string& userPassword,
                    const std::string& ownerPassword, QString* error) {
    const QString path = GetPdf995IniPath();
    if (path.isEmpty()) {
        *error = QStringLiteral(
            "Choose where the PDF printer's settings file is in the one-step settings.");
        return false;
    }
    std::string conversion =
        "Conversion Parameters=-sDEVICE=pdfwrite -q -sOwnerPassword=" + ownerPassword;
    if (IsVelloroPdfPasswordOn())
        conversion += " -sUserPassword=" + LettersAndDigits(userPassword);
    conversion += " -dEncryptionR=3 -dKeyLength=128 -dPermissions=-4 -dPDFSETTINGS=/prepress "
                  "-dCompatibilityLevel=1.5 -dAutoRotatePages=/None "
                  "-dProcessColorModel=/DeviceRGB -g6120x7920 -dNOPAUSE -dBATCH";
    const std::string output = platform::ToWin1252(outputFileLine);
    if (conversion.size() >= kLineLimit || output.size() >= kLineLimit) {
        *error = QStringLiteral("The PDF printer's settings cannot name the output file \"%1\": "
                                "a settings line would reach 500 characters.")
                     .arg(outputFileLine.mid(QStringLiteral("Output File=").size()));
        return false;
    }
    const std::vector<std::string> lines = {
        "[Parameters]",
        "Install=1",
        "Quiet=1",
        "Use GPL Ghostcript=1",
        "Colorspace=RGB (default)",
        conversion,
        output,
        "Stationery File=Stationery",
        "Set Foreground Save As=0",
        "Fixed Dir=",
        "PDF LEVEL=1.5",
        "Rotate Pages=0",
        "Edit Rotate Pages=0",
        "Post C Conversion Parameters=\"<</PageOffset [0 0]>> setpagedevice\"",
        "Custom Page Size=1",
        "Size=letter   8.5   11.0",
        "Autolaunch=0",
    };
    QString reason;
    if (!platform::MakeFolderPath(QFileInfo(path).absolutePath(), &reason) ||
        !platform::WriteFileAtomic(path, platform::JoinLinesCrLf(lines), &reason)) {
        *error = QStringLiteral("The PDF printer's settings file \"%1\" could not be written%2")
                     .arg(path, reason.isEmpty() ? QStringLiteral(".")
                                                 : QStringLiteral(": ") + reason + QLatin1Char('.'));
        return false;
    }
    return true;
}

bool WaitForFileReady(const QString& path, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const QFileInfo info(path);
        if (info.exists() && info.size() > 0)
            return true;
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
}
