#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-DIV, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099div {
inline constexpr FormId kFormId = FormId::F1099DIV;
inline constexpr int kFieldCount = 44;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kSecondTinNotice = 14;
inline constexpr int kBox1a = 15;
inline constexpr int kBox1b = 16;
inline constexpr int kBox2a = 17;
inline constexpr int kBox2b = 18;
inline constexpr int kBox2c = 19;
inline constexpr int kBox2d = 20;
inline constexpr int kBox3 = 21;
inline constexpr int kBox4 = 22;
inline constexpr int kBox6 = 23;
inline constexpr int kBox7 = 24;
inline constexpr int kBox8 = 25;
inline constexpr int kBox9 = 26;
inline constexpr int kBox10 = 27;
inline constexpr int kBox11 = 28;
inline constexpr int kBox12 = 29;
inline constexpr int kBox14Line1 = 30;
inline constexpr int kBox15Line1 = 31;
inline constexpr int kBox16Line1 = 32;
inline constexpr int kRecipientState = 33;
inline constexpr int kRecipientZip = 34;
inline constexpr int kPayerTinType = 35;
inline constexpr int kRecipientTinType = 36;
inline constexpr int kBox14Line2 = 37;
inline constexpr int kBox15Line2 = 38;
inline constexpr int kBox16Line2 = 39;
inline constexpr int kBox5 = 40;
inline constexpr int kBox2e = 41;
inline constexpr int kBox2f = 42;
inline constexpr int kBox13 = 43;
} // namespace f1099div

} // namespace layout
