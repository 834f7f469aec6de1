#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-MISC, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099misc {
inline constexpr FormId kFormId = FormId::F1099MISC;
inline constexpr int kFieldCount = 40;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kBox13 = 14;
inline constexpr int kSecondTinNotice = 15;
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
inline constexpr int kBox12 = 27;
inline constexpr int kBox14 = 28;
inline constexpr int kBox15 = 29;
inline constexpr int kBox16Line1 = 30;
inline constexpr int kBox16Line2 = 31;
inline constexpr int kBox17Line1 = 32;
inline constexpr int kBox17Line2 = 33;
inline constexpr int kBox18Line1 = 34;
inline constexpr int kBox18Line2 = 35;
inline constexpr int kRecipientState = 36;
inline constexpr int kRecipientZip = 37;
inline constexpr int kPayerTinType = 38;
inline constexpr int kRecipientTinType = 39;
} // namespace f1099misc

} // namespace layout
