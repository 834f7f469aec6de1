// New document, and save and load of a document holding the given number of records (119,999
// at most) in each of 1099-NEC, 1099-B and 1099-K. Memory is reported as the process's peak
// resident size.
#include "app/FormTables.h"
#include "app/PanelwrightDoc.h"
#include "app/RecordTable.h"
#include "app/ViewData.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void FillDocument(CPanelwrightDoc& doc, int records) {
    for (const FormId form : {FormId::F1099NEC, FormId::F1099B, FormId::F1099K}) {
        const int columns = g_formFieldCount[form];
        CViewData& store = *doc.GetViewData(form);
        int index = 0;
        store.GetAt(index++)->SetText(std::to_string(records));
        store.GetAt(index++)->SetText(std::to_string(columns));
        for (int r = 0; r < records; ++r)
            for (int c = 0; c < columns; ++c)
                store.GetAt(index++)->SetText(c == 10 ? "Recipient " + std::to_string(r)
                                                      : std::to_string(c * 100 + r % 97));
    }
}

void BM_NewDocument(benchmark::State& state) {
    for (auto _ : state) {
        CPanelwrightDoc doc;
        doc.OnNewDocument();
        benchmark::DoNotOptimize(doc.GetViewData(28));
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_NewDocument)->Unit(benchmark::kMillisecond);

void BM_SaveDocument(benchmark::State& state) {
    QTemporaryDir dir;
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    FillDocument(doc, static_cast<int>(state.range(0)));
    const QString path = dir.filePath(QStringLiteral("full.ten"));
    for (auto _ : state) {
        QString error;
        if (!doc.SaveDocument(path, &error))
            state.SkipWithError("save failed");
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_SaveDocument)->Arg(1000)->Arg(10000)->Arg(119999)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LoadDocument(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.ten"));
    {
        CPanelwrightDoc doc;
        doc.OnNewDocument();
        FillDocument(doc, static_cast<int>(state.range(0)));
        QString error;
        doc.SaveDocument(path, &error);
    }
    for (auto _ : state) {
        CPanelwrightDoc doc;
        QString error;
        if (!doc.OpenDocument(path, &error))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(doc.GetViewData(FormId::F1099K));
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_LoadDocument)->Arg(1000)->Arg(10000)->Arg(119999)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
