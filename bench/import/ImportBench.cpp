// Importing a large 1099-NEC sheet: time per import and the peak memory of the process.
#include "document/FormTables.h"
#include "import/FunctionsImport.h"
#include "import/WorkbookImport.h"
#include "import/XlBook.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/resource.h>

#include <string>

namespace {

// 30 columns of a realistic 1099-NEC row, texts and numbers mixed as users type them.
QString MakeWorkbook(const QString& extension, int rows) {
    const QString path =
        QDir::tempPath() + QStringLiteral("/pw-import-bench-%1.%2").arg(rows).arg(extension);
    if (QFile::exists(path))
        return path;
    xl::BookPtr book(CreateWorkbookFor(path));
    xl::Sheet* sheet = book->addSheet("1099-NEC");
    for (int c = 0; c < 30; ++c)
        sheet->writeStr(0, c, ("Column " + std::to_string(c)).c_str());
    for (int r = 1; r <= rows; ++r) {
        const std::string n = std::to_string(r);
        sheet->writeStr(r, 0, "");
        sheet->writeStr(r, 1, r % 7 == 0 ? "X" : "");
        sheet->writeStr(r, 2, "Acme Payroll Services|Dept 4");
        sheet->writeStr(r, 3, "100 Main Street");
        sheet->writeStr(r, 4, "Boston");
        sheet->writeStr(r, 5, "MA");
        sheet->writeNum(r, 6, 2134);
        sheet->writeNum(r, 7, 6175551234.0);
        sheet->writeStr(r, 8, "12-3456789");
        sheet->writeNum(r, 9, 100000000 + r);
        sheet->writeStr(r, 10, ("Recipient " + n).c_str());
        sheet->writeStr(r, 11, (n + " Elm Street|Apt 2").c_str());
        sheet->writeStr(r, 12, "Springfield");
        sheet->writeStr(r, 13, r % 3 ? "Illinois" : "IL");
        sheet->writeNum(r, 14, 62704);
        sheet->writeStr(r, 15, ("ACC-" + n).c_str());
        sheet->writeNum(r, 16, 1000 + r * 0.01);
        sheet->writeStr(r, 17, "");
        sheet->writeNum(r, 18, 0);
        sheet->writeStr(r, 19, "$1,250.00");
        for (int c = 20; c < 30; ++c)
            sheet->writeNum(r, c, c * 1.5);
    }
    if (!book->save(path))
        return QString();
    return path;
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void ImportNec(benchmark::State& state, const QString& extension, int rows) {
    const QString path = MakeWorkbook(extension, rows);
    if (path.isEmpty()) {
        state.SkipWithError("the workbook could not be written");
        return;
    }
    std::size_t imported = 0;
    for (auto _ : state) {
        WorkbookImportResult result = ImportWorkbookRows(FormId::F1099NEC, path, 0);
        imported = result.rows.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = static_cast<double>(imported);
    state.counters["peak_rss_mb"] = PeakRssKb() / 1024.0;
}

} // namespace

// The .xlsx holds the full 119,999 records. An .xls sheet holds at most 65,536 rows, so the
// same 119,999 records cannot be in one .xls sheet: the .xls benchmark imports the most one
// sheet can hold, the header row and 65,535 records.
BENCHMARK_CAPTURE(ImportNec, xlsx_1000, QStringLiteral("xlsx"), 1000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(ImportNec, xlsx_10000, QStringLiteral("xlsx"), 10000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(ImportNec, xlsx_119999, QStringLiteral("xlsx"), 119999)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(ImportNec, xls_65535, QStringLiteral("xls"), 65535)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

BENCHMARK_MAIN();
