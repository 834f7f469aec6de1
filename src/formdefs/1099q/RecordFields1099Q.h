#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-Q, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099q {
inline constexpr FormId kFormId = FormId::F1099Q;
inline constexpr int kFieldCount = 27;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kBox1 = 14;
inline constexpr int kBox2 = 15;
inline constexpr int kBox3 = 16;
inline constexpr int kBox4 = 17;
inline constexpr int kBox5Private = 18;
inline constexpr int kBox5State = 19;
inline constexpr int kBox5Coverdell = 20;
inline constexpr int kBox6 = 21;
inline constexpr int kRecipientState = 22;
inline constexpr int kRecipientZip = 23;
inline constexpr int kPayerTinType = 24;
inline constexpr int kRecipientTinType = 25;
inline constexpr int kNotes = 26;
} // namespace f1099q

} // namespace layout
