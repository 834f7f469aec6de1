#pragma once

#include "fire/FireFieldCheck.h"
#include "fire/FireRecord.h"
#include "formdefs/FormId.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

// The review of a written electronic file: reads every line to the end, checks each record's
// length, type, type of return and sequence position, the fields the IRS requires (see
// FireFieldCheck), the order of the records, the counts and control totals of the C, K and F
// records and the T record's payee count, and lists the values the writer had to change. The
// report has LF line ends; every problem line names its record (a B record's field findings its
// payee too) and ends with "** Error **" or "** Warning **", and is counted. A payment year of
// 2026 or later is warned about: the IRS takes those returns only through IRIS.
class FireReview {
public:
    FireReview(FormId form, QString path, std::vector<FireIssue> writerIssues = {});

    void Run();

    const std::string& GetReportText() const { return m_report; }
    std::string GetErrorCountText() const;
    std::string GetWarningCountText() const;
    int GetErrorCount() const { return m_errors; }
    int GetWarningCount() const { return m_warnings; }
    FormId GetFormId() const { return m_form; }
    FireReviewOutcome Outcome() const { return {m_report, m_errors, m_warnings}; }

private:
    std::string CheckTRecord(const std::string& line);
    std::string CheckARecord(int record, const std::string& line);
    std::string CheckBRecord(int record, const std::string& line);
    std::string CheckTotalsRecord(int record, const std::string& line, char type);
    // The values the writer had to change; the faults it filed as they are go with the errors of
    // the fields (FireIssue::unchanged).
    void AddIssues();
    // A writer's issue as a line of the report, counted.
    std::string IssueLine(const FireIssue& issue);
    std::string IssuePlace(const FireIssue& issue) const;
    bool WriterReported(const FireFieldCheck::Finding& finding) const;

    FormId m_form;
    QString m_path;
    std::vector<FireIssue> m_writerIssues;
    std::map<int, std::string> m_payees; // of each B record by its number
    std::string m_report;
    int m_errors = 0;
    int m_warnings = 0;
};

// The captions of the review's count statics: "0  Errors", "1  Error", "2  Errors".
std::string FormatErrorCountCaption(int errors);
std::string FormatWarningCountCaption(int warnings);

// Checks the counts, totals, order and sequence numbers of a file's records as Publication
// 1220 requires them; one message line (ending "** Error **") per problem, in file order.
class FireStructureCheck {
public:
    // Feed every line in file order, the line number counted from 1.
    void AddLine(int lineNumber, const std::string& line);
    // Call once after the last line.
    void Finish();
    const std::vector<std::string>& Problems() const { return m_problems; }

private:
    struct StateTally {
        std::string code;
        int count = 0;
        long long sums[18] = {};
        bool reported = false;
    };
    void Problem(std::string text);
    void EndPayer();
    StateTally& Tally(const std::string& code);
    void CompareTotals(int lineNumber, const std::string& line, const long long* sums,
                       const char* what, const bool* unread);

    std::vector<std::string> m_problems;
    char m_previous = 0;
    int m_payerNumber = 0;
    bool m_payerCombined = false; // A position 6
    int m_aCount = 0;
    int m_bTotal = 0;
    int m_bCount = 0;
    long long m_sums[18] = {};
    bool m_unread[18] = {}; // a B amount of the payer was no number
    bool m_unreadState = false; // a B record of the payer had the wrong length
    std::vector<StateTally> m_states;
    long long m_tPayees = -1;
    bool m_sawF = false;
};
