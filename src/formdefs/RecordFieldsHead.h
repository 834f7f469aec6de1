#pragma once

// Fields 0 to 12 of most forms' records: the void and corrected marks, the payer block, the
// two TINs and the start of the recipient block. A form whose record begins this way takes
// these names with `using namespace record_head;`.

namespace layout::record_head {
inline constexpr int kVoid = 0;
inline constexpr int kCorrected = 1;
inline constexpr int kPayerName = 2;
inline constexpr int kPayerStreet = 3;
inline constexpr int kPayerCity = 4;
inline constexpr int kPayerState = 5;
inline constexpr int kPayerZip = 6;
inline constexpr int kPayerPhone = 7;
inline constexpr int kPayerTin = 8;
inline constexpr int kRecipientTin = 9;
inline constexpr int kRecipientName = 10;
inline constexpr int kRecipientStreet = 11;
inline constexpr int kRecipientCity = 12;
} // namespace layout::record_head
