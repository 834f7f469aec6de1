// The 1099-NEC Copy B PDF of 5,000 records, single-sided, written to a temporary file; the
// same pages drawn into the recording seam, which shows the layout's own share of the time; and
// the user's Copy B PDF from the 1099-NEC record view (simplex, through the progress window).
#include "../BenchSupport.h"
#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "pdf/PdfGenerator.h"
#include "pdf/RecordingCanvas.h"
#include "entry/RecordLayout.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "forms/FormViews.h"
#include "forms/ModalRunner.h"
#include "forms/RecordView.h"
#include "forms/SimplexOrDuplexDlg.h"
#include "platform/Ui.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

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
    job.form = FormId::F1099NEC;
    job.copy = PrintCopy::B;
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

// The Copy B PDF command of a 1099-NEC record view holding `records` records: simplex, the print
// options as the form's rule gives them, the real progress window, the finished run's question
// answered No (not opened).
void BM_NecCopyBFromView(benchmark::State& state) {
    namespace f = layout::f1099nec;
    QTemporaryDir root;
    qputenv("PANELWRIGHT_FIRE_ROOT", root.path().toLocal8Bit());
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    platform::ScopedRecordingUi ui;
    std::unique_ptr<CFormOptions> view(CreateFormView(29, nullptr));
    doc.AddView(view.get());
    view->OnInitialUpdate();
    RecordTable rows;
    for (int r = 0; r < state.range(0); ++r) {
        RecordRow row = layout::NewRecord(FormId::F1099NEC);
        const std::string n = std::to_string(r);
        row[f::kPayerName] = "Payer Company";
        row[f::kPayerTin] = "12-3456789";
        row[f::kPayerStreet] = "100 Commerce Way";
        row[f::kPayerCity] = "Springfield";
        row[f::kPayerState] = "12";
        row[f::kPayerZip] = "62701";
        row[f::kRecipientName] = "Recipient Name " + n;
        row[f::kRecipientTin] = std::to_string(100000000 + r);
        row[f::kRecipientStreet] = n + " Oak Avenue";
        row[f::kRecipientCity] = "Madison";
        row[f::kRecipientState] = "48";
        row[f::kRecipientZip] = "53701";
        row[f::kBox1] = std::to_string(1000 + r) + ".00";
        rows.push_back(std::move(row));
    }
    auto* records = static_cast<CRecordView*>(view.get());
    records->AppendRecords(std::move(rows));
    forms::ScopedDialogRunner runner([](QDialog& dialog) {
        if (auto* question = dynamic_cast<CSimplexOrDuplexDlg*>(&dialog)) {
            question->SimplexButton()->click();
            return question->result();
        }
        return dialog.exec();
    });
    for (auto _ : state) {
        state.PauseTiming();
        QDir(root.path()).removeRecursively();
        QDir().mkpath(root.path());
        ui->QueueReply(platform::MessageReply::No);
        state.ResumeTiming();
        records->OnCopyBPdf();
    }
    if (ui->messages.isEmpty() || ui->messages.back().icon == platform::MessageIcon::Error)
        state.SkipWithError("the PDF was not made");
    doc.RemoveView(view.get());
    SetCurrentDocument(nullptr);
}
BENCHMARK(BM_NecCopyBFromView)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunWidgetBenchmarks(argc, argv);
}
