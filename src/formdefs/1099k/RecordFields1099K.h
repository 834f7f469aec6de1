#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-K, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099k {
inline constexpr FormId kFormId = FormId::F1099K;
inline constexpr int kFieldCount = 48;
using namespace record_head;
inline constexpr int kPseLine1 = 13;
inline constexpr int kPseLine2 = 14;
inline constexpr int kAccountNumber = 15;
inline constexpr int kBox1a = 16;
inline constexpr int kBox2 = 17;
inline constexpr int kBox5a = 18;
inline constexpr int kBox5b = 19;
inline constexpr int kBox5c = 20;
inline constexpr int kBox5d = 21;
inline constexpr int kBox5e = 22;
inline constexpr int kBox5f = 23;
inline constexpr int kBox5g = 24;
inline constexpr int kBox5h = 25;
inline constexpr int kBox5i = 26;
inline constexpr int kBox5j = 27;
inline constexpr int kBox5k = 28;
inline constexpr int kBox5l = 29;
inline constexpr int kRecipientState = 30;
inline constexpr int kRecipientZip = 31;
inline constexpr int kPayerTinType = 32;
inline constexpr int kRecipientTinType = 33;
inline constexpr int kFilerIsPse = 34;
inline constexpr int kFilerIsEpf = 35;
inline constexpr int kBox3 = 36;
inline constexpr int kBox4 = 37;
inline constexpr int kBox6Line1 = 38;
inline constexpr int kBox6Line2 = 39;
inline constexpr int kBox7Line1 = 40;
inline constexpr int kBox7Line2 = 41;
inline constexpr int kBox8Line1 = 42;
inline constexpr int kBox8Line2 = 43;
inline constexpr int kFilerTypeHidden = 44;
inline constexpr int kPaymentCard = 45;
inline constexpr int kThirdPartyNetwork = 46;
inline constexpr int kBox1b = 47;
} // namespace f1099k

} // namespace layout
