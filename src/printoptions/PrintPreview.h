#pragma once

#include "print/FormPrintRun.h"

#include <QDialog>
#include <QImage>
#include <QPicture>

#include <functional>
#include <list>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QPainter;
class QScrollArea;
class QSpinBox;
class QToolBar;

// The pages of a run for the screen: each page drawn alone, when it is asked for, by the routine
// that prints it, at the printer's resolution and on its printable area, and kept as drawn (a
// picture) for the few pages asked for last, so memory does not grow with the run.
class PreviewPages final {
public:
    PreviewPages(const PrintChoices& choices, const PrintArea& area);

    int Count() const { return m_pages.Count(); }
    const PrintArea& Area() const { return m_area; }
    // Page `pageNumber` (from 1) as printed, its origin the printable area's top-left; drawn now
    // unless held. An empty picture for a page outside the run.
    const QPicture& Page(int pageNumber);
    // Draws a page as drawn, at the painter's scale: one dot of the page is one unit of the
    // painter, on any device.
    static void Play(QPainter& painter, const QPicture& page);
    // The whole sheet of that page at `dotsPerInch`, the paper white.
    QImage Sheet(int pageNumber, double dotsPerInch, qreal devicePixelRatio = 1.0);
    // The pages drawn so far, in the order they were drawn.
    const std::vector<int>& Drawn() const { return m_drawn; }
    // The pages held, the one asked for last first.
    std::vector<int> Held() const;

    // Pages held at most.
    static constexpr int kPagesHeld = 6;

private:
    FormRunPages m_pages;
    PrintArea m_area;
    std::list<std::pair<int, QPicture>> m_held; // most recent first
    std::vector<int> m_drawn;
    QPicture m_none;
};

class PreviewSheets;

// Print Preview: the run's pages as they print, one or two at a time, each drawn only when it
// comes into view. Its print button prints as the File menu's Print does.
class CPrintPreview final : public QDialog {
    Q_OBJECT
public:
    enum class Zoom { FitPage, FitWidth, Factor };

    // `print` prints the run (parent: the preview) and says whether it was printed; the preview
    // closes once it was.
    CPrintPreview(const PrintChoices& choices, const PrintArea& area,
                  std::function<bool(QWidget*)> print, QWidget* parent = nullptr);
    ~CPrintPreview() override;

    int PageCount() const { return m_pages.Count(); }
    // The page shown (the left one of two).
    int CurrentPage() const { return m_current; }
    void ShowPage(int pageNumber);
    // 1 or 2 pages side by side; the choice is kept in the profile for the next preview.
    int PagesShown() const { return m_pagesShown; }
    void SetPagesShown(int pages);
    Zoom ZoomMode() const { return m_zoom; }
    // Screen dots per inch of paper at 100 %, times the zoom.
    double Scale() const;
    void ZoomIn();
    void ZoomOut();
    void SetZoom(Zoom zoom);

    PreviewPages& Pages() { return m_pages; }
    QAction* PrintAction() const { return m_print; }
    QSpinBox* PageBox() const { return m_pageBox; }
    QLabel* PageCountLabel() const { return m_ofPages; }
    // The pages in view, each with its sheet as shown.
    std::vector<std::pair<int, QImage>> SheetsShown();

    // Zoom factors offered, per cent: a sheet at the largest still holds little memory.
    static constexpr int kZoomSteps[] = {10, 25, 50, 75, 100, 125, 150, 200};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildToolBar();
    void OnPrint();
    void Relayout();
    void UpdateControls();
    int LastStart() const;
    double FitScale(bool widthOnly) const;

    PreviewPages m_pages;
    std::function<bool(QWidget*)> m_printRun;
    int m_current = 1;
    int m_pagesShown = 1;
    Zoom m_zoom = Zoom::FitPage;
    double m_factor = 1.0; // of Zoom::Factor
    // The sheets as last shown, at the scale they were drawn for.
    std::vector<std::pair<int, QImage>> m_sheets;
    double m_sheetScale = 0;

    QToolBar* m_toolBar = nullptr;
    QAction* m_print = nullptr;
    QAction* m_first = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_next = nullptr;
    QAction* m_last = nullptr;
    QAction* m_onePage = nullptr;
    QAction* m_twoPages = nullptr;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_fitPage = nullptr;
    QAction* m_fitWidth = nullptr;
    QSpinBox* m_pageBox = nullptr;
    QLabel* m_ofPages = nullptr;
    QScrollArea* m_scroll = nullptr;
    PreviewSheets* m_view = nullptr;
};
