#include "print/FormPrintRun.h"

#include "document/StoreRecords.h"
#include "formdefs/FormDefinition.h"
#include "print/PrintTableTexts.h"
#include "platform/Cores.h"
#include "platform/Heap.h"
#include "print/Page.h"
#include "print/PaperModule.h"
#include "print/PrintJob.h"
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
    explicit PaperRun(const PrintChoices& c, CutValues* notWhole = nullptr)
        : choices(c), module(ModuleOf(c)), pages(ShapeOf(c, module), c.entries),
          cut(notWhole) {}

    static RunShape ShapeOf(const PrintChoices& c, const PaperModule* module) {
        if (!c.duplex && (IsForm1096(c) || c.copy == PrintCopy::Form1096))
            return {.form1096 = true};
        return module ? module->runShape(c) : RunShape{.duplex = c.duplex};
    }

    const PrintChoices& choices;
    const PaperModule* module;
    PageSequence pages;
    CutValues* cut; // told the values not whole in their boxes; may be null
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
                                            GetPrintTableRow(c.FormName(), sequenced.index,
                                                             c.leftOut));
    case RunPageKind::MailingPage:
        return run.module && run.module->drawRecordMailingPage(page, sequenced.Row());
    case RunPageKind::Copy:
        return run.module && run.module->drawCopyPage(
                                 page, StoreRecords::OfForm(run.module->form()), c, sequenced);
    }
    return false;
}

bool PaintRunPage(QPainter& painter, int widthDots, int heightDots, int dpiX, int dpiY,
                  const PaperRun& run, int pageNumber, int orientation,
                  PrimedFonts* primed = nullptr) {
    PrintContext dc(&painter, dpiX, dpiY, true);
    dc.SetOrientation(orientation);
    dc.SetPrimed(primed);
    CPage page(0, 0, widthDots, heightDots, &dc, kMapModeAnisotropic, "Times New Roman", 1000,
               1000);
    page.SetRightEdge(0);
    page.SetBottomEdgeInches(11.0);
    page.SetCutValues(run.cut);
    return DrawRunPage(&page, run, pageNumber);
}

} // namespace

bool DrawFormPage(CPage* page, const PrintChoices& c, int pageNumber) {
    return DrawRunPage(page, PaperRun(c), pageNumber);
}

bool PaintFormPage(QPainter& painter, int widthDots, int heightDots, int dpiX, int dpiY,
                   const PrintChoices& choices, int pageNumber, int orientation,
                   CutValues* notWhole) {
    return PaintRunPage(painter, widthDots, heightDots, dpiX, dpiY, PaperRun(choices, notWhole),
                        pageNumber, orientation);
}

struct FormRunPages::Run {
    explicit Run(const PrintChoices& c) : choices(c), paper(choices) {}
    const PrintChoices choices;
    const PaperRun paper; // over `choices`
};

FormRunPages::FormRunPages(const PrintChoices& choices) : m_run(std::make_unique<Run>(choices)) {}

FormRunPages::~FormRunPages() = default;

int FormRunPages::Count() const {
    return std::max(0, m_run->choices.pageCount);
}

bool FormRunPages::Paint(QPainter& painter, const PrintArea& area, int pageNumber) const {
    if (pageNumber < 1 || pageNumber > Count())
        return false;
    return PaintRunPage(painter, area.rect.width(), area.rect.height(), area.resolution,
                        area.resolution, m_run->paper, pageNumber, area.orientation);
}

void PreparePrinter(QPrinter& printer, const PrintChoices& choices) {
    printer.setPageSize(QPageSize(choices.legalPaper ? QPageSize::Legal : QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The forms are laid out in inches from the sheet's edge. The printable area's corner moves
    // with the printer, and with the margins a print to a file or an earlier print left.
    printer.setFullPage(true);
}

PrintArea PrintAreaOf(const QPrinter& printer) {
    PrintArea area;
    area.resolution = printer.resolution();
    area.paper = printer.pageLayout().fullRectPixels(area.resolution);
    area.rect = printer.fullPage() ? area.paper
                                   : printer.pageLayout().paintRectPixels(area.resolution);
    area.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    return area;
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

void PaintPage(QPainter& painter, const PrintArea& area, const PaperRun& run, int pageNumber,
               PrimedFonts* primed = nullptr) {
    PaintRunPage(painter, area.rect.width(), area.rect.height(), area.resolution, area.resolution,
                 run, pageNumber, area.orientation, primed);
}

// A part below this many pages costs more to start and join than it saves.
constexpr int kLeastPagesInAPart = 12;
// Each thread draws several parts in turn, so a thread held up by the rest of the machine
// leaves its later parts to the others and the joining starts before the last page is drawn.
constexpr int kPartsPerThread = 4;
// A longer run is drawn in more parts: the parts are joined while the next ones are drawn, and
// the join holds one part at a time, so its memory is that of a part whatever the run.
constexpr int kMostPagesInAPart = 400;
// Parts drawn ahead of the join wait as files; a drawing thread waits while this many do, so
// that a join held up does not fill the disk with the whole run twice.
constexpr int kMostPartsWaiting = 64;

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
    const int parts = std::max(std::clamp(pages / kLeastPagesInAPart, 1, cores * kPartsPerThread),
                               (pages + kMostPagesInAPart - 1) / kMostPagesInAPart);
    return {parts, std::min(cores, parts)};
}

// A span of the run's pages drawn into a PDF file of its own.
struct RunPart {
    int from = 0;
    int to = 0;
    bool finished = false; // under the run's lock
    bool failed = false;
};

// The run's pages drawn in parts at once, each into a PDF file of its own in a private folder,
// the parts joined in order as they are finished into the printer's file, which appears whole
// or not at all. A part's file is removed once it is joined.
PrintOutcome PrintPdfInParts(QPrinter& printer, const PrintChoices& choices, int first, int last,
                             RunSplit split, const PrintProgress& progress, CutValues* notWhole) {
    QTemporaryDir folder;
    if (!folder.isValid())
        return PrintOutcome::Failed;
    const PrintArea area = PrintAreaOf(printer);
    const QPageLayout layout = printer.pageLayout();
    const QString title = printer.docName();
    const QString creator = printer.creator();
    const QPagedPaintDevice::PdfVersion version = printer.pdfVersion();
    const int total = last - first + 1;
    const PaperRun run(choices, notWhole);
    std::vector<RunPart> parts(static_cast<size_t>(split.parts));
    for (int part = 0; part < split.parts; ++part) {
        parts[static_cast<size_t>(part)].from = first + static_cast<int>(
            static_cast<long long>(total) * part / split.parts);
        parts[static_cast<size_t>(part)].to = first - 1 + static_cast<int>(
            static_cast<long long>(total) * (part + 1) / split.parts);
    }
    const auto fileOf = [&folder](int index) {
        return folder.filePath(QStringLiteral("part %1.pdf").arg(index + 1));
    };
    std::atomic<int> done{0};
    std::atomic<int> nextPart{0};
    std::atomic<bool> stop{false};
    std::mutex lock;
    std::condition_variable finished; // a part is finished
    std::condition_variable joinedMore; // a part is joined, or the run stops
    int joined = 0;                   // under the lock

    const auto drawPart = [&](RunPart& part, int index) {
        {
            std::unique_lock<std::mutex> guard(lock);
            joinedMore.wait(guard, [&] { return stop.load() || index - joined < kMostPartsWaiting; });
        }
        bool written = false;
        if (!stop.load()) {
            QPdfWriter writer(fileOf(index));
            writer.setPdfVersion(version);
            writer.setResolution(area.resolution);
            writer.setPageLayout(layout);
            writer.setTitle(title);
            writer.setCreator(creator);
            PrimedFonts primed;
            QPainter painter;
            if (painter.begin(&writer)) {
                for (int page = part.from; page <= part.to && !stop.load(); ++page) {
                    if (page > part.from)
                        writer.newPage();
                    PaintPage(painter, area, run, page, &primed);
                    ++done;
                }
                written = painter.end() && !stop.load();
            }
        }
        const std::lock_guard<std::mutex> guard(lock);
        part.failed = !written;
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
    PdfJoin join(printer.outputFileName());
    bool failed = false;
    int told = -1;
    for (size_t next = 0; next < parts.size() && !stop.load() && !failed;) {
        bool ready = false;
        {
            std::unique_lock<std::mutex> guard(lock);
            finished.wait_for(guard, std::chrono::milliseconds(15),
                              [&] { return parts[next].finished; });
            ready = parts[next].finished;
            failed = ready && parts[next].failed;
        }
        if (ready && !failed) {
            const QString file = fileOf(static_cast<int>(next));
            failed = !join.Add(file, nullptr);
            QFile::remove(file);
            ++next;
            const std::lock_guard<std::mutex> guard(lock);
            joined = static_cast<int>(next);
            joinedMore.notify_all();
        }
        const int now = done.load();
        if (progress && now != told && !stop.load()) {
            told = now;
            if (!progress(now, total))
                stop = true;
        }
    }
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (failed)
            stop = true;
        joinedMore.notify_all();
    }
    for (std::thread& thread : threads)
        thread.join();
    if (failed)
        return PrintOutcome::Failed;
    if (stop.load())
        return PrintOutcome::Cancelled;
    return join.Finish(nullptr) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

} // namespace

int PagesToPrint(const QPrinter& printer, const PrintChoices& choices) {
    const auto [first, last] = PageSpan(printer, choices);
    return std::max(0, last - first + 1);
}

std::pair<int, int> PagesPrinted(const QPrinter& printer, const PrintChoices& choices) {
    return PageSpan(printer, choices);
}

std::vector<int> RecordsOnPages(const PrintChoices& choices, int first, int last) {
    const PaperRun run(choices);
    std::vector<int> rows;
    for (int pageNumber = std::max(1, first); pageNumber <= last; ++pageNumber) {
        const RunPage page = run.pages.Page(pageNumber - 1);
        if (page.kind == RunPageKind::Form1096)
            continue;
        const int faces = page.kind == RunPageKind::Copy ? std::clamp(page.faces, 1, 3) : 1;
        for (int slot = 0; slot < faces; ++slot) {
            const int row = page.rows[static_cast<size_t>(slot)];
            // A duplex sheet shows its record on both sides.
            if (row >= 0 && (rows.empty() || rows.back() != row))
                rows.push_back(row);
        }
    }
    return rows;
}

PrintOutcome PrintFormPages(QPrinter& printer, const PrintChoices& choices,
                            const PrintProgress& progress, PageDrawing drawing,
                            CutValues* notWhole) {
    const auto [first, last] = PageSpan(printer, choices);
    if (last < first)
        return PrintOutcome::Printed;
    // The printer's PDF engine takes and frees large buffers for every sheet.
    platform::KeepFreedHeapMemory();
    const int total = last - first + 1;
    if (const RunSplit split =
            drawing == PageDrawing::InPartsWherePossible ? SplitOfRun(printer, total) : RunSplit{};
        split.parts > 1)
        return PrintPdfInParts(printer, choices, first, last, split, progress, notWhole);
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::Failed;
    const PrintArea area = PrintAreaOf(printer);
    const PaperRun run(choices, notWhole);
    for (int pageNumber = first; pageNumber <= last; ++pageNumber) {
        if (pageNumber > first)
            printer.newPage();
        PaintPage(painter, area, run, pageNumber);
        if (progress && !progress(pageNumber - first + 1, total)) {
            printer.abort();
            EndStoppedJob(painter, printer);
            // A file of part of the run is not what the user asked for.
            if (printer.outputFormat() == QPrinter::PdfFormat &&
                !printer.outputFileName().isEmpty())
                QFile::remove(printer.outputFileName());
            return PrintOutcome::Cancelled;
        }
    }
    // The engine hands the pages over only here (CUPS takes the job, the spooler ends the
    // document), and says so only here and in the printer's state.
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error)
        return PrintOutcome::NotTaken;
    return PrintOutcome::Printed;
}
