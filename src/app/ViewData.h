#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One stored value of a record store.
class CViewItem {
public:
    CViewItem() = default;
    CViewItem(int32_t tag, std::string text, int32_t check, int32_t selection)
        : m_text(std::move(text)), m_tag(tag), m_check(check), m_selection(selection) {}

    void Set(int32_t tag, std::string text, int32_t check, int32_t selection) {
        m_tag = tag;
        m_text = std::move(text);
        m_check = check;
        m_selection = selection;
    }
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    int32_t GetTag() const { return m_tag; }
    void SetTag(int32_t tag) { m_tag = tag; }
    int32_t GetCheck() const { return m_check; }
    void SetCheck(int32_t check) { m_check = check; }
    int32_t GetSelection() const { return m_selection; }
    void SetSelection(int32_t selection) { m_selection = selection; }
    bool IsEmpty() const { return m_tag == 0 && m_check == 0 && m_selection == 0 && m_text.empty(); }

private:
    std::string m_text;
    int32_t m_tag = 0;
    int32_t m_check = 0;
    int32_t m_selection = 0;
};

// One form's record store: a fixed number of items from creation on. Only the pages of items
// that have been written take memory; an item never written reads as the empty item.
class CViewData {
public:
    CViewData() = default;
    explicit CViewData(int count) { Attach(count); }
    virtual ~CViewData();
    CViewData(const CViewData&) = delete;
    CViewData& operator=(const CViewData&) = delete;

    // Gives the store `count` empty items, dropping any it held.
    void Attach(int count);
    // The item at index for writing; null outside 0..count-1.
    CViewItem* GetAt(int index);
    // The item at index for reading; null outside 0..count-1.
    const CViewItem* GetAt(int index) const;
    int GetCount() const { return m_count; }
    void FreeItems();
    // Returns items at and after `index` to empty and releases their memory.
    void ClearFrom(int index);

private:
    static constexpr int kPageShift = 12;
    static constexpr int kPageSize = 1 << kPageShift;
    std::vector<std::unique_ptr<CViewItem[]>> m_pages;
    int m_count = 0;
};
