#pragma once

#include "entry/DateParts.h"
#include "entry/RecordLayout.h"

#include <QString>

namespace testing_support {

// The longest value a field of one line takes as the filer keys it, by what the field holds: a
// date's part, the longest amount, TIN, ZIP+4, percentage, date or count. Empty for a field of
// text, whose length each test picks.
inline QString LongestKeyedValue(FormId formId, int field) {
    for (const layout::DatePartFields& date : layout::DatePartGroups(formId)) {
        if (field == date.month || field == date.day)
            return QStringLiteral("12");
        if (field == date.year)
            return QStringLiteral("2025");
    }
    if (layout::HoldsAmount(formId, field))
        return QStringLiteral("9999999999.99");
    if (layout::HoldsTin(formId, field))
        return QStringLiteral("412-34-5678");
    if (layout::HoldsZip(formId, field))
        return QStringLiteral("60601-1234");
    if (layout::HoldsPercentage(formId, field))
        return QStringLiteral("100.00");
    if (layout::HoldsDate(formId, field))
        return QStringLiteral("12/31/2025");
    if (const int digits = layout::CountDigits(formId, field))
        return QString(digits, QLatin1Char('9'));
    return {};
}

} // namespace testing_support
