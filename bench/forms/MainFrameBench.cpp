// Open and Save as the filer runs them: through the main window with every view made, the
// 1099-NEC view on screen and repainted after the open. The records carry the faults real
// files have (short recipient TINs, missing states, unreadable amounts), so the checks, the
// potential-errors report and the results panel all have work. Each open starts from a fresh
// program, and the document file is written straight from the generator, so the peak is that
// of the program with the document open.
#include "app/InstallViews.h"
#include "document/Archive.h"
#include "document/FormTables.h"
#include "app/MainFrm.h"
#include "app/Panelwright.h"
#include "document/PanelwrightDoc.h"
#include "entry/RecordLayout.h"
#include "forms/FormTraits.h"

#include <QApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace {

// The record `r` of a form: complete, with one in ten lacking recipient TIN digits, one in
// ten without a recipient state and one in ten with an amount that is not a number; the rest
// pass every check.
RecordRow FaultyRecord(const RecordViewTraits& traits, int r) {
    const layout::RecordRoles& roles = GetRoles(traits);
    RecordRow row = MakeDefaultRecord(traits);
    auto set = [&row](int field, std::string text) {
        if (field >= 0 && static_cast<size_t>(field) < row.size())
            row[static_cast<size_t>(field)] = std::move(text);
    };
    set(roles.payerName, "Payer " + std::to_string(r / 1000));
    set(roles.payerTin, "12-34" + std::to_string(10000 + r / 1000));
    set(roles.payerStreet, "100 Market St");
    set(roles.payerCity, "Chicago");
    set(roles.payerState, "16");
    set(roles.payerZip, "60601");
    set(roles.recipientName, "Recipient " + std::to_string(r));
    set(roles.recipientTin, r % 10 == 3 ? std::to_string(10000 + r % 1000)
                                        : std::to_string(100000000 + r));
    set(roles.recipientStreet, "1 Main St");
    set(roles.recipientCity, "Springfield");
    set(roles.recipientState, r % 10 == 6 ? "" : "12");
    set(roles.recipientZip, "62701");
    // One amount; a form that checks a total against its months keeps them all empty.
    const bool months = traits.formCheck.kind == FormCheck::MonthlyTotal ||
                        traits.formCheck.kind == FormCheck::MonthlySum;
    if (!traits.amountChecks.empty())
        set(traits.amountChecks.front().field, r % 10 == 8 ? "12O.00" : months ? "" : "1234.56");
    return row;
}

// A .ten file holding `records` faulty records of each form and nothing else.
bool WriteDocument(const QString& path, std::initializer_list<FormId> forms, int records) {
    // Committed to the disk, as a document the filer saved earlier is: a file still being
    // written back would slow its own reading.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    ArchiveWriter out(file);
    auto item = [&out](const std::string& text) {
        out.WriteInt(1);
        out.WriteInt(0);
        out.WriteString(text);
        out.WriteInt(0);
        out.WriteInt(0);
    };
    out.WriteByte(1);
    out.WriteInt(kFormCount);
    for (int f = 0; f < kFormCount; ++f) {
        bool held = false;
        for (const FormId form : forms)
            held = held || ToFormIndex(form) == f;
        if (!held) {
            out.WriteInt(0);
            continue;
        }
        const FormId form = *FormIdFromIndex(f);
        const RecordViewTraits& traits = *GetRecordViewTraits(form);
        const int columns = g_formFieldCount[form];
        out.WriteInt(1);
        out.WriteInt(2 + records * columns);
        item(std::to_string(records));
        item(std::to_string(columns));
        for (int r = 0; r < records; ++r) {
            const RecordRow row = FaultyRecord(traits, r);
            for (int c = 0; c < columns; ++c)
                item(static_cast<size_t>(c) < row.size() ? row[static_cast<size_t>(c)] : "");
        }
    }
    out.Flush();
    return file.commit();
}

// The program as it starts: the main window with every view, showing the 1099-NEC view.
struct Program {
    Program() {
        InstallFormViews();
        ok = app.InitInstance({QStringLiteral("panelwright")}) && app.GetMainFrame();
        if (!ok)
            return;
        app.GetMainFrame()->SwitchToView(GetRecordViewTraits(FormId::F1099NEC)->viewNumber);
        QApplication::processEvents();
    }
    CMainFrame& Frame() { return *app.GetMainFrame(); }
    CPanelwrightApp app;
    bool ok = false;
};

void OpenInMainFrame(benchmark::State& state, std::initializer_list<FormId> forms) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("season.ten"));
    if (!WriteDocument(path, forms, static_cast<int>(state.range(0)))) {
        state.SkipWithError("the document could not be written");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>();
        if (!program->ok) {
            state.SkipWithError("the main window could not be made");
            return;
        }
        state.ResumeTiming();
        const bool opened = program->Frame().OnFileOpen(path);
        QApplication::processEvents(); // the view repaints with the opened records
        if (!opened) {
            state.SkipWithError("the document did not open");
            return;
        }
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}

void BM_OpenThreeFormsInMainFrame(benchmark::State& state) {
    OpenInMainFrame(state, {FormId::F1099NEC, FormId::F1099B, FormId::F1099K});
}
// The CPU time is the whole process's: the checks of a large table run on several threads.
BENCHMARK(BM_OpenThreeFormsInMainFrame)->Arg(1000)->Arg(10000)->Arg(119999)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

void BM_OpenNecInMainFrame(benchmark::State& state) {
    OpenInMainFrame(state, {FormId::F1099NEC});
}
BENCHMARK(BM_OpenNecInMainFrame)->Arg(1000)->Arg(10000)->Arg(119999)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

// Save As of the opened document, the file replaced each time.
void BM_SaveThreeFormsInMainFrame(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("season.ten"));
    const QString copy = folder.filePath(QStringLiteral("season copy.ten"));
    if (!WriteDocument(path, {FormId::F1099NEC, FormId::F1099B, FormId::F1099K},
                       static_cast<int>(state.range(0)))) {
        state.SkipWithError("the document could not be written");
        return;
    }
    Program program;
    if (!program.ok || !program.Frame().OnFileOpen(path)) {
        state.SkipWithError("the document did not open");
        return;
    }
    for (auto _ : state)
        if (!program.Frame().OnFileSaveAs(copy))
            state.SkipWithError("the save failed");
}
// The CPU time is the whole process's: the save writes from a thread of its own.
BENCHMARK(BM_SaveThreeFormsInMainFrame)->Arg(1000)->Arg(10000)->Arg(119999)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();

} // namespace
