#pragma once

#include "print/Printer.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class CPage;
class CutValues;
struct PrintTableDef;

// A rectangle of a page that a form module prints into with coordinates relative to it.
// Created only by the page, which owns it and deletes it with itself.
class CPrintRegion {
public:
    CPrintRegion() = default;
    virtual ~CPrintRegion();
    // Note the order: right before bottom.
    virtual bool Create(CPage* owner, int regionTop, int regionLeft, int regionRight,
                        int regionBottom, int regionFill);
    virtual void DrawTitle(const std::string& title, int size, int flags, int titleFill);
    virtual void DrawBorder(int penWidth);

    int firstRow = 0;
    int firstColumn = 0;
    int top = 0;
    int left = 0;
    int right = 0;
    int bottom = 0;
    int fill = 0;
    CPage* page = nullptr;
};

// Supplies the text of the provider operations.
using TextProvider = std::string (*)(void* data);

// The drawing surface of one printed sheet. Positions are inches, or units of a logical grid
// (normally 1000 x 1000) laid over the printable area, from the printable area's top-left;
// rows come before columns everywhere. Texts are Windows-1252. The operations that take a
// program text honour "~" markup; record values go through the Plain operations.
class CPage final {
public:
    CPage(int left, int top, int right, int bottom, PrintContext* dc, int mapMode,
          const std::string& face, int logicalWidth, int logicalHeight);
    ~CPage();
    CPage(const CPage&) = delete;
    CPage& operator=(const CPage&) = delete;

    // Check boxes (empty label: just the square).
    void CheckBoxInRegionInches(CPrintRegion* region, const std::string& label, int checked,
                                double row, double column, int size, int labelFirst, int penWidth,
                                int fill, int flags);
    void CheckBoxInRegion(CPrintRegion* region, const std::string& label, int checked, int row,
                          int column, int size, int labelFirst, int penWidth, int fill, int flags);
    void CheckBoxInches(const std::string& label, int checked, double row, double column, int size,
                        int labelFirst, int penWidth, int fill, int flags);
    void CheckBox(const std::string& label, int checked, int row, int column, int size,
                  int labelFirst, int penWidth, int fill, int flags);

    // Regions; null when the rectangle does not lie on the grid.
    CPrintRegion* CreateRegion(int top, int left, int bottom, int right, int fill);
    CPrintRegion* CreateRegionInches(double top, double left, double bottom, double right,
                                     int fill);
    CPrintRegion* CreateSubRegion(CPrintRegion* parent, int top, int left, int bottom, int right,
                                  int fill);
    CPrintRegion* CreateSubRegionInches(CPrintRegion* parent, double top, double left,
                                        double bottom, double right, int fill);

    // Text. A flags argument of 0xFFFF and a size of 0 or less keep the current style; any
    // other value stays current for later texts. Each returns the row below the text.
    void SetTextCallback(TextProvider provider) { m_textProvider = provider; }
    int PrintTextAt(const std::string& text, int column, int flags, double size);
    double PrintInRegionInches(CPrintRegion* region, double row, double column, int flags, int size,
                               const std::string& text);
    double PrintPlainInRegionInches(CPrintRegion* region, double row, double column, int flags,
                                    double size, const std::string& text);
    int PrintInRegion(CPrintRegion* region, int row, int column, int flags, int size,
                      const std::string& text);
    double PrintCallbackInRegionInches(CPrintRegion* region, double row, double column, int flags,
                                       int size, void* data);
    int PrintCallbackInRegion(CPrintRegion* region, int row, int column, int flags, int size,
                              void* data);
    double PrintCallbackDefaultInches(double row, double column, void* data);
    int PrintCallbackDefault(int row, int column, void* data);
    double PrintCurrentStyleInches(double row, double column, const std::string& text);
    int PrintCurrentStyle(int row, int column, const std::string& text);
    double PrintCallbackTextInches(double row, double column, int flags, int size, void* data);
    int PrintCallbackText(int row, int column, int flags, int size, void* data);
    double PrintAndAdvanceInches(double row, double* column, int flags, int size,
                                 const std::string& text);
    int PrintAndAdvance(int row, int* column, int flags, int size, const std::string& text);
    double PrintInches(double row, double column, int flags, double size, const std::string& text);
    double PrintPlainInches(double row, double column, int flags, double size,
                            const std::string& text);
    int Print(int row, int column, int flags, double size, const std::string& text);

    // Texts laid out in a rectangle; the current state is left as it was.
    void PrintCallbackInRectInRegionInches(CPrintRegion* region, double top, double left,
                                           double bottom, double right, int flags, int size,
                                           void* data);
    void PrintCallbackInRectInRegion(CPrintRegion* region, int top, int left, int bottom, int right,
                                     int flags, int size, void* data);
    void PrintInRectInRegionInches(CPrintRegion* region, double top, double left, double bottom,
                                   double right, int flags, int size, const std::string& text);
    void PrintInRectInRegion(CPrintRegion* region, int top, int left, int bottom, int right,
                             int flags, int size, const std::string& text);
    void PrintCallbackInRectInches(double top, double left, double bottom, double right, int flags,
                                   int size, void* data);
    void PrintCallbackInRect(int top, int left, int bottom, int right, int flags, int size,
                             void* data);
    void PrintInRectInches(double top, double left, double bottom, double right, int flags,
                           int size, const std::string& text);
    void PrintInRect(int top, int left, int bottom, int right, int flags, int size,
                     const std::string& text);
    void PrintRotatedInRect(int top, int left, int bottom, int right, int flags, int size,
                            const std::string& text, int escapement);
    void PrintRotatedInRectInches(double top, double left, double bottom, double right, int flags,
                                  int size, const std::string& text, int escapement);

    // Style and edges.
    double SetLineSpacing(double spacing);
    // Null keeps the face; returns the previous face.
    std::string SetFont(const char* face);
    double GetNextColumnInRegion(CPrintRegion* region, int inInches, int plusCharWidth);
    double GetNextColumn(int inInches, int plusCharWidth);
    QColor SetTextColor(const QColor& color);
    double SetFontSize(double points);
    double SetRightEdgeInches(double inches);
    int SetRightEdge(int units);
    double SetBottomEdgeInches(double inches);
    int SetBottomEdge(int units);

    // Lines and boxes.
    void DrawLineInRegionInches(CPrintRegion* region, double top, double left, double bottom,
                                double right, int penWidth, int style);
    void DrawLineInRegion(CPrintRegion* region, int top, int left, int bottom, int right,
                          int penWidth, int style);
    void DrawLineInches(double top, double left, double bottom, double right, int penWidth,
                        int style);
    void DrawLine(int top, int left, int bottom, int right, int penWidth, int style);
    void DrawBoxInRegionInches(CPrintRegion* region, double top, double left, double bottom,
                               double right, int penWidth, int fill, int style);
    void DrawBoxInRegion(CPrintRegion* region, int top, int left, int bottom, int right,
                         int penWidth, int fill, int style);
    void DrawBoxInches(double top, double left, double bottom, double right, int penWidth, int fill,
                       int style);
    void DrawBox(int top, int left, int bottom, int right, int penWidth, int fill, int style);

    // Tables and bitmaps.
    void PrintTable(PrintTableDef& table);
    void PrintTableCell(PrintTableDef& table, int row, int column, int size, int flags,
                        const std::string& text);
    void CheckBoxInTableCell(PrintTableDef& table, const std::string& label, int checked, int row,
                             int column, int size, int labelFirst, int penWidth, int fill,
                             int flags);
    void PrintBitmapInches(double top, double left, double bottom, double right,
                           const QString& path);
    void PrintBitmap(int top, int left, int bottom, int right, const QString& path);
    // A bitmap of the program's resources (a Qt resource path such as ":/bitmaps/887.bmp"): a
    // bare bitmap, a BMP file or a picture Qt reads.
    void PrintBitmapResourceInches(double top, double left, double bottom, double right,
                                   const QString& resource);
    // Writes a bitmap resource as a BMP file to a private temporary file; empty when it cannot.
    static QString ExtractBitmapResource(const QString& resource);

    // Markup ("~n" new line, "~pNN" size, "~F[face]" face, "~B", "~I", "~U" toggles).
    double PrintMarkup(double row, double column, int flags, int size, const std::string& text);
    double PrintMarkupInRegion(CPrintRegion* region, double row, double column, int flags, int size,
                               const std::string& text);
    std::string WrapMarkupText(double row, double column, int flags, int size,
                               const std::string& text, CPrintRegion* region);

    // The height in inches of a plain text at `size` points as Print lays it out, every line
    // of it; the page's state is left as it was.
    double MeasureTextHeightInches(double size, const std::string& text);
    // How far below a text's top its baseline stands at that size and style, in inches.
    double TextAscentInches(double size, int flags);
    // The width in inches of the text's widest line at `size` points (0: the current size), in
    // the style of `flags` (bold, italic).
    double MeasureTextWidthInches(double size, const std::string& text, int flags = 0);

    // State and units.
    PrintContext* GetDeviceContext() const { return m_state.dc; }
    void SaveState();
    void RestoreState();
    int ToUnits(double inches, int axis) const;
    double ToInches(int units, int axis) const;
    void PointToUnits(double row, double column, int& rowUnits, int& columnUnits) const;
    void RectToUnits(double top, double left, double bottom, double right, int& topUnits,
                     int& leftUnits, int& bottomUnits, int& rightUnits) const;
    static int GetOrientation(const PrintContext* dc);

    const PrintState& State() const { return m_state; }
    PrintState& MutableState() { return m_state; }
    CPrinter& Printer() { return m_printer; }
    double PageWidthInches() const { return m_pageWidthInches; }
    double PageHeightInches() const { return m_pageHeightInches; }
    int LastTextRight() const { return m_lastTextRight; }
    void SetLastTextRight(int units) { m_lastTextRight = units; }
    int Orientation() const { return m_orientation; }
    // Everything drawn from now on stands `rows` rows of the grid lower than it is placed (0: where
    // it is placed): a part drawn again lower on the sheet, each of its rules and texts on the
    // same row against the others as before.
    void ShiftRows(int rows);
    // Where set, told the values of the records drawn on the page that are not whole in their
    // boxes.
    void SetCutValues(CutValues* cut) { m_cutValues = cut; }
    CutValues* CutValuesTold() const { return m_cutValues; }

private:
    // The rectangle a plain text at `size` points in the style of `flags` takes as Print lays
    // it out.
    PrintRect MeasureTextRect(double size, const std::string& text, int flags = 0);
    int LineSpacingExtra() const;
    std::string ProviderText(void* data, bool* has) const;
    double RegionText(CPrintRegion* region, double row, double column, int flags, double size,
                      const std::string& text, bool inches, bool markup);
    void RectText(CPrintRegion* region, int top, int left, int bottom, int right, int flags,
                  int size, const std::string& text);
    // A rectangle relative to the region moved onto the page, cut at the region's bottom and
    // right.
    static void OffsetIntoRegion(const CPrintRegion* region, int& top, int& left, int& bottom,
                                 int& right);
    void BeginRegionColors(const CPrintRegion* region, QColor* saved);
    void EndRegionColors(const CPrintRegion* region, const QColor& saved);
    void DrawCheckBox(CPrintRegion* region, const std::string& label, int checked, int row,
                      int column, int size, int labelFirst, int penWidth, int fill, int flags);
    double MarkupText(CPrintRegion* region, double row, double column, int flags, int size,
                      const std::string& text);

    CPrinter m_printer;
    PrintState m_state;
    std::vector<PrintState> m_stack;
    int m_logPixelsX = 72;
    int m_logPixelsY = 72;
    int m_mapMode = kMapModeAnisotropic;
    double m_pageWidthInches = 0;
    double m_pageHeightInches = 0;
    double m_lineSpacing = 1.0;
    int m_lastTextRight = 0;
    TextMetrics m_textMetrics;
    int m_orientation = 0;
    TextProvider m_textProvider = nullptr;
    std::vector<std::unique_ptr<CPrintRegion>> m_regions;
    int m_savedDc = 0;
    int m_rowShift = 0;
    CutValues* m_cutValues = nullptr;
};
