#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1097-BTC, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1097btc {
inline constexpr FormId kFormId = FormId::F1097BTC;
inline constexpr int kFieldCount = 36;
using namespace record_head;
inline constexpr int kIssuerOfBond = 13;
inline constexpr int kIssuerDistributingCredit = 14;
inline constexpr int kBox1 = 15;
inline constexpr int kBox2a = 16;
inline constexpr int kBox2b = 17;
inline constexpr int kBox3 = 18;
inline constexpr int kBox5a = 19;
inline constexpr int kBox5b = 20;
inline constexpr int kBox5c = 21;
inline constexpr int kBox5d = 22;
inline constexpr int kBox5e = 23;
inline constexpr int kBox5f = 24;
inline constexpr int kBox5g = 25;
inline constexpr int kBox5h = 26;
inline constexpr int kBox5i = 27;
inline constexpr int kBox5j = 28;
inline constexpr int kBox5k = 29;
inline constexpr int kBox5l = 30;
inline constexpr int kBox6 = 31;
inline constexpr int kRecipientState = 32;
inline constexpr int kRecipientZip = 33;
inline constexpr int kPayerTinType = 34;
inline constexpr int kRecipientTinType = 35;
} // namespace f1097btc

} // namespace layout
