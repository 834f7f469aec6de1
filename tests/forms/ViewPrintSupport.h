#pragma once

#include <QString>
#include <QStringList>

class CFormOptions;

namespace forms_test {

// What a view's Print or Preview command showed.
struct ViewPrint {
    QStringList dialogs;     // the classes of the dialogs the view's runner answered
    bool printed = false;    // the printer dialog was accepted and the pages went to the PDF
    int previewPages = -1;   // the pages the preview showed; -1: no preview opened
};

// Runs a view's Print or Preview command with the print options accepted as they open, as a
// user pressing Enter would: the printer dialog sends the pages through a PDF printer to
// `pdfPath`; the preview counts its pages and closes. Messages go to the test's recording Ui.
ViewPrint RunViewPrint(CFormOptions* view, int command, const QString& pdfPath = QString());

} // namespace forms_test
