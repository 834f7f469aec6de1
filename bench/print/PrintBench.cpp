// Print options over a full 1099-NEC store (119,999 records): filling the entries list and
// rebuilding the entries string after a click; drawing printed 1099-NEC sheets into a PDF; and
// the user's print from the 1099-NEC record view: the print options accepted as the dialog
// opens (or on the three-a-sheet row), the printer dialog sending the pages to a PDF file, up
// to a full form, with the process's peak memory and the time per page; and the user's Print
// Preview from that view, timed to its first page on screen.
#include "../BenchSupport.h"
#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/ViewData.h"
#include "print/FormPrintRun.h"
#include "entry/RecordLayout.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "forms/ModalRunner.h"
#include "forms/RecordView.h"
#include "forms/FormViews.h"
#include "formview/CommandIds.h"
#include "platform/Ui.h"
#include "printoptions/PrintOptionsModel.h"
#include "printoptions/PrintPreview.h"
#include "printoptions/PrintService.h"
#include "printoptions/PrintTableDlg.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRecords = 119999; // what a store holds with its two count items

CPanelwrightDoc& FullDocument() {
    static CPanelwrightDoc doc;
    static const bool filled = [] {
        doc.OnNewDocument();
        SetCurrentDocument(&doc);
        const int columns = g_formFieldCount[FormId::F1099NEC];
        CViewData& store = *doc.GetViewData(FormId::F1099NEC);
        int index = 0;
        store.GetAt(index++)->SetText(std::to_string(kRecords));
        store.GetAt(index++)->SetText(std::to_string(columns));
        for (int r = 0; r < kRecords; ++r)
            for (int c = 0; c < columns; ++c)
                store.GetAt(index++)->SetText(c == 10 ? "Recipient " + std::to_string(r)
                                                      : std::to_string(c * 100 + r % 97));
        return true;
    }();
    (void)filled;
    return doc;
}

void BM_FillEntriesList(benchmark::State& state) {
    FullDocument();
    for (auto _ : state) {
        RecordTable rows = FillPrintListFromRecords(FormId::F1099NEC, 10);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_FillEntriesList)->Unit(benchmark::kMillisecond);

void BM_RecountAfterClick(benchmark::State& state) {
    FullDocument();
    RecordTable rows = FillPrintListFromRecords(FormId::F1099NEC, 10);
    CheckAllListItems(rows);
    const PrintOptionsFormDef& form = *FindPrintOptionsForm("NEC");
    const int row = static_cast<int>(state.range(0));
    for (auto _ : state) {
        rows[5][0] = rows[5][0] == "1" ? "0" : "1";
        const PageCounts counts = CountPages(form, row, rows, 0);
        benchmark::DoNotOptimize(counts.formPages);
    }
}
BENCHMARK(BM_RecountAfterClick)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_PrintNecSheets(benchmark::State& state) {
    FullDocument();
    QTemporaryDir folder;
    PrintChoices choices;
    choices.form = FormId::F1099NEC;
    choices.copy = PrintCopy::B;
    choices.taxYear = "2025";
    choices.entries.assign(kRecords, '1');
    choices.leftOffset = 0.30;
    choices.topOffset1 = 0.23;
    choices.topOffset2 = 3.64;
    choices.topOffset3 = 7.06;
    choices.pageCount = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("nec.pdf")));
        PrintFormPages(printer, choices);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// 100, 1,000 and 5,000 records, three to a sheet.
BENCHMARK(BM_PrintNecSheets)->Arg(34)->Arg(334)->Arg(1667)->Unit(benchmark::kMillisecond)->Iterations(1);

using bench_support::NecRecord;

// The process's peak resident memory so far, in MB.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The File > Print command of a 1099-NEC record view holding `records` records: the print
// options accepted on `row` (empty: as the dialog opens), then the printer dialog, answered with
// a PDF file as the user would choose "Print to file".
void PrintFromNecView(benchmark::State& state, const QString& row) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    platform::ScopedRecordingUi ui;
    std::unique_ptr<CFormOptions> view(CreateFormView(29, nullptr));
    doc.AddView(view.get());
    view->OnInitialUpdate();
    RecordTable rows;
    for (int r = 0; r < state.range(0); ++r)
        rows.push_back(NecRecord(r));
    static_cast<CRecordView*>(view.get())->AppendRecords(std::move(rows));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("nec.pdf"));
    ScopedPrintSystem printers({[] { return QStringList{QStringLiteral("Office Laser")}; },
                                [](const QString&) { return platform::PrinterStatus{}; }});
    forms::ScopedDialogRunner runner([&row](QDialog& dialog) {
        auto* options = qobject_cast<CPrintTableDlg*>(&dialog);
        if (!options)
            return dialog.exec(); // the progress window runs the pages
        if (!row.isEmpty()) {
            const QList<QListWidgetItem*> items =
                options->CopyList()->findItems(row, Qt::MatchExactly);
            if (!items.isEmpty())
                options->CopyList()->setCurrentItem(items.first());
        }
        return static_cast<int>(QDialog::Accepted);
    });
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&pdf] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            dialog->done(QDialog::Accepted);
        }
    });
    watcher.start();
    const double peakBefore = PeakMegabytes();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ui->messages.clear();
        view->OnCommand(cmd::kFilePrint);
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    watcher.stop();
    if (ui->messages.isEmpty() ||
        !ui->messages.back().text.contains(QStringLiteral("written to the file")))
        state.SkipWithError("the pages were not printed");
    // "N pages written to the file ...": the pages the run printed.
    const double pages =
        ui->messages.isEmpty() ? 0 : ui->messages.back().text.section(u' ', 0, 0).toDouble();
    state.counters["MB"] = static_cast<double>(QFileInfo(pdf).size()) / 1e6;
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["peak_MB_before_print"] = peakBefore;
    state.counters["ms_per_page"] =
        pages > 0 ? elapsed.count() / static_cast<double>(state.iterations()) / pages : 0.0;
    CPrintService::Instance().Printer().setOutputFileName(QString());
    doc.RemoveView(view.get());
    SetCurrentDocument(nullptr);
}

// 100, 1,000 and 5,000 records and a full form as the dialog opens: one a page with the
// instructions.
void BM_PrintNecFromView(benchmark::State& state) {
    PrintFromNecView(state, QString());
}
BENCHMARK(BM_PrintNecFromView)->Arg(100)->Arg(1000)->Arg(5000)->Arg(kRecords)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same records three to a sheet (34, 334, 1,667 and 40,000 sheets).
void BM_PrintNecSheetsFromView(benchmark::State& state) {
    PrintFromNecView(state, QStringLiteral("Copy B (3 per page)"));
}
BENCHMARK(BM_PrintNecSheetsFromView)->Arg(100)->Arg(1000)->Arg(5000)->Arg(kRecords)->Unit(benchmark::kMillisecond)->Iterations(1);

// Print Preview from a 1099-NEC record view holding `records` records, the print options
// accepted as they open (one a page with the instructions): the time from the command to the
// preview's first page drawn on screen, and the time the last page then takes.
void BM_PreviewNecFromView(benchmark::State& state) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    platform::ScopedRecordingUi ui;
    std::unique_ptr<CFormOptions> view(CreateFormView(29, nullptr));
    doc.AddView(view.get());
    view->OnInitialUpdate();
    RecordTable rows;
    for (int r = 0; r < state.range(0); ++r)
        rows.push_back(NecRecord(r));
    static_cast<CRecordView*>(view.get())->AppendRecords(std::move(rows));
    ScopedPrintSystem printers({[] { return QStringList{QStringLiteral("Office Laser")}; },
                                [](const QString&) { return platform::PrinterStatus{}; }});
    forms::ScopedDialogRunner runner([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    std::optional<Clock::time_point> shown;
    int pages = 0;
    double turnMs = 0;
    QTimer watcher;
    watcher.setInterval(1);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<CPrintPreview*>(QApplication::activeModalWidget());
        if (!preview || preview->Pages().Drawn().empty())
            return;
        shown = Clock::now();
        pages = preview->PageCount();
        // A turn to the last page draws that page alone.
        const Clock::time_point turn = Clock::now();
        preview->ShowPage(pages);
        preview->SheetsShown();
        turnMs = std::chrono::duration<double, std::milli>(Clock::now() - turn).count();
        preview->reject();
    });
    watcher.start();
    const double peakBefore = PeakMegabytes();
    for (auto _ : state) {
        shown.reset();
        start = Clock::now();
        view->OnCommand(cmd::kFilePrintPreview);
        if (!shown) {
            state.SkipWithError("the preview showed no page");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*shown - start).count());
    }
    watcher.stop();
    state.counters["pages"] = pages;
    state.counters["last_page_ms"] = turnMs;
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["peak_MB_before_preview"] = peakBefore;
    doc.RemoveView(view.get());
    SetCurrentDocument(nullptr);
}
// 5,000 records and a full form.
BENCHMARK(BM_PreviewNecFromView)->Arg(5000)->Arg(kRecords)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunWidgetBenchmarks(argc, argv);
}
