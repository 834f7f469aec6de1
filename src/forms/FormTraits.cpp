#include "forms/FormTraits.h"

#include "app/FormTables.h"
#include "entry/RecordLayout.h"

#include <array>

namespace {

using namespace layout;

constexpr AmountCheck k1097BtcAmounts[] = {
    {f1097btc::kBox1, "Box 1"},   {f1097btc::kBox5a, "Box 5a"}, {f1097btc::kBox5b, "Box 5b"},
    {f1097btc::kBox5c, "Box 5c"}, {f1097btc::kBox5d, "Box 5d"}, {f1097btc::kBox5e, "Box 5e"},
    {f1097btc::kBox5f, "Box 5f"}, {f1097btc::kBox5g, "Box 5g"}, {f1097btc::kBox5h, "Box 5h"},
    {f1097btc::kBox5i, "Box 5i"}, {f1097btc::kBox5j, "Box 5j"}, {f1097btc::kBox5k, "Box 5k"},
    {f1097btc::kBox5l, "Box 5l"},
};
constexpr AmountCheck k1098Amounts[] = {
    {f1098::kBox1, "Box 1"}, {f1098::kBox2, "Box 2"}, {f1098::kBox4, "Box 4"},
    {f1098::kBox5, "Box 5"}, {f1098::kBox6, "Box 6"},
};
constexpr AmountCheck k1098EAmounts[] = {{f1098e::kBox1, "Box 1"}};
constexpr AmountCheck k1098FAmounts[] = {{f1098f::kBox1, "Box 1"}};
// Box 10 (field 23) is not checked.
constexpr AmountCheck k1098TAmounts[] = {
    {f1098t::kBox1, "Box 1"},
    {f1098t::kBox4, "Box 4"},
    {f1098t::kBox5, "Box 5"},
    {f1098t::kBox6, "Box 6"},
};
// The two state-number lines of Box 6 are not amounts.
constexpr AmountCheck k1099NecAmounts[] = {
    {f1099nec::kBox1, "Box 1"},      {f1099nec::kBox3, "Box 3"},
    {f1099nec::kBox4, "Box 4"},      {f1099nec::kBox5Line1, "Box 5"},
    {f1099nec::kBox5Line2, "Box 5"}, {f1099nec::kBox7Line1, "Box 7"},
    {f1099nec::kBox7Line2, "Box 7"},
};

// The 1099-NEC export has no Box 3 column.
constexpr ExportColumn k1099NecExport[] = {
    {"Void", f1099nec::kVoid},
    {"Corrected", f1099nec::kCorrected},
    {"Payer name", f1099nec::kPayerName},
    {"Address", f1099nec::kPayerStreet},
    {"City", f1099nec::kPayerCity},
    {"State", f1099nec::kPayerState},
    {"ZIP", f1099nec::kPayerZip},
    {"Phone", f1099nec::kPayerPhone},
    {"Payer TIN", f1099nec::kPayerTin},
    {"Recipient TIN", f1099nec::kRecipientTin},
    {"Recipient Name", f1099nec::kRecipientName},
    {"Address", f1099nec::kRecipientStreet},
    {"City", f1099nec::kRecipientCity},
    {"State", f1099nec::kRecipientState},
    {"ZIP", f1099nec::kRecipientZip},
    {"Acct No", f1099nec::kAccountNumber},
    {"Box 1 NEC", f1099nec::kBox1},
    {"Box 2 Direct Sales", f1099nec::kBox2},
    {"Box 4 Withholding", f1099nec::kBox4},
    {"Box 5_1", f1099nec::kBox5Line1},
    {"Box 5_2", f1099nec::kBox5Line2},
    {"Box 6_1", f1099nec::kBox6Line1},
    {"Box 6_2", f1099nec::kBox6Line2},
    {"Box 7_1", f1099nec::kBox7Line1},
    {"Box 7_2", f1099nec::kBox7Line2},
};

// In view-number order.
const std::array<RecordViewTraits, 7> kTraits = {{
    {.formIndex = kForm1097BTC,
     .viewNumber = 12,
     .formName = "1097-BTC",
     .formCode = "1097-BTC",
     .title = "Bond Tax Credits",
     .helpPath = "/software/1097btc.htm",
     .payerCountText = "Number of Issuers",
     .recipientCountText = "Number of Recipients",
     .payerWord = "Payer",
     .partyWord = "Recipient",
     .amountChecks = k1097BtcAmounts,
     .recordListId = 5010,
     .payerCountEditId = 4803,
     .recordCountEditId = 4804,
     .importResultsEditId = 5857,
     .titleStaticId = 5660,
     .bondTaxCreditChecks = true,
     .askOnEmptyRecipientName = false,
     .tinMatchEmptyTableNotice = true,
     .box1ImportNotice = false,
     .hasExport = false},
    {.formIndex = kForm1098,
     .viewNumber = 13,
     .formName = "1098",
     .formCode = "1098",
     .title = "Mortgage Interest Statement",
     .helpPath = "/software/1098.htm",
     .payerCountText = "Number of Lenders",
     .recipientCountText = "Number of Borrowers",
     .payerWord = "Lender",
     .partyWord = "Borrower",
     .amountChecks = k1098Amounts,
     .recordListId = 3426,
     .payerCountEditId = 5334,
     .recordCountEditId = 5335,
     .importResultsEditId = 5859,
     .titleStaticId = 5661,
     .bondTaxCreditChecks = false,
     .askOnEmptyRecipientName = false,
     .tinMatchEmptyTableNotice = false,
     .box1ImportNotice = false,
     .hasExport = true},
    {.formIndex = kForm1098C,
     .viewNumber = 14,
     .formName = "1098-C",
     .formCode = "1098-C",
     .title = "Contributions of Motor Vehicles, Boats, and Airplanes",
     .helpPath = "/software/1098c.htm",
     .payerCountText = "Number of Donees",
     .recipientCountText = "Number of Donors",
     .payerWord = "Payer",
     .partyWord = "Donor",
     .amountChecks = {},
     .recordListId = 5190,
     .payerCountEditId = 5335,
     .recordCountEditId = 5336,
     .importResultsEditId = 5860,
     .titleStaticId = 5662,
     .bondTaxCreditChecks = false,
     .askOnEmptyRecipientName = false,
     .tinMatchEmptyTableNotice = false,
     .box1ImportNotice = false,
     .hasExport = false},
    {.formIndex = kForm1098E,
     .viewNumber = 15,
     .formName = "1098-E",
     .formCode = "1098-E",
     .title = "Student Loan Interest Statement",
     .helpPath = "/software/1098e.htm",
     .payerCountText = "Number of Lenders",
     .recipientCountText = "Number of Borrowers",
     .payerWord = "Lender",
     .partyWord = "Recipient",
     .amountChecks = k1098EAmounts,
     .recordListId = 3452,
     .payerCountEditId = 5336,
     .recordCountEditId = 5337,
     .importResultsEditId = 5861,
     .titleStaticId = 5663,
     .bondTaxCreditChecks = false,
     .askOnEmptyRecipientName = false,
     .tinMatchEmptyTableNotice = false,
     .box1ImportNotice = false,
     .hasExport = false},
    {.formIndex = kForm1098F,
     .viewNumber = 16,
     .formName = "1098-F",
     .formCode = "1098-F",
     .title = "Fines, Penalties, and Other Amounts",
     .helpPath = "/software/1098f.htm",
     .payerCountText = "Number of Filers",
     .recipientCountText = "Number of Payers",
     .payerWord = "Filer",
     .partyWord = "Recipient",
     .amountChecks = k1098FAmounts,
     .recordListId = 5516,
     .payerCountEditId = 5517,
     .recordCountEditId = 5518,
     .importResultsEditId = 5862,
     .titleStaticId = 5664,
     .bondTaxCreditChecks = false,
     .askOnEmptyRecipientName = false,
     .tinMatchEmptyTableNotice = false,
     .box1ImportNotice = false,
     .hasExport = false},
    {.formIndex = kForm1098T,
     .viewNumber = 17,
     .formName = "1098-T",
     .formCode = "1098-T",
     .title = "Tuition Statement",
     .helpPath = "/software/1098t.htm",
     .payerCountText = "Number of Filers",
     .recipientCountText = "Number of Students",
     .payerWord = "Payer",
     .partyWord = "Student",
     .amountChecks = k1098TAmounts,
     .recordListId = 3453,
     .payerCountEditId = 5337,
     .recordCountEditId = 5338,
     .importResultsEditId = 5863,
     .titleStaticId = 5665,
     .bondTaxCreditChecks = false,
     .askOnEmptyRecipientName = false,
     .tinMatchEmptyTableNotice = false,
     .box1ImportNotice = false,
     .hasExport = false},
    {.formIndex = kForm1099NEC,
     .viewNumber = 29,
     .formName = "1099-NEC",
     .formCode = "NEC",
     .title = "Nonemployee Compensation",
     .helpPath = "/software/1099nec.htm",
     .payerCountText = "Number of Payers",
     .recipientCountText = "Number of Recipients",
     .payerWord = "Payer",
     .partyWord = "Recipient",
     .amountChecks = k1099NecAmounts,
     .recordListId = 5599,
     .payerCountEditId = 5591,
     .recordCountEditId = 5592,
     .importResultsEditId = 5874,
     .titleStaticId = 5677,
     .bondTaxCreditChecks = false,
     .askOnEmptyRecipientName = true,
     .tinMatchEmptyTableNotice = false,
     .box1ImportNotice = true,
     .hasExport = true,
     .exportFile = "1099-NEC export.xls",
     .exportColumns = k1099NecExport},
}};

} // namespace

const RecordViewTraits* GetRecordViewTraits(int formIndex) {
    for (const RecordViewTraits& traits : kTraits)
        if (traits.formIndex == formIndex)
            return &traits;
    return nullptr;
}

std::span<const RecordViewTraits> AllRecordViewTraits() {
    return kTraits;
}

const layout::RecordRoles& GetRoles(const RecordViewTraits& traits) {
    return layout::GetFormLayout(traits.formIndex)->roles;
}

int GetFieldCount(const RecordViewTraits& traits) {
    return g_formFieldCount[traits.formIndex];
}

RecordRow MakeDefaultRecord(const RecordViewTraits& traits) {
    return layout::NewRecord(traits.formIndex);
}

std::string GetListColumnSpec(const RecordViewTraits& traits) {
    return layout::ListColumnSpec(traits.formIndex);
}

const std::string& CellAt(const RecordRow& row, int field) {
    static const std::string kEmpty;
    if (field < 0 || field >= static_cast<int>(row.size()))
        return kEmpty;
    return row[static_cast<size_t>(field)];
}
