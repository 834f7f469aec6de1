#include "pdf/OneStepOutput.h"

#include "app/FunctionsDate.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Win1252.h"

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

QString FolderError(const QString& folder) {
    return QStringLiteral("The folder \"%1\" could not be created.").arg(folder);
}

bool WriteNote(const QString& path, const QString& text) {
    return platform::WriteFileAtomic(path, platform::JoinLinesCrLf({platform::ToWin1252(text)}));
}

} // namespace

QString ExcelFileTitle(const QString& path) {
    const int at = static_cast<int>(
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(platform::PathSeparator())));
    QString title = path.mid(at + 1);
    for (const char* extension : {".xlsx", ".XLSX", ".xls", ".XLS"})
        title.remove(QLatin1String(extension));
    return title;
}

QString MakeFormOutputFolder(const QString& formName, const QString& fileTitle,
                             const QString& payerName, QString* error) {
    const QString name =
        TrimmedEnd(QStringLiteral("[") + platform::ShortSafeFileName(fileTitle) +
                   QStringLiteral("] ") + platform::ShortSafeFileName(payerName));
    const QString folder = platform::JoinPath(
        platform::JoinPath(platform::FireRootPath(), platform::SafeFileName(formName)), name);
    if (!platform::MakeFolderPath(folder) && error)
        *error = FolderError(folder);
    return folder;
}

QString FormatOutputFileLine(const QString& payerFolder, const QString& fileTitle,
                             const QString& formName, const QString& countText,
                             const std::string& taxYear) {
    const QString flags =
        formName == QLatin1String("1096") ? QStringLiteral("T, F") : QStringLiteral("T, T");
    const QString name = QStringLiteral("[%1] %2 (%3 records) [%4, %5].pdf")
                             .arg(fileTitle, formName, countText, TaxYearTag(taxYear), flags);
    return QStringLiteral("Output File=") + PrimaryFile(payerFolder, name);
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
    PdfJob job;
    job.outputPath = outputPath;
    job.layoutMode = choices.duplex;
    job.pageCount = choices.pageCount;
    job.maskTin = choices.maskTin;
    job.formName = choices.printForm;
    job.taxYear = choices.taxYear;
    job.copy = choices.copy;
    job.withInstructions = choices.withInstructions;
    job.onePerPage = choices.onePerPage;
    job.optionsChosen = choices.fillFlag;
    job.entries = choices.entries;
    job.leftOffset = choices.leftOffset;
    job.topOffset1 = choices.topOffset1;
    job.topOffset2 = choices.topOffset2;
    job.topOffset3 = choices.topOffset3;
    return job;
}

FormPdfNames NameFormPdf(const QString& formName, const QString& workbookPath,
                         const QString& payerName, const QString& duplexMode,
                         const PrintChoices& choices) {
    const QString title = ExcelFileTitle(workbookPath);
    FormPdfNames names;
    names.payerFolder = MakeFormOutputFolder(formName, title, payerName, &names.error);
    // The layout word keeps a simplex and a duplex run of the same records apart.
    const QString countText = RecordCountText(duplexMode, choices.pageCount);
    const QString namedForm =
        countText.isEmpty() ? formName : formName + QLatin1Char(' ') + duplexMode;
    names.outputFileLine =
        FormatOutputFileLine(names.payerFolder, platform::ShortSafeFileName(title), namedForm,
                             countText, choices.taxYear);
    names.outputPath = OutputPathOfLine(names.outputFileLine);
    const QString primary = platform::JoinPath(names.payerFolder, QStringLiteral("PRIMARY"));
    if (!platform::MakeFolderPath(primary) && names.error.isEmpty())
        names.error = FolderError(primary);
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
    const QString primary = platform::JoinPath(payerFolder, QStringLiteral("PRIMARY"));
    if (!platform::MakeFolderPath(primary))
        names.error = FolderError(primary);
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

QString WriteReviewReport(const QString& folder, const QString& errorCountText,
                          const QString& reportText) {
    const QString count = errorCountText.isEmpty() ? QStringLiteral("0") : errorCountText;
    WriteNote(platform::JoinPath(folder, count + QStringLiteral("  Potential Errors (Review).txt")),
              reportText);
    return reportText;
}

} // namespace pdfout
