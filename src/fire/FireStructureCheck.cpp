#include "fire/FireReview.h"

#include "fire/FireFileWriter.h"
#include "fire/FireFormat.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

std::string Slice(const std::string& line, int first, int last) {
    return line.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
}

// A payment amount or total: digits, or a sign in the left-most position and digits.
bool ParseFileAmount(const std::string& field, long long* cents) {
    size_t i = 0;
    bool negative = false;
    if (!field.empty() && (field[0] == '-' || field[0] == '+')) {
        negative = field[0] == '-';
        i = 1;
    }
    if (i >= field.size())
        return false;
    long long value = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9')
            return false;
        value = value * 10 + (field[i] - '0');
    }
    *cents = negative ? -value : value;
    return true;
}

bool ParseCount(const std::string& field, long long* count) {
    return ParseFileAmount(field, count) && field[0] != '-' && field[0] != '+';
}

std::string Format(const char* pattern, auto... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

bool MayFollow(char previous, char type) {
    switch (type) {
    case 'T':
        return previous == 0;
    case 'A':
    case 'F':
        return previous == 'T' || previous == 'C' || previous == 'K';
    case 'B':
        return previous == 'A' || previous == 'B';
    case 'C':
        return previous == 'B';
    case 'K':
        return previous == 'C' || previous == 'K';
    default:
        return false;
    }
}

} // namespace

void FireStructureCheck::Problem(std::string text) {
    m_problems.push_back(std::move(text));
}

FireStructureCheck::StateTally& FireStructureCheck::Tally(const std::string& code) {
    for (StateTally& tally : m_states)
        if (tally.code == code)
            return tally;
    m_states.push_back(StateTally{});
    m_states.back().code = code;
    return m_states.back();
}

void FireStructureCheck::EndPayer() {
    const bool anyK = std::any_of(m_states.begin(), m_states.end(),
                                  [](const StateTally& tally) { return tally.reported; });
    if (m_payerCombined && !anyK)
        Problem(Format("  Payer %i is coded for combined federal/state filing (A record position "
                       "6) but has no K record. ** Error **",
                       m_payerNumber));
    for (const StateTally& tally : m_states)
        if (!tally.reported && tally.count > 0)
            Problem(Format("  Payer %i: %i B records carry the combined federal/state code %s "
                           "but no K record of that code follows. ** Error **",
                           m_payerNumber, tally.count, tally.code.c_str()));
    m_states.clear();
}

void FireStructureCheck::CompareTotals(int lineNumber, const std::string& line,
                                       const long long* sums, const char* what,
                                       const bool* unread) {
    for (int slot = 0; slot < kFireAmountSlots; ++slot) {
        if (unread[slot])
            continue; // a B amount that is no number was reported already
        const int first = 16 + 18 * slot;
        const std::string field = Slice(line, first, first + 17);
        long long total = 0;
        if (!ParseFileAmount(field, &total))
            Problem(Format("  Record %i: control total %c (positions %i-%i) is not a number: "
                           "\"%s\". ** Error **",
                           lineNumber, kFireAmountCodeOrder[slot], first, first + 17,
                           field.c_str()));
        else if (total != sums[slot])
            Problem(Format("  Record %i: control total %c is %s but the %s add up to %s. "
                           "** Error **",
                           lineNumber, kFireAmountCodeOrder[slot], field.c_str(), what,
                           FormatCents(sums[slot], 18).c_str()));
    }
}

void FireStructureCheck::AddLine(int lineNumber, const std::string& line) {
    // A record of the wrong length is reported by the record checks; it still counts as its
    // type, so the counts after it are checked as if it were whole.
    if (static_cast<int>(line.size()) != kFireRecordLength) {
        if (line.empty())
            return;
        if (line[0] == 'A') {
            if (m_previous == 'C' || m_previous == 'K')
                EndPayer();
            ++m_aCount;
            ++m_payerNumber;
            m_payerCombined = false;
            m_bCount = 0;
            std::fill(std::begin(m_sums), std::end(m_sums), 0);
            std::fill(std::begin(m_unread), std::end(m_unread), false);
            m_unreadState = false;
        } else if (line[0] == 'B') {
            ++m_bCount;
            ++m_bTotal;
            // Its amounts and state cannot be read, so the payer's totals and state counts are
            // not compared.
            std::fill(std::begin(m_unread), std::end(m_unread), true);
            m_unreadState = true;
        } else if (line[0] == 'F') {
            m_sawF = true;
        }
        if (std::string_view("TABCKF").find(line[0]) != std::string_view::npos)
            m_previous = line[0];
        return;
    }
    const char type = line[0];
    // A record that does not start with its type is reported by the record checks.
    if (std::string_view("TABCKF").find(type) == std::string_view::npos)
        return;
    if (m_sawF) {
        Problem(Format("  Record %i: nothing may follow the F record. ** Error **", lineNumber));
        return;
    }
    if (!MayFollow(m_previous, type)) {
        if (m_previous == 'B' && (type == 'A' || type == 'F'))
            Problem(Format("  Record %i: the C record of the payer before this %c record is "
                           "missing. ** Error **",
                           lineNumber, type));
        else if (m_previous == 0)
            Problem(Format("  Record %i: a %c record cannot begin the file. ** Error **",
                           lineNumber, type));
        else
            Problem(Format("  Record %i: a %c record cannot follow a %c record. ** Error **",
                           lineNumber, type, m_previous));
    }
    const std::string sequence = Slice(line, 500, 507);
    if (sequence != FormatIntPadLeftZeros(lineNumber, 8))
        Problem(Format("  Record %i: the sequence number is \"%s\"; it must be %08i. ** Error **",
                       lineNumber, sequence.c_str(), lineNumber));

    long long number = 0;
    switch (type) {
    case 'T':
        if (!ParseCount(Slice(line, 296, 303), &m_tPayees))
            m_tPayees = -2;
        break;
    case 'A':
        if (m_previous == 'C' || m_previous == 'K')
            EndPayer();
        ++m_aCount;
        ++m_payerNumber;
        m_payerCombined = line[5] == '1';
        m_bCount = 0;
        std::fill(std::begin(m_sums), std::end(m_sums), 0);
        std::fill(std::begin(m_unread), std::end(m_unread), false);
        m_unreadState = false;
        break;
    case 'B': {
        ++m_bCount;
        ++m_bTotal;
        const std::string code = Slice(line, 747, 748);
        StateTally* tally = code != "  " ? &Tally(code) : nullptr;
        if (tally)
            ++tally->count;
        if (tally && !m_payerCombined)
            Problem(Format("  Record %i: the B record carries the combined federal/state code %s "
                           "but its payer is not coded for combined filing (A record position "
                           "6). ** Error **",
                           lineNumber, code.c_str()));
        for (int slot = 0; slot < kFireAmountSlots; ++slot) {
            const int first = 55 + 12 * slot;
            const std::string field = Slice(line, first, first + 11);
            long long cents = 0;
            if (!ParseFileAmount(field, &cents)) {
                // The field check names it, with its payee; the totals leave it out.
                m_unread[slot] = true;
                continue;
            }
            m_sums[slot] += cents;
            if (tally)
                tally->sums[slot] += cents;
        }
        break;
    }
    case 'C':
        if (!ParseCount(Slice(line, 2, 9), &number) || number != m_bCount)
            Problem(Format("  Record %i: the C record counts \"%s\" payees but the payer has %i B "
                           "records. ** Error **",
                           lineNumber, Slice(line, 2, 9).c_str(), m_bCount));
        CompareTotals(lineNumber, line, m_sums, "payer's B records", m_unread);
        break;
    case 'K': {
        const std::string code = Slice(line, 747, 748);
        StateTally& tally = Tally(code);
        if (tally.reported)
            Problem(Format("  Record %i: a second K record of the code %s for this payer. "
                           "** Error **",
                           lineNumber, code.c_str()));
        tally.reported = true;
        if (!m_payerCombined)
            Problem(Format("  Record %i: a K record under a payer that is not coded for combined "
                           "filing (A record position 6). ** Error **",
                           lineNumber));
        if (m_unreadState)
            break; // a B record of the payer could not be read
        if (!ParseCount(Slice(line, 2, 9), &number) || number != tally.count)
            Problem(Format("  Record %i: the K record of the code %s counts \"%s\" payees but "
                           "the payer has %i B records with that code. ** Error **",
                           lineNumber, code.c_str(), Slice(line, 2, 9).c_str(), tally.count));
        CompareTotals(lineNumber, line, tally.sums, "payer's B records of that state", m_unread);
        break;
    }
    case 'F':
        if (m_previous == 'C' || m_previous == 'K')
            EndPayer();
        m_sawF = true;
        if (!ParseCount(Slice(line, 2, 9), &number) || number != m_aCount)
            Problem(Format("  Record %i: the F record counts \"%s\" A records but the file has "
                           "%i. ** Error **",
                           lineNumber, Slice(line, 2, 9).c_str(), m_aCount));
        if (!ParseCount(Slice(line, 50, 57), &number) || number != m_bTotal)
            Problem(Format("  Record %i: the F record counts \"%s\" payees but the file has %i "
                           "B records. ** Error **",
                           lineNumber, Slice(line, 50, 57).c_str(), m_bTotal));
        break;
    default:
        return;
    }
    m_previous = type;
}

void FireStructureCheck::Finish() {
    if (!m_sawF)
        Problem("  The file does not end with an F record. ** Error **");
    if (m_tPayees != -1 && m_tPayees != m_bTotal)
        Problem(Format("  The T record counts %lld payees but the file has %i B records. "
                       "** Error **",
                       m_tPayees < 0 ? 0LL : m_tPayees, m_bTotal));
}
