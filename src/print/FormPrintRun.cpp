#include "print/FormPrintRun.h"

#include "app/StoreRecords.h"
#include "formview/PrintTable.h"
#include "platform/Heap.h"
#include "print/Page.h"
#include "print/PaperModule.h"
#include "formdefs/1096/Print1096.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

#include <utility>
#include <QPrinter>

#include <algorithm>

namespace {

// The form names of the print routine's dispatch table (besides "1096").
bool IsDispatchedForm(const std::string& name) {
    static const char* const names[] = {
        "1097-BTC", "1098", "1098-C", "1098-E", "1098-F", "1098-T", "A",   "B",    "C",
        "CAP",      "DIV",  "G",      "H",      "INT",    "K",      "LTC", "MISC", "NEC",
        "PATR",     "R",    "S",      "SA",     "W-2G",   "3921",   "3922"};
    for (const char* candidate : names)
        if (name == candidate)
            return true;
    return false;
}

} // namespace

bool HasPageLayout(const PrintChoices& c) {
    if (c.printForm == "1096")
        return true;
    if (c.duplex != 1 && c.copy == "1096")
        return IsDispatchedForm(c.printForm);
    const PaperModule* module = FindPaperModule(c.printForm);
    if (!module)
        return false;
    return module->hasCopy({c, c.entries, 0});
}

bool DrawFormPage(CPage* page, const PrintChoices& c, int pageNumber) {
    const int pageIndex = pageNumber - 1;
    if (c.duplex != 1) {
        if (c.printForm == "1096")
            return Print1096DrawPage(page, c.taxYear, c.leftOffset, c.topOffset1, c.topOffset2,
                                     c.topOffset3);
        const PaperModule* module = FindPaperModule(c.printForm);
        if (c.copy == "1096") {
            if (!IsDispatchedForm(c.printForm))
                return false;
            return Print1096DrawPageForFormCode(page, c.taxYear, c.printForm,
                                                GetPrintTableRow(c.printForm, pageIndex));
        }
        if (!module)
            return false;
        return module->drawCopy(page, StoreRecords::OfForm(module->form()),
                                {c, c.entries, pageIndex});
    }
    const PaperModule* module = FindPaperModule(c.printForm);
    if (!module)
        return false;
    const int record = (pageNumber - 1) / 2;
    const std::string selection = EverySecondCharacter(c.entries);
    if (pageNumber % 2 == 1)
        return module->drawMailingPage(page, selection, record);
    return module->drawCopy(page, StoreRecords::OfForm(module->form()),
                            {c, selection, record});
}

bool PaintFormPage(QPainter& painter, int widthDots, int heightDots, int dpiX, int dpiY,
                   const PrintChoices& choices, int pageNumber, int orientation) {
    PrintContext dc(&painter, dpiX, dpiY, true);
    dc.SetOrientation(orientation);
    CPage page(0, 0, widthDots, heightDots, &dc, kMapModeAnisotropic, "Times New Roman", 1000,
               1000);
    page.SetRightEdge(0);
    page.SetBottomEdgeInches(11.0);
    return DrawFormPage(&page, choices, pageNumber);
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

} // namespace

int PagesToPrint(const QPrinter& printer, const PrintChoices& choices) {
    const auto [first, last] = PageSpan(printer, choices);
    return std::max(0, last - first + 1);
}

bool PrintFormPages(QPrinter& printer, const PrintChoices& choices) {
    const auto [first, last] = PageSpan(printer, choices);
    if (last < first)
        return true;
    // The printer's PDF engine takes and frees large buffers for every sheet.
    platform::KeepFreedHeapMemory();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const int resolution = printer.resolution();
    const QRect area = printer.fullPage() ? printer.pageLayout().fullRectPixels(resolution)
                                          : printer.pageLayout().paintRectPixels(resolution);
    const int orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    for (int pageNumber = first; pageNumber <= last; ++pageNumber) {
        if (pageNumber > first)
            printer.newPage();
        PaintFormPage(painter, area.width(), area.height(), resolution, resolution, choices,
                      pageNumber, orientation);
    }
    painter.end();
    return true;
}
