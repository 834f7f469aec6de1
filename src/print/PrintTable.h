#pragma once

#include <QString>

#include <array>
#include <memory>
#include <string>

class CPage;
class QPrinter;
struct PrintState;
struct PrintTableDef;

// Draws a ruled table from its definition on a page.
class CPrintTable {
public:
    CPrintTable(CPage* page, PrintTableDef* def);
    virtual ~CPrintTable();
    virtual void PrintAll();
    virtual void PrintCell(const std::string& text, int row, int column, int size, int flags);
    virtual void PrintCellFree(const std::string& text, int row, int column, int size, int flags);
    virtual void PrintColumnHeaders();
    virtual void DrawBorder();
    virtual void DrawRowLines();
    virtual void DrawColumnLines();
    // 1: a data row, 0: a header line.
    virtual int GetRowHeight(int kind) const;
    virtual void FillCell(int row, int column);
    void PrintBitmapInCell(const QString& path, int row, int column);

    // Top of the data area and the cell rectangle, in units.
    int DataTop() const;
    void CellRect(int row, int column, int& top, int& left, int& bottom, int& right) const;

private:
    CPage* m_page;
    PrintTableDef* m_def;
};

struct PrintTableColumn {
    double width = 0;
    std::string title;
    int fill = 0;
};

// What a caller fills to have a table drawn; units, or inches with `inInches`.
struct PrintTableDef {
    int lineEvery = 0;
    int sizeLimit = 0;
    int useRowList = 0;
    int inInches = 0;
    int equalWidths = 1;
    int headerFill = 0;
    int pointSize = 10;
    int headerSize = -1;
    int penWidth = 1;
    int columns = 2;
    int rows = 2;
    int border = 1;
    int columnLines = 1;
    int rowLines = 1;
    int freeCells = 0;
    int noHeader = 0;
    int headerLines = 1;
    int linesPerRow = 1;
    double top = 0;
    double left = 0;
    double right = 0;
    double bottom = 0;
    std::array<PrintTableColumn, 25> columnDefs;
    std::unique_ptr<CPrintTable> table;
    std::array<int, 40> lineRows = MakeLineRows();

    static std::array<int, 40> MakeLineRows() {
        std::array<int, 40> rows{};
        rows.fill(-1);
        return rows;
    }
};

// Printer utilities on the application printer.
void SetPrinterOrientation(QPrinter& printer, int orientation);
QString GetPrinterDeviceName(const QPrinter& printer);
void SetPrinterCopies(QPrinter& printer, int copies);
// A raw job: only to an output file of an existing printer (the print system of this platform
// offers no raw spooling); false when the printer is unknown or the bytes could not be written.
bool PrintRawData(const char* bytes, int count, const QString& printerName,
                  const QString& outputFile);
