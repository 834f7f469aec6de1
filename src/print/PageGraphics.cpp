// Regions, lines, boxes and check boxes of the page.
#include "print/Page.h"

#include <algorithm>

CPrintRegion::~CPrintRegion() = default;

bool CPrintRegion::Create(CPage* owner, int regionTop, int regionLeft, int regionRight,
                          int regionBottom, int regionFill) {
    page = owner;
    top = regionTop;
    left = regionLeft;
    right = regionRight;
    bottom = regionBottom;
    fill = regionFill;
    if (!page)
        return false;
    const PrintState& state = page->State();
    if (top < 0 || left < 0 || right > state.pageWidth || bottom > state.pageHeight)
        return false;
    bottom = std::min(bottom, page->SetBottomEdge(0));
    right = std::min(right, page->SetRightEdge(0));
    firstColumn = left + 1;
    firstRow = top + 1;
    page->SaveState();
    PrintState& current = page->MutableState();
    current.left = left;
    current.top = top;
    current.right = right;
    current.bottom = bottom;
    current.fill = fill;
    page->Printer().FillRect(current);
    page->RestoreState();
    return true;
}

void CPrintRegion::DrawTitle(const std::string& title, int size, int flags, int titleFill) {
    if (!page)
        return;
    page->SaveState();
    PrintState& state = page->MutableState();
    state.left = left;
    state.top = top;
    state.right = right;
    state.bottom = bottom;
    state.text = title;
    if (size > 0)
        state.pointSize = size;
    int bandBottom = 0;
    if (flags & text_flags::kBox) {
        state.bottom = 0;
        page->Printer().MeasureText(state, 1.0);
        bandBottom = state.lastRect.bottom + 10;
    } else {
        bandBottom = top + page->ToUnits(size / 72.0 * 2.0, kVertRes);
    }
    state.top = top;
    state.left = left;
    state.right = right;
    state.bottom = bandBottom;
    state.flags = flags | text_flags::kSingleLine | text_flags::kVCenter;
    state.fill = titleFill;
    page->Printer().DrawText(state, 1.0);
    firstRow = bandBottom + 1;
    page->RestoreState();
}

void CPrintRegion::DrawBorder(int penWidth) {
    if (!page)
        return;
    page->SaveState();
    PrintState& state = page->MutableState();
    state.left = left;
    state.top = top;
    state.right = right;
    state.bottom = bottom;
    page->Printer().DrawRect(state, penWidth);
    page->RestoreState();
}

CPrintRegion* CPage::CreateRegion(int top, int left, int bottom, int right, int fill) {
    auto region = std::make_unique<CPrintRegion>();
    region->fill = fill;
    if (!region->Create(this, top, left, right, bottom, fill))
        return nullptr;
    m_regions.push_back(std::move(region));
    return m_regions.back().get();
}

CPrintRegion* CPage::CreateRegionInches(double top, double left, double bottom, double right,
                                        int fill) {
    int t = 0, l = 0, b = 0, r = 0;
    RectToUnits(top, left, bottom, right, t, l, b, r);
    return CreateRegion(t, l, b, r, fill);
}

CPrintRegion* CPage::CreateSubRegion(CPrintRegion* parent, int top, int left, int bottom, int right,
                                     int fill) {
    if (!parent)
        return nullptr;
    // The bottom is measured from the parent's first usable row, like the top.
    top += parent->firstRow;
    left += parent->firstColumn;
    right = std::min(right + parent->firstColumn, parent->right);
    bottom = std::min(bottom + parent->firstRow, parent->bottom);
    if (fill == 0)
        fill = parent->fill;
    return CreateRegion(top, left, bottom, right, fill);
}

CPrintRegion* CPage::CreateSubRegionInches(CPrintRegion* parent, double top, double left,
                                           double bottom, double right, int fill) {
    int t = 0, l = 0, b = 0, r = 0;
    RectToUnits(top, left, bottom, right, t, l, b, r);
    return CreateSubRegion(parent, t, l, b, r, fill);
}

void CPage::DrawLine(int top, int left, int bottom, int right, int penWidth, int style) {
    SaveState();
    if (style != text_flags::kKeep)
        m_state.lineStyle = style;
    m_state.left = left;
    m_state.top = top;
    m_state.right = right;
    m_state.bottom = bottom;
    m_printer.DrawLine(m_state, penWidth);
    RestoreState();
}

void CPage::DrawLineInches(double top, double left, double bottom, double right, int penWidth,
                           int style) {
    int t = 0, l = 0, b = 0, r = 0;
    RectToUnits(top, left, bottom, right, t, l, b, r);
    DrawLine(t, l, b, r, penWidth, style);
}

void CPage::DrawLineInRegion(CPrintRegion* region, int top, int left, int bottom, int right,
                             int penWidth, int style) {
    if (!region)
        return;
    OffsetIntoRegion(region, top, left, bottom, right);
    QColor saved;
    BeginRegionColors(region, &saved);
    DrawLine(top, left, bottom, right, penWidth, style);
    EndRegionColors(region, saved);
}

void CPage::DrawLineInRegionInches(CPrintRegion* region, double top, double left, double bottom,
                                   double right, int penWidth, int style) {
    int t = 0, l = 0, b = 0, r = 0;
    RectToUnits(top, left, bottom, right, t, l, b, r);
    DrawLineInRegion(region, t, l, b, r, penWidth, style);
}

void CPage::DrawBox(int top, int left, int bottom, int right, int penWidth, int fill, int style) {
    SaveState();
    if (fill != text_flags::kKeep)
        m_state.fill = fill;
    if (style != text_flags::kKeep)
        m_state.lineStyle = style;
    m_state.left = left;
    m_state.top = top;
    m_state.right = right;
    m_state.bottom = bottom;
    m_printer.DrawRect(m_state, penWidth);
    RestoreState();
}

void CPage::DrawBoxInches(double top, double left, double bottom, double right, int penWidth,
                          int fill, int style) {
    int t = 0, l = 0, b = 0, r = 0;
    RectToUnits(top, left, bottom, right, t, l, b, r);
    DrawBox(t, l, b, r, penWidth, fill, style);
}

void CPage::DrawBoxInRegion(CPrintRegion* region, int top, int left, int bottom, int right,
                            int penWidth, int fill, int style) {
    if (!region)
        return;
    OffsetIntoRegion(region, top, left, bottom, right);
    QColor saved;
    BeginRegionColors(region, &saved);
    DrawBox(top, left, bottom, right, penWidth, fill, style);
    EndRegionColors(region, saved);
}

void CPage::DrawBoxInRegionInches(CPrintRegion* region, double top, double left, double bottom,
                                  double right, int penWidth, int fill, int style) {
    int t = 0, l = 0, b = 0, r = 0;
    RectToUnits(top, left, bottom, right, t, l, b, r);
    DrawBoxInRegion(region, t, l, b, r, penWidth, fill, style);
}

void CPage::DrawCheckBox(CPrintRegion* region, const std::string& label, int checked, int row,
                         int column, int size, int labelFirst, int penWidth, int fill, int flags) {
    const int width = ToUnits(size / 72.0, kHorzRes);
    const int height = ToUnits(size / 72.0, kVertRes);
    SaveState();
    QColor saved;
    if (region) {
        row += region->firstRow;
        column += region->firstColumn;
        m_state.right = region->right;
        m_state.bottom = region->bottom;
        BeginRegionColors(region, &saved);
    }
    int x = column;
    if (labelFirst == 1) {
        Print(row, column, flags, size, label);
        x = static_cast<int>(GetNextColumn(0, 1));
    } else if (!label.empty()) {
        Print(row, column + 2 * width, flags, size, label);
    }
    DrawBox(row, x, row + height, x + width, penWidth, 0, 0);
    if (checked) {
        if (fill != 0) {
            DrawBox(row, x, row + height, x + width, penWidth, fill, 0);
        } else {
            DrawLine(row, x, row + height, x + width, penWidth, 0);
            DrawLine(row + height, x, row, x + width, penWidth, 0);
        }
    }
    if (region)
        EndRegionColors(region, saved);
    RestoreState();
}

void CPage::CheckBox(const std::string& label, int checked, int row, int column, int size,
                     int labelFirst, int penWidth, int fill, int flags) {
    DrawCheckBox(nullptr, label, checked, row, column, size, labelFirst, penWidth, fill, flags);
}

void CPage::CheckBoxInches(const std::string& label, int checked, double row, double column,
                           int size, int labelFirst, int penWidth, int fill, int flags) {
    int r = 0, c = 0;
    PointToUnits(row, column, r, c);
    DrawCheckBox(nullptr, label, checked, r, c, size, labelFirst, penWidth, fill, flags);
}

void CPage::CheckBoxInRegion(CPrintRegion* region, const std::string& label, int checked, int row,
                             int column, int size, int labelFirst, int penWidth, int fill,
                             int flags) {
    if (region)
        DrawCheckBox(region, label, checked, row, column, size, labelFirst, penWidth, fill, flags);
}

void CPage::CheckBoxInRegionInches(CPrintRegion* region, const std::string& label, int checked,
                                   double row, double column, int size, int labelFirst,
                                   int penWidth, int fill, int flags) {
    int r = 0, c = 0;
    PointToUnits(row, column, r, c);
    if (region)
        DrawCheckBox(region, label, checked, r, c, size, labelFirst, penWidth, fill, flags);
}
