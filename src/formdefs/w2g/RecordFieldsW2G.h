#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form W-2G, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace w2g {
inline constexpr FormId kFormId = FormId::W2G;
inline constexpr int kFieldCount = 35;
inline constexpr int kCorrected = 0;
inline constexpr int kPayerName = 1;
inline constexpr int kPayerStreet = 2;
inline constexpr int kPayerCity = 3;
inline constexpr int kPayerState = 4;
inline constexpr int kPayerZip = 5;
inline constexpr int kPayerPhone = 6;
inline constexpr int kPayerTin = 7;
inline constexpr int kRecipientName = 8;
inline constexpr int kRecipientStreet = 9;
inline constexpr int kRecipientCity = 10;
inline constexpr int kRecipientState = 11;
inline constexpr int kRecipientZip = 12;
inline constexpr int kBox1 = 13;
inline constexpr int kBox2Month = 14;
inline constexpr int kBox2Day = 15;
inline constexpr int kBox2Year = 16;
inline constexpr int kBox3 = 17;
inline constexpr int kBox4 = 18;
inline constexpr int kBox5 = 19;
inline constexpr int kBox6 = 20;
inline constexpr int kBox7 = 21;
inline constexpr int kBox8 = 22;
inline constexpr int kRecipientTin = 23;
inline constexpr int kRecipientTinType = 24;
inline constexpr int kBox10 = 25;
inline constexpr int kBox11 = 26;
inline constexpr int kBox12 = 27;
inline constexpr int kBox13 = 28;
inline constexpr int kBox14 = 29;
inline constexpr int kPayerTinType = 30;
inline constexpr int kBox15 = 31;
inline constexpr int kBox16 = 32;
inline constexpr int kBox17 = 33;
inline constexpr int kBox18 = 34;
} // namespace w2g

} // namespace layout
