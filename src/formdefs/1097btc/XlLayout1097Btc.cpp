// Sheet layout of 1097-BTC.
#include "import/XlLayoutTables.h"

#include "formdefs/1097btc/RecordFields1097Btc.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1097BTC() {
    const CommonBlock common{"Issuer", "Recipient",
                             {5048, 5049, 5047, 5050, 5051, 5052, 5053, 5054, 5055, 5057, 5059, 5060, 5061, 5062, 5063},
                             5056, 5058};
    // Boxes 2a, 2b and 6 are codes and comments: read as text, so no ".00" is added.
    return MakeLayout(FormId::F1097BTC, "CXlColumns1097BTC", f1097btc::kFieldCount, &common, {
        {"P", f1097btc::kIssuerOfBond, CB, 5064, "Issuer of the bond or its agent"},
        {"Q", f1097btc::kIssuerDistributingCredit, CB, 5065, "Distributes part or all of the credit"},
        {"R", f1097btc::kBox1, AM, 5066, "Box 1 total"},
        {"S", f1097btc::kBox2a, CD, 5067, "Box 2a code"},
        {"T", f1097btc::kBox2b, CD, 5068, "Box 2b unique identifier"},
        {"U", f1097btc::kBox3, TX, 5069, "Box 3 bond type"},
        {"V", f1097btc::kBox5a, AM, 5070, "Box 5a January"},
        {"W", f1097btc::kBox5b, AM, 5076, "Box 5b February"},
        {"X", f1097btc::kBox5c, AM, 5071, "Box 5c March"},
        {"Y", f1097btc::kBox5d, AM, 5077, "Box 5d April"},
        {"Z", f1097btc::kBox5e, AM, 5072, "Box 5e May"},
        {"AA", f1097btc::kBox5f, AM, 5078, "Box 5f June"},
        {"AB", f1097btc::kBox5g, AM, 5073, "Box 5g July"},
        {"AC", f1097btc::kBox5h, AM, 5079, "Box 5h August"},
        {"AD", f1097btc::kBox5i, AM, 5074, "Box 5i September"},
        {"AE", f1097btc::kBox5j, AM, 5080, "Box 5j October"},
        {"AF", f1097btc::kBox5k, AM, 5075, "Box 5k November"},
        {"AG", f1097btc::kBox5l, AM, 5081, "Box 5l December"},
        {"AH", f1097btc::kBox6, CD, 5082, "Box 6 comments"},
    });
}

// clang-format on

} // namespace xl_layouts
