#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

class QPainter;
class QPrinter;
class QRect;
class CPage;

// What a form view's print options hold for one print run (copied from the print-options
// dialog's results).
struct PrintChoices {
    std::string printForm; // the run's form name: "1096", "1098", "NEC", "W-2G" ...
    std::string copy;      // "1096", "B", "C", "D", "1" or "2"
    std::string entries;   // one character per record; two per record in duplex runs
    std::string taxYear;
    int withInstructions = 0;
    int duplex = 0;
    int onePerPage = 0;
    int maskTin = 1;
    int fillFlag = 1;
    int legalPaper = 0;
    int pageCount = 0;
    double topOffset1 = 0;
    double topOffset2 = 0;
    double topOffset3 = 0;
    double leftOffset = 0;
    std::array<double, 6> extraOffsets{};
};

// The print-table row (ten texts) of a form name and row number, for the Form 1096 pages of
// another form; the form view passes its print-table function.
using PrintTableRowSource =
    std::function<std::vector<std::string>(const std::string& formName, int row)>;

// Characters 0, 2, 4 ... of a duplex selection: one per record again.
std::string EverySecondCharacter(const std::string& entries);

// Draws printed page `pageNumber` (from 1) of the run on a page object already built.
// Returns false when no module draws this page (it stays blank).
bool DrawFormPage(CPage* page, const PrintChoices& choices, int pageNumber,
                  const PrintTableRowSource& rows);

// Builds the page object over a painter whose origin is the printable area's top-left (device
// dots of the given size and resolution; orientation 1 portrait, 2 landscape) and draws page
// `pageNumber` on it.
bool PaintFormPage(QPainter& painter, int widthDots, int heightDots, int dpiX, int dpiY,
                   const PrintChoices& choices, int pageNumber, const PrintTableRowSource& rows,
                   int orientation = 1);

// Paper size (letter or legal) and portrait orientation of the run.
void PreparePrinter(QPrinter& printer, const PrintChoices& choices);

// Prints pages 1 .. pageCount (or the printer's chosen range) on the printer; false when the
// printer could not be started.
bool PrintFormPages(QPrinter& printer, const PrintChoices& choices,
                    const PrintTableRowSource& rows);
