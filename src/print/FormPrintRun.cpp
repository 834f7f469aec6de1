#include "print/FormPrintRun.h"

#include "document/StoreRecords.h"
#include "formdefs/FormDefinition.h"
#include "formview/PrintTable.h"
#include "platform/Heap.h"
#include "print/Page.h"
#include "print/PaperModule.h"
#include "formdefs/1096/Print1096.h"

#include "print/JoinPdfFiles.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A form whose run can print the Form 1096 of its payer groups: one with print options.
bool IsDispatchedForm(std::optional<FormId> form) {
    return form && *form != FormId::F1096 && GetFormDefinition(*form).printOptions;
}

bool IsForm1096(const PrintChoices& c) {
    return c.form == FormId::F1096;
}

const PaperModule* ModuleOf(const PrintChoices& c) {
    return c.form ? FindPaperModule(*c.form) : nullptr;
}

} // namespace

bool HasPageLayout(const PrintChoices& c) {
    if (IsForm1096(c))
        return true;
    if (!c.duplex && c.copy == PrintCopy::Form1096)
        return IsDispatchedForm(c.form);
    const PaperModule* module = ModuleOf(c);
    if (!module)
        return false;
    return module->hasCopy(c);
}

namespace {

// A paper run's pages: its module and its records sequenced once.
struct PaperRun {
    explicit PaperRun(const PrintChoices& c)
        : choices(c), module(ModuleOf(c)), pages(ShapeOf(c, module), c.entries) {}

    static RunShape ShapeOf(const PrintChoices& c, const PaperModule* module) {
        if (!c.duplex && (IsForm1096(c) || c.copy == PrintCopy::Form1096))
            return {.form1096 = true};
        return module ? module->runShape(c) : RunShape{.duplex = c.duplex};
    }

    const PrintChoices& choices;
    const PaperModule* module;
    PageSequence pages;
};

bool DrawRunPage(CPage* page, const PaperRun& run, int pageNumber) {
    const PrintChoices& c = run.choices;
    const RunPage sequenced = run.pages.Page(pageNumber - 1);
    switch (sequenced.kind) {
    case RunPageKind::Form1096:
        if (IsForm1096(c))
            return Print1096DrawPage(page, c.taxYear, c.leftOffset, c.topOffset1, c.topOffset2,
                                     c.topOffset3);
        if (!IsDispatchedForm(c.form))
            return false;
        return Print1096DrawPageForFormCode(page, c.taxYear, c.FormName(),
                                            GetPrintTableRow(c.FormName(), sequenced.index));
    case RunPageKind::MailingPage:
        return run.module && run.module->drawRecordMailingPage(page, sequenced.Row());
    case RunPageKind::Copy:
        return run.module && run.module->drawCopyPage(
                                 page, StoreRecords::OfForm(run.module->form()), c, sequenced);
    }
    return false;
}

bool PaintRunPage(QPainter& painter, int widthDots, int heightDots, int dpiX, int dpiY,
                  const PaperRun& run, int pageNumber, int orientation) {
    PrintContext dc(&painter, dpiX, dpiY, true);
    dc.SetOrientation(orientation);
    CPage page(0, 0, widthDots, heightDots, &dc, kMapModeAnisotropic, "Times New Roman", 1000,
               1000);
    page.SetRightEdge(0);
    page.SetBottomEdgeInches(11.0);
    return DrawRunPage(&page, run, pageNumber);
}

} // namespace

bool DrawFormPage(CPage* page, const PrintChoices& c, int pageNumber) {
    return DrawRunPage(page, PaperRun(c), pageNumber);
}

bool PaintFormPage(QPainter& painter, int widthDots, int heightDots, int dpiX, int dpiY,
                   const PrintChoices& choices, int pageNumber, int orientation) {
    return PaintRunPage(painter, widthDots, heightDots, dpiX, dpiY, PaperRun(choices), pageNumber,
                        orientation);
}

void PreparePrinter(QPrinter& printer, const PrintChoices& choices) {
    printer.setPageSize(QPageSize(choices.legalPaper ? QPageSize::Legal : QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
}

namespace {

std::pair<int, int> PageSpan(const QPrinter& printer, const PrintChoices& choices) {
    int first = 1;
    int last = choices.pageCount;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage());
    }
    return {first, last};
}

// Where the pages of a printer are drawn: the painter's origin is the area's top-left.
struct PageArea {
    QRect rect;
    int resolution = 0;
    int orientation = 1;
};

PageArea AreaOf(const QPrinter& printer) {
    PageArea area;
    area.resolution = printer.resolution();
    area.rect = printer.fullPage() ? printer.pageLayout().fullRectPixels(area.resolution)
                                   : printer.pageLayout().paintRectPixels(area.resolution);
    area.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    return area;
}

void PaintPage(QPainter& painter, const PageArea& area, const PaperRun& run, int pageNumber) {
    PaintRunPage(painter, area.rect.width(), area.rect.height(), area.resolution, area.resolution,
                 run, pageNumber, area.orientation);
}

// A part below this many pages costs more to start and join than it saves.
constexpr int kLeastPagesInAPart = 12;

// How many parts a run is drawn in: one unless the printer writes a PDF file of its own in
// colour (the file of a part cannot carry a grey-scale mode).
int PartsOfRun(const QPrinter& printer, int pages) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty() ||
        printer.colorMode() != QPrinter::Color)
        return 1;
    const int threads = std::clamp(QThread::idealThreadCount(), 1, 8);
    return std::clamp(pages / kLeastPagesInAPart, 1, threads);
}

// Reports the pages done until every part has ended; a handler's false stops the parts.
void WaitForParts(const std::atomic<int>& ended, int parts, const std::atomic<int>& done,
                  int total, std::atomic<bool>& stop, const PrintProgress& progress) {
    int told = -1;
    while (ended.load() < parts) {
        const int now = done.load();
        if (progress && now != told && !stop.load()) {
            told = now;
            if (!progress(now, total))
                stop = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    if (progress && !stop.load() && done.load() != told && !progress(done.load(), total))
        stop = true;
}

// The run's pages drawn in parts at once, each into a PDF file of its own in a private folder,
// then joined into the printer's file: the file appears whole or not at all.
PrintOutcome PrintPdfInParts(QPrinter& printer, const PrintChoices& choices, int first, int last,
                             int parts, const PrintProgress& progress) {
    QTemporaryDir folder;
    if (!folder.isValid())
        return PrintOutcome::Failed;
    const PageArea area = AreaOf(printer);
    const QPageLayout layout = printer.pageLayout();
    const QString title = printer.docName();
    const QString creator = printer.creator();
    const QPagedPaintDevice::PdfVersion version = printer.pdfVersion();
    const int total = last - first + 1;
    const PaperRun run(choices);
    std::atomic<int> done{0};
    std::atomic<int> ended{0};
    std::atomic<bool> stop{false};
    std::vector<char> written(static_cast<size_t>(parts), 0);
    QStringList files;
    std::vector<std::thread> threads;
    for (int part = 0; part < parts; ++part) {
        const int from = first + total * part / parts;
        const int to = first + total * (part + 1) / parts - 1;
        files << folder.filePath(QStringLiteral("part %1.pdf").arg(part + 1));
        threads.emplace_back([&, part, from, to, file = files.back()] {
            {
                QPdfWriter writer(file);
                writer.setPdfVersion(version);
                writer.setResolution(area.resolution);
                writer.setPageLayout(layout);
                writer.setTitle(title);
                writer.setCreator(creator);
                QPainter painter;
                if (painter.begin(&writer)) {
                    for (int page = from; page <= to && !stop.load(); ++page) {
                        if (page > from)
                            writer.newPage();
                        PaintPage(painter, area, run, page);
                        ++done;
                    }
                    written[static_cast<size_t>(part)] = painter.end() && !stop.load();
                }
            }
            ++ended;
        });
    }
    WaitForParts(ended, parts, done, total, stop, progress);
    for (std::thread& thread : threads)
        thread.join();
    if (stop.load())
        return PrintOutcome::Cancelled;
    if (std::find(written.begin(), written.end(), 0) != written.end())
        return PrintOutcome::Failed;
    const QString output = printer.outputFileName();
    QFile::remove(output);
    return JoinPdfFiles(files, output, nullptr) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

} // namespace

int PagesToPrint(const QPrinter& printer, const PrintChoices& choices) {
    const auto [first, last] = PageSpan(printer, choices);
    return std::max(0, last - first + 1);
}

PrintOutcome PrintFormPages(QPrinter& printer, const PrintChoices& choices,
                            const PrintProgress& progress, PageDrawing drawing) {
    const auto [first, last] = PageSpan(printer, choices);
    if (last < first)
        return PrintOutcome::Printed;
    // The printer's PDF engine takes and frees large buffers for every sheet.
    platform::KeepFreedHeapMemory();
    const int total = last - first + 1;
    if (const int parts = drawing == PageDrawing::InPartsWherePossible ? PartsOfRun(printer, total) : 1;
        parts > 1)
        return PrintPdfInParts(printer, choices, first, last, parts, progress);
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::Failed;
    const PageArea area = AreaOf(printer);
    const PaperRun run(choices);
    for (int pageNumber = first; pageNumber <= last; ++pageNumber) {
        if (pageNumber > first)
            printer.newPage();
        PaintPage(painter, area, run, pageNumber);
        if (progress && !progress(pageNumber - first + 1, total)) {
            printer.abort();
            painter.end();
            // A file of part of the run is not what the user asked for.
            if (printer.outputFormat() == QPrinter::PdfFormat &&
                !printer.outputFileName().isEmpty())
                QFile::remove(printer.outputFileName());
            return PrintOutcome::Cancelled;
        }
    }
    painter.end();
    return PrintOutcome::Printed;
}
