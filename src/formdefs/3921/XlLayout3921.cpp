// Sheet layout of 3921.
#include "import/XlLayoutTables.h"

#include "formdefs/3921/RecordFields3921.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout3921() {
    XlFormLayout layout = MakeLayout(FormId::F3921, "CXlColumns3921", f3921::kFieldCount, nullptr, {
        {"A", f3921::kVoid, CB, 4722, "Void"},
        {"B", f3921::kCorrected, CB, 4723, "Corrected"},
        {"C", f3921::kPayerName, NL, 4724, "Transferor's name"},
        {"D", f3921::kPayerStreet, AL, 4725, "Transferor's street address"},
        {"E", f3921::kPayerCity, OT, 4726, "Transferor's city"},
        {"F", f3921::kPayerState, ST, 4727, "Transferor's state"},
        {"G", f3921::kPayerZip, ZP, 4728, "Transferor's ZIP code"},
        {"H", f3921::kPayerTin, TN, 4729, "Transferor's federal identification number", f3921::kPayerTinType, 4730},
        {"I", f3921::kRecipientTin, TN, 4731, "Employee's identification number", f3921::kRecipientTinType, 4732},
        {"J", f3921::kRecipientName, NL, 4733, "Employee's name"},
        {"K", f3921::kRecipientStreet, AL, 4734, "Employee's street address"},
        {"L", f3921::kRecipientCity, OT, 4735, "Employee's city"},
        {"M", f3921::kRecipientState, ST, 4736, "Employee's state"},
        {"N", f3921::kRecipientZip, ZP, 4737, "Employee's ZIP code"},
        {"O", f3921::kAccountNumber, TX, 4738, "Account number"},
        {"P", f3921::kBox1, DT, 4739, "Box 1 date option granted"},
        {"Q", f3921::kBox2, DT, 4740, "Box 2 date option exercised"},
        {"R", f3921::kBox3, AM, 4741, "Box 3 exercise price per share", -1, 0, XlFieldStep::Box3Decimals},
        {"S", f3921::kBox4, AM, 4742, "Box 4 FMV per share on exercise date", -1, 0, XlFieldStep::Box4Decimals},
        {"T", f3921::kBox5, SH, 4743, "Box 5 number of shares transferred"},
        {"U", f3921::kBox6, ML, 4744, "Box 6 corporation, if other than transferor"},
    });
    // Every column up to the field count keeps a row from counting as empty.
    layout.emptyTestColumns = f3921::kFieldCount;
    return layout;
}

// clang-format on

} // namespace xl_layouts
