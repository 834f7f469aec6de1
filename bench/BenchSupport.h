#pragma once
// What the widget benchmarks share: a 1099-NEC record of a generated book and the program's
// start (offscreen, a home folder of its own unless the run names one).
#include "document/RecordTable.h"
#include "entry/RecordLayout.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace bench_support {

inline RecordRow NecRecord(int r) {
    namespace f = layout::f1099nec;
    RecordRow row = layout::NewRecord(FormId::F1099NEC);
    row[f::kPayerName] = "Payer " + std::to_string(r / 1000);
    row[f::kPayerTin] = "12-34" + std::to_string(10000 + r / 1000);
    row[f::kPayerStreet] = "100 Market St";
    row[f::kPayerCity] = "Chicago";
    row[f::kPayerState] = "16";
    row[f::kPayerZip] = "60601";
    row[f::kRecipientName] = "Recipient " + std::to_string(r);
    row[f::kRecipientTin] = std::to_string(100000000 + r);
    row[f::kRecipientStreet] = "1 Main St";
    row[f::kRecipientCity] = "Springfield";
    row[f::kRecipientState] = "12";
    row[f::kRecipientZip] = "62701";
    row[f::kBox1] = "1234.56";
    return row;
}

// A folder given to the run keeps what the runs wrote beside the program there.
inline int RunWidgetBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("PANELWRIGHT_HOME"))
        qputenv("PANELWRIGHT_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench_support
