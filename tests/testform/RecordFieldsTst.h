#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the test-only form 1099-TST (a copy of 1099-NEC), one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace ftst {
// Store slot 24, which no real form holds; FormId has no name for it.
inline constexpr FormId kFormId = static_cast<FormId>(24);
inline constexpr int kFieldCount = 30;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kSecondTinNotice = 14;
inline constexpr int kSpareCheck = 15;
inline constexpr int kBox1 = 16;
inline constexpr int kBox4 = 17;
inline constexpr int kBox5Line1 = 18;
inline constexpr int kBox5Line2 = 19;
inline constexpr int kBox6Line1 = 20;
inline constexpr int kBox6Line2 = 21;
inline constexpr int kBox7Line1 = 22;
inline constexpr int kBox7Line2 = 23;
inline constexpr int kRecipientState = 24;
inline constexpr int kRecipientZip = 25;
inline constexpr int kPayerTinType = 26;
inline constexpr int kRecipientTinType = 27;
inline constexpr int kBox2 = 28;
inline constexpr int kBox3 = 29;
} // namespace ftst

} // namespace layout
