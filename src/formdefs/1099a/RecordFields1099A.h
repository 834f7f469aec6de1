#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-A, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099a {
inline constexpr FormId kFormId = FormId::F1099A;
inline constexpr int kFieldCount = 24;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kBox1 = 14;
inline constexpr int kBox2 = 15;
inline constexpr int kBox4 = 16;
inline constexpr int kBox5Left = 17;
inline constexpr int kBox5 = 18;
inline constexpr int kBox6 = 19;
inline constexpr int kRecipientState = 20;
inline constexpr int kRecipientZip = 21;
inline constexpr int kPayerTinType = 22;
inline constexpr int kRecipientTinType = 23;
} // namespace f1099a

} // namespace layout
