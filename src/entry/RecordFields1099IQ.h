#pragma once

#include "app/FormTables.h"
#include "entry/RecordFieldsHead.h"

// Field indexes of the records of Forms 1099-INT to 1099-Q, one name per field.
// The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099int {
inline constexpr FormId kFormId = FormId::F1099INT;
inline constexpr int kFieldCount = 41;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kSecondTinNotice = 14;
inline constexpr int kPayerRtn = 15;
inline constexpr int kBox1 = 16;
inline constexpr int kBox2 = 17;
inline constexpr int kBox3 = 18;
inline constexpr int kBox4 = 19;
inline constexpr int kBox5 = 20;
inline constexpr int kBox6 = 21;
inline constexpr int kBox7 = 22;
inline constexpr int kBox8 = 23;
inline constexpr int kBox9 = 24;
inline constexpr int kBox10 = 25;
inline constexpr int kBox11 = 26;
inline constexpr int kBox13 = 27;
inline constexpr int kBox14 = 28;
inline constexpr int kBox15Line1 = 29;
inline constexpr int kBox15Line2 = 30;
inline constexpr int kBox16Line1 = 31;
inline constexpr int kBox16Line2 = 32;
inline constexpr int kBox17Line1 = 33;
inline constexpr int kBox17Line2 = 34;
inline constexpr int kRecipientState = 35;
inline constexpr int kRecipientZip = 36;
inline constexpr int kPayerTinType = 37;
inline constexpr int kRecipientTinType = 38;
inline constexpr int kFatca = 39;
inline constexpr int kBox12 = 40;
} // namespace f1099int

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

namespace f1099misc {
inline constexpr FormId kFormId = FormId::F1099MISC;
inline constexpr int kFieldCount = 40;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kBox13 = 14;
inline constexpr int kSecondTinNotice = 15;
inline constexpr int kBox1 = 16;
inline constexpr int kBox2 = 17;
inline constexpr int kBox3 = 18;
inline constexpr int kBox4 = 19;
inline constexpr int kBox5 = 20;
inline constexpr int kBox6 = 21;
inline constexpr int kBox7 = 22;
inline constexpr int kBox8 = 23;
inline constexpr int kBox9 = 24;
inline constexpr int kBox10 = 25;
inline constexpr int kBox11 = 26;
inline constexpr int kBox12 = 27;
inline constexpr int kBox14 = 28;
inline constexpr int kBox15 = 29;
inline constexpr int kBox16Line1 = 30;
inline constexpr int kBox16Line2 = 31;
inline constexpr int kBox17Line1 = 32;
inline constexpr int kBox17Line2 = 33;
inline constexpr int kBox18Line1 = 34;
inline constexpr int kBox18Line2 = 35;
inline constexpr int kRecipientState = 36;
inline constexpr int kRecipientZip = 37;
inline constexpr int kPayerTinType = 38;
inline constexpr int kRecipientTinType = 39;
} // namespace f1099misc

namespace f1099nec {
inline constexpr FormId kFormId = FormId::F1099NEC;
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
} // namespace f1099nec

namespace f1099patr {
inline constexpr FormId kFormId = FormId::F1099PATR;
inline constexpr int kFieldCount = 32;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kSecondTinNotice = 14;
inline constexpr int kBox1 = 15;
inline constexpr int kBox2 = 16;
inline constexpr int kBox3 = 17;
inline constexpr int kBox4 = 18;
inline constexpr int kBox5 = 19;
inline constexpr int kBox6 = 20;
inline constexpr int kBox7 = 21;
inline constexpr int kBox8 = 22;
inline constexpr int kBox9 = 23;
inline constexpr int kBox10 = 24;
inline constexpr int kBox11 = 25;
inline constexpr int kRecipientState = 26;
inline constexpr int kRecipientZip = 27;
inline constexpr int kPayerTinType = 28;
inline constexpr int kRecipientTinType = 29;
inline constexpr int kBox12 = 30;
inline constexpr int kBox13 = 31;
} // namespace f1099patr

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
