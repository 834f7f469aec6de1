#include "print/PrintJob.h"

#include "formdefs/FormDefinition.h"
#include "formdefs/face/PageSequence.h"

#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

#include <algorithm>

namespace {

// The CUPS options of the printer's engine, as name and value in turn (the print dialog's
// job options live there too).
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QString Count(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

QString PrintJobName(const PrintChoices& c, int pages) {
    const QString form =
        c.form ? QString::fromLatin1(GetFormDefinition(*c.form).info.longName) : QString();
    const bool form1096 = c.form == FormId::F1096 || (!c.duplex && c.copy == PrintCopy::Form1096);
    QString what;
    if (c.form == FormId::F1096)
        what = QStringLiteral("Form 1096");
    else if (form1096)
        what = form + QStringLiteral(" Form 1096");
    else if (c.copy != PrintCopy::None)
        what = form + QStringLiteral(" Copy ") + QLatin1String(CopyCode(c.copy));
    else
        what = form;
    if (form1096)
        return what + QStringLiteral(", ") + Count(pages, "page", "pages");
    const std::string mask = c.duplex ? EverySecondCharacter(c.entries) : c.entries;
    const int records = static_cast<int>(
        std::count_if(mask.begin(), mask.end(), [](char flag) { return flag != '0'; }));
    return what + QStringLiteral(", ") + Count(records, "record", "records");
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
