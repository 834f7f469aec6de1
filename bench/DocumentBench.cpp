// New document, and save and load of a document holding the given number of records (119,999
// at most) in each of 1099-NEC, 1099-B and 1099-K. Memory is reported as the process's peak
// resident size.
#include "document/DiskStamp.h"
#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "document/ViewData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
// The CPU time is the whole process's: the save writes from a thread of its own.
BENCHMARK(BM_SaveDocument)->Arg(1000)->Arg(10000)->Arg(119999)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();

// A document of `records` records in each form saved in `dir`; its path.
QString SavedDocument(const QTemporaryDir& dir, int records, benchmark::State& state) {
    const QString path = dir.filePath(QStringLiteral("full.ten"));
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    FillDocument(doc, records);
    QString error;
    if (!doc.SaveDocument(path, &error))
        state.SkipWithError("save failed");
    return path;
}

void BM_LoadDocument(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = SavedDocument(dir, static_cast<int>(state.range(0)), state);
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

// What a save over the document's own file adds: the look at the file on disk. The file this
// run saved is known from its facts where the file system's clock has passed them.
void BM_ChangedOnDiskCheck(benchmark::State& state) {
    QTemporaryDir dir;
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    FillDocument(doc, static_cast<int>(state.range(0)));
    const QString path = dir.filePath(QStringLiteral("full.ten"));
    QString error;
    if (!doc.SaveDocument(path, &error))
        state.SkipWithError("save failed");
    for (auto _ : state)
        if (doc.IsChangedOnDisk(path))
            state.SkipWithError("the document's own file counted as changed");
}
BENCHMARK(BM_ChangedOnDiskCheck)->Arg(119999)->Unit(benchmark::kMillisecond)->Iterations(4);

// The same look where that clock could not be read (FAT, a network share, Windows): the file is
// read whole and its digest taken, its identity, size and time being as this run left them.
void BM_ChangedOnDiskReadBack(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = SavedDocument(dir, static_cast<int>(state.range(0)), state);
    DiskStamp stamp;
    stamp.path = QFileInfo(path).absoluteFilePath();
    stamp.facts = platform::FactsOfPath(path).value_or(platform::FileFacts{});
    ContentDigest digest;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !DigestToEnd(file, digest))
        state.SkipWithError("the saved file could not be read");
    stamp.digest = digest.Result();
    for (auto _ : state)
        if (ChangedSince(stamp))
            state.SkipWithError("the document's own file counted as changed");
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_ChangedOnDiskReadBack)->Arg(119999)->Unit(benchmark::kMillisecond)->Iterations(4);

// A damaged file whose 1099-NEC row count says 2,147,483,647 while it holds one record: the
// open is refused from the counts alone, in the time and memory of the file's few items.
void BM_OpenDamagedRowCount(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.ten"));
    {
        QByteArray bytes;
        auto i32 = [&bytes](int32_t v) {
            for (int i = 0; i < 4; ++i)
                bytes.append(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
        };
        auto item = [&](const std::string& text) {
            i32(1);
            i32(0);
            bytes.append(static_cast<char>(text.size())).append(text.data(), static_cast<qsizetype>(text.size()));
            i32(0);
            i32(0);
        };
        const int columns = g_formFieldCount[FormId::F1099NEC];
        bytes.append('\1');
        i32(kFormCount);
        for (int f = 0; f < kFormCount; ++f) {
            i32(1);
            if (f != ToFormIndex(FormId::F1099NEC)) {
                i32(0);
                continue;
            }
            i32(2 + columns);
            item("2147483647");
            item(std::to_string(columns));
            for (int c = 0; c < columns; ++c)
                item(c == 10 ? "Recipient" : "");
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            state.SkipWithError("could not write the damaged file");
    }
    for (auto _ : state) {
        CPanelwrightDoc doc;
        QString error;
        if (doc.OpenDocument(path, &error))
            state.SkipWithError("the damaged file was opened");
        benchmark::DoNotOptimize(doc.GetViewData(FormId::F1099NEC));
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_OpenDamagedRowCount)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
