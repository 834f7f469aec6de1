#pragma once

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
