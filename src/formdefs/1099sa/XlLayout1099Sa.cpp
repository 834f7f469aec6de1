// Sheet layout of 1099-SA.
#include "import/XlLayoutTables.h"

#include "formdefs/1099sa/RecordFields1099Sa.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099SA() {
    const CommonBlock common{"Payer", "Recipient",
                             {5696, 5718, 5697, 5698, 5699, 5700, 5701, 5702, 5703, 5705, 5707, 5708, 5709, 5710, 5711},
                             5704, 5706};
    XlFormLayout layout = MakeLayout(FormId::F1099SA, "CXlColumns1099SA", f1099sa::kFieldCount, &common, {
        {"P", f1099sa::kAccountNumber, TX, 5712, "Account number"},
        {"Q", f1099sa::kBox1, AM, 5713, "Box 1 gross distribution"},
        {"R", f1099sa::kBox2, AM, 5714, "Box 2 earnings on excess contributions"},
        {"S", f1099sa::kBox3, TX, 5715, "Box 3 distribution code"},
        {"T", f1099sa::kBox4, AM, 5716, "Box 4 FMV on date of death"},
        {"U", f1099sa::kBox5Hsa, CB, 5717, "Box 5 HSA"},
        {"V", f1099sa::kBox5ArcherMsa, CB, 1006, "Box 5 Archer MSA"},
        {"W", f1099sa::kBox5MaMsa, CB, 1007, "Box 5 MA MSA"},
    });
    // Every column up to the field count keeps a row from counting as empty.
    layout.emptyTestColumns = f1099sa::kFieldCount;
    return layout;
}

// clang-format on

} // namespace xl_layouts
