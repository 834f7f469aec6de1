#pragma once

// Items of the Form 1096 view's store that the Form 1096 page reads (the record layouts of the
// other forms are in entry/RecordLayout.h).
namespace print_fields {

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
constexpr int kFirstRowBoxes = 15;  // 17 boxes
constexpr int kSecondRowBoxes = 32; // 17 boxes
constexpr int kThirdRowBox = 49;
} // namespace f1096

} // namespace print_fields
