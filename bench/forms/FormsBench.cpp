// A 1099-NEC record view holding the most records a document keeps (119,999): loading them
// from the document with the record summary, storing them back, and the potential-errors check.
// The records are complete, so the check finds nothing to report; a table full of faults
// spends its time writing and reading back its report.
#include "../BenchSupport.h"
#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "document/ViewData.h"
#include "document/ViewRecords.h"
#include "entry/RecordLayout.h"
#include "forms/FormTraits.h"
#include "forms/FormViews.h"
#include "forms/RecordSummary.h"
#include "formview/FormOptions.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRecords = 119999;

using bench_support::NecRecord;

RecordTable FullNecTable() {
    RecordTable table;
    table.reserve(kRecords);
    for (int r = 0; r < kRecords; ++r)
        table.push_back(NecRecord(r));
    return table;
}

void BM_LoadNecViewFromDocument(benchmark::State& state) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    int index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, FullNecTable(),
                     g_formFieldCount[FormId::F1099NEC]);
    std::unique_ptr<CFormOptions> view(CreateFormView(29, nullptr));
    doc.AddView(view.get());
    for (auto _ : state)
        view->OnInitialUpdate(); // loads the table and rebuilds the summary
    doc.RemoveView(view.get());
    SetCurrentDocument(nullptr);
}
BENCHMARK(BM_LoadNecViewFromDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StoreNecViewIntoDocument(benchmark::State& state) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    int index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, FullNecTable(),
                     g_formFieldCount[FormId::F1099NEC]);
    std::unique_ptr<CFormOptions> view(CreateFormView(29, nullptr));
    doc.AddView(view.get());
    view->OnInitialUpdate();
    for (auto _ : state)
        view->OnUpdate(kHintStoreTables);
    doc.RemoveView(view.get());
    SetCurrentDocument(nullptr);
}
BENCHMARK(BM_StoreNecViewIntoDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CheckNecPotentialErrors(benchmark::State& state) {
    const RecordTable table = FullNecTable();
    const RecordViewTraits& traits = *GetRecordViewTraits(FormId::F1099NEC);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckPotentialErrors(traits, table));
}
BENCHMARK(BM_CheckNecPotentialErrors)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuildNecRecordSummary(benchmark::State& state) {
    const RecordTable table = FullNecTable();
    const RecordViewTraits& traits = *GetRecordViewTraits(FormId::F1099NEC);
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildRecordSummary(traits, table));
}
BENCHMARK(BM_BuildNecRecordSummary)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadNecTableFromStore(benchmark::State& state) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    int index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, FullNecTable(),
                     g_formFieldCount[FormId::F1099NEC]);
    for (auto _ : state) {
        RecordTable table;
        int at = 0;
        LoadRecordTable(*doc.GetViewData(FormId::F1099NEC), at, table,
                        g_formFieldCount[FormId::F1099NEC]);
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_LoadNecTableFromStore)->Unit(benchmark::kMillisecond)->Iterations(3);

// Opening a saved document while the 1099-NEC record view is shown: the read, the view's
// load and its summary and checks. The records are written straight into the store, so the
// peak memory is that of the open document and its view.
void BM_OpenNecDocumentWithView(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("nec.ten"));
    {
        CPanelwrightDoc source;
        source.OnNewDocument();
        CViewData& store = *source.GetViewData(FormId::F1099NEC);
        ViewRecords records(g_formFieldCount[FormId::F1099NEC], store.GetCount());
        records.Bind(&store);
        for (int r = 0; r < state.range(0); ++r)
            records.Append(NecRecord(r));
        QString error;
        if (!source.SaveDocument(path, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    std::unique_ptr<CFormOptions> view(CreateFormView(29, nullptr));
    doc.AddView(view.get());
    view->OnInitialUpdate();
    for (auto _ : state) {
        QString error;
        if (!doc.OpenDocument(path, &error))
            state.SkipWithError(error.toStdString().c_str());
    }
    doc.RemoveView(view.get());
    SetCurrentDocument(nullptr);
}
// The CPU time is the whole process's: the checks of a large table run on several threads.
BENCHMARK(BM_OpenNecDocumentWithView)->Arg(1000)->Arg(10000)->Arg(119999)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunWidgetBenchmarks(argc, argv);
}
