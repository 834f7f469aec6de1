#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-C, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099c {
inline constexpr FormId kFormId = FormId::F1099C;
inline constexpr int kFieldCount = 25;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kBox1 = 14;
inline constexpr int kBox2 = 15;
inline constexpr int kBox3 = 16;
inline constexpr int kBox4 = 17;
inline constexpr int kBox5 = 18;
inline constexpr int kBox6 = 19;
inline constexpr int kBox7 = 20;
inline constexpr int kRecipientState = 21;
inline constexpr int kRecipientZip = 22;
inline constexpr int kPayerTinType = 23;
inline constexpr int kRecipientTinType = 24;
} // namespace f1099c

} // namespace layout
