#pragma once

#include "formdefs/face/FaceTypes.h"

#include <array>
#include <cstddef>

// The texts of the copies besides Copy B, as the IRS prints them in the legend column: each
// right-aligned at `right`, its first line at `top`.

constexpr FaceItem LegendLine(float top, float right, const char* text, bool bold, float size,
                              const char* copies) {
    return OnCopies(FaceText(top, right, text, size, bold ? FaceFont::Bold : FaceFont::Regular,
                             FaceAlign::Right),
                    copies);
}

// Copy C (or D) for the payer: its heading at `top`, the privacy notice from `noticeTop`.
constexpr std::array<FaceItem, 10> PayerCopyLegend(float top, float right, const char* copy,
                                                   const char* heading, float noticeTop,
                                                   const char* forWhom = "For Payer") {
    return {
        LegendLine(top, right, heading, true, 9, copy),
        LegendLine(top + 0.16f, right, forWhom, true, 9, copy),
        LegendLine(noticeTop, right, "For Privacy Act", false, 7, copy),
        LegendLine(noticeTop + 0.10f, right, "and Paperwork", false, 7, copy),
        LegendLine(noticeTop + 0.20f, right, "Reduction Act", false, 7, copy),
        LegendLine(noticeTop + 0.30f, right, "Notice, see the", false, 7, copy),
        LegendLine(noticeTop + 0.40f, right, "{year} General", true, 7, copy),
        LegendLine(noticeTop + 0.50f, right, "Instructions for", true, 7, copy),
        LegendLine(noticeTop + 0.60f, right, "Certain Information", true, 7, copy),
        LegendLine(noticeTop + 0.70f, right, "Returns.", true, 7, copy),
    };
}

// A copy named by a heading of two lines ("Copy C", "For Recipient's", "Records").
constexpr std::array<FaceItem, 3> CopyHeading(float top, float right, const char* copy,
                                              const char* heading, const char* line2,
                                              const char* line3) {
    return {
        LegendLine(top, right, heading, true, 9, copy),
        LegendLine(top + 0.16f, right, line2, true, 9, copy),
        LegendLine(top + 0.30f, right, line3, true, 9, copy),
    };
}

// Copy 1 for the state tax department.
constexpr std::array<FaceItem, 3> StateCopyLegend(float top, float right) {
    return {
        LegendLine(top, right, "Copy 1", true, 9, "1"),
        LegendLine(top + 0.16f, right, "For State Tax", true, 9, "1"),
        LegendLine(top + 0.30f, right, "Department", true, 9, "1"),
    };
}

// Copy 2 for the recipient's state return.
constexpr std::array<FaceItem, 5> RecipientStateCopyLegend(float top, float right) {
    return {
        LegendLine(top, right, "Copy 2", true, 9, "2"),
        LegendLine(top + 0.18f, right, "To be filed with", false, 7, "2"),
        LegendLine(top + 0.28f, right, "recipient's state", false, 7, "2"),
        LegendLine(top + 0.38f, right, "income tax return,", false, 7, "2"),
        LegendLine(top + 0.48f, right, "when required.", false, 7, "2"),
    };
}

// The VOID square and its word on the copies that have them.
constexpr std::array<FaceItem, 2> VoidHeader(float top, float left, const char* copies) {
    return {
        OnCopies(FaceCheckBox(top, left, 0.15f), copies),
        OnCopies(FaceText(top + 0.01f, left + 0.20f, "VOID", 8), copies),
    };
}

// The privacy notice of a filer's copy in nine lines `step` hundredths of an inch apart (0.12 in
// unless given), the first at `top`.
constexpr std::array<FaceItem, 9> PrivacyNoticeLines(float top, float right, const char* copy,
                                                     long step = 12) {
    constexpr const char* kLines[] = {"For Privacy Act", "and Paperwork",   "Reduction Act",
                                      "Notice, see the", "{year} General", "Instructions for",
                                      "Certain",         "Information",    "Returns."};
    // In whole hundredths, so each top is the one its literal would give.
    const long first = static_cast<long>(static_cast<double>(top) * 100.0 + 0.5);
    std::array<FaceItem, 9> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float at =
            static_cast<float>(static_cast<double>(first + step * static_cast<long>(i)) / 100.0);
        out[i] = LegendLine(at, right, kLines[i], false, 7, copy);
    }
    return out;
}

template <typename Part>
struct FacePartSize;
template <std::size_t N>
struct FacePartSize<FaceItem[N]> {
    static constexpr std::size_t value = N;
};
template <std::size_t N>
struct FacePartSize<std::array<FaceItem, N>> {
    static constexpr std::size_t value = N;
};

// Face tables (arrays or legends) one after the other.
template <typename... Parts>
constexpr std::array<FaceItem, (FacePartSize<Parts>::value + ...)> Joined(const Parts&... parts) {
    std::array<FaceItem, (FacePartSize<Parts>::value + ...)> out{};
    std::size_t at = 0;
    (
        [&] {
            for (const FaceItem& item : parts)
                out[at++] = item;
        }(),
        ...);
    return out;
}
