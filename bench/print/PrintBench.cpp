// Print options over a full 1099-NEC store (119,999 records): filling the entries list and
// rebuilding the entries string after a click; and drawing printed 1099-NEC sheets into a PDF.
#include "app/FormTables.h"
#include "app/PanelwrightDoc.h"
#include "app/ViewData.h"
#include "print/FormPrintRun.h"
#include "printoptions/PrintOptionsModel.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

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
    choices.printForm = "NEC";
    choices.copy = "B";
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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
