#include "import/TextExport.h"

#include "document/FunctionsCommon.h"
#include "import/XlExport.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"

#include <algorithm>

namespace {

std::string CleanField(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\r')
            continue;
        out.push_back(c == '\n' ? ' ' : c == '"' ? '\'' : c);
    }
    return out;
}

std::string StateCode(const std::string& text) {
    return StateIndexToCode(text);
}

} // namespace

std::string FormatQuotedTextExport(const QuotedTextExport& exportLayout, const RecordTable& rows) {
    std::string text = platform::FormatInt(static_cast<long long>(rows.size())) + "\n";
    for (const RecordRow& row : rows) {
        std::string line;
        for (size_t i = 0; i < exportLayout.fields.size(); ++i) {
            const int field = exportLayout.fields[i];
            const std::string& cell =
                field < static_cast<int>(row.size()) ? row[static_cast<size_t>(field)] : "";
            const bool state =
                std::find(exportLayout.stateFields.begin(), exportLayout.stateFields.end(),
                          field) != exportLayout.stateFields.end();
            if (i > 0)
                line += ',';
            line += '"' + (state ? StateCode(cell) : CleanField(cell)) + '"';
        }
        text += line + "\n";
    }
    return platform::TextModeBytes(text).toStdString();
}

bool RunQuotedTextExport(const QuotedTextExport& exportLayout, const RecordTable& rows) {
    const QString path = GetProgramFilePath(exportLayout.fileName);
    QString error;
    if (!platform::WriteFileAtomic(
            path, QByteArray::fromStdString(FormatQuotedTextExport(exportLayout, rows)), &error)) {
        platform::Ui().ShowMessage(
            QStringLiteral("The export \"%1\" could not be written: %2.").arg(path, error),
            QStringLiteral("Export"), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    TellExportWritten(path);
    return true;
}
