#include "ViewPrintSupport.h"

#include "forms/ModalRunner.h"
#include "formview/FormOptions.h"
#include "printoptions/PrintPreview.h"
#include "printoptions/PrintService.h"
#include "printoptions/PrintTableDlg.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

namespace forms_test {

ViewPrint RunViewPrint(CFormOptions* view, int command, const QString& pdfPath) {
    ViewPrint run;
    // One printer on the machine; the user chooses a PDF file in its dialog.
    ScopedPrintSystem printers({[] { return QStringList{QStringLiteral("Office Laser")}; },
                                [](const QString&) { return platform::PrinterStatus{}; }});
    forms::ScopedDialogRunner runner([&run](QDialog& dialog) {
        run.dialogs << QString::fromLatin1(dialog.metaObject()->className());
        return static_cast<int>(QDialog::Accepted);
    });
    // The printer dialog and the preview run their own loops; a timer answers them.
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&run, &pdfPath] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* printDialog = qobject_cast<QPrintDialog*>(modal)) {
            QPrinter* printer = printDialog->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdfPath);
            run.printed = !pdfPath.isEmpty();
            // Accepted as chosen here, without the dialog's own widgets overriding the output.
            printDialog->done(pdfPath.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        } else if (auto* preview = qobject_cast<CPrintPreview*>(modal)) {
            run.previewPages = preview->PageCount();
            preview->reject();
        } else if (auto* other = qobject_cast<QDialog*>(modal)) {
            other->reject();
        }
    });
    watcher.start();
    view->OnCommand(command);
    watcher.stop();
    CPrintService::Instance().Printer().setOutputFileName(QString());
    return run;
}

PreviewCount RunModalPreview(const std::function<void()>& command) {
    PreviewCount count;
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&count] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* options = qobject_cast<CPrintTableDlg*>(modal)) {
            count.counted = options->TotalPagesText().toInt();
            options->accept();
        } else if (auto* preview = qobject_cast<CPrintPreview*>(modal)) {
            count.previewed = preview->PageCount();
            preview->reject();
        }
    });
    watcher.start();
    command();
    return count;
}

} // namespace forms_test
