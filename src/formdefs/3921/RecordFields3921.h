#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 3921, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f3921 {
inline constexpr FormId kFormId = FormId::F3921;
inline constexpr int kFieldCount = 23;
inline constexpr int kVoid = 0;
inline constexpr int kCorrected = 1;
inline constexpr int kPayerName = 2;
inline constexpr int kPayerStreet = 3;
inline constexpr int kPayerCity = 4;
inline constexpr int kPayerState = 5;
inline constexpr int kPayerZip = 6;
inline constexpr int kPayerTin = 7;
inline constexpr int kRecipientTin = 8;
inline constexpr int kRecipientName = 9;
inline constexpr int kRecipientStreet = 10;
inline constexpr int kRecipientCity = 11;
inline constexpr int kAccountNumber = 12;
inline constexpr int kBox1 = 13;
inline constexpr int kBox2 = 14;
inline constexpr int kBox3 = 15;
inline constexpr int kBox4 = 16;
inline constexpr int kBox5 = 17;
inline constexpr int kBox6 = 18;
inline constexpr int kRecipientState = 19;
inline constexpr int kRecipientZip = 20;
inline constexpr int kPayerTinType = 21;
inline constexpr int kRecipientTinType = 22;
} // namespace f3921

} // namespace layout
