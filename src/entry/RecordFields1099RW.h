#pragma once

#include "app/FormTables.h"
#include "entry/RecordFieldsHead.h"

// Field indexes of the records of Forms 1099-R, 1099-S, 1099-SA, W-2G, 3921 and 3922, one name per
// field. The record-layout table (RecordLayout.h) is built from these names.

namespace layout {

namespace f1099r {
inline constexpr FormId kFormId = FormId::F1099R;
inline constexpr int kFieldCount = 48;
inline constexpr int kVoid = 0;
inline constexpr int kCorrected = 1;
inline constexpr int kPayerName = 2;
inline constexpr int kPayerStreet = 3;
inline constexpr int kPayerCity = 4;
inline constexpr int kPayerState = 5;
inline constexpr int kPayerZip = 6;
inline constexpr int kPayerTin = 7;
inline constexpr int kRecipientTin = 8;
inline constexpr int kRecipientName = 9;
inline constexpr int kRecipientStreet = 10;
inline constexpr int kRecipientCity = 11;
inline constexpr int kAccountNumber = 12;
inline constexpr int kBox1 = 13;
inline constexpr int kBox2a = 14;
inline constexpr int kBox2bNotDetermined = 15;
inline constexpr int kBox2bTotalDistribution = 16;
inline constexpr int kBox3 = 17;
inline constexpr int kBox4 = 18;
inline constexpr int kBox5 = 19;
inline constexpr int kBox6 = 20;
inline constexpr int kBox7 = 21;
inline constexpr int kBox7IraSepSimple = 22;
inline constexpr int kBox8 = 23;
inline constexpr int kBox8Percent = 24;
inline constexpr int kBox9a = 25;
inline constexpr int kBox9b = 26;
inline constexpr int kBox10 = 27;
inline constexpr int kBox11 = 28;
inline constexpr int kBox14Line1 = 29;
inline constexpr int kBox14Line2 = 30;
inline constexpr int kBox15Line1 = 31;
inline constexpr int kBox15Line2 = 32;
inline constexpr int kBox16Line1 = 33;
inline constexpr int kBox16Line2 = 34;
inline constexpr int kBox17Line1 = 35;
inline constexpr int kBox17Line2 = 36;
inline constexpr int kBox18Line1 = 37;
inline constexpr int kBox18Line2 = 38;
inline constexpr int kBox19Line1 = 39;
inline constexpr int kBox19Line2 = 40;
inline constexpr int kRecipientState = 41;
inline constexpr int kRecipientZip = 42;
inline constexpr int kPayerTinType = 43;
inline constexpr int kRecipientTinType = 44;
inline constexpr int kBox12 = 45;
inline constexpr int kPayerPhone = 46;
inline constexpr int kBox13 = 47;
} // namespace f1099r

namespace f1099s {
inline constexpr FormId kFormId = FormId::F1099S;
inline constexpr int kFieldCount = 24;
using namespace record_head;
inline constexpr int kAccountNumber = 13;
inline constexpr int kBox1 = 14;
inline constexpr int kBox2 = 15;
inline constexpr int kBox3 = 16;
inline constexpr int kBox4 = 17;
inline constexpr int kBox5 = 18;
inline constexpr int kBox6 = 19;
inline constexpr int kRecipientState = 20;
inline constexpr int kRecipientZip = 21;
inline constexpr int kPayerTinType = 22;
inline constexpr int kRecipientTinType = 23;
} // namespace f1099s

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

namespace w2g {
inline constexpr FormId kFormId = FormId::W2G;
inline constexpr int kFieldCount = 35;
inline constexpr int kCorrected = 0;
inline constexpr int kPayerName = 1;
inline constexpr int kPayerStreet = 2;
inline constexpr int kPayerCity = 3;
inline constexpr int kPayerState = 4;
inline constexpr int kPayerZip = 5;
inline constexpr int kPayerPhone = 6;
inline constexpr int kPayerTin = 7;
inline constexpr int kRecipientName = 8;
inline constexpr int kRecipientStreet = 9;
inline constexpr int kRecipientCity = 10;
inline constexpr int kRecipientState = 11;
inline constexpr int kRecipientZip = 12;
inline constexpr int kBox1 = 13;
inline constexpr int kBox2Month = 14;
inline constexpr int kBox2Day = 15;
inline constexpr int kBox2Year = 16;
inline constexpr int kBox3 = 17;
inline constexpr int kBox4 = 18;
inline constexpr int kBox5 = 19;
inline constexpr int kBox6 = 20;
inline constexpr int kBox7 = 21;
inline constexpr int kBox8 = 22;
inline constexpr int kRecipientTin = 23;
inline constexpr int kRecipientTinType = 24;
inline constexpr int kBox10 = 25;
inline constexpr int kBox11 = 26;
inline constexpr int kBox12 = 27;
inline constexpr int kBox13 = 28;
inline constexpr int kBox14 = 29;
inline constexpr int kPayerTinType = 30;
inline constexpr int kBox15 = 31;
inline constexpr int kBox16 = 32;
inline constexpr int kBox17 = 33;
inline constexpr int kBox18 = 34;
} // namespace w2g

namespace f3921 {
inline constexpr FormId kFormId = FormId::F3921;
inline constexpr int kFieldCount = 23;
inline constexpr int kVoid = 0;
inline constexpr int kCorrected = 1;
inline constexpr int kPayerName = 2;
inline constexpr int kPayerStreet = 3;
inline constexpr int kPayerCity = 4;
inline constexpr int kPayerState = 5;
inline constexpr int kPayerZip = 6;
inline constexpr int kPayerTin = 7;
inline constexpr int kRecipientTin = 8;
inline constexpr int kRecipientName = 9;
inline constexpr int kRecipientStreet = 10;
inline constexpr int kRecipientCity = 11;
inline constexpr int kAccountNumber = 12;
inline constexpr int kBox1 = 13;
inline constexpr int kBox2 = 14;
inline constexpr int kBox3 = 15;
inline constexpr int kBox4 = 16;
inline constexpr int kBox5 = 17;
inline constexpr int kBox6 = 18;
inline constexpr int kRecipientState = 19;
inline constexpr int kRecipientZip = 20;
inline constexpr int kPayerTinType = 21;
inline constexpr int kRecipientTinType = 22;
} // namespace f3921

namespace f3922 {
inline constexpr FormId kFormId = FormId::F3922;
inline constexpr int kFieldCount = 25;
inline constexpr int kVoid = 0;
inline constexpr int kCorrected = 1;
inline constexpr int kPayerName = 2;
inline constexpr int kPayerStreet = 3;
inline constexpr int kPayerCity = 4;
inline constexpr int kPayerState = 5;
inline constexpr int kPayerZip = 6;
inline constexpr int kPayerTin = 7;
inline constexpr int kRecipientTin = 8;
inline constexpr int kRecipientName = 9;
inline constexpr int kRecipientStreet = 10;
inline constexpr int kRecipientCity = 11;
inline constexpr int kAccountNumber = 12;
inline constexpr int kBox1 = 13;
inline constexpr int kBox2 = 14;
inline constexpr int kBox3 = 15;
inline constexpr int kBox4 = 16;
inline constexpr int kBox5 = 17;
inline constexpr int kBox6 = 18;
inline constexpr int kBox7 = 19;
inline constexpr int kBox8 = 20;
inline constexpr int kRecipientState = 21;
inline constexpr int kRecipientZip = 22;
inline constexpr int kPayerTinType = 23;
inline constexpr int kRecipientTinType = 24;
} // namespace f3922

} // namespace layout
