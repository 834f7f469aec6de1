// Sheet layout of 1099-K.
#include "import/XlLayoutTables.h"

#include "formdefs/1099k/RecordFields1099K.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099K() {
    return MakeLayout(FormId::F1099K, "CXlColumns1099K", f1099k::kFieldCount, nullptr, {
        {"A", f1099k::kVoid, CB, 4808, "Void"},
        {"B", f1099k::kCorrected, CB, 4809, "Corrected"},
        {"C", f1099k::kPayerName, NL, 4810, "Filer's name"},
        {"D", f1099k::kPayerStreet, AL, 4811, "Filer's street address"},
        {"E", f1099k::kPayerCity, OT, 4815, "Filer's city"},
        {"F", f1099k::kPayerState, ST, 4814, "Filer's state"},
        {"G", f1099k::kPayerZip, ZP, 4813, "Filer's ZIP code"},
        {"H", f1099k::kPayerPhone, TX, 4812, "Filer's telephone number"},
        {"I", f1099k::kPayerTin, TN, 4826, "Filer's TIN", f1099k::kPayerTinType, 4827},
        {"J", f1099k::kFilerIsPse, CB, 4816, "Payment settlement entity (PSE)"},
        {"K", f1099k::kFilerIsEpf, CB, 4817, "Electronic payment facilitator or other third party"},
        {"L", f1099k::kPaymentCard, CB, 5088, "Payment card transactions"},
        {"M", f1099k::kThirdPartyNetwork, CB, 5089, "Third party network transactions"},
        {"N", f1099k::kRecipientTin, TN, 4828, "Payee's TIN", f1099k::kRecipientTinType, 4829},
        {"O", f1099k::kRecipientName, NL, 4818, "Payee's name"},
        {"P", f1099k::kRecipientStreet, AL, 4819, "Payee's street address"},
        {"Q", f1099k::kRecipientCity, OT, 4820, "Payee's city"},
        {"R", f1099k::kRecipientState, ST, 4821, "Payee's state"},
        {"S", f1099k::kRecipientZip, ZP, 4822, "Payee's ZIP code"},
        {"T", f1099k::kPseLine1, TX, 4823, "PSE's name and telephone, line 1"},
        {"U", f1099k::kPseLine2, TX, 4824, "PSE's name and telephone, line 2"},
        {"V", f1099k::kAccountNumber, TX, 4825, "Account number"},
        {"W", f1099k::kBox1a, AM, 4843, "Box 1a gross amount"},
        {"X", f1099k::kBox1b, AM, 4830, "Box 1b card not present transactions"},
        {"Y", f1099k::kBox2, XlReader::MerchantCode, 4904, "Box 2 merchant category code"},
        {"Z", f1099k::kBox3, IN, 5090, "Box 3 number of payment transactions"},
        {"AA", f1099k::kBox4, AM, 5091, "Box 4 federal income tax withheld"},
        {"AB", f1099k::kBox5a, AM, 4831, "Box 5a January"},
        {"AC", f1099k::kBox5b, AM, 4832, "Box 5b February"},
        {"AD", f1099k::kBox5c, AM, 4833, "Box 5c March"},
        {"AE", f1099k::kBox5d, AM, 4834, "Box 5d April"},
        {"AF", f1099k::kBox5e, AM, 4835, "Box 5e May"},
        {"AG", f1099k::kBox5f, AM, 4836, "Box 5f June"},
        {"AH", f1099k::kBox5g, AM, 4837, "Box 5g July"},
        {"AI", f1099k::kBox5h, AM, 4838, "Box 5h August"},
        {"AJ", f1099k::kBox5i, AM, 4839, "Box 5i September"},
        {"AK", f1099k::kBox5j, AM, 4840, "Box 5j October"},
        {"AL", f1099k::kBox5k, AM, 4841, "Box 5k November"},
        {"AM", f1099k::kBox5l, AM, 4842, "Box 5l December"},
        {"AN", f1099k::kBox6Line1, TX, 5183, "Box 6 state, line 1"},
        {"AO", f1099k::kBox6Line2, TX, 5184, "Box 6 state, line 2"},
        {"AP", f1099k::kBox7Line1, TX, 5185, "Box 7 state id, line 1"},
        {"AQ", f1099k::kBox7Line2, TX, 5186, "Box 7 state id, line 2"},
        {"AR", f1099k::kBox8Line1, AM, 5187, "Box 8 state tax withheld, line 1"},
        {"AS", f1099k::kBox8Line2, AM, 5188, "Box 8 state tax withheld, line 2"},
    });
}

// clang-format on

} // namespace xl_layouts
