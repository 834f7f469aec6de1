#pragma once

#include "pdf/PdfJob.h"
#include "print/PrintChoices.h"

#include <QString>
#include <QStringList>

#include <string>

// The output helpers of a form view's PDF, review and one-step runs, without the view: the
// view passes in its print choices and calls the generator or the printer route.

namespace pdfout {

// The file-name part of a path with ".xlsx", ".XLSX", ".xls" and ".XLS" removed.
QString ExcelFileTitle(const QString& path);
// "<FIRE root>/<form>/[<title>] <payer>", the title and payer made safe as names; the folder
// is created. Trailing blanks are removed; a long title or payer is cut (ShortSafeFileName).
// When the folder cannot be made, `error` gets a message naming it.
QString MakeFormOutputFolder(const QString& formName, const QString& fileTitle,
                             const QString& payerName, QString* error = nullptr);
// "Output File=<folder>/PRIMARY/[<title>] <form> (<count> records) [TY<yy>, T, T].pdf" (with
// ", T, F" for "1096").
QString FormatOutputFileLine(const QString& payerFolder, const QString& fileTitle,
                             const QString& formName, const QString& countText,
                             const std::string& taxYear);
// The path an Output File line names.
QString OutputPathOfLine(const QString& outputFileLine);
// The record count of a form PDF: the pages ("simplex"), half of them ("duplex"), else empty.
QString RecordCountText(const QString& duplexMode, int pageCount);

// The PdfJob of a form PDF or Form 1096 PDF: both passwords empty.
PdfJob BuildPdfJob(const PrintChoices& choices, const QString& outputPath);

// The names a recipient-copy PDF gets. `layoutWord` puts the layout ("simplex", "duplex")
// after the form name, so that the view's simplex and duplex runs of one workbook keep apart;
// the one-step run's names go without it.
struct FormPdfNames {
    QString payerFolder;
    QString outputFileLine;
    QString outputPath;
    QString error; // a folder that could not be created, named; empty when all is well
};
FormPdfNames NameFormPdf(const QString& formName, const QString& workbookPath,
                         const QString& payerName, const QString& duplexMode,
                         const PrintChoices& choices, bool layoutWord = false);
// The same for the Form 1096 PDF in a given payer folder.
FormPdfNames Name1096Pdf(const QString& payerFolder, const QString& workbookPath,
                         const PrintChoices& choices);

// The FIRE file of a one-step run:
// "<payer folder>/PRIMARY/[<title>] <form> (<count> records) [TY<yy>].txt". The payer folder
// is made and returned through `payerFolder`.
QString MakeResultsFileName(const QString& formName, const QString& workbookPath,
                            const QString& payerName, const QString& countText,
                            const std::string& taxYear, QString* payerFolder,
                            QString* error = nullptr);

// The PDFs an earlier one-step run of the workbook left in "<payer folder>/PRIMARY": those of
// `formNames` ("1099-NEC", "1096") as FormatOutputFileLine names them, with any count and tax
// year, and their split parts ("_0.pdf"). No other file of the folder is listed.
QStringList EarlierRunPdfs(const QString& payerFolder, const QString& fileTitle,
                           const QStringList& formNames);

// "<folder>/Created On <timestamp>.txt" holding the timestamp and CR LF.
bool WriteCreatedOnNote(const QString& folder);
// "<folder>/Steps/<step>.txt" holding the step and CR LF.
bool WriteStepNote(const QString& folder, const QString& step);
// Removes the marker "<folder>/Steps/<step>.txt"; true when none is left, else false with the
// reason.
bool RemoveStepNote(const QString& folder, const QString& step, QString* reason);
// "<folder>/<errors>  Potential Errors (Review).txt" holding the report and CR LF; an empty
// error count counts as "0". Returns the report text.
QString WriteReviewReport(const QString& folder, const QString& errorCountText,
                          const QString& reportText);

} // namespace pdfout
