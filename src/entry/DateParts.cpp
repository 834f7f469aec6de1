#include "entry/DateParts.h"

#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"

#include <algorithm>

namespace layout {

std::vector<DatePartFields> DatePartGroups(FormId form) {
    std::vector<DatePartFields> groups;
    if (const FireFormDescriptor* fire = GetFormDefinition(form).fire)
        for (const FireFieldSpec& placed : fire->formFields)
            if (placed.kind == FireFieldKind::DateParts)
                groups.push_back({placed.field, placed.field2, placed.field3});
    return groups;
}

std::optional<DatePartTexts> WholeDateParts(std::string_view text) {
    const QDate date = ReadFilerDate(text);
    if (!date.isValid())
        return std::nullopt;
    return DatePartTexts{FormatTwoDigits(date.month()), FormatTwoDigits(date.day()),
                         std::to_string(date.year())};
}

DatePartTexts SplitDateParts(std::string_view month, std::string_view day, std::string_view year) {
    if (std::optional<DatePartTexts> whole = WholeDateParts(month))
        return *whole;
    return {std::string(month), std::string(day), std::string(year)};
}

QDate ReadDateParts(std::string_view month, std::string_view day, std::string_view year) {
    const DatePartTexts parts = SplitDateParts(month, day, year);
    return ReadFilerDate(parts.month, parts.day, parts.year);
}

CopyRecords::CopyRecords(const FormFace& face, const FormRecords& records, int row)
    : m_records(records), m_row(row) {
    const FormDefinition* form = nullptr;
    for (const FormDefinition* definition : AllFormDefinitions())
        if (definition->face && &definition->face() == &face)
            form = definition;
    if (!form)
        return;
    const FormId id = form->info.id;
    for (const DatePartFields& date : DatePartGroups(id)) {
        const DatePartTexts parts =
            SplitDateParts(records.CellView(row, date.month), records.CellView(row, date.day),
                           records.CellView(row, date.year));
        m_parts.emplace_back(date.month, parts.month);
        m_parts.emplace_back(date.day, parts.day);
        m_parts.emplace_back(date.year, parts.year);
    }
    if (row < 0 || row >= records.RowCount())
        return;
    const int fields = std::min(records.FieldCount(), form->info.fieldsPerRecord);
    for (int field = 0; field < fields; ++field)
        if (ShownAsFiled(id, field))
            m_parts.emplace_back(field, ShownValue(id, field, records.Cell(row, field)));
    // Every code the file reads as a correction shows as the one mark the copies print.
    if (const FormLayout* layout = GetFormLayout(id);
        layout && layout->roles.corrected >= 0 && layout->roles.corrected < fields)
        m_parts.emplace_back(layout->roles.corrected,
                             ReadsAsCorrected(records.CellView(row, layout->roles.corrected))
                                 ? "X"
                                 : std::string());
}

const std::string& CopyRecords::Cell(int row, int field) const {
    if (row == m_row)
        for (const auto& [partField, text] : m_parts)
            if (partField == field)
                return text;
    return m_records.Cell(row, field);
}

} // namespace layout
