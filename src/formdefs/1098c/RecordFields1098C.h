#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1098-C, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1098c {
inline constexpr FormId kFormId = FormId::F1098C;
inline constexpr int kFieldCount = 35;
using namespace record_head;
inline constexpr int kBox1 = 13;
inline constexpr int kBox2a = 14;
inline constexpr int kBox2b = 15;
inline constexpr int kBox2c = 16;
inline constexpr int kBox2d = 17;
inline constexpr int kBox3 = 18;
inline constexpr int kBox4a = 19;
inline constexpr int kBox4b = 20;
inline constexpr int kBox4c = 21;
inline constexpr int kBox5a = 22;
inline constexpr int kBox5b = 23;
inline constexpr int kBox5c = 24;
inline constexpr int kBox6aYes = 25;
inline constexpr int kBox6aNo = 26;
inline constexpr int kBox6b = 27;
inline constexpr int kBox6cReligiousBenefits = 28;
inline constexpr int kBox6cDescription = 29;
inline constexpr int kBox7 = 30;
inline constexpr int kRecipientState = 31;
inline constexpr int kRecipientZip = 32;
inline constexpr int kPayerTinType = 33;
inline constexpr int kRecipientTinType = 34;
} // namespace f1098c

} // namespace layout
