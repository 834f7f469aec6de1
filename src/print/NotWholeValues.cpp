#include "print/NotWholeValues.h"

#include "entry/RecordLayout.h"
#include "formdefs/FormRecords.h"
#include "formdefs/face/DrawFace.h"
#include "platform/Win1252.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A message lists this many records; the rest are counted.
constexpr int kRecordsListed = 20;

QString RecordNamed(const layout::FormLayout* form, const FormRecords& records, int row) {
    const QString number = QStringLiteral("Record %1").arg(row + 1);
    if (!form || form->roles.recipientName == layout::kNoField)
        return number;
    const QString name = platform::FromWin1252(records.Cell(row, form->roles.recipientName))
                             .section(QRegularExpression(QStringLiteral("[\r\n|]")), 0, 0)
                             .trimmed();
    return name.isEmpty() ? number : number + QStringLiteral(" (%1)").arg(name);
}

QString BoxNamed(FormId form, int field) {
    const layout::FieldControl* control = layout::GetFieldControl(form, field);
    const QString caption = control ? QString::fromUtf8(control->caption) : QString();
    return QStringLiteral("box \"%1\"")
        .arg(caption.isEmpty() ? QStringLiteral("field %1").arg(field + 1) : caption);
}

} // namespace

QString NotWholeValuesText(FormId form, const FormRecords& records, const CutValues& cut) {
    const std::vector<std::pair<int, int>> values = cut.Values();
    if (values.empty())
        return QString();
    const layout::FormLayout* recordLayout = layout::GetFormLayout(form);
    QStringList lines;
    int listed = 0;
    for (size_t i = 0; i < values.size();) {
        const int row = values[i].first;
        QStringList boxes;
        for (; i < values.size() && values[i].first == row; ++i)
            boxes << BoxNamed(form, values[i].second);
        if (++listed <= kRecordsListed)
            lines << RecordNamed(recordLayout, records, row) + QStringLiteral(": ") +
                         boxes.join(QStringLiteral(", "));
    }
    if (listed > kRecordsListed)
        lines << QStringLiteral("and %1 more records").arg(listed - kRecordsListed);
    return QStringLiteral("These values did not fit their boxes on the copies: shorten them in "
                          "their records and make the copies again.\n") +
           lines.join(QLatin1Char('\n'));
}
