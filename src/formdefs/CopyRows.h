#pragma once

#include "formdefs/PrintOptionsDef.h"

#include <vector>

// The copy rows the forms' print options share; a form lists the ones it offers.
namespace copy_rows {

inline const CopyRowDef kRow1096{"IRS Form 1096", "1096", 0, 0, 0, 0, PageRule::Form1096};
inline const CopyRowDef kB1{"Copy B (1 per page)", "B", 0, 0, 0, 1, PageRule::OnePerPage};
inline const CopyRowDef kB2{"Copy B (2 per page)", "B", 0, 0, 0, 1, PageRule::TwoPerPage};
inline const CopyRowDef kB3{"Copy B (3 per page)", "B", 0, 0, 0, 1, PageRule::ThreePerPage};
inline const CopyRowDef kBInstructions{
    "Copy B (1 per page with instructions)", "B", 1, 0, 1, 1, PageRule::OnePerPage};
inline const CopyRowDef kBEnvelopes{
    "Copy B (Customized for generic envelopes)", "B", 1, 0, 1, 1, PageRule::OnePerPage};
inline const CopyRowDef kBDuplex{"Copy B (Duplex)", "B", 0, 1, 1, 1, PageRule::Duplex};

// A copy printed `rule` forms a page with no flag ("Copy C", "Copy 1", ...).
constexpr CopyRowDef Plain(const char* text, const char* code, PageRule rule) {
    return {text, code, 0, 0, 0, 1, rule};
}
// A copy printed one form a page ("Copy C (1 per page)").
constexpr CopyRowDef OnePerPage(const char* text, const char* code) {
    return {text, code, 0, 0, 1, 1, PageRule::OnePerPage};
}
// A copy with the recipient instructions, one form a page (1099-B's "Copy C", "Copy 1", ...).
constexpr CopyRowDef WithInstructions(const char* text, const char* code) {
    return {text, code, 1, 0, 1, 1, PageRule::OnePerPage};
}

// The rows of a form printed two or three to a sheet (`rule`) with copies B and C: Form 1096,
// Copy B on the sheet, with instructions and in duplex, then Copy C on the sheet.
inline std::vector<CopyRowDef> CopiesBC(PageRule rule) {
    return {kRow1096, rule == PageRule::TwoPerPage ? kB2 : kB3, kBInstructions, kBDuplex,
            Plain("Copy C", "C", rule)};
}
// The same followed by Copy 1 and Copy 2 on the sheet.
inline std::vector<CopyRowDef> CopiesBC12(PageRule rule) {
    std::vector<CopyRowDef> rows = CopiesBC(rule);
    rows.push_back(Plain("Copy 1", "1", rule));
    rows.push_back(Plain("Copy 2", "2", rule));
    return rows;
}
// Form 1096 and Copy B in duplex, the only copy of the form.
inline std::vector<CopyRowDef> DuplexCopyOnly() {
    return {kRow1096, kBDuplex};
}

// Offsets: left, then the tops.
inline OffsetDef Left(const char* text) {
    return {2954, "left =", text};
}
inline OffsetDef Top1(const char* text) {
    return {3417, "top 1 =", text};
}
inline OffsetDef Top2(const char* text) {
    return {2956, "top 2 =", text};
}
inline OffsetDef Top3(const char* text) {
    return {2957, "top 3 =", text};
}

} // namespace copy_rows
