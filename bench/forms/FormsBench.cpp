// A 1099-NEC record view holding the most records a document keeps (119,999): loading them
// from the document with the record summary, storing them back, and the potential-errors check
// (of 1099-B and 1099-K records too, whose checks read boxes of their own).
// The records are complete, so the check finds nothing to report; a table full of faults
// spends its time writing and reading back its report.
#include "../BenchSupport.h"
#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "document/ViewData.h"
#include "document/ViewRecords.h"
#include "entry/RecordLayout.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "forms/FormTraits.h"
#include "forms/FormViews.h"
#include "forms/RecordSummary.h"
#include "formview/FormOptions.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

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

// A record of the form as a filer's season holds it: the payer and payee of NecRecord and the
// boxes a sale of shares (1099-B) or a year of card payments (1099-K) fills, every one filed as
// typed; the checks find nothing in it.
RecordRow SeasonRecord(FormId form, int r) {
    RecordRow row = NecRecord(r);
    if (form == FormId::F1099NEC)
        return row;
    namespace nec = layout::f1099nec;
    const RecordViewTraits& traits = *GetRecordViewTraits(form);
    const layout::RecordRoles& roles = GetRoles(traits);
    RecordRow record = MakeDefaultRecord(traits);
    for (const auto& [from, to] : {std::pair{nec::kPayerName, roles.payerName},
                                  {nec::kPayerTin, roles.payerTin},
                                  {nec::kPayerStreet, roles.payerStreet},
                                  {nec::kPayerCity, roles.payerCity},
                                  {nec::kPayerState, roles.payerState},
                                  {nec::kPayerZip, roles.payerZip},
                                  {nec::kRecipientName, roles.recipientName},
                                  {nec::kRecipientTin, roles.recipientTin},
                                  {nec::kRecipientStreet, roles.recipientStreet},
                                  {nec::kRecipientCity, roles.recipientCity},
                                  {nec::kRecipientState, roles.recipientState},
                                  {nec::kRecipientZip, roles.recipientZip}})
        record[static_cast<size_t>(to)] = row[static_cast<size_t>(from)];
    const auto set = [&record](int field, std::string text) {
        record[static_cast<size_t>(field)] = std::move(text);
    };
    if (form == FormId::F1099B) {
        namespace b = layout::f1099b;
        set(b::kAccountNumber, "ACC-" + std::to_string(r));
        set(b::kBox1a, "100 SH XYZ CORP");
        set(b::kBox1b, "1/5/2024");
        set(b::kBox1c, "3/1/2025");
        set(b::kBox1d, "1500.00");
        set(b::kBox1e, "1200.00");
        set(b::kBox2ShortTerm, "1");
        set(b::kBox6GrossProceeds, "1");
        set(b::kBox5, "0");
        set(b::kForm8949Code, "A");
    } else if (form == FormId::F1099K) {
        namespace k = layout::f1099k;
        set(k::kFilerIsPse, "1");
        set(k::kPaymentCard, "1");
        set(k::kBox1a, "12000.00");
        set(k::kBox2, "5411");
        set(k::kBox3, "250");
        set(k::kPseLine1, "Card Services Inc");
        set(k::kPseLine2, "8005550100");
        for (int m = k::kBox5a; m <= k::kBox5l; ++m)
            set(m, "1000.00");
    }
    return record;
}

// The view's checks of the records of one form (the potential-errors report), one thread.
void BM_CheckPotentialErrors(benchmark::State& state, FormId form) {
    RecordTable table;
    table.reserve(static_cast<size_t>(state.range(0)));
    for (int r = 0; r < state.range(0); ++r)
        table.push_back(SeasonRecord(form, r));
    const RecordViewTraits& traits = *GetRecordViewTraits(form);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckPotentialErrors(traits, table));
}
BENCHMARK_CAPTURE(BM_CheckPotentialErrors, nec, FormId::F1099NEC)->Arg(1000)->Arg(10000)->Arg(119999)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_CheckPotentialErrors, b, FormId::F1099B)->Arg(1000)->Arg(10000)->Arg(119999)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_CheckPotentialErrors, k, FormId::F1099K)->Arg(1000)->Arg(10000)->Arg(119999)->Unit(benchmark::kMillisecond)->Iterations(3);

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
