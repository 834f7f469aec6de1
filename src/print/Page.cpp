#include "print/Page.h"

#include <algorithm>

namespace {

bool HasMarkup(const std::string& text) {
    return text.find('~') != std::string::npos;
}

} // namespace

CPage::CPage(int left, int top, int right, int bottom, PrintContext* dc, int mapMode,
             const std::string& face, int logicalWidth, int logicalHeight) {
    if (mapMode != kMapModeText && mapMode != kMapModeAnisotropic)
        mapMode = kMapModeText;
    m_mapMode = mapMode;
    m_state.dc = dc;
    if (dc) {
        dc->SetMapMode(mapMode);
        m_savedDc = dc->SaveDc();
    }
    m_orientation = GetOrientation(dc);
    if (mapMode == kMapModeAnisotropic) {
        if (dc) {
            dc->SetWindowExt(logicalWidth, logicalHeight);
            dc->SetViewportOrg(left, top);
            dc->SetViewportExt(right, bottom);
        }
        m_state.pageWidth = logicalWidth;
        m_state.pageHeight = logicalHeight;
        m_state.left = 0;
        m_state.top = 0;
        m_state.right = logicalWidth;
        m_state.bottom = logicalHeight;
    } else {
        m_state.pageWidth = right;
        m_state.pageHeight = bottom;
        m_state.left = left;
        m_state.top = top;
        m_state.right = right;
        m_state.bottom = bottom;
    }
    m_logPixelsX = dc ? dc->DpiX() : 72;
    m_logPixelsY = dc ? dc->DpiY() : 72;
    m_pageWidthInches = static_cast<double>(right) / m_logPixelsX;
    m_pageHeightInches = static_cast<double>(bottom) / m_logPixelsY;
    m_state.fontFace = face;
    m_state.metrics = &m_textMetrics;
    // A form laid out for an 8-inch (10.5-inch landscape) printable width is centred on a
    // wider one.
    if (m_orientation != 2) {
        if (m_pageWidthInches > 8.0)
            m_state.xOffset = static_cast<int>(ToUnits(m_pageWidthInches - 8.0, kHorzRes) / 2.0);
    } else if (m_pageWidthInches > 10.9) {
        m_state.xOffset = static_cast<int>(ToUnits(m_pageWidthInches - 10.5, kHorzRes) / 2.0);
    }
}

CPage::~CPage() {
    m_regions.clear();
    if (m_state.dc && m_savedDc > 0)
        m_state.dc->RestoreDc(m_savedDc);
}

int CPage::GetOrientation(const PrintContext* dc) {
    if (!dc || !dc->IsPrinting())
        return 0;
    return dc->Orientation();
}

int CPage::ToUnits(double inches, int axis) const {
    if (inches <= 0)
        return 0;
    if (m_mapMode == kMapModeText)
        return static_cast<int>((axis == kHorzRes ? m_logPixelsX : m_logPixelsY) * inches);
    if (axis == kHorzRes)
        return static_cast<int>(inches / (m_pageWidthInches / m_state.pageWidth));
    return static_cast<int>(inches / (m_pageHeightInches / m_state.pageHeight));
}

double CPage::ToInches(int units, int axis) const {
    if (units <= 0)
        return 0.0;
    if (m_mapMode == kMapModeText)
        return static_cast<double>(units) / (axis == kHorzRes ? m_logPixelsX : m_logPixelsY);
    if (axis == kHorzRes)
        return units * (m_pageWidthInches / m_state.pageWidth);
    return units * (m_pageHeightInches / m_state.pageHeight);
}

void CPage::ShiftRows(int rows) {
    if (m_state.dc && rows != m_rowShift)
        m_state.dc->MoveDown(rows - m_rowShift);
    m_rowShift = rows;
}

void CPage::PointToUnits(double row, double column, int& rowUnits, int& columnUnits) const {
    rowUnits = ToUnits(row, kVertRes);
    columnUnits = ToUnits(column, kHorzRes);
}

void CPage::RectToUnits(double top, double left, double bottom, double right, int& topUnits,
                        int& leftUnits, int& bottomUnits, int& rightUnits) const {
    topUnits = ToUnits(top, kVertRes);
    bottomUnits = ToUnits(bottom, kVertRes);
    leftUnits = ToUnits(left, kHorzRes);
    rightUnits = ToUnits(right, kHorzRes);
}

void CPage::SaveState() {
    m_stack.push_back(m_state);
}

void CPage::RestoreState() {
    if (m_stack.empty())
        return;
    m_state = m_stack.back();
    m_stack.pop_back();
}

int CPage::LineSpacingExtra() const {
    if (m_lineSpacing <= 1.0)
        return 0;
    return static_cast<int>(ToUnits(m_state.pointSize / 72.0, kVertRes) * (m_lineSpacing - 1.0));
}

int CPage::PrintTextAt(const std::string& text, int column, int flags, double size) {
    if (column > m_state.right || m_state.top > m_state.bottom)
        return m_state.top;
    m_state.text = text;
    if (size > 0)
        m_state.pointSize = size;
    if (flags != text_flags::kKeep)
        m_state.flags = flags;
    m_state.left = column == -1 ? m_state.lastRight : column;
    m_printer.DrawText(m_state, m_lineSpacing);
    m_lastTextRight = m_state.lastRight;
    return m_state.lastRect.bottom;
}

int CPage::Print(int row, int column, int flags, double size, const std::string& text) {
    m_state.top = row;
    const int next = PrintTextAt(text, column, flags, size);
    return next + LineSpacingExtra();
}

double CPage::PrintPlainInches(double row, double column, int flags, double size,
                               const std::string& text) {
    int rowUnits = 0;
    int columnUnits = 0;
    PointToUnits(row, column, rowUnits, columnUnits);
    return ToInches(Print(rowUnits, columnUnits, flags, size, text), kVertRes);
}

PrintRect CPage::MeasureTextRect(double size, const std::string& text, int flags) {
    SaveState();
    m_state.text = text;
    if (size > 0)
        m_state.pointSize = size;
    m_state.flags = flags;
    m_state.left = 0;
    m_state.top = 0;
    m_state.right = 0;
    m_state.bottom = 0;
    m_printer.MeasureText(m_state, m_lineSpacing);
    const PrintRect rect = m_state.lastRect;
    RestoreState();
    return rect;
}

double CPage::MeasureTextHeightInches(double size, const std::string& text) {
    const PrintRect rect = MeasureTextRect(size, text);
    return ToInches(rect.bottom - rect.top, kVertRes);
}

double CPage::TextAscentInches(double size, int flags) {
    SaveState();
    m_state.pointSize = size;
    m_state.flags = flags;
    const double ascent = m_printer.AscentInches(m_state);
    RestoreState();
    return ascent;
}

double CPage::MeasureTextWidthInches(double size, const std::string& text, int flags) {
    const PrintRect rect = MeasureTextRect(size, text, flags);
    return ToInches(rect.right - rect.left, kHorzRes);
}

double CPage::PrintInches(double row, double column, int flags, double size,
                          const std::string& text) {
    if (HasMarkup(text))
        return PrintMarkup(row, column, flags, size, text);
    return PrintPlainInches(row, column, flags, size, text);
}

int CPage::PrintCurrentStyle(int row, int column, const std::string& text) {
    return Print(row, column, text_flags::kKeep, 0, text);
}

double CPage::PrintCurrentStyleInches(double row, double column, const std::string& text) {
    return PrintInches(row, column, text_flags::kKeep, 0, text);
}

int CPage::PrintAndAdvance(int row, int* column, int flags, int size, const std::string& text) {
    m_state.top = row;
    const int next = PrintTextAt(text, column ? *column : 0, flags, size);
    if (column)
        *column = static_cast<int>(GetNextColumn(0, 0));
    return next + LineSpacingExtra();
}

double CPage::PrintAndAdvanceInches(double row, double* column, int flags, int size,
                                    const std::string& text) {
    int rowUnits = 0;
    int columnUnits = 0;
    PointToUnits(row, column ? *column : 0.0, rowUnits, columnUnits);
    const int next = PrintAndAdvance(rowUnits, &columnUnits, flags, size, text);
    if (column)
        *column = GetNextColumn(1, 0);
    return ToInches(next, kVertRes);
}

std::string CPage::ProviderText(void* data, bool* has) const {
    *has = m_textProvider != nullptr;
    return m_textProvider ? m_textProvider(data) : std::string();
}

int CPage::PrintCallbackText(int row, int column, int flags, int size, void* data) {
    bool has = false;
    const std::string text = ProviderText(data, &has);
    if (!has)
        return 0;
    return Print(row, column, flags, size, text);
}

double CPage::PrintCallbackTextInches(double row, double column, int flags, int size, void* data) {
    bool has = false;
    const std::string text = ProviderText(data, &has);
    if (!has)
        return 0;
    return PrintPlainInches(row, column, flags, size, text);
}

int CPage::PrintCallbackDefault(int row, int column, void* data) {
    return PrintCallbackText(row, column, text_flags::kKeep, 0, data);
}

double CPage::PrintCallbackDefaultInches(double row, double column, void* data) {
    return PrintCallbackTextInches(row, column, text_flags::kKeep, 0, data);
}

void CPage::OffsetIntoRegion(const CPrintRegion* region, int& top, int& left, int& bottom,
                             int& right) {
    top = std::min(top + region->firstRow, region->bottom);
    bottom = std::min(bottom + region->firstRow, region->bottom);
    left = std::min(left + region->firstColumn, region->right);
    right = std::min(right + region->firstColumn, region->right);
}

void CPage::BeginRegionColors(const CPrintRegion* region, QColor* saved) {
    *saved = m_state.dc ? m_state.dc->TextColor() : QColor(Qt::black);
    if (region && region->fill > 2 && m_state.dc)
        m_state.dc->SetTextColor(Qt::white);
}

void CPage::EndRegionColors(const CPrintRegion* region, const QColor& saved) {
    if (region && m_state.dc)
        m_state.dc->SetTextColor(saved);
}

double CPage::RegionText(CPrintRegion* region, double row, double column, int flags, double size,
                         const std::string& text, bool inches, bool markup) {
    if (!region)
        return 0;
    if (markup && HasMarkup(text))
        return PrintMarkupInRegion(region, row, column, flags, size, text);
    SaveState();
    int rowUnits = static_cast<int>(row);
    int columnUnits = static_cast<int>(column);
    if (inches)
        PointToUnits(row, column, rowUnits, columnUnits);
    m_state.top = rowUnits + region->firstRow;
    m_state.bottom = region->bottom;
    m_state.right = region->right;
    m_state.left = region->firstColumn;
    QColor saved;
    BeginRegionColors(region, &saved);
    const int next = PrintTextAt(text, columnUnits + region->firstColumn, flags, size);
    EndRegionColors(region, saved);
    const int extra = LineSpacingExtra();
    RestoreState();
    const int result = next - region->firstRow + extra;
    return inches ? ToInches(result, kVertRes) : result;
}

double CPage::PrintInRegionInches(CPrintRegion* region, double row, double column, int flags,
                                  int size, const std::string& text) {
    return RegionText(region, row, column, flags, size, text, true, true);
}

double CPage::PrintPlainInRegionInches(CPrintRegion* region, double row, double column, int flags,
                                       double size, const std::string& text) {
    return RegionText(region, row, column, flags, size, text, true, false);
}

int CPage::PrintInRegion(CPrintRegion* region, int row, int column, int flags, int size,
                         const std::string& text) {
    return static_cast<int>(RegionText(region, row, column, flags, size, text, false, false));
}

double CPage::PrintCallbackInRegionInches(CPrintRegion* region, double row, double column,
                                          int flags, int size, void* data) {
    bool has = false;
    const std::string text = ProviderText(data, &has);
    if (!has)
        return 0;
    return RegionText(region, row, column, flags, size, text, true, false);
}

int CPage::PrintCallbackInRegion(CPrintRegion* region, int row, int column, int flags, int size,
                                 void* data) {
    bool has = false;
    const std::string text = ProviderText(data, &has);
    if (!has)
        return 0;
    return static_cast<int>(RegionText(region, row, column, flags, size, text, false, false));
}

void CPage::RectText(CPrintRegion* region, int top, int left, int bottom, int right, int flags,
                     int size, const std::string& text) {
    if (region)
        OffsetIntoRegion(region, top, left, bottom, right);
    if (left > m_state.right || top > m_state.bottom)
        return;
    SaveState();
    m_state.text = text;
    if (size > 0)
        m_state.pointSize = size;
    if (flags != text_flags::kKeep)
        m_state.flags = flags;
    m_state.top = top;
    m_state.left = left;
    m_state.bottom = bottom;
    m_state.right = right;
    QColor saved;
    BeginRegionColors(region, &saved);
    m_printer.DrawText(m_state, m_lineSpacing);
    EndRegionColors(region, saved);
    m_lastTextRight = m_state.lastRight;
    RestoreState();
}

void CPage::PrintInRect(int top, int left, int bottom, int right, int flags, int size,
                        const std::string& text) {
    RectText(nullptr, top, left, bottom, right, flags, size, text);
}

void CPage::PrintInRectInches(double top, double left, double bottom, double right, int flags,
                              int size, const std::string& text) {
    int t = 0, l = 0, b = 0, r = 0;
    RectToUnits(top, left, bottom, right, t, l, b, r);
    RectText(nullptr, t, l, b, r, flags, size, text);
}

void CPage::PrintInRectInRegion(CPrintRegion* region, int top, int left, int bottom, int right,
                                int flags, int size, const std::string& text) {
    if (region)
        RectText(region, top, left, bottom, right, flags, size, text);
}

void CPage::PrintInRectInRegionInches(CPrintRegion* region, double top, double left, double bottom,
                                      double right, int flags, int size, const std::string& text) {
    int t = 0, l = 0, b = 0, r = 0;
    RectToUnits(top, left, bottom, right, t, l, b, r);
    if (region)
        RectText(region, t, l, b, r, flags, size, text);
}

void CPage::PrintCallbackInRect(int top, int left, int bottom, int right, int flags, int size,
                                void* data) {
    bool has = false;
    const std::string text = ProviderText(data, &has);
    if (has)
        PrintInRect(top, left, bottom, right, flags, size, text);
}

void CPage::PrintCallbackInRectInches(double top, double left, double bottom, double right,
                                      int flags, int size, void* data) {
    bool has = false;
    const std::string text = ProviderText(data, &has);
    if (has)
        PrintInRectInches(top, left, bottom, right, flags, size, text);
}

void CPage::PrintCallbackInRectInRegion(CPrintRegion* region, int top, int left, int bottom,
                                        int right, int flags, int size, void* data) {
    bool has = false;
    const std::string text = ProviderText(data, &has);
    if (has)
        PrintInRectInRegion(region, top, left, bottom, right, flags, size, text);
}

void CPage::PrintCallbackInRectInRegionInches(CPrintRegion* region, double top, double left,
                                              double bottom, double right, int flags, int size,
                                              void* data) {
    bool has = false;
    const std::string text = ProviderText(data, &has);
    if (has)
        PrintInRectInRegionInches(region, top, left, bottom, right, flags, size, text);
}

void CPage::PrintRotatedInRect(int top, int left, int bottom, int right, int flags, int size,
                               const std::string& text, int escapement) {
    m_printer.SetEscapement(escapement);
    RectText(nullptr, top, left, bottom, right, flags, size, text);
    m_printer.SetEscapement(0);
}

void CPage::PrintRotatedInRectInches(double top, double left, double bottom, double right,
                                     int flags, int size, const std::string& text, int escapement) {
    int t = 0, l = 0, b = 0, r = 0;
    RectToUnits(top, left, bottom, right, t, l, b, r);
    SaveState();
    PrintRotatedInRect(t, l, b, r, flags, size, text, escapement);
    RestoreState();
}

double CPage::SetLineSpacing(double spacing) {
    const double previous = m_lineSpacing;
    if (spacing > 0.0)
        m_lineSpacing = spacing;
    return previous;
}

std::string CPage::SetFont(const char* face) {
    std::string previous = m_state.fontFace;
    if (face)
        m_state.fontFace = face;
    return previous;
}

double CPage::GetNextColumn(int inInches, int plusCharWidth) {
    int units = m_lastTextRight;
    if (plusCharWidth)
        units += m_textMetrics.maxCharWidth;
    return inInches ? ToInches(units, kHorzRes) : static_cast<double>(units);
}

double CPage::GetNextColumnInRegion(CPrintRegion* region, int inInches, int plusCharWidth) {
    int units = m_lastTextRight;
    if (plusCharWidth)
        units += m_textMetrics.maxCharWidth;
    if (region)
        units -= region->left;
    return inInches ? ToInches(units, kHorzRes) : static_cast<double>(units);
}

QColor CPage::SetTextColor(const QColor& color) {
    if (!m_state.dc)
        return QColor(Qt::black);
    return m_state.dc->SetTextColor(color);
}

double CPage::SetFontSize(double points) {
    const double previous = m_state.pointSize;
    m_state.pointSize = points;
    return previous;
}

int CPage::SetRightEdge(int units) {
    const int previous = m_state.right;
    if (units > 0)
        m_state.right = units;
    else if (units == -1)
        m_state.right = m_state.pageWidth;
    return previous;
}

int CPage::SetBottomEdge(int units) {
    const int previous = m_state.bottom;
    if (units > 0)
        m_state.bottom = units;
    else if (units == -1)
        m_state.bottom = m_state.pageHeight;
    return previous;
}

double CPage::SetRightEdgeInches(double inches) {
    int units = 0;
    if (inches == -1.0)
        units = -1;
    else if (inches > 0)
        units = ToUnits(inches, kHorzRes);
    return ToInches(SetRightEdge(units), kHorzRes);
}

double CPage::SetBottomEdgeInches(double inches) {
    int units = 0;
    if (inches == -1.0)
        units = -1;
    else if (inches > 0)
        units = ToUnits(inches, kVertRes);
    return ToInches(SetBottomEdge(units), kVertRes);
}
