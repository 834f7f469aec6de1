#pragma once

// Record field indexes the electronic-file writers read, by form. They stand here until the
// shared record layout offers them by role.
namespace fire_fields {

// The fields every form's record begins with.
constexpr int kVoid = 0;
constexpr int kCorrected = 1;
constexpr int kPayerName = 2;
constexpr int kPayerStreet = 3;
constexpr int kPayerCity = 4;
constexpr int kPayerState = 5;
constexpr int kPayerZip = 6;
constexpr int kPayerPhone = 7;
constexpr int kPayerTin = 8;
constexpr int kPayeeTin = 9;
constexpr int kPayeeName = 10;
constexpr int kPayeeStreet = 11;
constexpr int kPayeeCity = 12;

namespace nec {
constexpr int kAccount = 13;
constexpr int kBox1Compensation = 16;
constexpr int kBox4FederalTax = 17;
constexpr int kBox5StateTax = 18;
constexpr int kPayeeState = 24;
constexpr int kPayeeZip = 25;
constexpr int kPayeeTinType = 27;
constexpr int kBox2DirectSales = 28;
constexpr int kBox3GoldenParachute = 29;
} // namespace nec

namespace btc {
constexpr int kIssuerMark = 13;
constexpr int kDistributorMark = 14;
constexpr int kBox1Total = 15;
constexpr int kBox2aCode = 16;
constexpr int kBox2bIdentifier = 17;
constexpr int kBox3BondType = 18;
constexpr int kBox5January = 19; // boxes 5a to 5l follow, January to December
constexpr int kPayeeState = 32;
constexpr int kPayeeZip = 33;
constexpr int kPayeeTinType = 35;
} // namespace btc

namespace t1098 {
constexpr int kAccount = 13;
constexpr int kBox1Payments = 14;
constexpr int kBox4PriorYearAdjustments = 17;
constexpr int kBox5Scholarships = 18;
constexpr int kBox6ScholarshipAdjustments = 19;
constexpr int kBox7NextPeriod = 20;
constexpr int kBox8HalfTime = 21;
constexpr int kBox9Graduate = 22;
constexpr int kBox10Reimbursements = 23;
constexpr int kPayeeState = 24;
constexpr int kPayeeZip = 25;
constexpr int kPayeeTinType = 27;
} // namespace t1098

} // namespace fire_fields
