// Sheet layout of 1099-S.
#include "import/XlLayoutTables.h"

#include "formdefs/1099s/RecordFields1099S.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099S() {
    const CommonBlock common{"Filer", "Transferor",
                             {3954, 3955, 3956, 3957, 3958, 3959, 3960, 3961, 3962, 3964, 3966, 3967, 3968, 3969, 3970},
                             3963, 3965};
    XlFormLayout layout = MakeLayout(FormId::F1099S, "CXlColumns1099S", f1099s::kFieldCount, &common, {
        {"P", f1099s::kAccountNumber, TX, 3971, "Account or escrow number"},
        {"Q", f1099s::kBox1, DT, 3972, "Box 1 date of closing"},
        {"R", f1099s::kBox2, AM, 3973, "Box 2 gross proceeds"},
        {"S", f1099s::kBox3, ML, 3974, "Box 3 address or legal description"},
        {"T", f1099s::kBox4, CB, 3975, "Box 4 property or services received"},
        {"U", f1099s::kBox5, CB, 3977, "Box 5 foreign person"},
        {"V", f1099s::kBox6, AM, 3976, "Box 6 buyer's part of real estate tax"},
    });
    // Every column up to the field count keeps a row from counting as empty.
    layout.emptyTestColumns = f1099s::kFieldCount;
    return layout;
}

// clang-format on

} // namespace xl_layouts
