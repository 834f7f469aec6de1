// Sheet layout of 1099-NEC.
#include "import/XlLayoutTables.h"

#include "formdefs/1099nec/RecordFields1099Nec.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099NEC() {
    const CommonBlock common{"Payer", "Recipient",
                             {5630, 5631, 5632, 5633, 5634, 5635, 5636, 5637, 5638, 5640, 5642, 5643, 5644, 5645, 5646},
                             5639, 5641};
    XlFormLayout layout = MakeLayout(FormId::F1099NEC, "CXlColumns1099NEC", f1099nec::kFieldCount, &common, {
        {"P", f1099nec::kAccountNumber, TX, 5649, "Account number"},
        {"Q", f1099nec::kBox1, AM, 5657, "Box 1 nonemployee compensation"},
        {"R", f1099nec::kBox2, CB, 5647, "Box 2 direct sales of $5,000 or more"},
        {"S", f1099nec::kBox3, AM, 5658, "Box 3 excess golden parachute payments"},
        {"T", f1099nec::kBox4, AM, 5656, "Box 4 federal income tax withheld"},
        {"U", f1099nec::kBox5Line1, AM, 5655, "Box 5 state tax withheld, line 1"},
        {"V", f1099nec::kBox5Line2, AM, 5654, "Box 5 state tax withheld, line 2"},
        {"W", f1099nec::kBox6Line1, TX, 5653, "Box 6 state/payer's state no., line 1"},
        {"X", f1099nec::kBox6Line2, TX, 5652, "Box 6 state/payer's state no., line 2"},
        {"Y", f1099nec::kBox7Line1, AM, 5651, "Box 7 state income, line 1"},
        {"Z", f1099nec::kBox7Line2, AM, 5650, "Box 7 state income, line 2"},
    }, {{f1099nec::kSecondTinNotice, "0"}, {f1099nec::kSpareCheck, "0"}});
    layout.box1Column = 16; // Q
    return layout;
}

// clang-format on

} // namespace xl_layouts
