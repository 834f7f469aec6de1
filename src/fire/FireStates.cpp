#include "fire/FireStates.h"

#include "document/EditBoxText.h"
#include "document/FunctionsStates.h"

#include <algorithm>
#include <cctype>

namespace {

const QString kStatesReportingFile = QStringLiteral("states reporting.txt");
const QString kCfsfFile = QStringLiteral("fire cfsf.txt");

} // namespace

std::string GetCfsfStateCode(std::string_view state) {
    const int position = GetCfsfStateIndex(state);
    if (position < 0)
        return "  ";
    return GetStateTableEntry(GetCfsfStateEntry(position), kStateFieldCode);
}

std::string GetCfsfStateAbbrevByName(std::string_view name) {
    const int position = GetCfsfStateIndex(name);
    if (position < 0)
        return std::string();
    const int entry = GetCfsfStateEntry(position);
    // Only a full name maps; an abbreviation is not a name.
    std::string upper(name);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper != GetStateTableEntry(entry, kStateFieldName))
        return std::string();
    return GetStateTableEntry(entry, kStateFieldAbbreviation);
}

bool IsReportingState(std::string_view abbreviation, const std::vector<std::string>& names) {
    const int position = GetCfsfStateIndex(abbreviation);
    if (position < 0 || abbreviation.size() != 2)
        return false;
    const std::vector<int> reporting = ReportingStatePositions(names);
    return std::find(reporting.begin(), reporting.end(), position) != reporting.end();
}

std::string GetCfsfStateCodeIfReporting(int combinedSelection, std::string_view abbreviation,
                                        const std::vector<std::string>& names) {
    if (combinedSelection == 1 && IsReportingState(abbreviation, names))
        return GetCfsfStateCode(abbreviation);
    return "  ";
}

int ReadStatesReportingCount() {
    SettingsLineReader reader = SettingsLineReader::OpenProgramFile(kStatesReportingFile);
    return reader.ReadInt();
}

std::string ReadStatesReportingName(int position) {
    const std::vector<std::string> names = ReadStatesReportingList();
    if (position < 0 || position >= static_cast<int>(names.size()))
        return "  ";
    return names[static_cast<size_t>(position)];
}

std::vector<std::string> ReadStatesReportingList() {
    SettingsLineReader reader = SettingsLineReader::OpenProgramFile(kStatesReportingFile);
    return reader.ReadCountedBlock();
}

bool WriteStatesReportingList(const std::vector<std::string>& names) {
    SettingsLineWriter writer;
    writer.WriteInt(static_cast<int>(names.size()));
    for (const std::string& name : names)
        writer.WriteLine(name);
    return writer.SaveProgramFile(kStatesReportingFile);
}

int ReadCfsfChoice() {
    SettingsLineReader reader = SettingsLineReader::OpenProgramFile(kCfsfFile);
    return reader.ReadInt();
}

bool WriteCfsfChoice(int selection) {
    SettingsLineWriter writer;
    writer.WriteInt(selection);
    return writer.SaveProgramFile(kCfsfFile);
}

std::vector<int> ReportingStatePositions(const std::vector<std::string>& names) {
    std::vector<int> positions;
    for (const std::string& name : names) {
        const int position = GetCfsfStateIndex(name);
        if (position >= 0 &&
            std::find(positions.begin(), positions.end(), position) == positions.end())
            positions.push_back(position);
    }
    return positions;
}
