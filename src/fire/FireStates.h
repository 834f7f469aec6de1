#pragma once

#include <string>
#include <string_view>
#include <vector>

// The Combined Federal/State Filing choices kept beside the program: the reporting states
// ("states reporting.txt": a count line, then one state name a line) and the yes/no choice
// ("fire cfsf.txt").

// Two-digit code of a participating state given by abbreviation or full name (any case);
// two blanks for anything else.
std::string GetCfsfStateCode(std::string_view state);
// Abbreviation of a participating state's full name (any case); empty for anything else.
std::string GetCfsfStateAbbrevByName(std::string_view name);

// True when one of the reporting-state names is the state of that abbreviation.
bool IsReportingState(std::string_view abbreviation, const std::vector<std::string>& names);
// B positions 747-748: the state's code when combined filing is chosen (selection 1) and the
// state is reporting, else two blanks.
std::string GetCfsfStateCodeIfReporting(int combinedSelection, std::string_view abbreviation,
                                        const std::vector<std::string>& names);

int ReadStatesReportingCount();
// The name at a position (from 0); two blanks when there is none.
std::string ReadStatesReportingName(int position);
std::vector<std::string> ReadStatesReportingList();
// Replaces the file; false when it could not be written.
bool WriteStatesReportingList(const std::vector<std::string>& names);

// The saved combined-filing choice (0 "No", 1 "Yes"); 0 when the file is missing.
int ReadCfsfChoice();
bool WriteCfsfChoice(int selection);

// Participating-state positions (0..32) of reporting-state names, in list order; names that
// are no participating state and repeated states are left out.
std::vector<int> ReportingStatePositions(const std::vector<std::string>& names);
