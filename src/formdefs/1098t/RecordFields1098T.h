#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1098-T, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1098t {
inline constexpr FormId kFormId = FormId::F1098T;
inline constexpr int kFieldCount = 29;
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
inline constexpr int kBox10 = 23;
inline constexpr int kRecipientState = 24;
inline constexpr int kRecipientZip = 25;
inline constexpr int kPayerTinType = 26;
inline constexpr int kRecipientTinType = 27;
inline constexpr int kTinBoxCheck = 28;
} // namespace f1098t

} // namespace layout
