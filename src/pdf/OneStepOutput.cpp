#include "pdf/OneStepOutput.h"

#include "document/FunctionsDate.h"
#include "pdf/FunctionsVelloro.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>


namespace pdfout {

namespace {

QString TaxYearTag(const std::string& taxYear) {
    const std::string tail = taxYear.size() > 2 ? taxYear.substr(taxYear.size() - 2) : taxYear;
    return QStringLiteral("TY") + platform::FromWin1252(tail);
}

QString PrimaryFile(const QString& payerFolder, const QString& name) {
    return platform::JoinPath(platform::JoinPath(payerFolder, QStringLiteral("PRIMARY")), name);
}

QString TrimmedEnd(QString text) {
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QString FolderError(const QString& folder, const QString& reason) {
    return QStringLiteral("The folder \"%1\" could not be created: %2.").arg(folder, reason);
}

// The folder is made, or `error` (when given and still empty) names it with the reason.
bool MakeFolderOrSay(const QString& folder, QString* error) {
    QString reason;
    if (platform::MakeFolderPath(folder, &reason))
        return true;
    if (error && error->isEmpty())
        *error = FolderError(folder, reason);
    return false;
}

bool WriteNote(const QString& path, const QString& text) {
    return platform::WriteFileAtomic(path, platform::JoinLinesCrLf({platform::ToWin1252(text)}));
}

} // namespace

QString ExcelFileTitle(const QString& path) {
    return GetExcelFileTitle(path);
}

QString MakeFormOutputFolder(const QString& formName, const QString& fileTitle,
                             const QString& payerName, QString* error) {
    const QString name =
        TrimmedEnd(QStringLiteral("[") + platform::ShortSafeFileName(fileTitle) +
                   QStringLiteral("] ") + platform::ShortSafeFileName(payerName));
    const QString folder = platform::JoinPath(
        platform::JoinPath(platform::FireRootPath(), platform::SafeFileName(formName)), name);
    MakeFolderOrSay(folder, error);
    return folder;
}

QString FormatOutputFileLine(const QString& payerFolder, const QString& fileTitle,
                             const QString& formName, const QString& countText,
                             const std::string& taxYear) {
    return FormatPdf995OutputFileLine(payerFolder, fileTitle, formName, countText, taxYear);
}

QString OutputPathOfLine(const QString& outputFileLine) {
    const QString prefix = QStringLiteral("Output File=");
    return outputFileLine.startsWith(prefix) ? outputFileLine.mid(prefix.size()) : outputFileLine;
}

QString RecordCountText(const QString& duplexMode, int pageCount) {
    if (duplexMode == QLatin1String("simplex"))
        return QString::number(pageCount);
    if (duplexMode == QLatin1String("duplex"))
        return QString::number(pageCount / 2);
    return QString();
}

PdfJob BuildPdfJob(const PrintChoices& choices, const QString& outputPath) {
    return PdfJob(choices, outputPath);
}

FormPdfNames NameFormPdf(const QString& formName, const QString& workbookPath,
                         const QString& payerName, const QString& duplexMode,
                         const PrintChoices& choices, bool layoutWord) {
    const QString title = ExcelFileTitle(workbookPath);
    FormPdfNames names;
    names.payerFolder = MakeFormOutputFolder(formName, title, payerName, &names.error);
    const QString countText = RecordCountText(duplexMode, choices.pageCount);
    const QString namedForm = countText.isEmpty() || !layoutWord
                                  ? formName
                                  : formName + QLatin1Char(' ') + duplexMode;
    names.outputFileLine =
        FormatOutputFileLine(names.payerFolder, platform::ShortSafeFileName(title), namedForm,
                             countText, choices.taxYear);
    names.outputPath = OutputPathOfLine(names.outputFileLine);
    MakeFolderOrSay(platform::JoinPath(names.payerFolder, QStringLiteral("PRIMARY")), &names.error);
    return names;
}

FormPdfNames Name1096Pdf(const QString& payerFolder, const QString& workbookPath,
                         const PrintChoices& choices) {
    FormPdfNames names;
    names.payerFolder = payerFolder;
    names.outputFileLine = FormatOutputFileLine(
        payerFolder, platform::ShortSafeFileName(ExcelFileTitle(workbookPath)),
        QStringLiteral("1096"), QString::number(choices.pageCount), choices.taxYear);
    names.outputPath = OutputPathOfLine(names.outputFileLine);
    MakeFolderOrSay(platform::JoinPath(payerFolder, QStringLiteral("PRIMARY")), &names.error);
    return names;
}

QString MakeResultsFileName(const QString& formName, const QString& workbookPath,
                            const QString& payerName, const QString& countText,
                            const std::string& taxYear, QString* payerFolder, QString* error) {
    const QString title = ExcelFileTitle(workbookPath);
    const QString folder = MakeFormOutputFolder(formName, title, payerName, error);
    if (payerFolder)
        *payerFolder = folder;
    return PrimaryFile(
        folder, QStringLiteral("[%1] %2 (%3 records) [%4].txt")
                    .arg(platform::ShortSafeFileName(title), formName, countText,
                         TaxYearTag(taxYear)));
}

QStringList EarlierRunPdfs(const QString& payerFolder, const QString& fileTitle,
                           const QStringList& formNames) {
    QStringList forms;
    for (const QString& form : formNames)
        forms.push_back(QRegularExpression::escape(form));
    // "[<title>] <form> (<count> records) [TY<yy>, T, T].pdf", or "…_<part>.pdf" of a split run.
    const QRegularExpression name(
        QStringLiteral("^\\[%1\\] (%2) \\(\\d* records\\) \\[TY[^\\]]*, T, [TF]\\](_\\d+)?\\.pdf$")
            .arg(QRegularExpression::escape(fileTitle), forms.join(QLatin1Char('|'))));
    const QDir primary(platform::JoinPath(payerFolder, QStringLiteral("PRIMARY")));
    QStringList found;
    for (const QString& file : primary.entryList(QDir::Files, QDir::Name))
        if (name.match(file).hasMatch())
            found.push_back(primary.filePath(file));
    return found;
}

bool WriteCreatedOnNote(const QString& folder) {
    const QString stamp = platform::FromWin1252(FormatTimestamp());
    return WriteNote(
        platform::JoinPath(folder, QStringLiteral("Created On ") + stamp + QStringLiteral(".txt")),
        stamp);
}

bool WriteStepNote(const QString& folder, const QString& step) {
    const QString steps = platform::JoinPath(folder, QStringLiteral("Steps"));
    return WriteNote(
        platform::JoinPath(steps, platform::SafeFileName(step) + QStringLiteral(".txt")), step);
}

bool RemoveStepNote(const QString& folder, const QString& step, QString* reason) {
    QFile marker(platform::JoinPath(platform::JoinPath(folder, QStringLiteral("Steps")),
                                    platform::SafeFileName(step) + QStringLiteral(".txt")));
    if (!marker.exists() || marker.remove())
        return true;
    *reason = marker.errorString();
    return false;
}

QString WriteReviewReport(const QString& folder, const QString& errorCountText,
                          const QString& reportText) {
    const QString count = errorCountText.isEmpty() ? QStringLiteral("0") : errorCountText;
    // Written as text: each line of the report ends in one CR LF.
    QString plain = reportText;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    platform::WriteFileAtomic(
        platform::JoinPath(folder, count + QStringLiteral("  Potential Errors (Review).txt")),
        platform::TextModeBytes(platform::ToWin1252(plain) + "\n"));
    return reportText;
}

} // namespace pdfout
