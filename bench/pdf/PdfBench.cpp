// The 1099-NEC Copy B PDF of 5,000 records, single-sided, written to a temporary file; and the
// same pages drawn into the recording seam, which shows the layout's own share of the time.
#include "app/FormTables.h"
#include "app/PanelwrightDoc.h"
#include "app/RecordTable.h"
#include "pdf/PdfGenerator.h"
#include "pdf/RecordingCanvas.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void FillNecRecords(CPanelwrightDoc& doc, int records) {
    RecordTable table;
    for (int r = 0; r < records; ++r) {
        RecordRow row(static_cast<size_t>(g_formFieldCount[FormId::F1099NEC]));
        const std::string n = std::to_string(r);
        row[2] = "Payer Company " + n;
        row[3] = "100 Commerce Way";
        row[4] = "Springfield";
        row[5] = "12";
        row[6] = "62701";
        row[7] = "217-555-0100";
        row[8] = "12-3456789";
        row[9] = "123-45-" + std::to_string(1000 + r % 9000);
        row[10] = "Recipient Name " + n;
        row[11] = n + " Oak Avenue";
        row[12] = "Madison";
        row[13] = "ACCT-" + n;
        row[16] = std::to_string(1000 + r) + ".00";
        row[17] = "0.00";
        row[24] = "48";
        row[25] = "53701";
        table.push_back(std::move(row));
    }
    int index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, table, g_formFieldCount[FormId::F1099NEC]);
}

PdfJob NecJob(const QString& path, int records) {
    PdfJob job;
    job.outputPath = path;
    job.printForm = "NEC";
    job.copy = "B";
    job.taxYear = "2025";
    job.entries = std::string(static_cast<size_t>(records), '1');
    job.pageCount = records;
    job.leftOffset = 0.25;
    job.topOffset1 = 0.2;
    return job;
}

void BM_NecCopyBPdf(benchmark::State& state) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    FillNecRecords(doc, static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("nec.pdf"));
    for (auto _ : state) {
        PdfGenerator generator(NecJob(path, static_cast<int>(state.range(0))));
        if (!generator.GeneratePdfFiles())
            state.SkipWithError("the PDF was not written");
    }
    state.counters["MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
    SetCurrentDocument(nullptr);
}
BENCHMARK(BM_NecCopyBPdf)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NecPagesLayoutOnly(benchmark::State& state) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    FillNecRecords(doc, static_cast<int>(state.range(0)));
    PdfGenerator generator(NecJob(QString(), static_cast<int>(state.range(0))));
    for (auto _ : state) {
        for (int page = 1; page <= state.range(0); ++page) {
            RecordingCanvas canvas;
            generator.DrawPage(canvas, page);
            benchmark::DoNotOptimize(canvas.Calls().data());
        }
    }
    SetCurrentDocument(nullptr);
}
BENCHMARK(BM_NecPagesLayoutOnly)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
