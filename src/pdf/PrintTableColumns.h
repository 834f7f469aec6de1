#pragma once

// Field numbers (from 0, in the form's field order) that the PDF layouts read. They move to
// the shared record-layout table once it exists.

namespace nec_fields {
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
constexpr int kBox4FederalWithheld = 17;
constexpr int kBox5StateWithheld1 = 18;
constexpr int kBox5StateWithheld2 = 19;
constexpr int kBox6StateNumber1 = 20;
constexpr int kBox6StateNumber2 = 21;
constexpr int kBox7StateIncome1 = 22;
constexpr int kBox7StateIncome2 = 23;
constexpr int kRecipientState = 24;
constexpr int kRecipientZip = 25;
constexpr int kBox2DirectSales = 28;
constexpr int kBox3GoldenParachute = 29;
} // namespace nec_fields

// Positions in a row of a form's payer-group print table (the Form 1096 summary of a run of
// records with the same payer TIN).
namespace print_table {
constexpr int kPayerName = 0;
constexpr int kStreet = 1;
constexpr int kCity = 2;
constexpr int kState = 3;
constexpr int kZip = 4;
constexpr int kPhone = 5;
constexpr int kPayerTin = 6;
constexpr int kRecordCount = 7;
constexpr int kFederalWithheld = 8;
constexpr int kTotalReported = 9;
constexpr int kColumnCount = 10;
} // namespace print_table
