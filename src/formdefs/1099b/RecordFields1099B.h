#pragma once

#include "formdefs/FormId.h"
#include "formdefs/RecordFieldsHead.h"

// Field indexes of the records of Form 1099-B, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099b {
inline constexpr FormId kFormId = FormId::F1099B;
inline constexpr int kFieldCount = 51;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kSecondTinNotice = 14;
inline constexpr int kCusip = 15;
inline constexpr int kFatca = 16;
inline constexpr int kForm8949Code = 17;
inline constexpr int kBox1a = 18;
inline constexpr int kBox1b = 19;
inline constexpr int kBox1c = 20;
inline constexpr int kBox1d = 21;
inline constexpr int kBox1e = 22;
inline constexpr int kBox1f = 23;
inline constexpr int kBox1g = 24;
inline constexpr int kBox2ShortTerm = 25;
inline constexpr int kBox2LongTerm = 26;
inline constexpr int kBox2Ordinary = 27;
inline constexpr int kBox3Collectibles = 28;
inline constexpr int kBox4 = 29;
inline constexpr int kBox5 = 30;
inline constexpr int kBox6GrossProceeds = 31;
inline constexpr int kBox6NetProceeds = 32;
inline constexpr int kBox7 = 33;
inline constexpr int kBox8 = 34;
inline constexpr int kBox9 = 35;
inline constexpr int kBox10 = 36;
inline constexpr int kBox11 = 37;
inline constexpr int kBox12 = 38;
inline constexpr int kBox13 = 39;
inline constexpr int kBox14Line1 = 40;
inline constexpr int kBox14Line2 = 41;
inline constexpr int kBox15Line1 = 42;
inline constexpr int kBox15Line2 = 43;
inline constexpr int kBox16Line1 = 44;
inline constexpr int kBox16Line2 = 45;
inline constexpr int kRecipientState = 46;
inline constexpr int kRecipientZip = 47;
inline constexpr int kPayerTinType = 48;
inline constexpr int kRecipientTinType = 49;
inline constexpr int kBox3Qof = 50;
} // namespace f1099b

} // namespace layout
