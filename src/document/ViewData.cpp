#include "document/ViewData.h"

#include "platform/Heap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// The end offsets of a page's cells: two bytes each while the page's texts fit in 64 KB, which
// they nearly always do, and four once they do not. A store of millions of mostly short cells
// then takes half the memory for its offsets.
class Offsets {
public:
    size_t size() const { return m_wide ? m_wideEnds.size() : m_narrow.size(); }
    bool empty() const { return size() == 0; }
    size_t capacity() const { return m_wide ? m_wideEnds.capacity() : m_narrow.capacity(); }
    uint32_t operator[](size_t i) const { return m_wide ? m_wideEnds[i] : m_narrow[i]; }
    const uint16_t* Narrow() const { return m_wide ? nullptr : m_narrow.data(); }
    const uint32_t* Wide() const { return m_wide ? m_wideEnds.data() : nullptr; }

    void reserve(size_t count) {
        if (m_wide)
            m_wideEnds.reserve(count);
        else
            m_narrow.reserve(count);
    }
    void push_back(uint32_t end) {
        if (!m_wide && end > 0xFFFF)
            Widen();
        if (m_wide)
            m_wideEnds.push_back(end);
        else
            m_narrow.push_back(static_cast<uint16_t>(end));
    }
    void resize(size_t count, uint32_t end = 0) {
        if (!m_wide && end > 0xFFFF && count > size())
            Widen();
        if (m_wide)
            m_wideEnds.resize(count, end);
        else
            m_narrow.resize(count, static_cast<uint16_t>(end));
    }
    // The offsets `ends[0 .. count)`, ascending, in place of these.
    void Assign(const uint32_t* ends, size_t count) {
        Release();
        m_wide = count > 0 && ends[count - 1] > 0xFFFF;
        if (m_wide) {
            m_wideEnds.assign(ends, ends + count);
            return;
        }
        m_narrow.resize(count);
        for (size_t i = 0; i < count; ++i)
            m_narrow[i] = static_cast<uint16_t>(ends[i]);
    }
    // The first `count` offsets of `other`.
    void AssignFirst(const Offsets& other, size_t count) {
        clear();
        reserve(std::max(count, capacity()));
        for (size_t i = 0; i < count; ++i)
            push_back(other[i]);
    }
    void clear() {
        m_narrow.clear();
        m_wideEnds.clear();
    }
    void Release() {
        std::vector<uint16_t>().swap(m_narrow);
        std::vector<uint32_t>().swap(m_wideEnds);
        m_wide = false;
    }

private:
    void Widen() {
        m_wideEnds.reserve(std::max(m_narrow.capacity(), m_narrow.size() + 1));
        m_wideEnds.assign(m_narrow.begin(), m_narrow.end());
        std::vector<uint16_t>().swap(m_narrow);
        m_wide = true;
    }

    std::vector<uint16_t> m_narrow;
    std::vector<uint32_t> m_wideEnds;
    bool m_wide = false;
};

} // namespace

// The texts of cells [0, ends.size()) lie back to back in `chars`. Cells past them are empty,
// except while a run of edits rewrites the page: then the cells not reached yet,
// [ends.size(), oldEnds.size()), are still read from `old`, so writing a page's cells in order
// (a view storing its table, a load) costs one pass however their lengths change.
struct CViewData::Page {
    std::string chars;
    Offsets ends;
    std::string old;
    Offsets oldEnds;

    std::string_view View(size_t cell) const {
        if (cell < ends.size()) {
            const uint32_t begin = cell ? ends[cell - 1] : 0;
            return std::string_view(chars).substr(begin, ends[cell] - begin);
        }
        if (cell < oldEnds.size()) {
            const uint32_t begin = cell ? oldEnds[cell - 1] : 0;
            return std::string_view(old).substr(begin, oldEnds[cell] - begin);
        }
        return {};
    }

    void Set(size_t cell, std::string_view text) {
        if (cell < ends.size()) {
            const uint32_t begin = cell ? ends[cell - 1] : 0;
            if (ends[cell] - begin == text.size()) {
                if (!text.empty())
                    std::memcpy(chars.data() + begin, text.data(), text.size());
                return;
            }
            // A length changes inside the written part: rewrite the page from this cell on.
            FinishRewrite();
            old = std::move(chars);
            oldEnds = std::move(ends);
            ends.Release();
            chars.clear();
            chars.reserve(old.size() + text.size());
            chars.append(old, 0, begin);
            ends.reserve(kPageSize);
            ends.AssignFirst(oldEnds, cell);
        }
        MoveOldBefore(cell);
        if (text.empty() && cell >= oldEnds.size()) {
            if (!oldEnds.empty())
                DropOld();
            return; // past every text already: the cell reads empty as it is
        }
        if (chars.size() + text.size() > std::numeric_limits<uint32_t>::max())
            throw std::length_error("The texts of a record store page exceed 4 GB.");
        if (ends.capacity() < kPageSize)
            ends.reserve(kPageSize);
        if (cell > ends.size())
            ends.resize(cell, static_cast<uint32_t>(chars.size()));
        chars.append(text);
        ends.push_back(static_cast<uint32_t>(chars.size()));
        if (!oldEnds.empty() && ends.size() >= oldEnds.size())
            DropOld();
        // A full page gives back room it will not use, unless that is little.
        if (ends.size() == kPageSize && chars.capacity() - chars.size() > chars.size() / 8)
            chars.shrink_to_fit();
    }

    // Moves the old cells before `cell` that have not been rewritten behind the new ones.
    void MoveOldBefore(size_t cell) {
        const size_t from = ends.size();
        const size_t to = std::min(cell, oldEnds.size());
        if (from >= to)
            return;
        const uint32_t begin = from ? oldEnds[from - 1] : 0;
        const int64_t shift = static_cast<int64_t>(chars.size()) - begin;
        chars.append(old, begin, oldEnds[to - 1] - begin);
        for (size_t c = from; c < to; ++c)
            ends.push_back(static_cast<uint32_t>(oldEnds[c] + shift));
    }

    void FinishRewrite() {
        MoveOldBefore(oldEnds.size());
        DropOld();
    }

    void DropOld() {
        std::string().swap(old);
        oldEnds.Release();
    }

    void Truncate(size_t cell) {
        FinishRewrite();
        if (cell >= ends.size())
            return;
        chars.resize(cell ? ends[cell - 1] : 0);
        ends.resize(cell);
        chars.shrink_to_fit();
    }
};

CViewData::OrderedFill::OrderedFill(CViewData& store) : m_store(store) {}

CViewData::OrderedFill::~OrderedFill() {
    // A load that stops part-way still leaves the page it was writing whole.
    try {
        Close();
    } catch (...) {
    }
}

void CViewData::OrderedFill::Set(int index, int32_t tag, std::string_view text, int32_t check,
                                 int32_t selection) {
    if (!m_store.Contains(index))
        return;
    if (tag != 0 || check != 0 || selection != 0)
        m_store.SetExtras(index, Extras{tag, check, selection});
    if (text.empty())
        return; // a cell not written reads empty
    const int number = index >> kPageShift;
    if (number != m_number)
        Start(number);
    std::string& chars = m_page->chars;
    if (chars.size() + text.size() > std::numeric_limits<uint32_t>::max())
        throw std::length_error("The texts of a record store page exceed 4 GB.");
    const size_t cell = static_cast<size_t>(index & (kPageSize - 1));
    // The empty cells since the last text end where it ends.
    const uint32_t end = static_cast<uint32_t>(chars.size());
    for (size_t c = m_cells; c < cell; ++c)
        m_ends[c] = end;
    chars.append(text);
    m_ends[cell] = static_cast<uint32_t>(chars.size());
    m_cells = cell + 1;
}

void CViewData::OrderedFill::Start(int number) {
    Close();
    auto& slot = m_store.m_pages[static_cast<size_t>(number)];
    slot = std::make_unique<Page>();
    m_page = slot.get();
    m_number = number;
    if (m_ends.size() < static_cast<size_t>(kPageSize))
        m_ends.resize(kPageSize);
    m_cells = 0;
    // The pages of a store read in order are much alike: room for what the one before holds
    // spares the growing copies of the texts, and is mapped in at once rather than one memory
    // page at a time as it is written.
    if (m_lastSize > 0) {
        m_page->chars.reserve(m_lastSize + m_lastSize / 16);
        platform::PrefaultForWriting(m_page->chars.data(), m_page->chars.capacity());
    }
}

void CViewData::OrderedFill::Close() {
    if (!m_page)
        return;
    m_page->ends.Assign(m_ends.data(), m_cells);
    // A page gives back room it will not use, unless that is little.
    if (m_page->chars.capacity() - m_page->chars.size() > m_page->chars.size() / 8)
        m_page->chars.shrink_to_fit();
    m_lastSize = m_page->chars.size();
    m_page = nullptr;
    m_number = -1;
}

void CViewData::OrderedFill::Finish() {
    Close();
}

namespace {

// The texts that GetText hands out by reference.
const std::string& KeepText(std::string_view text) {
    thread_local std::array<std::string, 256> ring;
    thread_local size_t next = 0;
    std::string& slot = ring[next++ & (ring.size() - 1)];
    slot.assign(text);
    return slot;
}

} // namespace

CViewData::CViewData() = default;

CViewData::CViewData(int count) { Attach(count); }

CViewData::~CViewData() = default;

void CViewData::Attach(int count) {
    FreeItems();
    m_count = count > 0 ? count : 0;
    m_pages.resize(static_cast<size_t>((m_count + kPageSize - 1) >> kPageShift));
}

void CViewData::FreeItems() {
    m_pages.clear();
    m_pages.shrink_to_fit();
    m_extras.clear();
    m_count = 0;
}

CViewItemRef CViewData::GetAt(int index) {
    return Contains(index) ? CViewItemRef(this, index) : CViewItemRef();
}

CViewItemConstRef CViewData::GetAt(int index) const {
    return Contains(index) ? CViewItemConstRef(this, index) : CViewItemConstRef();
}

std::string_view CViewData::Text(int index) const {
    if (!Contains(index))
        return {};
    const Page* page = m_pages[static_cast<size_t>(index >> kPageShift)].get();
    return page ? page->View(static_cast<size_t>(index & (kPageSize - 1))) : std::string_view();
}

int CViewData::TextsFrom(int first, int count, std::string_view* out) const {
    if (!Contains(first) || count <= 0)
        return 0;
    const size_t cell = static_cast<size_t>(first & (kPageSize - 1));
    const int n = std::min({count, m_count - first, kPageSize - static_cast<int>(cell)});
    const Page* page = m_pages[static_cast<size_t>(first >> kPageShift)].get();
    if (!page) {
        std::fill(out, out + n, std::string_view());
        return n;
    }
    // Past the texts written in order (and not mid-rewrite), every cell is empty.
    const size_t written = page->oldEnds.empty() ? page->ends.size() : 0;
    const auto walk = [&](const auto* ends) {
        for (int k = 0; k < n; ++k) {
            const size_t c = cell + static_cast<size_t>(k);
            if (c < written) {
                const uint32_t begin = c ? ends[c - 1] : 0;
                out[k] = std::string_view(page->chars.data() + begin, ends[c] - begin);
            } else {
                out[k] = page->View(c);
            }
        }
    };
    if (const uint16_t* narrow = page->ends.Narrow())
        walk(narrow);
    else
        walk(page->ends.Wide());
    return n;
}

void CViewData::SetText(int index, std::string_view text) {
    if (!Contains(index))
        return;
    const size_t number = static_cast<size_t>(index >> kPageShift);
    auto& page = m_pages[number];
    if (!page) {
        if (text.empty())
            return;
        page = std::make_unique<Page>();
        // A store written in order (a load, a view storing its table) fills its pages alike:
        // room for what the page before holds spares the growing copies of the texts.
        if (number > 0 && m_pages[number - 1])
            page->chars.reserve(m_pages[number - 1]->chars.size() +
                                m_pages[number - 1]->chars.size() / 16);
    }
    page->Set(static_cast<size_t>(index & (kPageSize - 1)), text);
}

CViewData::Extras CViewData::Extra(int index) const {
    if (m_extras.empty())
        return {};
    const auto found = m_extras.find(index);
    return found == m_extras.end() ? Extras() : found->second;
}

void CViewData::SetExtras(int index, const Extras& extras) {
    if (!Contains(index))
        return;
    if (extras.tag == 0 && extras.check == 0 && extras.selection == 0)
        m_extras.erase(index);
    else
        m_extras[index] = extras;
}

void CViewData::SetTag(int index, int32_t tag) {
    Extras extras = Extra(index);
    extras.tag = tag;
    SetExtras(index, extras);
}

void CViewData::SetCheck(int index, int32_t check) {
    Extras extras = Extra(index);
    extras.check = check;
    SetExtras(index, extras);
}

void CViewData::SetSelection(int index, int32_t selection) {
    Extras extras = Extra(index);
    extras.selection = selection;
    SetExtras(index, extras);
}

void CViewData::Set(int index, int32_t tag, std::string_view text, int32_t check,
                    int32_t selection) {
    SetText(index, text);
    if (tag != 0 || check != 0 || selection != 0 || !m_extras.empty())
        SetExtras(index, Extras{tag, check, selection});
}

void CViewData::ClearFrom(int index) {
    if (index < 0)
        index = 0;
    if (index >= m_count)
        return;
    const size_t firstWholePage = static_cast<size_t>((index + kPageSize - 1) >> kPageShift);
    if ((index & (kPageSize - 1)) != 0)
        if (auto& page = m_pages[static_cast<size_t>(index >> kPageShift)])
            page->Truncate(static_cast<size_t>(index & (kPageSize - 1)));
    for (size_t p = firstWholePage; p < m_pages.size(); ++p)
        m_pages[p].reset();
    std::erase_if(m_extras, [index](const auto& entry) { return entry.first >= index; });
}

template <class S>
const std::string& CViewItemHandle<S>::GetText() const {
    return KeepText(m_store ? m_store->Text(m_index) : std::string_view());
}

template <class S>
int32_t CViewItemHandle<S>::GetTag() const {
    return m_store ? m_store->Tag(m_index) : 0;
}

template <class S>
int32_t CViewItemHandle<S>::GetCheck() const {
    return m_store ? m_store->Check(m_index) : 0;
}

template <class S>
int32_t CViewItemHandle<S>::GetSelection() const {
    return m_store ? m_store->Selection(m_index) : 0;
}

template <class S>
bool CViewItemHandle<S>::IsEmpty() const {
    return !m_store || (m_store->Text(m_index).empty() && m_store->Tag(m_index) == 0 &&
                        m_store->Check(m_index) == 0 && m_store->Selection(m_index) == 0);
}

template <class S>
void CViewItemHandle<S>::Set(int32_t tag, std::string_view text, int32_t check,
                             int32_t selection) const {
    if (m_store)
        m_store->Set(m_index, tag, text, check, selection);
}

template <class S>
void CViewItemHandle<S>::SetText(std::string_view text) const {
    if (m_store)
        m_store->SetText(m_index, text);
}

template <class S>
void CViewItemHandle<S>::SetTag(int32_t tag) const {
    if (m_store)
        m_store->SetTag(m_index, tag);
}

template <class S>
void CViewItemHandle<S>::SetCheck(int32_t check) const {
    if (m_store)
        m_store->SetCheck(m_index, check);
}

template <class S>
void CViewItemHandle<S>::SetSelection(int32_t selection) const {
    if (m_store)
        m_store->SetSelection(m_index, selection);
}

#define PW_HANDLE_READS(S)                                                                         \
    template const std::string& CViewItemHandle<S>::GetText() const;                              \
    template int32_t CViewItemHandle<S>::GetTag() const;                                          \
    template int32_t CViewItemHandle<S>::GetCheck() const;                                        \
    template int32_t CViewItemHandle<S>::GetSelection() const;                                    \
    template bool CViewItemHandle<S>::IsEmpty() const;
PW_HANDLE_READS(CViewData)
PW_HANDLE_READS(const CViewData)
#undef PW_HANDLE_READS
template void CViewItemHandle<CViewData>::Set(int32_t, std::string_view, int32_t, int32_t) const;
template void CViewItemHandle<CViewData>::SetText(std::string_view) const;
template void CViewItemHandle<CViewData>::SetTag(int32_t) const;
template void CViewItemHandle<CViewData>::SetCheck(int32_t) const;
template void CViewItemHandle<CViewData>::SetSelection(int32_t) const;
