// Sheet layout of 1099-H.
#include "import/XlLayoutTables.h"

#include "formdefs/1099h/RecordFields1099H.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099H() {
    const CommonBlock common{"Issuer", "Recipient",
                             {5378, 5379, 5380, 5381, 5382, 5383, 5384, 5385, 5386, 5388, 5390, 5391, 5394, 5392, 5393},
                             5387, 5389};
    return MakeLayout(FormId::F1099H, "CXlColumns1099H", f1099h::kFieldCount, &common, {
        {"P", f1099h::kBox1, AM, 5395, "Box 1 HCTC advance payments"},
        {"Q", f1099h::kBox2, IN, 5396, "Box 2 number of months"},
        {"R", f1099h::kBox3, AM, 5397, "Box 3 January"},
        {"S", f1099h::kBox4, AM, 5399, "Box 4 February"},
        {"T", f1099h::kBox5, AM, 5401, "Box 5 March"},
        {"U", f1099h::kBox6, AM, 5403, "Box 6 April"},
        {"V", f1099h::kBox7, AM, 5405, "Box 7 May"},
        {"W", f1099h::kBox8, AM, 5407, "Box 8 June"},
        {"X", f1099h::kBox9, AM, 5398, "Box 9 July"},
        {"Y", f1099h::kBox10, AM, 5400, "Box 10 August"},
        {"Z", f1099h::kBox11, AM, 5402, "Box 11 September"},
        {"AA", f1099h::kBox12, AM, 5404, "Box 12 October"},
        {"AB", f1099h::kBox13, AM, 5406, "Box 13 November"},
        {"AC", f1099h::kBox14, AM, 5408, "Box 14 December"},
    });
}

// clang-format on

} // namespace xl_layouts
