#pragma once

#include "forms/OneStepRun.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The PDF steps of a one-step run. Each makes its file or says why not; nothing is shown as
// made that was not.

struct OneStepPdfResult {
    bool made = false;
    QString path;
    QString reason;
    QString notWhole; // the values not whole in their boxes (NotWholeValuesText)
};

// The recipient copies through the PDF library, laid out "simplex" or "duplex"; the records (by
// row) in `leftOut` get none.
OneStepPdfResult MakeFormPdfHaru(const FormDefinition& def, const QString& workbookPath,
                                 const QString& payerName, const QString& sides, OneStepUi& ui,
                                 const std::vector<int>& leftOut = {});
// The Form 1096 of the form's records, into the payer folder; the records in `leftOut` are
// neither counted nor added up.
OneStepPdfResult Make1096Pdf(const FormDefinition& def, const QString& payerFolder,
                             const QString& workbookPath, OneStepUi& ui,
                             const std::vector<int>& leftOut = {});
// The recipient copies' paper pages printed to the PDF printer, encrypted; the user password
// (the payer TIN's tail) only when the one-step settings ask for it. The records in `leftOut`
// get none.
OneStepPdfResult MakeFormPdfPdf995(const FormDefinition& def, const QString& workbookPath,
                                   const QString& payerName, const std::string& userPassword,
                                   const QString& sides, const std::vector<int>& leftOut = {});
// The form names the run's PDFs carry: the recipient copies' on either route, and "1096".
QStringList OneStepPdfFormNames(const FormDefinition& def);
// A form's extra text for a run's outputs: no form has one in this version, so it is empty.
QString GetFormExtraText(const QString& formName, const QString& text, const FormRecords& records);
