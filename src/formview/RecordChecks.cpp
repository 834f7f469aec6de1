#include "formview/RecordChecks.h"

#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "fire/FireAddress.h"
#include "fire/FireFieldCheck.h"
#include "fire/FireFormFields.h"
#include "fire/FireFormat.h"
#include "fire/FireRecord.h"
#include "formdefs/1099c/RecordFields1099C.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// A line is put together straight in the report, which grows as a whole: no text is built
// for it on the side.
template <class... Pieces>
void AddLine(std::string& report, const Pieces&... pieces) {
    const std::string_view views[] = {std::string_view(pieces)...};
    size_t size = report.size() + 2;
    for (const std::string_view view : views)
        size += view.size();
    if (size > report.capacity())
        report.reserve(std::max(size, report.capacity() * 2));
    const size_t start = report.size();
    for (const std::string_view view : views)
        report.append(view);
    // A value the line quotes shows its line breaks as blanks: the line stays one that names
    // its record.
    if (report.find_first_of("\r\n", start) != std::string::npos) {
        const std::string shown = CleanLineBreaks(std::string_view(report).substr(start));
        report.replace(start, std::string::npos, shown);
    }
    report.append("\r\n");
}

// A party whose TIN the checks read: `who` and `kind` as a line names them, `filed` as the writer
// and the review name its TIN field.
struct TinParty {
    const char* who;
    const char* kind;
    const char* filed;
    bool blankIsError; // the review refuses a file without the payer's TIN, warns of a payee's
};
constexpr TinParty kPayerTin{"Payer", "EIN", "payer TIN", true};
constexpr TinParty kPayeeTin{"Payee", "TIN", "payee TIN", false};

// One TIN's lines. The TIN is read as the writer files it, whole, and said as the review of the
// file says it: what the writer reports of it (a TIN longer than its field, a character with no
// ASCII form), then what its field holds.
int WriteOneTin(std::string& report, const CheckedRecord& record, const TinParty& party,
                const std::string& name, const std::string& tin) {
    const int typed = ClassifyTin(tin);
    if (typed == kTinGood)
        return 0; // most records: nine digits, filed as they stand
    // Nine digits the rule calls not possible, hyphens at most beside them, are filed as those
    // digits: they need no second reading.
    FireTinFiling filed;
    int said = 0;
    int found = kTinImpossible;
    if (typed != kTinImpossible) {
        filed = FileFireTin(tin, party.filed);
        said = WriteFireIssueLines(report, record, party.who, name, filed.issues);
        found = ClassifyFiledTin(filed.field);
    }
    const std::string lead = RecordLead(record);
    constexpr const char* kLength =
        "  Incorrect number of digits for taxpayer identification number. Length is ";
    switch (found) {
    case kTinBlank:
        AddLine(report, lead, ", ", party.who, " name = ", name, kLength, "0",
                party.blankIsError ? ". Error." : ". Warning.");
        return said + 1;
    case kTinWrongLength:
        AddLine(report, lead, ", ", party.who, " name = ", name, kLength,
                platform::FormatInt(CountTinDigits(TrimView(filed.field))), ". Error.");
        return said + 1;
    case kTinLetterOrSpace:
        AddLine(report, lead, ", ", party.who, " name = ", name,
                "  Taxpayer identification number contains an alpha character or space. Error.");
        return said + 1;
    case kTinImpossible:
        AddLine(report, lead, ", ", party.who, " name = ", name, ", ", party.who, " ", party.kind,
                " = ", tin, "  ", party.kind, " is not possible. Error.");
        return said + 1;
    case kTinNotDigits:
        // As the review words it, quoting the field.
        AddLine(report, lead, ", ", party.who, " name = ", name, "  The ", party.filed,
                kTinNotDigitsProblem, ": \"", filed.field, "\". Error.");
        return said + 1;
    default:
        return said;
    }
}

} // namespace

std::string RecordLead(const CheckedRecord& record) {
    const std::string number = platform::FormatInt(record.index + 1LL);
    if (record.sheetRow <= 0)
        return "Record = " + number;
    return "Record " + number + " (row " + platform::FormatInt(record.sheetRow) + ")";
}

bool IsNumericText(std::string_view text) {
    return ReadFilerAmount(text) != AmountReading::NotAnAmount;
}

std::string Capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

int WriteFireIssueLines(std::string& report, const CheckedRecord& record, std::string_view who,
                        const std::string& name, const std::vector<FireIssue>& issues) {
    for (const FireIssue& issue : issues)
        AddLine(report, RecordLead(record), ", ", who, " name = ", name, "  ",
                Capitalized(issue.problem), ": \"", issue.value, "\".",
                issue.warning ? " Warning." : " Error.");
    return static_cast<int>(issues.size());
}

int WriteTinProblems(std::string& report, const CheckedRecord& record, const std::string& payerName,
                     const std::string& payerTin, const std::string& payeeName,
                     const std::string& payeeTin) {
    // A TIN not possible names the payer's as it stands, blanks around it included; the payee's
    // trimmed.
    return WriteOneTin(report, record, kPayerTin, payerName, payerTin) +
           WriteOneTin(report, record, kPayeeTin, payeeName, std::string(TrimView(payeeTin)));
}

int WriteAmountProblems(std::string& report, const CheckedRecord& record,
                        const std::string& payeeName, const std::string& label,
                        const std::string& amount, int decimals) {
    const std::string_view trimmed = TrimView(amount);
    auto line = [&](const char* problem) {
        AddLine(report, RecordLead(record), ", Payee name = ", payeeName, ", ", label, " = ",
                trimmed, "  ", problem);
    };
    FilerAmount read;
    switch (ReadFilerAmount(trimmed, &read)) {
    case AmountReading::NotAnAmount:
        line("Record contains non-numeric characters in the payment amount fields.");
        return 1;
    case AmountReading::Amount:
        if (read.fraction.size() > static_cast<size_t>(decimals)) {
            line("Money amount has more then 2 decimal places. Error.");
            return 1;
        }
        if (!AmountFitsField(read)) {
            line("Money amount is too large for the 12 positions of the electronic file. Error.");
            return 1;
        }
        break;
    case AmountReading::Blank:
        break;
    }
    return 0;
}

int WriteNegativeAmountProblem(std::string& report, const CheckedRecord& record,
                               const std::string& payeeName, const std::string& label,
                               const std::string& amount, bool negativeAllowed) {
    FilerAmount read;
    if (negativeAllowed || ReadFilerAmount(amount, &read) != AmountReading::Amount ||
        !read.negative || read.IsZero())
        return 0;
    AddLine(report, RecordLead(record), ", Payee name = ", payeeName, ", ", label, " = ",
            TrimView(amount), "  ", label,
            " may not be negative: the electronic file takes a negative amount only in a box "
            "that reports a loss. Error.");
    return 1;
}

int WriteAddressProblems(std::string& report, const CheckedRecord& record, const std::string& party,
                         const std::string& name, const std::string& street,
                         const std::string& city, const std::string& state,
                         const std::string& zip) {
    // Each part is missing where the file holds it blank: a city of a bar is filed as one blank.
    const bool noStreet = FireAddressLineBlank(street);
    const bool noCity = FireAddressLineBlank(city);
    // An empty or non-numeric state text holds no state, as much as -1 (none chosen), -2 (no
    // match) or any index outside the table.
    const int entry = StateEntryFromIndexText(TrimView(state));
    const bool noState = entry == 0;
    // An address outside the United States and Canada keeps its postal code, if it has one, in
    // its city line; a Canadian one runs on in it too.
    const bool foreign = IsForeignStateEntry(entry);
    const bool zipDue = !foreign || IsCanadianStateEntry(entry);
    const bool noZip = zipDue && (foreign ? FireAddressLineBlank(zip) : FireZipBlank(zip));
    if (!noStreet && !noCity && !noState && !noZip)
        return 0;
    const std::string lead = RecordLead(record);
    int count = 0;
    auto line = [&](bool missing, const char* what) {
        if (missing) {
            AddLine(report, lead, ", ", party, " name = ", name, "  Record is missing ", what);
            ++count;
        }
    };
    line(noStreet, "street address.");
    line(noCity, "city name.");
    line(noState, "state.");
    line(noZip, "zip code.");
    line(noStreet && noCity && noZip, "the street address, city and zip code.");
    return count;
}

namespace {

// What the electronic file carries for an amount: the text it does not take as one, and an
// amount its field has no room for, is 0.
double AmountOf(const std::string& text) {
    FilerAmount amount;
    return ReadFilerAmount(text, &amount) == AmountReading::Amount && AmountFitsField(amount)
               ? amount.Value()
               : 0.0;
}

// A total against the sum of twelve months; `boxLabel` names the total's box and `sumLabel` the
// sum.
int WriteMonthsAgainstBox1(std::string& report, const CheckedRecord& record,
                           const std::string& payeeName, const std::string& box1,
                           const std::array<std::string, 12>& months, const char* boxLabel,
                           const char* sumLabel) {
    double sum = 0.0;
    for (const std::string& month : months)
        sum += AmountOf(month);
    const double total = AmountOf(box1);
    const double difference = total - sum;
    if (std::fabs(difference) <= 0.000001)
        return 0;
    // The line shows the amounts compared; a box 1 the file cannot take counts as its 0.00.
    const std::string typed(TrimView(box1));
    FilerAmount read;
    const AmountReading reading = ReadFilerAmount(typed, &read);
    const std::string notFiled =
        reading == AmountReading::NotAnAmount ? " (\"" + typed + "\" is not an amount)"
        : reading == AmountReading::Amount && !AmountFitsField(read)
            ? " (" + typed + " is too large for the electronic file)"
            : std::string();
    AddLine(report, RecordLead(record), ", Payee name = ", payeeName,
            ", ", boxLabel, " = ", platform::FormatFixed2(total), notFiled, ", ", sumLabel,
            " = ", platform::FormatFixed2(sum), ", diff = ", platform::FormatFixed2(difference));
    AddLine(report, "The total in ", boxLabel,
            " does not match the sum of the monthly transactions. Error.");
    return 1;
}

} // namespace

int WriteMonthlyTotalProblem(std::string& report, const CheckedRecord& record,
                             const std::string& payeeName, const std::string& box1,
                             const std::array<std::string, 12>& months) {
    return WriteMonthsAgainstBox1(report, record, payeeName, box1, months, "Box 1",
                                  "Sum of monthly transactions");
}

int WriteMonthlySumProblem(std::string& report, const CheckedRecord& record,
                           const std::string& payeeName, const std::string& box1a,
                           const std::array<std::string, 12>& months) {
    return WriteMonthsAgainstBox1(report, record, payeeName, box1a, months, "Box 1a",
                                  "Sum of 5a through 5l");
}

int WriteReservedBoxProblem(std::string& report, const CheckedRecord& record,
                            const std::string& payeeName, const std::string& value,
                            const std::string& why) {
    const std::string trimmed(TrimView(value));
    FilerAmount amount;
    if (trimmed.empty() ||
        (ReadFilerAmount(trimmed, &amount) == AmountReading::Amount && amount.IsZero()))
        return 0;
    AddLine(report, RecordLead(record), ", Payee name = ", payeeName, ", ", why, " It holds ",
            trimmed, ". Error.");
    return 1;
}

int WriteFormCodeProblem(std::string& report, const CheckedRecord& record,
                         const std::string& payeeName, FormId form, int field,
                         const std::string& code) {
    const FireFieldSpec* def = FindJudgedFireField(form, field);
    const std::string typed = TrimText(RemoveLineBreaks(code), kTrimBlank);
    if (!def || typed.empty() ||
        RefuseFireFormField(*def, typed, 0) != FireFieldRefusal::NotAChoice)
        return 0;
    AddLine(report, RecordLead(record), ", Payee name = ", payeeName, ", ",
            FireFieldBox(form, field), ": ", FireCodeProblem(*def, typed), ": \"", typed,
            "\". Error.");
    return 1;
}

int WriteZeroBesideMarkProblem(std::string& report, const CheckedRecord& record,
                               const std::string& payeeName, const FireFormDescriptor& form,
                               const FireZeroBesideMark& rule, std::string_view amount,
                               std::string_view mark, std::string_view exceptMark) {
    // Read as the file holds them: most records leave the mark unchecked.
    if (GetMarkIndicator(mark) != "1" ||
        (rule.exceptMark >= 0 && GetMarkIndicator(exceptMark) == "1") ||
        ParseAmountCents(amount) == 0)
        return 0;
    AddLine(report, RecordLead(record), ", Payee name = ", payeeName, "  ",
            Capitalized(FireZeroBesideMarkProblem(form, rule)), ": \"", TrimView(amount),
            "\". Warning.");
    return 1;
}

int WriteEventCodeProblem(std::string& report, const CheckedRecord& record,
                          const std::string& payeeName, const std::string& code) {
    return WriteFormCodeProblem(report, record, payeeName, FormId::F1099C, layout::f1099c::kBox6,
                                code);
}
