#pragma once

// Field positions the paper modules read, until the shared record layout offers them.
// Field k of a record is store element cell + k.
namespace print_fields {

// Form 1099-NEC records (30 fields).
namespace nec {
constexpr int kVoid = 0;
constexpr int kCorrected = 1;
constexpr int kPayerName = 2;
constexpr int kPayerStreet = 3;
constexpr int kPayerCity = 4;
constexpr int kPayerState = 5;
constexpr int kPayerZip = 6;
constexpr int kPayerPhone = 7;
constexpr int kPayerTin = 8;
constexpr int kRecipientTin = 9;
constexpr int kRecipientName = 10;
constexpr int kRecipientStreet = 11;
constexpr int kRecipientCity = 12;
constexpr int kAccountNumber = 13;
constexpr int kBox1Compensation = 16;
constexpr int kBox4Withheld = 17;
constexpr int kBox5StateTax1 = 18;
constexpr int kBox5StateTax2 = 19;
constexpr int kBox6StateNumber1 = 20;
constexpr int kBox6StateNumber2 = 21;
constexpr int kBox7StateIncome1 = 22;
constexpr int kBox7StateIncome2 = 23;
constexpr int kRecipientState = 24;
constexpr int kRecipientZip = 25;
constexpr int kBox2DirectSales = 28;
constexpr int kBox3Parachute = 29;
} // namespace nec

// Items of the Form 1096 view's store (form index 0).
namespace f1096 {
constexpr int kFilerName = 0;
constexpr int kFilerStreet = 1;
constexpr int kFilerCity = 2;
constexpr int kFilerState = 3;
constexpr int kFilerZip = 4;
constexpr int kContactName = 5;
constexpr int kPhone = 6;
constexpr int kEmail = 7;
constexpr int kFax = 8;
constexpr int kEin = 9;
constexpr int kSsn = 10;
constexpr int kFormCount = 11;
constexpr int kWithheld = 12;
constexpr int kTotalReported = 13;
constexpr int kFirstRowBoxes = 15; // 17 boxes
constexpr int kSecondRowBoxes = 32; // 17 boxes
constexpr int kThirdRowBox = 49;
} // namespace f1096

} // namespace print_fields
