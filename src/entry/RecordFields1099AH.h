#pragma once

#include "app/FormTables.h"
#include "entry/RecordFieldsHead.h"

// Field indexes of the records of Forms 1099-A to 1099-H, one name per field.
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

namespace f1099cap {
inline constexpr FormId kFormId = FormId::F1099CAP;
inline constexpr int kFieldCount = 23;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kBox1 = 14;
inline constexpr int kBox2 = 15;
inline constexpr int kBox3 = 16;
inline constexpr int kBox4 = 17;
inline constexpr int kBox5 = 18;
inline constexpr int kRecipientState = 19;
inline constexpr int kRecipientZip = 20;
inline constexpr int kPayerTinType = 21;
inline constexpr int kRecipientTinType = 22;
} // namespace f1099cap

namespace f1099div {
inline constexpr FormId kFormId = FormId::F1099DIV;
inline constexpr int kFieldCount = 44;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kSecondTinNotice = 14;
inline constexpr int kBox1a = 15;
inline constexpr int kBox1b = 16;
inline constexpr int kBox2a = 17;
inline constexpr int kBox2b = 18;
inline constexpr int kBox2c = 19;
inline constexpr int kBox2d = 20;
inline constexpr int kBox3 = 21;
inline constexpr int kBox4 = 22;
inline constexpr int kBox6 = 23;
inline constexpr int kBox7 = 24;
inline constexpr int kBox8 = 25;
inline constexpr int kBox9 = 26;
inline constexpr int kBox10 = 27;
inline constexpr int kBox11 = 28;
inline constexpr int kBox12 = 29;
inline constexpr int kBox14Line1 = 30;
inline constexpr int kBox15Line1 = 31;
inline constexpr int kBox16Line1 = 32;
inline constexpr int kRecipientState = 33;
inline constexpr int kRecipientZip = 34;
inline constexpr int kPayerTinType = 35;
inline constexpr int kRecipientTinType = 36;
inline constexpr int kBox14Line2 = 37;
inline constexpr int kBox15Line2 = 38;
inline constexpr int kBox16Line2 = 39;
inline constexpr int kBox5 = 40;
inline constexpr int kBox2e = 41;
inline constexpr int kBox2f = 42;
inline constexpr int kBox13 = 43;
} // namespace f1099div

namespace f1099g {
inline constexpr FormId kFormId = FormId::F1099G;
inline constexpr int kFieldCount = 34;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kBox1 = 14;
inline constexpr int kBox2 = 15;
inline constexpr int kBox3 = 16;
inline constexpr int kBox4 = 17;
inline constexpr int kBox5 = 18;
inline constexpr int kBox6 = 19;
inline constexpr int kBox7 = 20;
inline constexpr int kBox8 = 21;
inline constexpr int kBox9 = 22;
inline constexpr int kBox10aLine1 = 23;
inline constexpr int kBox10bLine1 = 24;
inline constexpr int kBox11Line1 = 25;
inline constexpr int kRecipientState = 26;
inline constexpr int kRecipientZip = 27;
inline constexpr int kPayerTinType = 28;
inline constexpr int kRecipientTinType = 29;
inline constexpr int kBox10aLine2 = 30;
inline constexpr int kBox10bLine2 = 31;
inline constexpr int kBox11Line2 = 32;
inline constexpr int kSecondTinNotice = 33;
} // namespace f1099g

namespace f1099h {
inline constexpr FormId kFormId = FormId::F1099H;
inline constexpr int kFieldCount = 31;
using namespace record_head;
inline constexpr int kBox1 = 13;
inline constexpr int kBox2 = 14;
inline constexpr int kBox3 = 15;
inline constexpr int kBox4 = 16;
inline constexpr int kBox5 = 17;
inline constexpr int kBox6 = 18;
inline constexpr int kBox7 = 19;
inline constexpr int kBox8 = 20;
inline constexpr int kBox9 = 21;
inline constexpr int kBox10 = 22;
inline constexpr int kBox11 = 23;
inline constexpr int kBox12 = 24;
inline constexpr int kBox13 = 25;
inline constexpr int kBox14 = 26;
inline constexpr int kRecipientState = 27;
inline constexpr int kRecipientZip = 28;
inline constexpr int kPayerTinType = 29;
inline constexpr int kRecipientTinType = 30;
} // namespace f1099h

} // namespace layout
