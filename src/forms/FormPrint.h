#pragma once

#include "print/PrintChoices.h"
#include "printoptions/PrintService.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;
struct RecordViewTraits;

namespace forms {

// Runs the print options of a print form name ("1096", "NEC", "1098-T") and then prints or
// previews the pages from the document's stores; the caller stores its view first.
// `pdfInstead`, where given, is handed the print's choices (the copy and the records chosen for
// it) and gives the PDF offered when the computer has no printer.
void PrintFormPages(QWidget* view, const std::string& printForm, bool preview,
                    const std::function<PdfInstead(const PrintChoices&)>& pdfInstead = {});

// Why this version cannot print the form's copies or make its Copy B PDF: the form has no
// print options, or no PDF layout. Empty when it can; a layout or options added later make the
// command work with no change in the views. (Print options that do not run unattended are
// asked in their dialog.)
QString PrintRefusal(const RecordViewTraits& traits);
QString CopyBRefusal(const RecordViewTraits& traits);

// The welcome view's Print: "Please select the module:", then that form's print run.
void PrintFromWelcome(QWidget* view);

// Print, direct print and print preview: the commands a form view answers with its pages.
bool IsPrintCommand(int id);
bool IsPreviewCommand(int id);

} // namespace forms
