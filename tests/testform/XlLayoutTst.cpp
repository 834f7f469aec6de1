// Sheet layout of 1099-TST.
#include "testform/TestForm.h"

#include "import/XlLayoutTables.h"

#include "testform/RecordFieldsTst.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off


XlFormLayout LayoutTst() {
    // The braced list holds fifteen ids and leaves out 5639 and 5641, which are passed on their
    // own after it, so the run from 5630 to 5646 has no id used twice.
    const CommonBlock common{"Payer", "Recipient",
                             {5630, 5631, 5632, 5633, 5634, 5635, 5636, 5637, 5638, 5640, 5642, 5643, 5644, 5645, 5646},
                             5639, 5641};
    // Ids do not follow column order: P has 5649, Q 5657 and R 5647, so a new row's id can't be
    // worked out from its neighbours. The two fields paired with "0" at the end have no column row
    // here. The pointer to common is valid only until this function returns.
    XlFormLayout layout = MakeLayout(ftst::kFormId, "CXlColumnsTst", ftst::kFieldCount, &common, {
        {"P", ftst::kAccountNumber, TX, 5649, "Account number"},
        {"Q", ftst::kBox1, AM, 5657, "Box 1 nonemployee compensation"},
        {"R", ftst::kBox2, CB, 5647, "Box 2 direct sales of $5,000 or more"},
        {"S", ftst::kBox3, AM, 5658, "Box 3 excess golden parachute payments"},
        {"T", ftst::kBox4, AM, 5656, "Box 4 federal income tax withheld"},
        {"U", ftst::kBox5Line1, AM, 5655, "Box 5 state tax withheld, line 1"},
        {"V", ftst::kBox5Line2, AM, 5654, "Box 5 state tax withheld, line 2"},
        {"W", ftst::kBox6Line1, TX, 5653, "Box 6 state/payer's state no., line 1"},
        {"X", ftst::kBox6Line2, TX, 5652, "Box 6 state/payer's state no., line 2"},
        {"Y", ftst::kBox7Line1, AM, 5651, "Box 7 state income, line 1"},
        {"Z", ftst::kBox7Line2, AM, 5650, "Box 7 state income, line 2"},
    }, {{ftst::kSecondTinNotice, "0"}, {ftst::kSpareCheck, "0"}});
    return layout;
}

// clang-format on

} // namespace xl_layouts

// Sits outside the namespace, so callers need not name xl_layouts. Each call builds the layout
// afresh and returns it by value.
XlFormLayout FormTstSheetLayout() {
    return xl_layouts::LayoutTst();
}
