#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One stored value of a record store, as a plain value.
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

class CViewData;

// What `CViewData::GetAt` gives: a handle that reads (and, when not const, writes) one item of
// a store in place. It is used like a pointer to the item and is null outside the store.
template <class S>
class CViewItemHandle {
public:
    CViewItemHandle(std::nullptr_t = nullptr) {}
    CViewItemHandle(S* store, int index) : m_store(store), m_index(index) {}
    template <class Other>
    CViewItemHandle(const CViewItemHandle<Other>& other)
        : m_store(other.GetStore()), m_index(other.Index()) {}

    const CViewItemHandle* operator->() const { return this; }
    explicit operator bool() const { return m_store != nullptr; }
    friend bool operator==(const CViewItemHandle& h, std::nullptr_t) { return !h.m_store; }

    // A copy of the text; the reference stays good for the next 255 GetText calls of the
    // thread, so read a record's texts and use them, but do not keep the reference.
    const std::string& GetText() const;
    int32_t GetTag() const;
    int32_t GetCheck() const;
    int32_t GetSelection() const;
    bool IsEmpty() const;

    void Set(int32_t tag, std::string_view text, int32_t check, int32_t selection) const;
    void SetText(std::string_view text) const;
    void SetTag(int32_t tag) const;
    void SetCheck(int32_t check) const;
    void SetSelection(int32_t selection) const;

    S* GetStore() const { return m_store; }
    int Index() const { return m_index; }

private:
    S* m_store = nullptr;
    int m_index = 0;
};

using CViewItemRef = CViewItemHandle<CViewData>;
using CViewItemConstRef = CViewItemHandle<const CViewData>;

// One form's record store: a fixed number of items from creation on. Only the pages of items
// that have been written take memory; an item never written reads as the empty item. A page
// holds its texts back to back in one buffer with the end offset of each; the tag, check and
// selection, zero in every record cell, live in a side map for the few items that have them.
class CViewData {
public:
    CViewData();
    explicit CViewData(int count);
    virtual ~CViewData();
    CViewData(const CViewData&) = delete;
    CViewData& operator=(const CViewData&) = delete;

    // Gives the store `count` empty items, dropping any it held.
    void Attach(int count);
    // The item at index; null outside 0..count-1.
    CViewItemRef GetAt(int index);
    CViewItemConstRef GetAt(int index) const;
    int GetCount() const { return m_count; }
    void FreeItems();
    // Returns items at and after `index` to empty and releases their memory.
    void ClearFrom(int index);

    // Direct access by index; indexes outside the store read empty and are not written. The
    // view stays good until the next change of the store.
    std::string_view Text(int index) const;
    // The texts of the items from `first` on into `out`: at most `count`, and none past the
    // page of 4,096 items that holds `first`. Returns how many; a walk over the whole store
    // reads each page once this way.
    int TextsFrom(int first, int count, std::string_view* out) const;
    void SetText(int index, std::string_view text);
    int32_t Tag(int index) const { return Extra(index).tag; }
    int32_t Check(int index) const { return Extra(index).check; }
    int32_t Selection(int index) const { return Extra(index).selection; }
    void SetTag(int index, int32_t tag);
    void SetCheck(int index, int32_t check);
    void SetSelection(int index, int32_t selection);
    void Set(int index, int32_t tag, std::string_view text, int32_t check, int32_t selection);
    // Whether any item has a tag, check or selection other than 0.
    bool HasExtras() const { return !m_extras.empty(); }

    // Writes the items of a store just attached in ascending index order, each once, as a
    // document load does: straight into their pages, without the checks an edit needs. The
    // store is read only after Finish.
    class OrderedFill;

private:
    struct Extras {
        int32_t tag = 0;
        int32_t check = 0;
        int32_t selection = 0;
    };
    struct Page;

    bool Contains(int index) const { return index >= 0 && index < m_count; }
    Extras Extra(int index) const;
    void SetExtras(int index, const Extras& extras);

    static constexpr int kPageShift = 12;
    static constexpr int kPageSize = 1 << kPageShift;
    std::vector<std::unique_ptr<Page>> m_pages;
    std::unordered_map<int, Extras> m_extras;
    int m_count = 0;
};

class CViewData::OrderedFill {
public:
    explicit OrderedFill(CViewData& store);
    ~OrderedFill();
    OrderedFill(const OrderedFill&) = delete;
    OrderedFill& operator=(const OrderedFill&) = delete;

    void Set(int index, int32_t tag, std::string_view text, int32_t check, int32_t selection);
    // Ends the page being written.
    void Finish();

private:
    void Start(int number);
    void Close();

    CViewData& m_store;
    Page* m_page = nullptr;
    int m_number = -1;
    // The text ends of the page being written, its first m_cells cells; they go into the page,
    // at their own size, when it is done.
    std::vector<uint32_t> m_ends;
    size_t m_cells = 0;
    size_t m_lastSize = 0;
};
