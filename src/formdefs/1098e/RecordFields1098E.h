#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1098-E, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1098e {
inline constexpr FormId kFormId = FormId::F1098E;
inline constexpr int kFieldCount = 20;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kBox1 = 14;
inline constexpr int kBox2 = 15;
inline constexpr int kRecipientState = 16;
inline constexpr int kRecipientZip = 17;
inline constexpr int kPayerTinType = 18;
inline constexpr int kRecipientTinType = 19;
} // namespace f1098e

} // namespace layout
