#pragma once

#include "fire/FireAscii.h"

#include <string>
#include <string_view>
#include <vector>

// One 750-character record of the electronic file, built field by field at fixed positions.
// Every field is fitted to its own width, so a value can never move the fields after it.

constexpr int kFireRecordLength = 750;

// A value the writer could not place as it stands: cut to its field, or against the field's
// rules. The review reports each with its record, positions and value.
struct FireIssue {
    int sequence = 0; // the record's sequence number
    char recordType = ' ';
    int first = 0; // 1-based positions
    int last = 0;
    std::string value;
    std::string problem;
    // A warning leaves a file the IRS accepts; an error does not, or loses what it says.
    bool warning = false;
    // A fault of the record that the writer filed as it is, changing nothing: the review lists
    // it with the file's errors, not with the values the writer had to change.
    bool unchanged = false;
};

// How a text longer than its field is treated: the one rule of each text field.
enum class FireFit {
    Cut,   // free text (names, addresses, descriptions): cut at a word, and a warning
    Exact, // a text whose cut would change its meaning (a number, a code): refused, an error
};

// A text cut to the width at a word: after the last blank or hyphen that lets it fit, or at
// the width where no word ends within it; blanks at the end dropped.
std::string CutAtWord(std::string_view text, int width);

// Whether `kept`, the start of `text`, ends at a word of it: before a blank or after a hyphen.
bool EndsAtWord(std::string_view text, std::string_view kept);

// A text longer than the `width` characters of its field, said as what the file holds of it,
// `kept`: true both before the file is written (the view's Check) and after (the review).
std::string FireCutProblem(std::string_view what, int width, std::string_view text,
                           std::string_view kept);

// A text with characters the file folds to blanks, said as the file holds it, before and after.
std::string FireNoAsciiProblem(std::string_view what);

// A text as a field of the file holds it before it is fitted: line breaks as blanks, folded to
// printable ASCII. The writer's Text and every check that reads a value as filed share it.
FireAsciiText FireFieldText(std::string_view value);
// A TIN field of the file: nine positions.
constexpr int kFireTinWidth = 9;

// A TIN as the writer files it (FireRecordBuilder::Tin): hyphens and blanks removed
// (NormalizeTin), then fitted to its nine positions as Text fits a value, whole: folded to
// printable ASCII and refused where longer. With what the writer reports of it there, `what`
// naming it ("payee TIN"): a character with no ASCII form (a warning), a TIN longer than its
// field (an error). The view's checks and the review's gate read a TIN by it.
struct FireTinFiling {
    std::string field;
    std::vector<FireIssue> issues; // problem, value and weight of each
};
FireTinFiling FileFireTin(std::string_view typed, const char* what);

class FireRecordBuilder {
public:
    // Starts a record of blanks with the type in position 1 and the sequence number at 500.
    FireRecordBuilder(char type, int sequence, std::vector<FireIssue>* issues);

    // A text from the field's first position, blank-filled; line breaks become blanks and the
    // text is folded to printable ASCII (a character with no ASCII form is a blank, and a
    // warning). Blanks before it stay: a code, a TIN or a text justified by the caller.
    void Text(int first, int last, std::string_view value, const char* what,
              FireFit fit = FireFit::Exact);
    // A text field the publication asks left-justified (a name, an address, an account number, a
    // description): as Text, without the blanks it starts with as the file folds it (a tab, a
    // no-break space), which the import drops too. Only what is cut or folded is reported.
    void LeftText(int first, int last, std::string_view value, const char* what,
                  FireFit fit = FireFit::Exact);
    // A TIN in a field of kFireTinWidth positions: hyphens and blanks removed, then as Text.
    void Tin(int first, int last, std::string_view typed, const char* what);
    // Digits right-justified and zero-filled.
    void Number(int first, int last, std::string_view digits, const char* what);
    // Cents zero-filled, the sign in the left-most position when negative. Whether the form
    // allows a negative amount there is the review's to say: it reads the sign from the file.
    void Amount(int first, int last, long long cents, const char* what);
    // Reports a value at these positions.
    void Report(int first, int last, std::string_view value, std::string problem);
    void Warn(int first, int last, std::string_view value, std::string problem);
    // Reports an error of the record that the file holds as it is (FireIssue::unchanged).
    void Fault(int first, int last, std::string_view value, std::string problem);

    // Starts over from a record of this length put together before; its own type and sequence
    // number stay where that one has them.
    void StartFrom(std::string_view record);

    const std::string& Record() const { return m_record; }
    int Sequence() const { return m_sequence; }

private:
    void Place(int first, int last, std::string_view text);
    void Fit(int first, int last, std::string_view value, const char* what, FireFit fit, bool left);

    std::string m_record;
    int m_sequence;
    char m_type;
    std::vector<FireIssue>* m_issues;
};
