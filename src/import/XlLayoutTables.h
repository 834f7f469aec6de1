#pragma once

#include "import/XlColumns.h"

#include <initializer_list>
#include <string>

// Authoring helpers of the per-form layout tables (src/formdefs/<form>/XlLayout*.cpp).
namespace xl_layouts {

// Short names of the cell readers, so a table row fits on a line.
namespace cells {
inline constexpr XlReader CB = XlReader::CheckBox, TX = XlReader::Text, AM = XlReader::Amount,
                          DA = XlReader::DateOrAmount, DT = XlReader::Date, WH = XlReader::Whole,
                          ML = XlReader::MultiLine, CD = XlReader::Code, IN = XlReader::Integer,
                          NL = XlReader::NameLines, AL = XlReader::AddressLines,
                          OT = XlReader::OwnText, ST = XlReader::State, ZP = XlReader::Zip,
                          TN = XlReader::Tin, SH = XlReader::Shares, PC = XlReader::Percent;
} // namespace cells

struct Row {
    const char* column;
    int field;
    XlReader reader;
    int preview;
    const char* caption;
    int tinTypeField = -1;
    int tinTypeCombo = 0;
    XlFieldStep step = XlFieldStep::None;
};

// The fifteen common columns A to O: void, corrected, the filer's block, the two TINs and the
// recipient's block, placed at the fields of the form's record roles. ids holds the fifteen
// preview controls in column order.
struct CommonBlock {
    const char* filer;
    const char* recipient;
    int ids[15];
    int filerTinCombo;
    int recipientTinCombo;
};

XlFormLayout MakeLayout(FormId formId, const char* columnsClass, int fieldCount,
                        const CommonBlock* common, std::initializer_list<Row> rows,
                        std::initializer_list<XlFixedField> fixed = {});

// The sheet columns of each form whose row of the list names them (XlLayout<form>.cpp in the
// form's folder).
#define PW_DECLARE_SHEET_LAYOUT_Columns(L) XlFormLayout Layout##L();
#define PW_DECLARE_SHEET_LAYOUT_Own(L) XlFormLayout Layout##L();
#define PW_DECLARE_SHEET_LAYOUT_none(L)
#define PW_DECLARE_SHEET_LAYOUT(Name, Id, Slot, View, Stem, Layout, Sheet, ...)                    \
    PW_DECLARE_SHEET_LAYOUT_##Sheet(Layout)
PW_FORM_LIST(PW_DECLARE_SHEET_LAYOUT)
#undef PW_DECLARE_SHEET_LAYOUT
#undef PW_DECLARE_SHEET_LAYOUT_Columns
#undef PW_DECLARE_SHEET_LAYOUT_Own
#undef PW_DECLARE_SHEET_LAYOUT_none

} // namespace xl_layouts
