#include "HelpPageRows.h"

#include "import/HelpPages.h"
#include "support/TestSupport.h"

#include <QRegularExpression>

#include <utility>

namespace import_test {

std::string Unescaped(std::string text) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"&quot;", "\""},
                                   {"&lt;", "<"},
                                   {"&gt;", ">"},
                                   {"&amp;", "&"}}) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
            text.replace(at, from.size(), to);
    }
    return text;
}

QString BuiltFile(const std::string& path) {
    return testing_support::BuiltProgramFolder() + QStringLiteral("/help") +
           QString::fromStdString(path);
}

std::vector<PageRow> ColumnRows(const QString& page) {
    std::vector<PageRow> rows;
    static const QRegularExpression row(
        QStringLiteral("<tr><td>([A-Z]+)</td><td>(.*?)</td><td>(.*?)</td></tr>"));
    for (auto it = row.globalMatch(page); it.hasNext();) {
        const auto match = it.next();
        rows.push_back({match.captured(1).toStdString(), Unescaped(match.captured(2).toStdString()),
                        Unescaped(match.captured(3).toStdString())});
    }
    return rows;
}

std::vector<PageRow> FormPageRows(FormId form) {
    return ColumnRows(
        QString::fromLatin1(testing_support::ReadAll(BuiltFile(helppages::FormPagePath(form)))));
}

} // namespace import_test
