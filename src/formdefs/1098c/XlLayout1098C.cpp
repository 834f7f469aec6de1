// Sheet layout of 1098-C.
#include "import/XlLayoutTables.h"

#include "formdefs/1098c/RecordFields1098C.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1098C() {
    const CommonBlock common{"Donee", "Donor",
                             {5217, 5218, 5219, 5220, 5221, 5222, 5223, 5224, 5225, 5227, 5229, 5230, 5231, 5232, 5233},
                             5226, 5228};
    return MakeLayout(FormId::F1098C, "CXlColumns1098C", f1098c::kFieldCount, &common, {
        {"P", f1098c::kBox1, DT, 5234, "Box 1 date of contribution"},
        {"Q", f1098c::kBox2a, TX, 5235, "Box 2a odometer mileage"},
        {"R", f1098c::kBox2b, TX, 5236, "Box 2b year"},
        {"S", f1098c::kBox2c, TX, 5237, "Box 2c make"},
        {"T", f1098c::kBox2d, TX, 5238, "Box 2d model"},
        {"U", f1098c::kBox3, TX, 5239, "Box 3 identification number", -1, 0, XlFieldStep::BarsToCr},
        {"V", f1098c::kBox4a, CB, 1006, "Box 4a arm's length sale"},
        {"W", f1098c::kBox4b, DT, 5240, "Box 4b date of sale"},
        {"X", f1098c::kBox4c, AM, 5241, "Box 4c gross proceeds"},
        {"Y", f1098c::kBox5a, CB, 5242, "Box 5a no transfer before improvements"},
        {"Z", f1098c::kBox5b, CB, 5243, "Box 5b transfer to a needy individual"},
        {"AA", f1098c::kBox5c, ML, 5244, "Box 5c description"},
        {"AB", f1098c::kBox6aYes, CB, 5245, "Box 6a yes"},
        {"AC", f1098c::kBox6aNo, CB, 5246, "Box 6a no"},
        {"AD", f1098c::kBox6b, AM, 5247, "Box 6b value of goods and services"},
        {"AE", f1098c::kBox6cReligiousBenefits, CB, 5248, "Box 6c intangible religious benefits"},
        {"AF", f1098c::kBox6cDescription, ML, 5249, "Box 6c description"},
        {"AG", f1098c::kBox7, CB, 5250, "Box 7 deduction limited to $500"},
    });
}

// clang-format on

} // namespace xl_layouts
