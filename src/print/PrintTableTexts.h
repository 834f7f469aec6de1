#pragma once

#include <string>
#include <vector>

// The Form 1096 summaries of a form's records: one row per run of consecutive records with
// the same payer TIN, ten texts a row (payer name, street, city, state index, ZIP, telephone,
// TIN, record count, total 1 "%.2f", total 2 "%.2f").

constexpr int kPrintTableColumns = 10;

// Form index of a long ("1099-NEC") or short ("NEC") form name, exact case; -1 for any other
// name, "1096" and "1099-H" among them.
int GetFormIndexByName(const std::string& formName);

// The summaries of one form, built once from the current document's store. The records (by
// row) in `leftOut` are no returns: they count in no summary and split no payer's run.
class CPrintTableTexts {
public:
    CPrintTableTexts() = default;
    static CPrintTableTexts Build(const std::string& formName,
                                  const std::vector<int>& leftOut = {});

    const std::vector<std::string>& Texts() const { return m_texts; }
    int GetRowCount() const { return static_cast<int>(m_texts.size()) / kPrintTableColumns; }
    // The ten texts of a row; empty when the row does not exist.
    std::vector<std::string> GetRow(int row) const;

private:
    std::vector<std::string> m_texts;
};

// Building the table walks every record of the store. A print or PDF run asks for it once
// per page, so while a scope is open each form's table is built once and then reused; outside
// a scope every call reads the store afresh. Storing a view's table into its store (the
// form-view base) drops the tables kept in an open scope.
class ScopedPrintTableCache {
public:
    ScopedPrintTableCache();
    ~ScopedPrintTableCache();
    ScopedPrintTableCache(const ScopedPrintTableCache&) = delete;
    ScopedPrintTableCache& operator=(const ScopedPrintTableCache&) = delete;
};
// Forgets the tables kept by an open scope.
void InvalidatePrintTables();

// The flat texts of a form's table (ten per row) from the current document, without the
// records in `leftOut`.
std::vector<std::string> BuildPrintTableTexts(const std::string& formName,
                                              const std::vector<int>& leftOut = {});
int GetPrintTableRowCount(const std::string& formName, const std::vector<int>& leftOut = {});
std::vector<std::string> GetPrintTableRow(const std::string& formName, int row,
                                          const std::vector<int>& leftOut = {});
// With the flag 0, 0; for "1098", the first record number from 1 on whose payer TIN differs
// from the previous record's, or 1 when there is none; 0 for other names.
int FindFirstPayerBreak(int enabled, const std::string& formName);
