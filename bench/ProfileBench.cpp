// Reading and writing the settings file, however large or damaged it is: a start must not wait
// on it. A line of 5 MB of commas (5,000,001 empty items) and a value nested 30,000 lists deep.
#include "platform/Profile.h"

#include <QByteArray>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

QByteArray Commas(qsizetype count) {
    return "[Recent%20File%20List]\nFile1=" + QByteArray(count, ',') + "\n";
}

QByteArray Nested() {
    QFile file(QStringLiteral(PW_PROFILE_REGRESSIONS "/profile-lists-nested-30000-deep.conf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Read(benchmark::State& state, const QByteArray& text) {
    if (text.isEmpty()) {
        state.SkipWithError("no settings text");
        return;
    }
    for (auto _ : state) {
        QSettings::SettingsMap values;
        platform::ReadProfileFileText(text, values);
        benchmark::DoNotOptimize(values);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}

void BM_ReadLongCommaLine(benchmark::State& state) {
    Read(state, Commas(state.range(0)));
}
BENCHMARK(BM_ReadLongCommaLine)->Arg(65536)->Arg(5000000)->Unit(benchmark::kMillisecond);

void BM_ReadDeeplyNestedValue(benchmark::State& state) {
    Read(state, Nested());
}
BENCHMARK(BM_ReadDeeplyNestedValue)->Unit(benchmark::kMillisecond);

// The file written back from what was read: its text as Qt's layout writes it.
void BM_WriteLongCommaLine(benchmark::State& state) {
    QSettings::SettingsMap values;
    platform::ReadProfileFileText(Commas(state.range(0)), values);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ProfileFileText(values));
}
BENCHMARK(BM_WriteLongCommaLine)->Arg(65536)->Arg(5000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
