#include "print/PrintTable.h"

#include "controls/Dib256.h"
#include "controls/DibFormat.h"
#include "controls/PrintDib.h"

#include "print/Page.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <algorithm>

CPrintTable::CPrintTable(CPage* page, PrintTableDef* def) : m_page(page), m_def(def) {}

CPrintTable::~CPrintTable() = default;

int CPrintTable::GetRowHeight(int kind) const {
    const PrintContext* dc = m_page->GetDeviceContext();
    const double scale =
        m_page->State().dc && dc->MapMode() == kMapModeText ? (dc ? dc->DpiY() : 72) / 72.0 : 1.0;
    const int size = static_cast<int>(m_def->pointSize * scale);
    if (kind == 1)
        return m_def->linesPerRow * static_cast<int>(m_def->pointSize * scale * 1.5);
    return m_def->headerLines == 1 ? static_cast<int>(size * 1.5) : size;
}

int CPrintTable::DataTop() const {
    if (m_def->noHeader)
        return static_cast<int>(m_def->top);
    return static_cast<int>(m_def->top) + GetRowHeight(0) * m_def->headerLines;
}

void CPrintTable::CellRect(int row, int column, int& top, int& left, int& bottom,
                           int& right) const {
    left = static_cast<int>(m_def->left);
    for (int c = 0; c < column && c < 25; ++c)
        left += static_cast<int>(m_def->columnDefs[c].width);
    right = left + static_cast<int>(m_def->columnDefs[std::clamp(column, 0, 24)].width);
    top = DataTop() + row * GetRowHeight(1);
    bottom = top + GetRowHeight(1);
}

void CPrintTable::PrintAll() {
    m_page->SaveState();
    const int columns = std::clamp(m_def->columns, 0, 25);
    if (m_def->equalWidths && columns > 0)
        for (int c = 0; c < columns; ++c)
            m_def->columnDefs[c].width = static_cast<int>(m_def->right - m_def->left) / columns;
    PrintColumnHeaders();
    DrawBorder();
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < m_def->rows; ++r)
            FillCell(r, c);
    m_page->RestoreState();
}

void CPrintTable::PrintColumnHeaders() {
    if (m_def->noHeader)
        return;
    m_page->SetFontSize(m_def->pointSize);
    int headerHeight = GetRowHeight(0);
    const int size = m_def->headerSize != -1 ? m_def->headerSize : m_def->pointSize;
    const int top = static_cast<int>(m_def->top);
    const int left = static_cast<int>(m_def->left);
    const int right = static_cast<int>(m_def->right);
    m_page->DrawBox(top, left, top + headerHeight * m_def->headerLines, right, m_def->penWidth, 0,
                    0);
    const int columns = std::clamp(m_def->columns, 0, 25);
    double sum = 0;
    for (int c = 0; c < columns; ++c)
        sum += m_def->columnDefs[c].width;
    if (columns > 0)
        m_def->columnDefs[columns - 1].width += (right - left) - sum;
    int x = left;
    for (int c = 0; c < columns; ++c) {
        const int width = static_cast<int>(m_def->columnDefs[c].width);
        std::string title = m_def->columnDefs[c].title;
        if (title.empty())
            title = "Col " + std::to_string(c + 1);
        PrintState& state = m_page->MutableState();
        m_page->SaveState();
        state.fill = m_def->headerFill;
        m_page->PrintInRect(top, x, top + headerHeight * m_def->headerLines, x + width, 2193, size,
                            title);
        m_page->RestoreState();
        x += width;
    }
}

void CPrintTable::DrawBorder() {
    if (!m_def->border || m_def->freeCells)
        return;
    const int header = m_def->noHeader ? 0 : GetRowHeight(0) * m_def->headerLines;
    const int top = static_cast<int>(m_def->top);
    const int bottom = top + header + GetRowHeight(1) * m_def->rows;
    m_def->bottom = bottom;
    m_page->DrawBox(top, static_cast<int>(m_def->left), bottom, static_cast<int>(m_def->right),
                    m_def->penWidth, 0, 0);
}

void CPrintTable::DrawRowLines() {
    if (!m_def->rowLines || m_def->freeCells)
        return;
    int y = m_def->noHeader ? static_cast<int>(m_def->top) + GetRowHeight(1) : DataTop();
    for (int r = 0; r < m_def->rows; ++r, y += GetRowHeight(1)) {
        bool draw = false;
        if (m_def->useRowList)
            draw = std::find(m_def->lineRows.begin(), m_def->lineRows.end(), r) !=
                   m_def->lineRows.end();
        else
            draw = m_def->lineEvery == 0 || r % m_def->lineEvery == 0;
        if (draw)
            m_page->DrawLine(y, static_cast<int>(m_def->left), y, static_cast<int>(m_def->right),
                             m_def->penWidth, 0);
    }
}

void CPrintTable::DrawColumnLines() {
    if (!m_def->columnLines || m_def->freeCells)
        return;
    const int columns = std::clamp(m_def->columns, 0, 25);
    int x = static_cast<int>(m_def->left);
    const int top = DataTop();
    const int bottom = top + GetRowHeight(1) * m_def->rows;
    for (int c = 0; c + 1 < columns; ++c) {
        x += static_cast<int>(m_def->columnDefs[c].width);
        m_page->DrawLine(top, x, bottom, x, m_def->penWidth, 0);
    }
}

void CPrintTable::FillCell(int row, int column) {
    m_page->SaveState();
    int top = 0, left = 0, bottom = 0, right = 0;
    CellRect(row, column, top, left, bottom, right);
    PrintState& state = m_page->MutableState();
    state.left = left;
    state.top = top;
    state.right = right;
    state.bottom = bottom;
    state.fill = m_def->columnDefs[std::clamp(column, 0, 24)].fill;
    m_page->Printer().FillRect(state);
    DrawRowLines();
    DrawColumnLines();
    m_page->RestoreState();
}

void CPrintTable::PrintCell(const std::string& text, int row, int column, int size, int flags) {
    if (row >= m_def->rows)
        return;
    if (size < 1)
        size = m_def->pointSize;
    if (m_def->sizeLimit == 0 && m_def->rowLines == 1 && !m_def->freeCells)
        size = std::min(size, m_def->pointSize);
    int top = 0, left = 0, bottom = 0, right = 0;
    CellRect(row, column, top, left, bottom, right);
    const int fill = m_def->columnDefs[std::clamp(column, 0, 24)].fill;
    PrintContext* dc = m_page->GetDeviceContext();
    const QColor saved = dc ? dc->TextColor() : QColor(Qt::black);
    if (fill > 2 && dc)
        dc->SetTextColor(Qt::white);
    if (m_def->linesPerRow == 1)
        flags |= 0xA00;
    m_page->PrintInRect(top + 2, left + 2, bottom - 2, right - 2, flags, size, text);
    if (dc)
        dc->SetTextColor(saved);
}

void CPrintTable::PrintCellFree(const std::string& text, int row, int column, int size, int flags) {
    if (!m_def->freeCells)
        return;
    if (size < 1)
        size = m_def->pointSize;
    int top = 0, left = 0, bottom = 0, right = 0;
    CellRect(row, column, top, left, bottom, right);
    if (m_def->noHeader) {
        top += GetRowHeight(0);
        bottom += GetRowHeight(0);
    }
    m_page->PrintInRect(top + 1, left + 1, bottom - 1, right - 1, flags, size, text);
}

void CPrintTable::PrintBitmapInCell(const QString& path, int row, int column) {
    if (row >= m_def->rows)
        return;
    int top = 0, left = 0, bottom = 0, right = 0;
    CellRect(row, column, top, left, bottom, right);
    m_page->PrintBitmap(top + 2, left + 2, bottom - 2, right - 2, path);
}


void CPage::PrintTable(PrintTableDef& def) {
    if (def.noHeader == 1)
        def.headerLines = 0;
    if (def.inInches) {
        def.top = ToUnits(def.top, kVertRes);
        def.bottom = ToUnits(def.bottom, kVertRes);
        def.left = ToUnits(def.left, kHorzRes);
        def.right = ToUnits(def.right, kHorzRes);
        for (PrintTableColumn& column : def.columnDefs)
            column.width = ToUnits(column.width, kHorzRes);
    }
    if (def.right > m_state.right)
        return;
    def.table = std::make_unique<CPrintTable>(this, &def);
    const PrintState saved = m_state;
    def.table->PrintAll();
    // The caller gets the bottom back in its units; the table keeps the rest in units for its
    // cells.
    if (def.inInches)
        def.bottom = ToInches(static_cast<int>(def.bottom), kVertRes);
    m_state = saved;
}

void CPage::PrintTableCell(PrintTableDef& def, int row, int column, int size, int flags,
                           const std::string& text) {
    if (!def.table)
        return;
    SaveState();
    if (def.freeCells)
        def.table->PrintCellFree(text, row, column, size, flags);
    else
        def.table->PrintCell(text, row, column, size, flags);
    RestoreState();
}

void CPage::CheckBoxInTableCell(PrintTableDef& def, const std::string& label, int checked, int row,
                                int column, int size, int labelFirst, int penWidth, int fill,
                                int flags) {
    if (!def.table)
        return;
    int top = 0, left = 0, bottom = 0, right = 0;
    def.table->CellRect(row, column, top, left, bottom, right);
    const int rowHeight = def.table->GetRowHeight(1);
    if (def.freeCells) {
        CheckBox(label, checked, top + rowHeight / 4 - 1, left + 4, size, labelFirst, penWidth,
                 fill, flags);
        return;
    }
    if (row >= def.rows)
        return;
    if (size < 1)
        size = def.pointSize;
    if (def.rowLines == 1)
        size = std::min(size, def.pointSize);
    CheckBox(label, checked, top + rowHeight / 4 - 1, left + 10, size, labelFirst, penWidth, fill,
             flags | 0x800);
}

void CPage::PrintBitmap(int top, int left, int bottom, int right, const QString& path) {
    QPainter* painter = m_state.dc ? m_state.dc->Painter() : nullptr;
    if (!painter)
        return;
    SaveState();
    m_state.text = path.toStdString();
    const QPointF a = m_state.dc->LpToDp(left + m_state.xOffset, top);
    const QPointF b = m_state.dc->LpToDp(right + m_state.xOffset, bottom);
    PrintDibFileInRect(painter, QRectF(a, b).normalized(), path);
    RestoreState();
}

void CPage::PrintBitmapInches(double top, double left, double bottom, double right,
                              const QString& path) {
    int t = 0, l = 0, b = 0, r = 0;
    RectToUnits(top, left, bottom, right, t, l, b, r);
    PrintBitmap(t, l, b, r, path);
}

QString CPage::ExtractBitmapResource(const QString& resource) {
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    // A bitmap resource holds the bitmap without its file header; the header written in front
    // counts the colour table in its bits offset. Other pictures are written as a BMP.
    const QByteArray bytes = source.readAll();
    QByteArray bmp = BmpFileFromDib(bytes);
    if (bmp.isEmpty()) {
        CDIBitmap bitmap;
        QBuffer buffer(&bmp);
        if (!bitmap.CreateFromBitmap(QImage::fromData(bytes)) || !buffer.open(QIODevice::WriteOnly) ||
            !bitmap.WriteToFile(buffer))
            return QString();
    }
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/panelwright-XXXXXX.bmp"));
    file.setAutoRemove(false);
    if (!file.open() || file.write(bmp) != bmp.size() || !file.flush()) {
        file.remove();
        return QString();
    }
    return file.fileName();
}

void CPage::PrintBitmapResourceInches(double top, double left, double bottom, double right,
                                      const QString& resource) {
    const QString path = ExtractBitmapResource(resource);
    if (path.isEmpty())
        return;
    PrintBitmapInches(top, left, bottom, right, path);
    QFile::remove(path);
}

void SetPrinterOrientation(QPrinter& printer, int orientation) {
    if (orientation == 1)
        printer.setPageOrientation(QPageLayout::Portrait);
    else if (orientation == 2)
        printer.setPageOrientation(QPageLayout::Landscape);
}

QString GetPrinterDeviceName(const QPrinter& printer) {
    return printer.printerName();
}

void SetPrinterCopies(QPrinter& printer, int copies) {
    if (copies != 0)
        printer.setCopyCount(copies);
}

bool PrintRawData(const char* bytes, int count, const QString& printerName,
                  const QString& outputFile) {
    if (QPrinterInfo::printerInfo(printerName).isNull() || outputFile.isEmpty() || count < 0)
        return false;
    return platform::WriteFileAtomic(outputFile, QByteArray(bytes, count));
}
