#pragma once

#include "print/PrintChoices.h"
#include "print/SharedFormParts.h"

#include <QRect>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QPainter;
class QPrinter;
class CPage;
class CutValues;

// Draws printed page `pageNumber` (from 1) of the run on a page object already built.
// Returns false when no module draws this page (it stays blank).
bool DrawFormPage(CPage* page, const PrintChoices& choices, int pageNumber);

// Whether a module lays out the run's pages (the Form 1096 page, or the chosen copy of the
// form's paper module); checked before the first page, so no blank page is printed.
bool HasPageLayout(const PrintChoices& choices);

// Builds the page object over a painter whose origin is the printable area's top-left (device
// dots of the given size and resolution; orientation 1 portrait, 2 landscape) and draws page
// `pageNumber` on it.
// `notWhole`, where given, is told the values not whole in their boxes.
bool PaintFormPage(QPainter& painter, int widthDots, int heightDots, int dpiX, int dpiY,
                   const PrintChoices& choices, int pageNumber, int orientation = 1,
                   CutValues* notWhole = nullptr);

// Where a printer's pages are drawn, in dots at its resolution: the paper, and the area the
// page routine draws in (its top-left the routine's origin).
struct PrintArea {
    QRect paper;
    QRect rect;
    int resolution = 0;
    int orientation = 1; // 1 portrait, 2 landscape
};
PrintArea PrintAreaOf(const QPrinter& printer);

// The pages of one run, each drawn alone and in any order by the routine that prints it: the
// records are sequenced once, so a page costs its drawing only, whatever the run's length.
class FormRunPages final {
public:
    explicit FormRunPages(const PrintChoices& choices);
    ~FormRunPages();
    FormRunPages(const FormRunPages&) = delete;
    FormRunPages& operator=(const FormRunPages&) = delete;

    // The pages of the run, counted without drawing any.
    int Count() const;
    // Page `pageNumber` (from 1) on a painter whose origin is the area's top-left, as printed.
    bool Paint(QPainter& painter, const PrintArea& area, int pageNumber) const;

private:
    struct Run;
    std::unique_ptr<Run> m_run;
};

// Paper size (letter or legal) and portrait orientation of the run, its pages drawn from the
// sheet's top-left corner.
void PreparePrinter(QPrinter& printer, const PrintChoices& choices);

// Told after each page that is done, with the pages done and the pages of the run; false stops
// the run.
using PrintProgress = std::function<bool(int done, int total)>;

enum class PrintOutcome {
    Printed,
    Cancelled, // stopped by the progress handler: a PDF file is not written at all
    Failed,    // the printer or the file could not be started or written
    NotTaken,  // every page was drawn, but the printer or the file refused them at the end
};

// How the pages of a run may be drawn.
enum class PageDrawing {
    // In parts at once where the printer writes a PDF file: each part into a file of its own,
    // the parts joined into the printer's file, the same pages as drawn one after another.
    InPartsWherePossible,
    // One after another on the printer's own engine (a preview draws into its pages).
    OneAfterAnother,
};

// Prints pages 1 .. pageCount (or the printer's chosen range) on the printer. `notWhole`, where
// given, is told the values of the pages printed that are not whole in their boxes.
PrintOutcome PrintFormPages(QPrinter& printer, const PrintChoices& choices,
                            const PrintProgress& progress = PrintProgress(),
                            PageDrawing drawing = PageDrawing::InPartsWherePossible,
                            CutValues* notWhole = nullptr);
// How many pages PrintFormPages prints on that printer: the run, or the chosen range of it.
int PagesToPrint(const QPrinter& printer, const PrintChoices& choices);
// The first and last page PrintFormPages prints on that printer (numbered from 1 in the run).
std::pair<int, int> PagesPrinted(const QPrinter& printer, const PrintChoices& choices);
// The records on pages `first` to `last` of the run (rows of the form's store), each once, in
// page order; Form 1096 pages hold none.
std::vector<int> RecordsOnPages(const PrintChoices& choices, int first, int last);
