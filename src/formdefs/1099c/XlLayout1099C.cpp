// Sheet layout of 1099-C.
#include "import/XlLayoutTables.h"

#include "formdefs/1099c/RecordFields1099C.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099C() {
    const CommonBlock common{"Creditor", "Debtor",
                             {3935, 3936, 3937, 3938, 3939, 3940, 3941, 3954, 3942, 3943, 3944, 3945, 3946, 4015, 4016},
                             4013, 4014};
    return MakeLayout(FormId::F1099C, "CXlColumns1099C", f1099c::kFieldCount, &common, {
        {"P", f1099c::kAccountNumber, TX, 3947, "Account number"},
        {"Q", f1099c::kBox1, DT, 3948, "Box 1 date of identifiable event"},
        {"R", f1099c::kBox2, AM, 3949, "Box 2 amount of debt discharged"},
        {"S", f1099c::kBox3, AM, 3950, "Box 3 interest"},
        {"T", f1099c::kBox4, ML, 3951, "Box 4 debt description"},
        {"U", f1099c::kBox5, CB, 1005, "Box 5 personally liable"},
        {"V", f1099c::kBox6, TX, 3952, "Box 6 identifiable event code"},
        {"W", f1099c::kBox7, AM, 3953, "Box 7 fair market value"},
    });
}

// clang-format on

} // namespace xl_layouts
