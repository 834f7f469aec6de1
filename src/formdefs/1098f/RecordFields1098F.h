#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1098-F, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1098f {
inline constexpr FormId kFormId = FormId::F1098F;
inline constexpr int kFieldCount = 26;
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
inline constexpr int kRecipientState = 22;
inline constexpr int kRecipientZip = 23;
inline constexpr int kPayerTinType = 24;
inline constexpr int kRecipientTinType = 25;
} // namespace f1098f

} // namespace layout
