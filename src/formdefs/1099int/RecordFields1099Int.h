#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-INT, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099int {
inline constexpr FormId kFormId = FormId::F1099INT;
inline constexpr int kFieldCount = 41;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kSecondTinNotice = 14;
inline constexpr int kPayerRtn = 15;
inline constexpr int kBox1 = 16;
inline constexpr int kBox2 = 17;
inline constexpr int kBox3 = 18;
inline constexpr int kBox4 = 19;
inline constexpr int kBox5 = 20;
inline constexpr int kBox6 = 21;
inline constexpr int kBox7 = 22;
inline constexpr int kBox8 = 23;
inline constexpr int kBox9 = 24;
inline constexpr int kBox10 = 25;
inline constexpr int kBox11 = 26;
inline constexpr int kBox13 = 27;
inline constexpr int kBox14 = 28;
inline constexpr int kBox15Line1 = 29;
inline constexpr int kBox15Line2 = 30;
inline constexpr int kBox16Line1 = 31;
inline constexpr int kBox16Line2 = 32;
inline constexpr int kBox17Line1 = 33;
inline constexpr int kBox17Line2 = 34;
inline constexpr int kRecipientState = 35;
inline constexpr int kRecipientZip = 36;
inline constexpr int kPayerTinType = 37;
inline constexpr int kRecipientTinType = 38;
inline constexpr int kFatca = 39;
inline constexpr int kBox12 = 40;
} // namespace f1099int

} // namespace layout
