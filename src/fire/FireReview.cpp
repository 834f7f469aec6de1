#include "fire/FireReview.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"

#include "fire/FireFieldCheck.h"
#include "fire/FireFileWriter.h"
#include "fire/FireForms.h"
#include "fire/FireFormat.h"

#include <QFile>

#include <algorithm>
#include <utility>
#include <cctype>
#include <cstdlib>

namespace {

constexpr qint64 kMaxKeptLine = 4096;
// Line-end problems past this many are counted, not listed one by one.
constexpr std::size_t kMaxListedLineEnds = 1000;

// Positions first..last of a line; what a short line lacks is left out.
std::string Slice(const std::string& line, int first, int last) {
    const size_t begin = static_cast<size_t>(first - 1);
    if (begin >= line.size())
        return std::string();
    return line.substr(begin, static_cast<size_t>(last - first + 1));
}

// True when the text holds any character other than the digits and the blank.
bool HasNonDigits(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c != ' ' && (c < '0' || c > '9'); });
}

std::string GetPayerName(const std::string& line) {
    return TrimText(Slice(line, 53, 92), kTrimBlank);
}
std::string GetPayeeName(const std::string& line) {
    return TrimText(Slice(line, 288, 327), kTrimBlank);
}

std::string CountCaption(int count, const char* one, const char* many) {
    return std::to_string(count) + "  " + (count == 1 ? one : many);
}

bool IsLength(const std::string& line) {
    return static_cast<int>(line.size()) == kFireRecordLength;
}

// "Record 3 (B), positions 12-20" as every finding begins.
std::string At(int record, char type, int first, int last) {
    return "Record " + std::to_string(record) + " (" + std::string(1, type) + "), " +
           (first == last ? "position " + std::to_string(first)
                          : "positions " + std::to_string(first) + "-" + std::to_string(last));
}

std::string LengthProblem(int record, char type, const std::string& line) {
    return "Record " + std::to_string(record) + " (" + std::string(1, type) + "): length of " +
           std::string(1, type) + " record is " + std::to_string(line.size()) +
           " characters; every record must be " + std::to_string(kFireRecordLength) + ".";
}

} // namespace

std::string FormatErrorCountCaption(int errors) {
    return CountCaption(errors, "Error", "Errors");
}

std::string FormatWarningCountCaption(int warnings) {
    return CountCaption(warnings, "Warning", "Warnings");
}

FireReview::FireReview(FormId form, QString path, std::vector<FireIssue> writerIssues)
    : m_form(form), m_path(std::move(path)), m_writerIssues(std::move(writerIssues)) {}

std::string FireReview::GetErrorCountText() const {
    return std::to_string(m_errors);
}
std::string FireReview::GetWarningCountText() const {
    return std::to_string(m_warnings);
}

std::string FireReview::CheckTRecord(const std::string& line) {
    std::string text = "Transmitter Record Information...\n";
    if (!IsLength(line)) {
        text += "  Record 1 (T): length of T record is " + std::to_string(line.size()) +
                " characters. Data must be missing from the transmitter record. ** Error **\n";
        ++m_errors;
        return text;
    }
    if (line[0] != 'T') {
        text += "You must be missing transmitter data. Double check that the transmitter EIN and "
                "TCC number exists and is complete. ** Error **\n";
        ++m_errors;
    }
    text += "  Payment year is " + Slice(line, 2, 5) + ".\n";
    // The IRS's target, not a rule of the file: the file is still written and may be sent.
    const std::string year = Slice(line, 2, 5);
    if (!HasNonDigits(year) && year.find(' ') == std::string::npos &&
        std::atoi(year.c_str()) > kNewestFireTaxYear) {
        text += "    Record 1 (T), positions 2-5: the IRS plans to retire FIRE on 31 December "
                "2026; returns for tax year 2026 and later, filed from 2027, are taken only "
                "through IRIS, an XML intake this program does not write, so FIRE may not accept "
                "this file: \"" + year + "\". ** Warning **\n";
        ++m_warnings;
    }
    // The field checks judge the TIN by the rule every TIN of the file is judged by.
    text += "  Transmitter TIN is " + Slice(line, 7, 8) + "-" + Slice(line, 9, 15) + ".\n";
    const std::string tcc = Slice(line, 16, 20);
    text += "  Transmitter TCC is " + tcc + ".\n";
    if (tcc.find(' ') != std::string::npos) {
        text += "    Record 1 (T), positions 16-20: the TCC must be 5 characters: \"" + tcc +
                "\". ** Error **\n";
        ++m_errors;
    }
    if (line[27] == 'T')
        text += "  This is a test file.\n";
    text += "  Total number of payees is " +
            std::to_string(std::atoll(Slice(line, 296, 303).c_str())) + ".\n";
    return text;
}

std::string FireReview::CheckARecord(int record, const std::string& line) {
    std::string text = "Checking A record...\n";
    if (!IsLength(line)) {
        text += "  " + LengthProblem(record, 'A', line) +
                " Data must be missing from the payer record. ** Error **\n";
        ++m_errors;
        return text;
    }
    if (line[5] == '1')
        text += "Combined Federal/State Filing Program\n";
    text += "  Payer: " + GetPayerName(line) + " (" + Slice(line, 12, 13) + "-" +
            Slice(line, 14, 20) + ").\n";
    const std::string form = FireTypeOfReturnToFormName(Slice(line, 26, 27));
    text += "  Type of return is " + form + ".\n";
    if (form == "unknown") {
        text += "  " + At(record, 'A', 26, 27) + ": type of return is not in the correct position "
                "or missing: \"" + Slice(line, 26, 27) + "\". ** Error **\n\n";
        ++m_errors;
    }
    if (line[499] != ' ' && line[507] != ' ') {
        text += "  " + At(record, 'A', 500, 508) + ": record sequence is shifted. Name, address, "
                "city or zip code is too long: \"" + Slice(line, 500, 508) + "\". ** Error **\n";
        ++m_errors;
    }
    return text;
}

std::string FireReview::CheckBRecord(int record, const std::string& line) {
    const std::string payee = "  Payee: " + GetPayeeName(line);
    if (!IsLength(line)) {
        ++m_errors;
        return payee + "  " + LengthProblem(record, 'B', line) +
               " Data missing from the payee record. ** Error **\n";
    }
    if (line[507] == ' ')
        return std::string();
    ++m_errors;
    return payee + "  " + At(record, 'B', 508, 508) +
           ": record sequence is shifted to the right. Either recipient TIN, name, address, city "
           "or zip code is too long: \"" + Slice(line, 500, 508) + "\". ** Error **\n";
}

std::string FireReview::CheckTotalsRecord(int record, const std::string& line, char type) {
    const std::string kind(1, type);
    std::string text = "Checking " + kind + " record...\n";
    if (!IsLength(line)) {
        text += "  " + LengthProblem(record, type, line) + " Data must be missing from the " +
                kind + " record. ** Error **\n";
        ++m_errors;
        return text;
    }
    if (line[498] != ' ' && line[507] != ' ') {
        text += "  " + At(record, type, 499, 508) +
                (type == 'F' ? ": record sequence appears shifted: \""
                             : ": record sequence is shifted: \"") +
                Slice(line, 499, 508) + "\". ** Error **\n";
        ++m_errors;
    }
    return text;
}

// Where a writer's issue is: a field of a B record is named by its payee, a payment amount or
// a form's own field by its box too.
std::string FireReview::IssuePlace(const FireIssue& issue) const {
    const FireFormDescriptor* form = FindFireForm(m_form);
    const auto payee = m_payees.find(issue.sequence);
    if (issue.recordType != 'B' || payee == m_payees.end())
        return At(issue.sequence, issue.recordType, issue.first, issue.last);
    return FireFieldPlace(issue.sequence, issue.first, issue.last, payee->second,
                          form ? FireBoxAt(*form, issue.first, issue.last) : std::string());
}

std::string FireReview::IssueLine(const FireIssue& issue) {
    ++(issue.warning ? m_warnings : m_errors);
    return "  " + IssuePlace(issue) + ": " + issue.problem + ": \"" + issue.value + "\". " +
           (issue.warning ? "** Warning **\n" : "** Error **\n");
}

void FireReview::AddIssues() {
    const char* heading = "\nValues the writer had to change when the file was written...\n";
    for (const FireIssue& issue : m_writerIssues) {
        if (issue.unchanged)
            continue;
        m_report += std::exchange(heading, "") + IssueLine(issue);
    }
}

// Only a writer's error says a field as the rules would: a warning says what the file holds,
// which the rules may still refuse (a negative amount rounded to cents, a required box the file
// holds blank for characters with no ASCII form).
bool FireReview::WriterReported(const FireFieldCheck::Finding& finding) const {
    return finding.record > 0 &&
           std::any_of(m_writerIssues.begin(), m_writerIssues.end(), [&](const FireIssue& i) {
               return !i.warning && i.sequence == finding.record &&
                      i.recordType == finding.type && i.first <= finding.last &&
                      finding.first <= i.last;
           });
}

void FireReview::Run() {
    m_report.clear();
    m_errors = 0;
    m_warnings = 0;
    m_payees.clear();
    QFile file(m_path);
    const bool open = file.open(QIODevice::ReadOnly);

    FireStructureCheck structure;
    // A file of the newest year FIRE takes is current-year data, also once the program offers
    // a later year.
    FireFieldCheck fields(FindFireForm(m_form),
                          std::to_string(std::min(NewestTaxYear(), kNewestFireTaxYear)));
    std::vector<std::string> lineEndProblems;
    long long unlistedLineEnds = 0;
    int lineNumber = 0;
    // The next line without its end; false at the end of the file.
    auto readLine = [&](std::string* line) {
        if (!open || file.atEnd())
            return false;
        // A record is 750 characters; a longer line is kept in part (its length is already
        // wrong) and the rest skipped, so a file without line ends costs no more memory.
        QByteArray raw = file.readLine(kMaxKeptLine);
        if (!raw.endsWith('\n') && !file.atEnd()) {
            QByteArray rest;
            do
                rest = file.readLine(kMaxKeptLine);
            while (!rest.isEmpty() && !rest.endsWith('\n') && !file.atEnd());
            if (rest.endsWith("\r\n"))
                raw.append("\r\n");
            else if (rest.endsWith('\n'))
                raw.append('\n');
        }
        ++lineNumber;
        qsizetype size = raw.size();
        if (raw.endsWith("\r\n"))
            size -= 2;
        else {
            if (raw.endsWith('\n'))
                --size;
            if (lineEndProblems.size() < kMaxListedLineEnds)
                lineEndProblems.push_back("  Record " + std::to_string(lineNumber) +
                                          " does not end with CR LF. ** Error **");
            else
                ++unlistedLineEnds;
        }
        line->assign(raw.constData(), static_cast<size_t>(size));
        if (IsLength(*line) && (*line)[0] == 'B')
            m_payees[lineNumber] = FirePayeeText(*line);
        structure.AddLine(lineNumber, *line);
        fields.AddLine(lineNumber, *line);
        return true;
    };

    std::string line;
    readLine(&line);
    m_report += CheckTRecord(open ? line : std::string()) + "\n";

    int payers = 0, recipients = 0;
    while (readLine(&line)) {
        const int record = lineNumber;
        const char type = line.empty() ? '\0' : line[0];
        const int errorsBefore = m_errors;
        switch (type) {
        case 'A': {
            const std::string text = CheckARecord(record, line);
            if (m_errors > errorsBefore)
                m_report += text + "\n";
            ++payers;
            break;
        }
        case 'B':
            m_report += CheckBRecord(record, line);
            ++recipients;
            break;
        case 'C':
        case 'K':
        case 'F': {
            const std::string text = CheckTotalsRecord(record, line, type);
            if (m_errors > errorsBefore)
                m_report += (type == 'C' ? "\n" : "") + text + "\n";
            break;
        }
        default:
            if (line.empty())
                m_report += "  Record " + std::to_string(record) + " is empty. ** Error **\n\n";
            else
                m_report += "  Payee: " + GetPayeeName(line) + "  Record " +
                            std::to_string(record) + ", position 1: \"" + Slice(line, 1, 1) +
                            "\" is no record type; the record is shifted to the left which most "
                            "likely means that the payee TIN is incomplete.  ** Error **\n\n";
            ++m_errors;
            break;
        }
    }
    structure.Finish();
    fields.Finish();

    std::vector<const FireFieldCheck::Finding*> findings;
    for (const FireFieldCheck::Finding& finding : fields.Findings())
        if (open && !WriterReported(finding)) // said once, as the writer refused it
            findings.push_back(&finding);
    // The faults the writer filed as they are come first, in the order of their records.
    const bool faults = std::any_of(m_writerIssues.begin(), m_writerIssues.end(),
                                    [](const FireIssue& issue) { return issue.unchanged; });
    if (faults || !findings.empty()) {
        m_report += "\nChecking the fields the IRS requires...\n";
        for (const FireIssue& issue : m_writerIssues)
            if (issue.unchanged)
                m_report += IssueLine(issue);
        for (const FireFieldCheck::Finding* finding : findings) {
            m_report += finding->text + "\n";
            ++(finding->warning ? m_warnings : m_errors);
        }
    }
    std::vector<std::string> problems = lineEndProblems;
    if (open)
        problems.insert(problems.end(), structure.Problems().begin(), structure.Problems().end());
    if (!problems.empty()) {
        m_report += "\nChecking record order, counts, control totals and sequence numbers...\n";
        for (const std::string& problem : problems)
            m_report += problem + "\n";
        m_errors += static_cast<int>(problems.size());
        if (unlistedLineEnds > 0) {
            m_report += "  " + std::to_string(unlistedLineEnds) +
                        " more lines do not end with CR LF. ** Error **\n";
            m_errors += static_cast<int>(std::min<long long>(unlistedLineEnds, INT32_MAX / 2));
        }
    }
    AddIssues();
    if (payers > 1)
        m_report += "There are " + std::to_string(payers) + " payers and " +
                    std::to_string(recipients) + " recipients in total.\n";
    if (m_errors == 1)
        m_report += "There is 1 error and ";
    else
        m_report += "There are " + std::to_string(m_errors) + " errors and ";
    m_report += std::to_string(m_warnings) + (m_warnings == 1 ? " warning.\n" : " warnings.\n");
    if (m_errors > 0)
        m_report += "An error means you can not transmit the file electronically. A warning means "
                    "you are missing data but the file can still be transmitted electronically.\n";
}
