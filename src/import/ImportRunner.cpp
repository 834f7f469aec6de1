#include "import/ImportRunner.h"

#include "platform/Ui.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <chrono>
#include <future>
#include <memory>

WorkbookImportResult RunWorkbookImport(QWidget* parent, FormId formId, const QString& path,
                                       int sheetIndex, const XlImportOptions& options,
                                       int progressDelayMs, ImportRowSink* sink) {
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    std::future<WorkbookImportResult> future = std::async(std::launch::async, [&]() {
        return ImportWorkbookRows(formId, path, sheetIndex, options, &cancel, [&](int d, int t) {
            done = d;
            total = t;
        }, sink);
    });
    auto ready = [&future]() {
        return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    if (!ready()) {
        // First the window only paints; after the delay a progress dialog takes the input.
        QEventLoop loop;
        QTimer poll;
        QElapsedTimer elapsed;
        std::unique_ptr<QProgressDialog> progress;
        elapsed.start();
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
            if (ready() || (!progress && elapsed.elapsed() >= progressDelayMs)) {
                loop.quit();
                return;
            }
            if (progress && progress->wasCanceled())
                cancel = true;
            if (progress && total > 0) {
                progress->setMaximum(total);
                progress->setValue(done);
            }
        });
        poll.start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!ready()) {
            progress = std::make_unique<QProgressDialog>(QStringLiteral("Importing records..."),
                                                         QStringLiteral("Cancel"), 0, 0, parent);
            progress->setWindowTitle(ImportMessageCaption());
            progress->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
            progress->setAutoClose(false);
            progress->setAutoReset(false);
            progress->setMinimumDuration(0);
            QObject::connect(progress.get(), &QProgressDialog::canceled,
                             [&cancel]() { cancel = true; });
            progress->show();
            loop.exec();
        }
    }
    WorkbookImportResult result = future.get();
    if (cancel && result.status != ImportStatus::Cancelled) {
        // Cancel pressed while the last rows were read: the import still adds nothing.
        if (sink)
            sink->Rewind();
        result = WorkbookImportResult();
        result.formId = formId;
        result.status = ImportStatus::Cancelled;
    }
    const QString message = ImportFailureMessage(result, path, sheetIndex);
    if (!message.isEmpty())
        platform::Ui().ShowMessage(message, ImportMessageCaption(), platform::MessageButtons::Ok,
                                   platform::MessageIcon::Warning);
    return result;
}
