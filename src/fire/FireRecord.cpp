#include "fire/FireRecord.h"

#include "document/TinRule.h"
#include "fire/FireAscii.h"
#include "fire/FireFormat.h"

#include <algorithm>
#include <climits>

namespace {
constexpr int kSequenceFirst = 500;
constexpr int kSequenceLast = 507;

// Writes the digits of a value right-justified in [out, out + width) with zeros in front;
// false, with nothing written, when they do not fit.
bool PutZeroFilled(char* out, int width, unsigned long long value) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (count > width)
        return false;
    std::fill(out, out + (width - count), '0');
    for (int i = 0; i < count; ++i)
        out[width - 1 - i] = digits[i];
    return true;
}

} // namespace

std::string CutAtWord(std::string_view text, int width) {
    const size_t w = static_cast<size_t>(width);
    std::string cut(text.substr(0, std::min(w, text.size())));
    if (text.size() > w && text[w] != ' ') {
        size_t end = w;
        while (end > 0 && cut[end - 1] != ' ' && cut[end - 1] != '-')
            --end;
        // Blanks or hyphens before the first word end none: a cut there would keep nothing.
        if (end > 0 && cut.find_first_not_of(" -") < end)
            cut.resize(end);
    }
    cut.erase(cut.find_last_not_of(' ') + 1);
    return cut;
}

bool EndsAtWord(std::string_view text, std::string_view kept) {
    return kept.size() < text.size() &&
           (text[kept.size()] == ' ' || (!kept.empty() && kept.back() == '-'));
}

std::string FireCutProblem(std::string_view what, int width, std::string_view text,
                           std::string_view kept) {
    const std::string room = std::to_string(width) + " characters";
    return std::string(what) + " is longer than the " + room +
           " the electronic file takes there; the file holds \"" + std::string(kept) + "\", cut " +
           (EndsAtWord(text, kept) ? std::string("at a word") : "after " + room);
}

std::string FireNoAsciiProblem(std::string_view what) {
    return std::string(what) +
           " has characters with no ASCII form; the file holds blanks in their place";
}

FireRecordBuilder::FireRecordBuilder(char type, int sequence, std::vector<FireIssue>* issues)
    : m_record(kFireRecordLength, ' '), m_sequence(sequence), m_type(type), m_issues(issues) {
    m_record[0] = type;
    char* out = m_record.data() + (kSequenceFirst - 1);
    if (sequence < 0 || !PutZeroFilled(out, kSequenceLast - kSequenceFirst + 1,
                                       static_cast<unsigned long long>(sequence)))
        Place(kSequenceFirst, kSequenceLast, FormatIntPadLeftZeros(sequence, 8));
}

void FireRecordBuilder::StartFrom(std::string_view record) {
    if (record.size() == m_record.size())
        m_record.assign(record);
}

void FireRecordBuilder::Place(int first, int last, std::string_view text) {
    const size_t width = static_cast<size_t>(last - first + 1);
    const size_t used = std::min(width, text.size());
    char* out = m_record.data() + (first - 1);
    std::copy_n(text.data(), used, out);
    std::fill(out + used, out + width, ' ');
}

void FireRecordBuilder::Report(int first, int last, std::string_view value, std::string problem) {
    if (!m_issues)
        return;
    // A report is one line: line breaks of the value, or of a value the problem quotes, show as
    // blanks, as the file holds them.
    std::string shown(value);
    if (shown.find_first_of("\r\n") != std::string::npos)
        shown = CleanLineBreaks(shown);
    if (problem.find_first_of("\r\n") != std::string::npos)
        problem = CleanLineBreaks(problem);
    m_issues->push_back(
        FireIssue{m_sequence, m_type, first, last, std::move(shown), std::move(problem)});
}

void FireRecordBuilder::Warn(int first, int last, std::string_view value, std::string problem) {
    Report(first, last, value, std::move(problem));
    if (m_issues)
        m_issues->back().warning = true;
}

FireAsciiText FireFieldText(std::string_view value) {
    return FoldToFireAscii(CleanLineBreaks(value));
}

void FireRecordBuilder::Fault(int first, int last, std::string_view value, std::string problem) {
    Report(first, last, value, std::move(problem));
    if (m_issues)
        m_issues->back().unchanged = true;
}

FireTinFiling FileFireTin(std::string_view typed, const char* what) {
    FireTinFiling filed;
    filed.field = NormalizeTin(typed);
    // Plain ASCII that fits, the usual case (nine digits), is filed as it stands.
    if (filed.field.size() <= kFireTinWidth && IsPrintableAscii(filed.field)) {
        filed.field.resize(kFireTinWidth, ' ');
        return filed;
    }
    // Any other as the writer's Text fits it, in a record of its own.
    FireRecordBuilder r(' ', 0, &filed.issues);
    r.Tin(1, kFireTinWidth, typed, what);
    filed.field.assign(r.Record(), 0, kFireTinWidth);
    return filed;
}

void FireRecordBuilder::Tin(int first, int last, std::string_view typed, const char* what) {
    Text(first, last, NormalizeTin(typed), what);
}

void FireRecordBuilder::Text(int first, int last, std::string_view value, const char* what,
                             FireFit fit) {
    Fit(first, last, value, what, fit, false);
}

void FireRecordBuilder::LeftText(int first, int last, std::string_view value, const char* what,
                                 FireFit fit) {
    Fit(first, last, value, what, fit, true);
}

void FireRecordBuilder::Fit(int first, int last, std::string_view value, const char* what,
                            FireFit fit, bool left) {
    // Plain ASCII on one line, the usual case, fits as it stands.
    if (IsPrintableAscii(value)) {
        const size_t end = value.find_last_not_of(' ');
        const size_t start =
            left && end != std::string_view::npos ? value.find_first_not_of(' ') : 0;
        const std::string_view clean =
            value.substr(start, end == std::string_view::npos ? 0 : end + 1 - start);
        if (static_cast<int>(clean.size()) <= last - first + 1) {
            Place(first, last, clean);
            return;
        }
    }
    const FireAsciiText ascii = FireFieldText(value);
    if (ascii.lost)
        Warn(first, last, value, FireNoAsciiProblem(what));
    std::string clean = ascii.text;
    const int width = last - first + 1;
    // Blanks after the text cost nothing; only a cut that loses text is reported. Those before a
    // left-justified one go as the import drops them, so a cut never keeps them alone.
    clean.erase(clean.find_last_not_of(' ') + 1);
    if (left)
        clean.erase(0, clean.find_first_not_of(' '));
    if (static_cast<int>(clean.size()) > width) {
        std::string kept = fit == FireFit::Cut ? CutAtWord(clean, width) : clean.substr(0, width);
        kept.erase(kept.find_last_not_of(' ') + 1);
        const std::string problem = FireCutProblem(what, width, clean, kept);
        if (fit == FireFit::Exact)
            Report(first, last, clean, problem);
        else {
            Warn(first, last, clean, problem);
            clean = std::move(kept);
        }
    }
    Place(first, last, clean);
}

void FireRecordBuilder::Number(int first, int last, std::string_view digits, const char* what) {
    const int width = last - first + 1;
    if (static_cast<int>(digits.size()) <= width) {
        char* out = m_record.data() + (first - 1);
        const size_t zeros = static_cast<size_t>(width) - digits.size();
        std::fill(out, out + zeros, '0');
        std::copy(digits.begin(), digits.end(), out + zeros);
        return;
    }
    std::string text(digits);
    if (static_cast<int>(text.size()) > width) {
        Report(first, last, text,
               std::string(what) + " does not fit in " + std::to_string(width) + " digits");
        text = text.substr(text.size() - static_cast<size_t>(width));
    }
    Place(first, last, PadLeftWithZeros(text, width));
}

void FireRecordBuilder::Amount(int first, int last, long long cents, const char* what) {
    const int width = last - first + 1;
    char* out = m_record.data() + (first - 1);
    if (cents >= 0 && PutZeroFilled(out, width, static_cast<unsigned long long>(cents)))
        return;
    if (cents < 0 && cents != LLONG_MIN && width > 1 &&
        PutZeroFilled(out + 1, width - 1, static_cast<unsigned long long>(-cents))) {
        out[0] = '-';
        return;
    }
    std::string text = FormatCents(cents, width);
    if (static_cast<int>(text.size()) > width) {
        Report(first, last, text,
               std::string(what) + " does not fit in " + std::to_string(width) + " digits");
        // Keep the sign where it belongs and the lowest digits.
        const std::string digits = FormatCents(cents < 0 ? -cents : cents, width);
        text = digits.substr(digits.size() - static_cast<size_t>(width));
        if (cents < 0)
            text[0] = '-';
    }
    Place(first, last, text);
}
