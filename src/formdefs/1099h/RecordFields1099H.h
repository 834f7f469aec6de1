#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-H, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099h {
inline constexpr FormId kFormId = FormId::F1099H;
inline constexpr int kFieldCount = 31;
using namespace record_head;
inline constexpr int kBox1 = 13;
inline constexpr int kBox2 = 14;
inline constexpr int kBox3 = 15;
inline constexpr int kBox4 = 16;
inline constexpr int kBox5 = 17;
inline constexpr int kBox6 = 18;
inline constexpr int kBox7 = 19;
inline constexpr int kBox8 = 20;
inline constexpr int kBox9 = 21;
inline constexpr int kBox10 = 22;
inline constexpr int kBox11 = 23;
inline constexpr int kBox12 = 24;
inline constexpr int kBox13 = 25;
inline constexpr int kBox14 = 26;
inline constexpr int kRecipientState = 27;
inline constexpr int kRecipientZip = 28;
inline constexpr int kPayerTinType = 29;
inline constexpr int kRecipientTinType = 30;
} // namespace f1099h

} // namespace layout
