#pragma once

#include "entry/RecordLayout.h"

// Older names of the record fields the electronic-file writers read, now taken from the shared
// record layout. New code names layout::f<form>::k<Field> directly.
namespace fire_fields {

constexpr int kVoid = layout::f1099nec::kVoid;
constexpr int kCorrected = layout::f1099nec::kCorrected;
constexpr int kPayerName = layout::f1099nec::kPayerName;
constexpr int kPayerStreet = layout::f1099nec::kPayerStreet;
constexpr int kPayerCity = layout::f1099nec::kPayerCity;
constexpr int kPayerState = layout::f1099nec::kPayerState;
constexpr int kPayerZip = layout::f1099nec::kPayerZip;
constexpr int kPayerPhone = layout::f1099nec::kPayerPhone;
constexpr int kPayerTin = layout::f1099nec::kPayerTin;
constexpr int kPayeeTin = layout::f1099nec::kRecipientTin;
constexpr int kPayeeName = layout::f1099nec::kRecipientName;
constexpr int kPayeeStreet = layout::f1099nec::kRecipientStreet;
constexpr int kPayeeCity = layout::f1099nec::kRecipientCity;

namespace nec {
constexpr int kAccount = layout::f1099nec::kAccountNumber;
constexpr int kBox1Compensation = layout::f1099nec::kBox1;
constexpr int kBox4FederalTax = layout::f1099nec::kBox4;
constexpr int kBox5StateTax = layout::f1099nec::kBox5Line1;
constexpr int kPayeeState = layout::f1099nec::kRecipientState;
constexpr int kPayeeZip = layout::f1099nec::kRecipientZip;
constexpr int kPayeeTinType = layout::f1099nec::kRecipientTinType;
constexpr int kBox2DirectSales = layout::f1099nec::kBox2;
constexpr int kBox3GoldenParachute = layout::f1099nec::kBox3;
} // namespace nec

} // namespace fire_fields
