// The import as the filer waits for it: the 1099-NEC record view's Import command with the
// import dialog answered through the dialog seam, the rows appended to the document, the
// checks, the record summary and the import results. And a workbook far larger than one form
// holds, imported into the same view. Time per import and the peak memory of the process.
#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "dialogkit/DialogRunner.h"
#include "forms/FormViews.h"
#include "forms/RecordView.h"
#include "import/ImportDlg.h"
#include "platform/Ui.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kNecViewNumber = 29;

// The 30 columns of a realistic 1099-NEC row, texts and numbers mixed as users type them,
// streamed to the file row by row.
bool WriteNecWorkbook(const QString& path, int rows) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const QByteArray tmpdir = QFile::encodeName(QDir::tempPath());
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    const QByteArray local = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new_opt(local.constData(), &options);
    if (!workbook)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "1099-NEC");
    for (int c = 0; c < 30; ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c),
                               ("Column " + std::to_string(c)).c_str(), nullptr);
    auto text = [sheet](int r, int c, const std::string& value) {
        worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                               value.c_str(), nullptr);
    };
    auto number = [sheet](int r, int c, double value) {
        worksheet_write_number(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), value,
                               nullptr);
    };
    for (int r = 1; r <= rows; ++r) {
        const std::string n = std::to_string(r);
        if (r % 7 == 0)
            text(r, 1, "X");
        text(r, 2, "Acme Payroll Services|Dept 4");
        text(r, 3, "100 Main Street");
        text(r, 4, "Boston");
        text(r, 5, "MA");
        number(r, 6, 2134);
        number(r, 7, 6175551234.0);
        text(r, 8, "12-3456789");
        number(r, 9, 100000000 + r);
        text(r, 10, "Recipient " + n);
        text(r, 11, n + " Elm Street|Apt 2");
        text(r, 12, "Springfield");
        text(r, 13, r % 3 ? "Illinois" : "IL");
        number(r, 14, 62704);
        text(r, 15, "ACC-" + n);
        number(r, 16, 1000 + r * 0.01);
        number(r, 18, 0);
        text(r, 19, "$1,250.00");
        for (int c = 20; c < 30; ++c)
            number(r, c, c * 1.5);
    }
    return workbook_close(workbook) == LXW_NO_ERROR;
}

// The workbook is written once and kept. It streams to the file, so writing it adds little
// to this process's peak memory.
QString NecWorkbook(int rows) {
    const QString path = QDir::tempPath() + QStringLiteral("/pw-import-view-bench-%1.xlsx").arg(rows);
    if (QFile::exists(path))
        return path;
    const QString part = path + QStringLiteral(".writing.xlsx");
    if (!WriteNecWorkbook(part, rows) || !QFile::rename(part, path)) {
        QFile::remove(part);
        return QString();
    }
    return path;
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A new document with the 1099-NEC view shown, every message recorded and every dialog answered:
// the import dialog with the workbook and its first sheet, any notice with OK.
class NecViewImport {
public:
    explicit NecViewImport(const QString& workbook)
        : m_runner([workbook](QDialog& dialog) {
              CImportPanel* panel = nullptr;
              if (auto* import = dynamic_cast<CImportDialog*>(&dialog))
                  panel = import->Panel();
              if (!panel)
                  return static_cast<int>(QDialog::Accepted);
              panel->PathEdit()->setText(workbook);
              FillSheetNameCombo(panel->PathEdit(), panel->SheetCombo());
              panel->ImportButton()->click();
              return dialog.result();
          }) {
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
        m_view.reset(static_cast<CRecordView*>(CreateFormView(kNecViewNumber, nullptr)));
        m_doc.AddView(m_view.get());
        m_view->OnInitialUpdate();
    }
    ~NecViewImport() {
        m_doc.RemoveView(m_view.get());
        m_view.reset();
        SetCurrentDocument(nullptr);
    }
    CRecordView& View() { return *m_view; }
    const platform::RecordingUi& Ui() { return m_ui.ui(); }

private:
    platform::ScopedRecordingUi m_ui;
    ScopedDialogRunner m_runner;
    CPanelwrightDoc m_doc;
    std::unique_ptr<CRecordView> m_view;
};

void ImportThroughView(benchmark::State& state, int rows) {
    const QString path = NecWorkbook(rows);
    if (path.isEmpty()) {
        state.SkipWithError("the workbook could not be written");
        return;
    }
    const int limit = GetFormRecordCapacity(FormId::F1099NEC);
    const int expected = std::min(rows, limit);
    for (auto _ : state) {
        state.PauseTiming();
        auto import = std::make_unique<NecViewImport>(path);
        state.ResumeTiming();
        import->View().OnImport();
        state.PauseTiming();
        if (import->View().GetRecordCount() != expected) {
            state.SkipWithError("the view does not hold the rows the workbook brought");
            return;
        }
        // Past the form's room the one message says how many rows were left.
        const QString refused = QStringLiteral("The last %1 rows were not added.")
                                    .arg(QLocale(QLocale::English).toString(rows - limit));
        if (rows > limit && (import->Ui().messages.size() != 1 ||
                             !import->Ui().messages.front().text.endsWith(refused))) {
            state.SkipWithError("the record-limit message does not count the rows left");
            return;
        }
        import.reset();
        state.ResumeTiming();
    }
    state.counters["records"] = expected;
    state.counters["peak_rss_mb"] = PeakRssKb() / 1024.0;
}

} // namespace

// Up to the most one form holds.
BENCHMARK_CAPTURE(ImportThroughView, nec_1000, 1000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(ImportThroughView, nec_10000, 10000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(ImportThroughView, nec_119999, 119999)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
// Past it: the form takes 119,999 rows and the rest are counted, not read.
BENCHMARK_CAPTURE(ImportThroughView, nec_250000, 250000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(ImportThroughView, nec_500000, 500000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(ImportThroughView, nec_1000000, 1000000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("PANELWRIGHT_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
