#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-SA, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099sa {
inline constexpr FormId kFormId = FormId::F1099SA;
inline constexpr int kFieldCount = 25;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kBox1 = 14;
inline constexpr int kBox2 = 15;
inline constexpr int kBox3 = 16;
inline constexpr int kBox4 = 17;
inline constexpr int kBox5Hsa = 18;
inline constexpr int kBox5ArcherMsa = 19;
inline constexpr int kBox5MaMsa = 20;
inline constexpr int kRecipientState = 21;
inline constexpr int kRecipientZip = 22;
inline constexpr int kPayerTinType = 23;
inline constexpr int kRecipientTinType = 24;
} // namespace f1099sa

} // namespace layout
