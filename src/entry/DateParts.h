#pragma once

#include "formdefs/FormId.h"
#include "formdefs/FormRecords.h"

#include <QDate>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct FormFace;

// Dates a form keeps in three boxes, month, day and year (W-2G's date won), as its electronic
// file takes them. Every other date box of the program takes a date typed whole, so a whole
// date in the month box stands for all three parts: the popup fills the three from it, and a
// record that holds one in its month box prints and is filed as those three.
namespace layout {

struct DatePartFields {
    int month;
    int day;
    int year;
};

// The dates in parts of a form; none for most forms.
std::vector<DatePartFields> DatePartGroups(FormId form);

struct DatePartTexts {
    std::string month;
    std::string day;
    std::string year;
};

// The parts of a date typed whole in any form the entry takes (ReadFilerDate: "10/18/2025",
// "1-5-25", "2025-10-18", "20251018"): two-digit month and day and the four-digit year ("10",
// "18", "2025"); none for any other text.
std::optional<DatePartTexts> WholeDateParts(std::string_view text);
// What three boxes stand for: the parts of a whole date in the month box, whatever the day and
// year boxes hold; otherwise the three as they are.
DatePartTexts SplitDateParts(std::string_view month, std::string_view day, std::string_view year);
// The date three boxes stand for, read by the one date reader; invalid for none.
QDate ReadDateParts(std::string_view month, std::string_view day, std::string_view year);

// One record as the copies of the form whose face this is show it: each date kept in parts
// reads as SplitDateParts gives it, a code, a date and a percentage as ShownValue shows them,
// the corrected mark as "X" where it reads as a correction; every other cell, and every other
// record, as stored.
class CopyRecords final : public FormRecords {
public:
    CopyRecords(const FormFace& face, const FormRecords& records, int row);
    // The records would be gone before they are read.
    CopyRecords(const FormFace&, FormRecords&&, int) = delete;

    int RowCount() const override { return m_records.RowCount(); }
    int FieldCount() const override { return m_records.FieldCount(); }
    const std::string& Cell(int row, int field) const override;

private:
    const FormRecords& m_records;
    int m_row;
    std::vector<std::pair<int, std::string>> m_parts; // field, text shown
};

} // namespace layout
