#include "print/PrintTableTexts.h"

#include "document/FilerValues.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/PanelwrightDoc.h"
#include "document/StoreRecords.h"
#include "document/TinRule.h"
#include "document/ViewData.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>

namespace {

// Only forms that Form 1096 summarises have a box 6 code.
std::optional<FormId> SummarisedForm(const std::string& formName) {
    const FormDefinition* def = FindFormDefinition(formName);
    if (def && *def->info.code1096)
        return def->info.id;
    return std::nullopt;
}

struct Cache {
    int scopes = 0;
    const CPanelwrightDoc* document = nullptr;
    std::map<std::pair<FormId, std::vector<int>>, CPrintTableTexts> tables;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

} // namespace

int GetFormIndexByName(const std::string& formName) {
    const std::optional<FormId> form = SummarisedForm(formName);
    return form ? ToFormIndex(*form) : -1;
}

std::vector<std::string> BuildPrintTableTexts(const std::string& formName,
                                              const std::vector<int>& leftOut) {
    std::vector<std::string> result;
    const std::optional<FormId> formId = SummarisedForm(formName);
    if (!formId)
        return result;
    const FormDefinition& definition = GetFormDefinition(*formId);
    const layout::FormLayout* form = layout::GetFormLayout(*formId);
    const CViewData* store = form ? GetFormViewData(*formId) : nullptr;
    if (!store)
        return result;
    const layout::RecordRoles& roles = form->roles;
    // Payer name, street, city, state, ZIP, telephone and TIN. The telephone is taken only
    // from the payer block itself (1099-R keeps one far down its record; the summary leaves
    // it empty).
    const int phone = roles.payerPhone == roles.payerZip + 1 ? roles.payerPhone : layout::kNoField;
    const int texts[7] = {roles.payerName,  roles.payerStreet, roles.payerCity,
                          roles.payerState, roles.payerZip,    phone,
                          roles.payerTin};
    const StoreRecords records(store, g_formFieldCount[*formId]);
    // In cents, each amount rounded as the electronic file rounds it, so the totals are the file's.
    auto addAmounts = [&records](int row, std::span<const int> fields) {
        long long sum = 0;
        for (const int field : fields) {
            FilerAmount amount;
            if (ReadFilerAmount(records.CellView(row, field), &amount) == AmountReading::Amount &&
                AmountFitsField(amount))
                sum += amount.Cents();
        }
        return sum;
    };
    // A row count beyond what the store can hold reads as the records it can hold.
    const int rows = static_cast<int>(std::min<long long>(
        records.RowCount(), (store->GetCount() - 2) / records.FieldCount()));
    const int groupField = roles.payerTin;
    // The records the summaries count; the payer runs are taken over these alone, as the
    // electronic file takes them.
    std::vector<char> skipped(static_cast<size_t>(std::max(rows, 0)), 0);
    for (const int row : leftOut)
        if (row >= 0 && row < rows)
            skipped[static_cast<size_t>(row)] = 1;
    std::vector<int> counted;
    for (int row = 0; row < rows; ++row)
        if (!skipped[static_cast<size_t>(row)])
            counted.push_back(row);

    // A payer ends where the TIN, read as the electronic file reads it, changes; the row
    // shows the TIN as the payer's first record has it.
    auto payerOf = [&](size_t at) {
        return NormalizeTin(records.CellView(counted[at], groupField));
    };
    int count = 0;
    long long total1 = 0;
    long long total2 = 0;
    int firstRow = 0;
    std::string payer = counted.empty() ? std::string() : payerOf(0);
    for (size_t at = 0; at < counted.size(); ++at) {
        const int row = counted[at];
        if (count == 0)
            firstRow = row;
        std::string nextPayer = at + 1 < counted.size() ? payerOf(at + 1) : std::string();
        const bool groupEnds = at + 1 == counted.size() || nextPayer != payer;
        ++count;
        total1 += addAmounts(row, definition.withheld1096);
        total2 += addAmounts(row, definition.reported1096);
        payer = std::move(nextPayer);
        if (groupEnds) {
            for (const int field : texts)
                result.push_back(field == layout::kNoField ? std::string()
                                 : field == groupField     ? records.Cell(firstRow, field)
                                                           : records.Cell(row, field));
            result.push_back(platform::FormatInt(count));
            result.push_back(UnitsText(total1, 2));
            result.push_back(UnitsText(total2, 2));
            count = 0;
            total1 = 0;
            total2 = 0;
        }
    }
    return result;
}

CPrintTableTexts CPrintTableTexts::Build(const std::string& formName,
                                         const std::vector<int>& leftOut) {
    CPrintTableTexts table;
    table.m_texts = BuildPrintTableTexts(formName, leftOut);
    return table;
}

std::vector<std::string> CPrintTableTexts::GetRow(int row) const {
    if (row < 0 || row >= GetRowCount())
        return {};
    const auto first = m_texts.begin() + static_cast<long>(row) * kPrintTableColumns;
    return std::vector<std::string>(first, first + kPrintTableColumns);
}

ScopedPrintTableCache::ScopedPrintTableCache() {
    ++TheCache().scopes;
}

ScopedPrintTableCache::~ScopedPrintTableCache() {
    if (--TheCache().scopes == 0)
        TheCache().tables.clear();
}

void InvalidatePrintTables() {
    TheCache().tables.clear();
}

namespace {

// The kept table of a form while a scope is open; null outside a scope.
const CPrintTableTexts* CachedTable(const std::string& formName,
                                    const std::vector<int>& leftOut) {
    Cache& cache = TheCache();
    const std::optional<FormId> form = SummarisedForm(formName);
    if (cache.scopes == 0 || !form)
        return nullptr;
    if (cache.document != GetCurrentDocument()) {
        cache.tables.clear();
        cache.document = GetCurrentDocument();
    }
    auto key = std::make_pair(*form, leftOut);
    auto it = cache.tables.find(key);
    if (it == cache.tables.end())
        it = cache.tables.emplace(std::move(key), CPrintTableTexts::Build(formName, leftOut)).first;
    return &it->second;
}

} // namespace

int GetPrintTableRowCount(const std::string& formName, const std::vector<int>& leftOut) {
    if (const CPrintTableTexts* table = CachedTable(formName, leftOut))
        return table->GetRowCount();
    return CPrintTableTexts::Build(formName, leftOut).GetRowCount();
}

std::vector<std::string> GetPrintTableRow(const std::string& formName, int row,
                                          const std::vector<int>& leftOut) {
    if (const CPrintTableTexts* table = CachedTable(formName, leftOut))
        return table->GetRow(row);
    return CPrintTableTexts::Build(formName, leftOut).GetRow(row);
}

int FindFirstPayerBreak(int enabled, const std::string& formName) {
    if (!enabled)
        return 0;
    if (formName != "1098")
        return 1;
    const StoreRecords records = StoreRecords::OfForm(FormId::F1098);
    const int payerTin = layout::GetFormLayout(FormId::F1098)->roles.payerTin;
    const int rows = records.RowCount();
    for (int r = 1; r < rows; ++r) {
        if (records.CellView(r, payerTin) != records.CellView(r - 1, payerTin))
            return r;
    }
    return 1;
}
