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
                          TN = XlReader::Tin;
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

XlFormLayout Layout1097BTC();
XlFormLayout Layout1098();
XlFormLayout Layout1098C();
XlFormLayout Layout1098E();
XlFormLayout Layout1098F();
XlFormLayout Layout1098T();
XlFormLayout Layout1099A();
XlFormLayout Layout1099B();
XlFormLayout Layout1099C();
XlFormLayout Layout1099CAP();
XlFormLayout Layout1099DIV();
XlFormLayout Layout1099G();
XlFormLayout Layout1099H();
XlFormLayout Layout1099INT();
XlFormLayout Layout1099K();
XlFormLayout Layout1099LTC();
XlFormLayout Layout1099MISC();
XlFormLayout Layout1099NEC();
XlFormLayout Layout1099PATR();
XlFormLayout Layout1099R();
XlFormLayout Layout1099S();
XlFormLayout Layout1099SA();
XlFormLayout LayoutW2G();
XlFormLayout Layout3921();
XlFormLayout Layout3922();

} // namespace xl_layouts
