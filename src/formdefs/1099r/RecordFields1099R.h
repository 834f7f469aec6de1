#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-R, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099r {
inline constexpr FormId kFormId = FormId::F1099R;
inline constexpr int kFieldCount = 48;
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
inline constexpr int kBox2a = 14;
inline constexpr int kBox2bNotDetermined = 15;
inline constexpr int kBox2bTotalDistribution = 16;
inline constexpr int kBox3 = 17;
inline constexpr int kBox4 = 18;
inline constexpr int kBox5 = 19;
inline constexpr int kBox6 = 20;
inline constexpr int kBox7 = 21;
inline constexpr int kBox7IraSepSimple = 22;
inline constexpr int kBox8 = 23;
inline constexpr int kBox8Percent = 24;
inline constexpr int kBox9a = 25;
inline constexpr int kBox9b = 26;
inline constexpr int kBox10 = 27;
inline constexpr int kBox11 = 28;
inline constexpr int kBox14Line1 = 29;
inline constexpr int kBox14Line2 = 30;
inline constexpr int kBox15Line1 = 31;
inline constexpr int kBox15Line2 = 32;
inline constexpr int kBox16Line1 = 33;
inline constexpr int kBox16Line2 = 34;
inline constexpr int kBox17Line1 = 35;
inline constexpr int kBox17Line2 = 36;
inline constexpr int kBox18Line1 = 37;
inline constexpr int kBox18Line2 = 38;
inline constexpr int kBox19Line1 = 39;
inline constexpr int kBox19Line2 = 40;
inline constexpr int kRecipientState = 41;
inline constexpr int kRecipientZip = 42;
inline constexpr int kPayerTinType = 43;
inline constexpr int kRecipientTinType = 44;
inline constexpr int kBox12 = 45;
inline constexpr int kPayerPhone = 46;
inline constexpr int kBox13 = 47;
} // namespace f1099r

} // namespace layout
