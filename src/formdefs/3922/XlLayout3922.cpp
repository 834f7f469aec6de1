// Sheet layout of 3922.
#include "import/XlLayoutTables.h"

#include "formdefs/3922/RecordFields3922.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout3922() {
    XlFormLayout layout = MakeLayout(FormId::F3922, "CXlColumns3922", f3922::kFieldCount, nullptr, {
        {"A", f3922::kVoid, CB, 4745, "Void"},
        {"B", f3922::kCorrected, CB, 4746, "Corrected"},
        {"C", f3922::kPayerName, NL, 4747, "Corporation's name"},
        {"D", f3922::kPayerStreet, AL, 4748, "Corporation's street address"},
        {"E", f3922::kPayerCity, OT, 4749, "Corporation's city"},
        {"F", f3922::kPayerState, ST, 4750, "Corporation's state"},
        {"G", f3922::kPayerZip, ZP, 4751, "Corporation's ZIP code"},
        {"H", f3922::kPayerTin, TN, 4752, "Corporation's federal identification number", f3922::kPayerTinType, 4753},
        {"I", f3922::kRecipientTin, TN, 4754, "Employee's identification number", f3922::kRecipientTinType, 4755},
        {"J", f3922::kRecipientName, NL, 4756, "Employee's name"},
        {"K", f3922::kRecipientStreet, AL, 4757, "Employee's street address"},
        {"L", f3922::kRecipientCity, OT, 4758, "Employee's city"},
        {"M", f3922::kRecipientState, ST, 4759, "Employee's state"},
        {"N", f3922::kRecipientZip, ZP, 4760, "Employee's ZIP code"},
        {"O", f3922::kAccountNumber, TX, 4761, "Account number"},
        {"P", f3922::kBox1, DT, 4762, "Box 1 date option granted"},
        {"Q", f3922::kBox2, DT, 4763, "Box 2 date option exercised"},
        {"R", f3922::kBox3, AM, 4764, "Box 3 FMV per share on grant date"},
        {"S", f3922::kBox4, AM, 4765, "Box 4 FMV per share on exercise date"},
        {"T", f3922::kBox5, AM, 4766, "Box 5 exercise price paid per share"},
        {"U", f3922::kBox6, SH, 4767, "Box 6 number of shares transferred"},
        {"V", f3922::kBox7, DT, 4768, "Box 7 date legal title transferred"},
        {"W", f3922::kBox8, AM, 4769, "Box 8 exercise price as if exercised on box 1 date"},
    });
    // Every column up to the field count keeps a row from counting as empty.
    layout.emptyTestColumns = f3922::kFieldCount;
    return layout;
}

// clang-format on

} // namespace xl_layouts
