#pragma once

// Shorthands shared by the per-form field-map tables (RecordLayout*.cpp only).

#include "entry/RecordLayout.h"

namespace layout::table {

inline constexpr auto CheckBox = ControlKind::CheckBox;
inline constexpr auto Edit = ControlKind::Edit;
inline constexpr auto StateCombo = ControlKind::StateCombo;
inline constexpr auto TinTypeCombo = ControlKind::TinTypeCombo;
inline constexpr auto ListCombo = ControlKind::ListCombo;
inline constexpr auto NoControl = ControlKind::None;
inline constexpr bool kShown = false;
inline constexpr bool kHidden = true;
// Shown on every form, also where the paper form hides it: void records are left out of every
// output, so a record marked void must be seen and cleared where it is edited.
inline constexpr bool kVoidShown = kShown;

} // namespace layout::table

// The roles of a form whose fields carry the usual names in namespace `ns`; the account
// number and the second-TIN notice are given, as not every form has them.
#define PW_RECORD_ROLES(ns, account, secondTin)                                                    \
    {                                                                                              \
        .voidMark = ns::kVoid, .corrected = ns::kCorrected, .payerName = ns::kPayerName,           \
        .payerStreet = ns::kPayerStreet, .payerCity = ns::kPayerCity,                              \
        .payerState = ns::kPayerState, .payerZip = ns::kPayerZip, .payerPhone = ns::kPayerPhone,   \
        .payerTin = ns::kPayerTin, .recipientTin = ns::kRecipientTin,                              \
        .recipientName = ns::kRecipientName, .recipientStreet = ns::kRecipientStreet,              \
        .recipientCity = ns::kRecipientCity, .recipientState = ns::kRecipientState,                \
        .recipientZip = ns::kRecipientZip, .accountNumber = account,                               \
        .payerTinType = ns::kPayerTinType, .recipientTinType = ns::kRecipientTinType,              \
        .secondTinNotice = secondTin,                                                              \
    }
