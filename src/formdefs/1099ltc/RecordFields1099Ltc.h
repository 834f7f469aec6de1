#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-LTC, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099ltc {
inline constexpr FormId kFormId = FormId::F1099LTC;
inline constexpr int kFieldCount = 32;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kBox1 = 14;
inline constexpr int kBox2 = 15;
inline constexpr int kBox3PerDiem = 16;
inline constexpr int kBox3Reimbursed = 17;
inline constexpr int kInsuredTin = 18;
inline constexpr int kInsuredName = 19;
inline constexpr int kInsuredStreet = 20;
inline constexpr int kInsuredCity = 21;
inline constexpr int kInsuredState = 22;
inline constexpr int kInsuredZip = 23;
inline constexpr int kBox4 = 24;
inline constexpr int kBox5ChronicallyIll = 25;
inline constexpr int kBox5TerminallyIll = 26;
inline constexpr int kBox5DateCertified = 27;
inline constexpr int kRecipientState = 28;
inline constexpr int kRecipientZip = 29;
inline constexpr int kPayerTinType = 30;
inline constexpr int kRecipientTinType = 31;
} // namespace f1099ltc

} // namespace layout
