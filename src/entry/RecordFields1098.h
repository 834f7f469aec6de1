#pragma once

#include "app/FormTables.h"
#include "entry/RecordFieldsHead.h"

// Field indexes of the records of Forms 1097-BTC, 1098, 1098-C, 1098-E, 1098-F and 1098-T, one name
// per field. The record-layout table (RecordLayout.h) is built from these names.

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

namespace f1098 {
inline constexpr FormId kFormId = FormId::F1098;
inline constexpr int kFieldCount = 29;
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
inline constexpr int kBox10 = 23;
inline constexpr int kRecipientState = 24;
inline constexpr int kRecipientZip = 25;
inline constexpr int kPayerTinType = 26;
inline constexpr int kRecipientTinType = 27;
inline constexpr int kBox11 = 28;
} // namespace f1098

namespace f1098c {
inline constexpr FormId kFormId = FormId::F1098C;
inline constexpr int kFieldCount = 35;
using namespace record_head;
inline constexpr int kBox1 = 13;
inline constexpr int kBox2a = 14;
inline constexpr int kBox2b = 15;
inline constexpr int kBox2c = 16;
inline constexpr int kBox2d = 17;
inline constexpr int kBox3 = 18;
inline constexpr int kBox4a = 19;
inline constexpr int kBox4b = 20;
inline constexpr int kBox4c = 21;
inline constexpr int kBox5a = 22;
inline constexpr int kBox5b = 23;
inline constexpr int kBox5c = 24;
inline constexpr int kBox6aYes = 25;
inline constexpr int kBox6aNo = 26;
inline constexpr int kBox6b = 27;
inline constexpr int kBox6cReligiousBenefits = 28;
inline constexpr int kBox6cDescription = 29;
inline constexpr int kBox7 = 30;
inline constexpr int kRecipientState = 31;
inline constexpr int kRecipientZip = 32;
inline constexpr int kPayerTinType = 33;
inline constexpr int kRecipientTinType = 34;
} // namespace f1098c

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

namespace f1098f {
inline constexpr FormId kFormId = FormId::F1098F;
inline constexpr int kFieldCount = 26;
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
inline constexpr int kRecipientState = 22;
inline constexpr int kRecipientZip = 23;
inline constexpr int kPayerTinType = 24;
inline constexpr int kRecipientTinType = 25;
} // namespace f1098f

namespace f1098t {
inline constexpr FormId kFormId = FormId::F1098T;
inline constexpr int kFieldCount = 29;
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
inline constexpr int kBox10 = 23;
inline constexpr int kRecipientState = 24;
inline constexpr int kRecipientZip = 25;
inline constexpr int kPayerTinType = 26;
inline constexpr int kRecipientTinType = 27;
inline constexpr int kTinBoxCheck = 28;
} // namespace f1098t

} // namespace layout
