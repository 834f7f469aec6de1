#include "forms/TinMatching.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "entry/RecordLayout.h"
#include "forms/FormTraits.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Win1252.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr const char* kEnd = "\r\n";

std::string Number(long long value) {
    return platform::FormatInt(value);
}

// Finds the payees one check drops: the report line of a line number, or nothing.
using Finder = std::function<std::optional<std::string>(size_t line)>;

// One check: every finding gets its report line, then the payees found leave all three lists
// so the next check numbers the rest afresh.
void RunCheck(std::string& report, TinMatchLists& lists, const Finder& find,
              const std::string& none) {
    std::vector<size_t> found;
    for (size_t line = 0; line < lists.tins.size(); ++line)
        if (const std::optional<std::string> text = find(line)) {
            report += *text + kEnd;
            found.push_back(line);
        }
    if (found.empty())
        report += none + kEnd;
    report += kEnd;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        const auto at = static_cast<std::ptrdiff_t>(*it);
        lists.types.erase(lists.types.begin() + at);
        lists.tins.erase(lists.tins.begin() + at);
        lists.names.erase(lists.names.begin() + at);
        lists.leftOut.erase(lists.leftOut.begin() + at);
    }
}

bool IsObviouslyWrong(const std::string& tin) {
    static constexpr std::string_view kWrong[] = {
        "123456789", "987654321", "000000000", "111111111", "222222222", "333333333",
        "444444444", "555555555", "666666666", "777777777", "888888888", "999999999"};
    return std::find(std::begin(kWrong), std::end(kWrong), tin) != std::end(kWrong);
}

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ' ';
}

void ShrinkBlanks(std::string& name, const std::string& run) {
    for (size_t at = name.find(run); at != std::string::npos; at = name.find(run, at + 1))
        name.replace(at, run.size(), " ");
}

// The report's number of a line of the lists: the file's first line is line 1.
std::string LineNumber(size_t line) {
    return Number(static_cast<long long>(line) + 1);
}

// "a second line, "B"", "an eighth line, "H"": the name's line at `index` (the first is 0).
std::string NameLine(size_t index, const std::string& text) {
    static constexpr const char* kOrdinals[] = {"a second",  "a third", "a fourth",
                                                "a fifth",   "a sixth", "a seventh",
                                                "an eighth", "a ninth", "a tenth"};
    const std::string which = index - 1 < std::size(kOrdinals)
                                  ? std::string(kOrdinals[index - 1]) + " line"
                                  : "line " + Number(static_cast<long long>(index) + 1);
    return which + ", \"" + text + "\"";
}

// "a second line, "B"", "a second line, "B" and a third line, "C"", "a second line, "B", a
// third line, "C", and a fourth line, "D"" and on.
std::string NameLinesLeftOut(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += lines.size() > 2 ? ", " : " ";
        if (i > 0 && i + 1 == lines.size())
            text += "and ";
        text += NameLine(i + 1, lines[i]);
    }
    return text;
}

// Names the payees whose name lines after the first were left out, then removes every character
// a name may not hold, one report line per character, and shrinks the blanks left behind. A
// first line is named as the file holds it, cleaned.
void CleanNames(std::string& report, TinMatchLists& lists) {
    std::string removed;
    for (size_t line = 0; line < lists.names.size(); ++line) {
        std::string& name = lists.names[line];
        for (size_t at = 0; at < name.size();) {
            const char c = name[at];
            if (IsNameCharacter(c)) {
                ++at;
                continue;
            }
            removed +=
                "Line " + LineNumber(line) + " - Name contains a " + std::string(1, c) + "." + kEnd;
            name.erase(std::remove(name.begin(), name.end(), c), name.end());
        }
        ShrinkBlanks(name, "    ");
        ShrinkBlanks(name, "   ");
        ShrinkBlanks(name, "  ");
        name = TrimText(name);
    }
    for (size_t line = 0; line < lists.leftOut.size(); ++line) {
        const std::vector<std::string>& leftOut = lists.leftOut[line];
        if (!leftOut.empty())
            report += "Line " + LineNumber(line) + " - Name has " + NameLinesLeftOut(leftOut) +
                      (leftOut.size() == 1 ? ", which was" : ", which were") +
                      " left out: the file holds the first line, " + lists.names[line] +
                      ", the name the IRS knows for the TIN." + kEnd;
    }
    report += removed + kEnd;
}

std::string BuildReportAndClean(const QString& outputPath, TinMatchLists& lists,
                                const QDate& today) {
    std::string report;
    report += "Today's Date: " + FormatTodaySlash(today) + kEnd;
    report += "File being reviewed: " + platform::ToWin1252(outputPath) + kEnd + kEnd;
    auto heading = [&report](const char* text) { report += std::string(text) + kEnd + kEnd; };
    const auto& tins = lists.tins;
    const auto& names = lists.names;

    heading("1. TIN LENGTH.");
    heading("   1-1. Verify TIN is not empty.");
    RunCheck(
        report, lists,
        [&](size_t i) -> std::optional<std::string> {
            if (!tins[i].empty())
                return std::nullopt;
            return "Line " + LineNumber(i) + " - TIN Empty. Record deleted. Name is " + names[i] +
                   ".";
        },
        "No empty TINs were found in this list.");
    heading("   1-2. Verify TIN length is not less than 9 digits.");
    RunCheck(
        report, lists,
        [&](size_t i) -> std::optional<std::string> {
            if (tins[i].empty() || tins[i].size() >= 9)
                return std::nullopt;
            return "Line " + LineNumber(i) + " - TIN length is " +
                   Number(static_cast<long long>(tins[i].size())) +
                   " (too short). Needs to be 9 digits in length. Name is " + names[i] + ".";
        },
        "No TINs less than 9 digits were found in remaining list.");
    heading("   1-3. Verify TIN length is not more than 9 digits.");
    RunCheck(
        report, lists,
        [&](size_t i) -> std::optional<std::string> {
            if (tins[i].size() <= 9)
                return std::nullopt;
            return "Line " + LineNumber(i) + " - TIN length is " +
                   Number(static_cast<long long>(tins[i].size())) +
                   " (too long). Needs to be 9 digits in length. Name is " + names[i] + ".";
        },
        "No TINs more than 9 digits were found in remaining list.");

    heading("2. TIN Contents.");
    heading("   2-1. Verify TIN is numeric.");
    RunCheck(
        report, lists,
        [&](size_t i) -> std::optional<std::string> {
            if (tins[i].find_first_not_of("0123456789") == std::string::npos)
                return std::nullopt;
            return "Line " + LineNumber(i) + " - TIN (" + tins[i] +
                   ") contains non-numeric characters. Record deleted.";
        },
        "No TINs with non-numeric characters were found in remaining list.");
    heading("   2-2. Verify TIN is not 000000000 or 123456789 or other obvious incorrect values.");
    RunCheck(
        report, lists,
        [&](size_t i) -> std::optional<std::string> {
            if (!IsObviouslyWrong(tins[i]))
                return std::nullopt;
            return "Line " + LineNumber(i) + " - TIN cant be " + tins[i] +
                   ". Record deleted. Name is " + names[i] + ".";
        },
        "No obviously incorrect TINs were found in remaining list.");

    heading("3. REMOVE DUPLICATE TINS.");
    RunCheck(
        report, lists,
        [&](size_t j) -> std::optional<std::string> {
            for (size_t i = 0; i < j; ++i)
                if (tins[i] == tins[j])
                    return "Line " + LineNumber(i) + " (Name is " + names[i] +
                           ") - Identical TIN shows up again on Line " + LineNumber(j) +
                           " (Name is " + names[j] + "). Line " + LineNumber(j) + " is removed.";
            return std::nullopt;
        },
        "No duplicate TINs were found in this list.");

    heading("4. VERIFY TIN TYPE IS A 1 OR 2 OR 3.");
    RunCheck(
        report, lists,
        [&](size_t i) -> std::optional<std::string> {
            const std::string& type = lists.types[i];
            if (type == "1" || type == "2" || type == "3")
                return std::nullopt;
            return "Line " + LineNumber(i) + " - Type is " + type + ", which is incorrect.";
        },
        "All TIN types look fine.");

    heading("5. REMOVE FOREIGN CHARACTERS FROM NAME. UPDATE NAME.");
    CleanNames(report, lists);
    return report;
}

} // namespace

std::string TinMatchTypeByDashes(std::string_view tin) {
    switch (CountDashes(tin)) {
    case 1:
        return "1";
    case 2:
        return "2";
    default:
        return "3";
    }
}

TinMatchLists BuildTinMatchLists(const RecordViewTraits& traits, const RecordTable& table) {
    const layout::RecordRoles& roles = GetRoles(traits);
    TinMatchLists lists;
    for (const RecordRow& row : table) {
        std::string tin = TrimText(CellAt(row, roles.recipientTin));
        lists.types.push_back(TinMatchTypeByDashes(tin));
        tin.erase(
            std::remove_if(tin.begin(), tin.end(), [](char c) { return c == '-' || c == ' '; }),
            tin.end());
        lists.tins.push_back(tin);
        // A name on two lines is a legal name and a business or "doing business as" name: the
        // file gets the first, never the two run together. Its lines are those the copies show.
        std::vector<std::string> lines;
        const std::string name = TextLines(CellAt(row, roles.recipientName));
        for (size_t start = 0; start <= name.size();) {
            const size_t end = std::min(name.find("\r\n", start), name.size());
            if (std::string line = TrimText(name.substr(start, end - start)); !line.empty())
                lines.push_back(std::move(line));
            start = end + 2;
        }
        lists.names.push_back(lines.empty() ? std::string() : lines.front());
        lists.leftOut.emplace_back(lines.empty() ? lines.end() : lines.begin() + 1, lines.end());
    }
    return lists;
}

QString TinMatchOutputPath(const QString& formName, const std::string& filerName,
                           const QDate& today) {
    const QString filer = platform::FromWin1252(filerName.substr(0, 8));
    const QString name = formName + QLatin1Char(' ') + filer + QLatin1Char(' ') +
                         QString::fromStdString(FormatTodayDash(today)) + QStringLiteral(".txt");
    return platform::JoinPath(
        platform::JoinPath(platform::FireRootPath(), QStringLiteral("TIN_Match")),
        platform::SafeFileName(name));
}

TinMatchResult GenerateTinMatchFiles(const QString& outputPath, TinMatchLists& lists,
                                     const QDate& today) {
    TinMatchResult result;
    const QString folder = QFileInfo(outputPath).absolutePath();
    result.reportPath = platform::JoinPath(folder, QStringLiteral("Potential Errors.txt"));
    CreateDirectoryPath(folder);

    std::string report = BuildReportAndClean(outputPath, lists, today);
    std::string file;
    for (size_t i = 0; i < lists.tins.size(); ++i)
        file += lists.types[i] + ";" + lists.tins[i] + ";" + lists.names[i] + ";" + kEnd;

    report += kEnd;
    report +=
        std::string("All of the errors listed above have been corrected.  The new file") + kEnd;
    report += std::string("is all set to upload.") + kEnd;
    report += kEnd;
    report += "Total rows: " + Number(static_cast<long long>(lists.tins.size())) + kEnd;
    report += kEnd;
    report += "For help with TIN matching see " +
              platform::ToWin1252(SupportPageAddress(QStringLiteral("/support/index.htm"))) + kEnd;

    QString error;
    result.reportWritten =
        platform::WriteFileAtomic(result.reportPath, QByteArray::fromStdString(report), &error);
    if (!result.reportWritten)
        result.error = error;
    result.fileWritten =
        platform::WriteFileAtomic(outputPath, QByteArray::fromStdString(file), &error);
    if (!result.fileWritten)
        result.error = error;
    return result;
}
