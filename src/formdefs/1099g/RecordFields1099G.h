#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-G, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099g {
inline constexpr FormId kFormId = FormId::F1099G;
inline constexpr int kFieldCount = 34;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kBox1 = 14;
inline constexpr int kBox2 = 15;
inline constexpr int kBox3 = 16;
inline constexpr int kBox4 = 17;
inline constexpr int kBox5 = 18;
inline constexpr int kBox6 = 19;
inline constexpr int kBox7 = 20;
inline constexpr int kBox8 = 21;
inline constexpr int kBox9 = 22;
inline constexpr int kBox10aLine1 = 23;
inline constexpr int kBox10bLine1 = 24;
inline constexpr int kBox11Line1 = 25;
inline constexpr int kRecipientState = 26;
inline constexpr int kRecipientZip = 27;
inline constexpr int kPayerTinType = 28;
inline constexpr int kRecipientTinType = 29;
inline constexpr int kBox10aLine2 = 30;
inline constexpr int kBox10bLine2 = 31;
inline constexpr int kBox11Line2 = 32;
inline constexpr int kSecondTinNotice = 33;
} // namespace f1099g

} // namespace layout
