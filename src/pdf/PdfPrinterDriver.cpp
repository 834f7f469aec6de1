#include "pdf/PdfPrinterDriver.h"

#include "platform/Profile.h"
#include "platform/TextFile.h"
#include "platform/Win1252.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <exception>
#include <memory>

namespace {

const QString kOwnerPasswordKey = QStringLiteral("Settings/PdfOwnerPassword");
const QString kDefaultOwnerPassword = QStringLiteral("740913058471936");

// The value after `option` up to the next blank.
std::string OptionValue(const std::string& line, const std::string& option) {
    const size_t at = line.find(option);
    if (at == std::string::npos)
        return std::string();
    const size_t start = at + option.size();
    const size_t end = line.find(' ', start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The conversion line with the values of both password options removed.
std::string WithoutPasswords(std::string line) {
    for (const std::string option : {"-sOwnerPassword=", "-sUserPassword="}) {
        const size_t at = line.find(option);
        if (at == std::string::npos)
            continue;
        const size_t start = at + option.size();
        const size_t end = line.find(' ', start);
        line.erase(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return line;
}

void ScrubPasswords(const QString& iniPath) {
    QByteArray bytes;
    if (!platform::ReadFileBytes(iniPath, &bytes))
        return;
    std::vector<std::string> lines = platform::TextModeLines(bytes);
    for (std::string& line : lines)
        if (line.rfind("Conversion Parameters=", 0) == 0)
            line = WithoutPasswords(line);
    platform::WriteFileAtomic(iniPath, platform::JoinLinesCrLf(lines));
    QFile::setPermissions(iniPath, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

QString Pdf995OwnerPassword() {
    return platform::OpenProfile()->value(kOwnerPasswordKey, kDefaultOwnerPassword).toString();
}

void SetPdf995OwnerPassword(const QString& password) {
    platform::OpenProfile()->setValue(kOwnerPasswordKey, password);
}

Pdf995Settings ReadPdf995Settings(const QString& iniPath) {
    Pdf995Settings settings;
    QByteArray bytes;
    if (!platform::ReadFileBytes(iniPath, &bytes))
        return settings;
    for (const std::string& line : platform::TextModeLines(bytes)) {
        if (line.rfind("Output File=", 0) == 0) {
            settings.outputPath = platform::FromWin1252(line.substr(12));
        } else if (line.rfind("Conversion Parameters=", 0) == 0) {
            settings.ownerPassword = OptionValue(line, "-sOwnerPassword=");
            settings.userPassword = OptionValue(line, "-sUserPassword=");
        }
    }
    settings.read = !settings.outputPath.isEmpty();
    return settings;
}

bool EncryptPdfFile(const QString& path, const std::string& ownerPassword,
                    const std::string& userPassword, QString* error) {
    // Encrypted into memory, then written over the plain file through a SafeFile: the
    // library's own file output does not see a failed last flush.
    QByteArray encrypted;
    try {
        // qpdf keeps the raw name pointers it is given, so the encoded name must outlive it.
        const QByteArray inputName = QFile::encodeName(path);
        QPDF pdf;
        pdf.processFile(inputName.constData());
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setR3EncryptionParametersInsecure(userPassword.c_str(), ownerPassword.c_str(), true,
                                                 true, true, true, true, true, qpdf_r3p_full);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        encrypted = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                               static_cast<qsizetype>(buffer->getSize()));
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return false;
    }
    QString reason;
    if (!platform::WriteFileAtomic(path, encrypted, &reason)) {
        if (error)
            *error =
                QStringLiteral("the encrypted file could not replace \"%1\": %2").arg(path, reason);
        return false;
    }
    return true;
}

bool PrintToPdf995(const QString& iniPath, int pageCount,
                   const std::function<void(QPainter& painter, int page)>& drawPage,
                   QString* error) {
    const Pdf995Settings settings = ReadPdf995Settings(iniPath);
    // Whatever happens, the settings file keeps no password once the job is over.
    struct Scrub {
        QString path;
        ~Scrub() { ScrubPasswords(path); }
    } scrub{iniPath};
    if (!settings.read) {
        if (error)
            *error =
                QStringLiteral("The PDF printer settings \"%1\" name no output file.").arg(iniPath);
        return false;
    }
    {
        QPdfWriter writer(settings.outputPath);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(720);
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error =
                    QStringLiteral("The PDF \"%1\" could not be created.").arg(settings.outputPath);
            return false;
        }
        for (int page = 0; page < pageCount; ++page) {
            if (page > 0)
                writer.newPage();
            drawPage(painter, page);
        }
        painter.end();
    }
    if (settings.ownerPassword.empty())
        return true;
    return EncryptPdfFile(settings.outputPath, settings.ownerPassword, settings.userPassword,
                          error);
}
