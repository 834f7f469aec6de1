#include "print/PrintJob.h"

#include "formdefs/FormDefinition.h"
#include "formdefs/face/PageSequence.h"
#include "print/FormPrintRun.h"

#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// The CUPS options of the printer's engine, as name and value in turn (the print dialog's
// job options live there too).
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QString Count(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// What a job of the run holds, the form and its copy, and whether its pages are Form 1096s.
std::pair<QString, bool> JobContents(const PrintChoices& c) {
    const QString form =
        c.form ? QString::fromLatin1(GetFormDefinition(*c.form).info.longName) : QString();
    const bool form1096 = c.form == FormId::F1096 || (!c.duplex && c.copy == PrintCopy::Form1096);
    if (c.form == FormId::F1096)
        return {QStringLiteral("Form 1096"), true};
    if (form1096)
        return {form + QStringLiteral(" Form 1096"), true};
    if (c.copy != PrintCopy::None)
        return {form + QStringLiteral(" Copy ") + QLatin1String(CopyCode(c.copy)), false};
    return {form, false};
}

} // namespace

QString PrintJobName(const PrintChoices& c, int pages) {
    const auto [what, form1096] = JobContents(c);
    if (form1096)
        return what + QStringLiteral(", ") + Count(pages, "page", "pages");
    const std::string mask = c.duplex ? EverySecondCharacter(c.entries) : c.entries;
    const int records = static_cast<int>(
        std::count_if(mask.begin(), mask.end(), [](char flag) { return flag != '0'; }));
    return what + QStringLiteral(", ") + Count(records, "record", "records");
}

QString PrintRunContents(const PrintChoices& c) {
    return JobContents(c).first;
}

QString PageRangeJobName(const PrintChoices& c, int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, c.pageCount);
    if (first == 1 && last == c.pageCount)
        return PrintJobName(c, c.pageCount);
    const auto [what, form1096] = JobContents(c);
    const QString where = first == last
                              ? QStringLiteral("page %1").arg(first)
                              : QStringLiteral("pages %1 to %2").arg(first).arg(last);
    if (form1096)
        return what + QStringLiteral(", ") + where;
    const int records = static_cast<int>(RecordsOnPages(c, first, last).size());
    return what + QStringLiteral(", ") + Count(records, "record", "records") +
           QStringLiteral(" on ") + where;
}

void EndStoppedJob(QPainter& painter, QPrinter& printer) {
    QPrintEngine* engine = printer.printEngine();
    if (printer.outputFormat() != QPrinter::NativeFormat || !engine) {
        painter.end();
        return;
    }
    const QVariant options = engine->property(kCupsOptions);
    QStringList held = options.toStringList();
    held << QStringLiteral("job-hold-until") << QStringLiteral("indefinite");
    engine->setProperty(kCupsOptions, held);
    painter.end();
    // The next job is not held.
    engine->setProperty(kCupsOptions, options.isValid() ? options : QVariant(QStringList()));
}
