#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-PATR, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099patr {
inline constexpr FormId kFormId = FormId::F1099PATR;
inline constexpr int kFieldCount = 32;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kSecondTinNotice = 14;
inline constexpr int kBox1 = 15;
inline constexpr int kBox2 = 16;
inline constexpr int kBox3 = 17;
inline constexpr int kBox4 = 18;
inline constexpr int kBox5 = 19;
inline constexpr int kBox6 = 20;
inline constexpr int kBox7 = 21;
inline constexpr int kBox8 = 22;
inline constexpr int kBox9 = 23;
inline constexpr int kBox10 = 24;
inline constexpr int kBox11 = 25;
inline constexpr int kRecipientState = 26;
inline constexpr int kRecipientZip = 27;
inline constexpr int kPayerTinType = 28;
inline constexpr int kRecipientTinType = 29;
inline constexpr int kBox12 = 30;
inline constexpr int kBox13 = 31;
} // namespace f1099patr

} // namespace layout
