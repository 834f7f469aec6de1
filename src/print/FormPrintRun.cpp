#include "print/FormPrintRun.h"

#include "document/StoreRecords.h"
#include "formdefs/FormDefinition.h"
#include "print/PrintTableTexts.h"
#include "platform/Cores.h"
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

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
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
// Each thread draws several parts in turn, so a thread held up by the rest of the machine
// leaves its later parts to the others and the joining starts before the last page is drawn.
constexpr int kPartsPerThread = 4;

// How a run is split: its parts, each a span of pages in order, and the threads drawing them.
struct RunSplit {
    int parts = 1;
    int threads = 1;
};

// One part unless the printer writes a PDF file of its own in colour (the file of a part cannot
// carry a grey-scale mode).
RunSplit SplitOfRun(const QPrinter& printer, int pages) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty() ||
        printer.colorMode() != QPrinter::Color)
        return {};
    const int cores = std::clamp(platform::UsableCores(), 1, 8);
    if (cores < 2)
        return {};
    const int parts = std::clamp(pages / kLeastPagesInAPart, 1, cores * kPartsPerThread);
    return {parts, std::min(cores, parts)};
}

// A span of the run's pages drawn into a PDF file of its own, then read for joining.
struct RunPart {
    int from = 0;
    int to = 0;
    std::unique_ptr<PdfPartPages> pages;
    bool finished = false; // under the run's lock
    bool failed = false;
};

// The run's pages drawn in parts at once, each into a PDF file of its own in a private folder,
// the parts joined in order as they are finished, the whole written to the printer's file: the
// file appears whole or not at all.
PrintOutcome PrintPdfInParts(QPrinter& printer, const PrintChoices& choices, int first, int last,
                             RunSplit split, const PrintProgress& progress) {
    // The parts' files are read in place until the joined file is written.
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
    std::vector<RunPart> parts(static_cast<size_t>(split.parts));
    for (int part = 0; part < split.parts; ++part) {
        parts[static_cast<size_t>(part)].from = first + total * part / split.parts;
        parts[static_cast<size_t>(part)].to = first + total * (part + 1) / split.parts - 1;
    }
    std::atomic<int> done{0};
    std::atomic<int> nextPart{0};
    std::atomic<bool> stop{false};
    std::mutex lock;
    std::condition_variable finished;

    const auto drawPart = [&](RunPart& part, int index) {
        const QString file = folder.filePath(QStringLiteral("part %1.pdf").arg(index + 1));
        bool written = false;
        {
            QPdfWriter writer(file);
            writer.setPdfVersion(version);
            writer.setResolution(area.resolution);
            writer.setPageLayout(layout);
            writer.setTitle(title);
            writer.setCreator(creator);
            QPainter painter;
            if (painter.begin(&writer)) {
                for (int page = part.from; page <= part.to && !stop.load(); ++page) {
                    if (page > part.from)
                        writer.newPage();
                    PaintPage(painter, area, run, page);
                    ++done;
                }
                written = painter.end() && !stop.load();
            }
        }
        auto pages = std::make_unique<PdfPartPages>();
        const bool read = written && pages->Read(file, nullptr);
        const std::lock_guard<std::mutex> guard(lock);
        part.pages = read ? std::move(pages) : nullptr;
        part.failed = !read;
        part.finished = true;
        finished.notify_one();
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < split.threads; ++t)
        threads.emplace_back([&] {
            for (int part = nextPart++; part < split.parts && !stop.load(); part = nextPart++)
                drawPart(parts[static_cast<size_t>(part)], part);
        });

    // This thread tells the progress and joins the finished parts in order.
    PdfJoin join;
    bool failed = false;
    int told = -1;
    for (size_t joined = 0; joined < parts.size() && !stop.load() && !failed;) {
        std::unique_ptr<PdfPartPages> ready;
        {
            std::unique_lock<std::mutex> guard(lock);
            finished.wait_for(guard, std::chrono::milliseconds(15),
                              [&] { return parts[joined].finished; });
            if (parts[joined].finished) {
                failed = parts[joined].failed;
                ready = std::move(parts[joined].pages);
            }
        }
        if (ready) {
            failed = !join.Add(std::move(ready), nullptr);
            ++joined;
        }
        const int now = done.load();
        if (progress && now != told && !stop.load()) {
            told = now;
            if (!progress(now, total))
                stop = true;
        }
    }
    if (failed)
        stop = true;
    for (std::thread& thread : threads)
        thread.join();
    if (failed)
        return PrintOutcome::Failed;
    if (stop.load())
        return PrintOutcome::Cancelled;
    const QString output = printer.outputFileName();
    QFile::remove(output);
    return join.Write(output, nullptr) ? PrintOutcome::Printed : PrintOutcome::Failed;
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
    if (const RunSplit split =
            drawing == PageDrawing::InPartsWherePossible ? SplitOfRun(printer, total) : RunSplit{};
        split.parts > 1)
        return PrintPdfInParts(printer, choices, first, last, split, progress);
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
