#include "app/ViewData.h"

namespace {
const CViewItem g_emptyItem;
}

CViewData::~CViewData() = default;

void CViewData::Attach(int count) {
    FreeItems();
    m_count = count > 0 ? count : 0;
    m_pages.resize(static_cast<size_t>((m_count + kPageSize - 1) >> kPageShift));
}

void CViewData::FreeItems() {
    m_pages.clear();
    m_pages.shrink_to_fit();
    m_count = 0;
}

CViewItem* CViewData::GetAt(int index) {
    if (index < 0 || index >= m_count)
        return nullptr;
    auto& page = m_pages[static_cast<size_t>(index >> kPageShift)];
    if (!page)
        page = std::make_unique<CViewItem[]>(kPageSize);
    return &page[index & (kPageSize - 1)];
}

const CViewItem* CViewData::GetAt(int index) const {
    if (index < 0 || index >= m_count)
        return nullptr;
    const auto& page = m_pages[static_cast<size_t>(index >> kPageShift)];
    return page ? &page[index & (kPageSize - 1)] : &g_emptyItem;
}

void CViewData::ClearFrom(int index) {
    if (index < 0)
        index = 0;
    if (index >= m_count)
        return;
    size_t firstWholePage = static_cast<size_t>((index + kPageSize - 1) >> kPageShift);
    if ((index & (kPageSize - 1)) != 0) {
        auto& page = m_pages[static_cast<size_t>(index >> kPageShift)];
        if (page)
            for (int i = index & (kPageSize - 1); i < kPageSize; ++i)
                page[i] = CViewItem();
    }
    for (size_t p = firstWholePage; p < m_pages.size(); ++p)
        m_pages[p].reset();
}
