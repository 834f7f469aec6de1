#include "fire/FireFormFields.h"

#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "entry/DateParts.h"
#include "fire/FireAddress.h"
#include "fire/FireAscii.h"
#include "fire/FireFormat.h"
#include "formdefs/FormDefinition.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>

std::optional<FilerAmount> ReadCountOrShares(std::string_view text) {
    FilerAmount shares;
    if (text.find('$') != std::string_view::npos ||
        ReadFilerAmount(text, &shares) != AmountReading::Amount ||
        (shares.negative && !shares.IsZero()))
        return std::nullopt;
    return shares;
}

bool ReadCount(std::string_view text, std::string* digits) {
    const std::optional<FilerAmount> count = ReadCountOrShares(text);
    if (!count || count->fraction.find_first_not_of('0') != std::string::npos)
        return false;
    *digits = count->whole.empty() ? "0" : count->whole;
    return true;
}

const FireChoice* FindFireChoice(const FireFieldSpec& def, std::string_view value) {
    const std::string stored = TrimText(RemoveLineBreaks(value));
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::toupper(static_cast<unsigned char>(x)) ==
                          std::toupper(static_cast<unsigned char>(y));
               });
    };
    for (const FireChoice& choice : def.choices)
        if (same(stored, choice.stored))
            return &choice;
    return nullptr;
}

FireYearRange FireYearsOf(const FireFieldSpec& def, int paymentYear) {
    const FireYears& years = def.years;
    if (paymentYear <= 0)
        return {years.yearsBefore > 0 ? 1 : years.first, 9999};
    return {years.yearsBefore > 0 ? paymentYear - years.yearsBefore : years.first,
            paymentYear + years.lastAfter};
}

bool IsFireYear(const FireFieldSpec& def, std::string_view text, int paymentYear) {
    const int year = FourDigitYear(TrimView(text));
    const FireYearRange range = FireYearsOf(def, paymentYear);
    return year > 0 && year >= range.first && year <= range.last;
}

std::string FireYearsText(const FireFieldSpec& def, int paymentYear) {
    if (paymentYear <= 0)
        return std::string();
    const FireYearRange range = FireYearsOf(def, paymentYear);
    return "from " + std::to_string(range.first) + " to " + std::to_string(range.last);
}

std::string FireYearProblem(const FireFieldSpec& def, int paymentYear) {
    const std::string years = FireYearsText(def, paymentYear);
    return std::string(def.what) + " is not a year" + (years.empty() ? "" : " " + years);
}

std::string FireYearsRule(const FireFieldSpec& def) {
    const FireYears& years = def.years;
    const auto yearsFrom = [](int count, const char* side) {
        return (count == 1 ? std::string("the year") : std::to_string(count) + " years") + " " +
               side + " the payment year";
    };
    const std::string first = years.yearsBefore > 0 ? yearsFrom(years.yearsBefore, "before")
                                                    : std::to_string(years.first);
    const std::string last = years.lastAfter == 0  ? std::string("the payment year")
                             : years.lastAfter < 0 ? yearsFrom(-years.lastAfter, "before")
                                                   : yearsFrom(years.lastAfter, "after");
    return "from " + first + " to " + last;
}

namespace {

bool IsDigitsOnly(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number of months as the file takes it: one or two digits, 1 to 12.
bool IsMonthCount(const std::string& text) {
    const int count = IsDigitsOnly(text) && text.size() <= 2 ? platform::CAtoi(text) : 0;
    return count >= 1 && count <= 12;
}

// A list's cell with nothing chosen: empty, or the no-choice index a list control stores.
bool IsNoListChoice(const std::string& stored) {
    return stored.empty() || stored == "-1";
}

// The code an index code field files for a stored list position: the field's literal's
// character there; 0 for a text that is no position of a code.
char IndexCodeOf(const FireFieldSpec& def, const std::string& stored) {
    if (!IsDigitsOnly(stored) || stored.size() > 2)
        return 0;
    const std::size_t index = static_cast<std::size_t>(platform::CAtoi(stored));
    return index < std::strlen(def.literal) && def.literal[index] != ' ' ? def.literal[index] : 0;
}

} // namespace

FireFieldRefusal RefuseFireFormField(const FireFieldSpec& def, std::string_view typed,
                                     int paymentYear) {
    const std::string trimmed = TrimText(typed);
    if (trimmed.empty())
        return FireFieldRefusal::None;
    const size_t width = static_cast<size_t>(def.last - def.first + 1);
    switch (def.kind) {
    case FireFieldKind::Count: {
        std::string digits;
        if (!ReadCount(trimmed, &digits))
            return FireFieldRefusal::NotACount;
        return digits.size() > width ? FireFieldRefusal::TooManyDigits : FireFieldRefusal::None;
    }
    case FireFieldKind::Shares: {
        const std::optional<FilerAmount> shares = ReadCountOrShares(trimmed);
        if (!shares)
            return FireFieldRefusal::NotShares;
        return std::to_string(shares->Rounded(0)).size() > width ? FireFieldRefusal::TooManyDigits
                                                                 : FireFieldRefusal::None;
    }
    case FireFieldKind::Months:
        return IsMonthCount(trimmed) ? FireFieldRefusal::None : FireFieldRefusal::NotMonths;
    case FireFieldKind::Year:
        return IsFireYear(def, trimmed, paymentYear) ? FireFieldRefusal::None
                                                     : FireFieldRefusal::NotAYear;
    case FireFieldKind::Choice:
        return FindFireChoice(def, trimmed) ? FireFieldRefusal::None
                                            : FireFieldRefusal::NotAChoice;
    case FireFieldKind::Code:
        return IsFireCodeAllowed(def, FoldFireCodes(trimmed)) ? FireFieldRefusal::None
                                                              : FireFieldRefusal::NotAChoice;
    case FireFieldKind::IndexCode:
        return IndexCodeOf(def, trimmed) || IsNoListChoice(trimmed) ? FireFieldRefusal::None
                                                                    : FireFieldRefusal::NotAChoice;
    case FireFieldKind::DigitCode:
        return ZeroFilledDigitCode(trimmed, static_cast<int>(width)) ? FireFieldRefusal::None
                                                                     : FireFieldRefusal::NotDigits;
    default:
        return FireFieldRefusal::None;
    }
}

const FireFieldSpec* FindJudgedFireField(FormId form, int field) {
    const FireFormDescriptor* fire = GetFormDefinition(form).fire;
    if (!fire || field < 0)
        return nullptr;
    for (const FireFieldSpec& def : fire->formFields) {
        if (def.field != field)
            continue;
        switch (def.kind) {
        case FireFieldKind::Count:
        case FireFieldKind::Shares:
        case FireFieldKind::Months:
        case FireFieldKind::Year:
        case FireFieldKind::Choice:
        case FireFieldKind::Code:
        case FireFieldKind::IndexCode:
        case FireFieldKind::DigitCode:
            return &def;
        default:
            break;
        }
    }
    return nullptr;
}

namespace {

int Answer(const FireOptions& options, FireWizardQuestion question) {
    switch (question) {
    case FireWizardQuestion::Wisconsin:
        return options.wisconsin;
    case FireWizardQuestion::None:
        break;
    }
    return 0;
}

// A text right-justified in blanks. A longer one is cut: a warning where the layout allows the
// cut (Cut), an error where the value must fit (Exact).
void PutRightText(FireRecordBuilder& r, const FireFieldSpec& def, std::string_view value,
                  FireFit fit) {
    const int width = def.last - def.first + 1;
    const FireAsciiText ascii = FoldToFireAscii(RemoveLineBreaks(value));
    if (ascii.lost)
        r.Warn(def.first, def.last, value, FireNoAsciiProblem(def.what));
    std::string text = ascii.text;
    // Blanks after the text would defeat the alignment; those before it are the alignment's own,
    // and a cut never keeps them alone.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    const std::string kept =
        fit == FireFit::Cut ? CutAtWord(text, width) : TruncateToWidth(text, width);
    if (static_cast<int>(text.size()) > width) {
        // Said without the blanks a cut may leave at its end.
        const std::string problem =
            FireCutProblem(def.what, width, text,
                           std::string_view(kept).substr(0, kept.find_last_not_of(' ') + 1));
        if (fit == FireFit::Cut)
            r.Warn(def.first, def.last, text, problem);
        else
            r.Report(def.first, def.last, text, problem);
    }
    r.Text(def.first, def.last, PadLeftWithBlanks(kept, width), def.what, FireFit::Cut);
}

// A count or a whole number of shares, or zeros where it has more digits than the positions hold
// (the popup refuses it; an import brings it as typed): the file carries no number the filer did
// not type, and the review names it.
void PutWholeNumber(FireRecordBuilder& r, const FireFieldSpec& def, const std::string& digits,
                    std::string_view typed) {
    const int width = def.last - def.first + 1;
    if (static_cast<int>(digits.size()) > width) {
        r.Report(def.first, def.last, typed,
                 std::string(def.what) + " does not fit in " + std::to_string(width) +
                     " digits; the file files it as zeros");
        r.Number(def.first, def.last, "0", def.what);
        return;
    }
    r.Number(def.first, def.last, digits, def.what);
}

// Fields whose value is a code read from one or more record fields.
void PutCodedField(FireRecordBuilder& r, const FireFieldSpec& def, const FormRecords& rows, int row) {
    const std::string value = TrimText(rows.Cell(row, def.field));
    std::string text;
    std::string problem;
    switch (def.kind) {
    case FireFieldKind::IndexCode: {
        if (const char code = IndexCodeOf(def, value))
            text = std::string(1, code);
        else if (!IsNoListChoice(value))
            r.Report(def.first, def.last, value, FireCodeProblem(def, value));
        else if (def.required)
            r.Report(def.first, def.last, "", std::string(def.what) + " is required but blank");
        break;
    }
    case FireFieldKind::DateParts: {
        // A whole date typed into the month box stands for the three, as on the copies.
        const layout::DatePartTexts parts = layout::SplitDateParts(
            value, TrimText(rows.Cell(row, def.field2)), TrimText(rows.Cell(row, def.field3)));
        const std::string& month = parts.month;
        const std::string& day = parts.day;
        const std::string& year = parts.year;
        if (month.empty() && day.empty() && year.empty()) {
            if (def.required)
                problem = " is required but blank";
        } else if (const QDate date = ReadFilerDate(month, day, year); date.isValid()) {
            text = DateYyyymmdd(date);
        } else {
            problem = " is not a date (" + month + "/" + day + "/" + year + ")";
        }
        break;
    }
    case FireFieldKind::Shares: {
        // Whole shares, a half or more rounding up (4.5 is 5, 2.5 is 3).
        const std::optional<FilerAmount> shares = ReadCountOrShares(value);
        const long long whole = shares ? shares->Rounded(0) : 0;
        const std::string filed = std::to_string(whole);
        if (!shares && !value.empty())
            problem = " is not a number";
        else if (shares && whole == 0 && !shares->IsZero())
            problem = " is less than half a share; the file files it as 0, no whole share";
        else if (shares && shares->fraction.find_first_not_of('0') != std::string::npos)
            r.Warn(def.first, def.last, value,
                   std::string(def.what) + " has a fraction of a share; the file files it as " +
                       filed + ", rounded to whole shares");
        PutWholeNumber(r, def, filed, value);
        if (!problem.empty())
            r.Report(def.first, def.last, value, std::string(def.what) + problem);
        return;
    }
    case FireFieldKind::Percent: {
        if (value.empty())
            break;
        // The publication files a whole percentage: a fraction is rounded, a half up.
        const std::optional<long long> percent = ReadWholePercentage(value);
        if (percent && *percent >= 1 && *percent <= 99)
            text = FormatIntPadLeftZeros(*percent, 2);
        else if (percent != 100)
            problem = " is not a percentage from 1 to 100";
        break;
    }
    default:
        break;
    }
    if (!problem.empty())
        r.Report(def.first, def.last, value, std::string(def.what) + problem);
    r.Text(def.first, def.last, text, def.what);
}

// A code field: the codes typed, checked against the publication's of the payment year.
void PutCode(FireRecordBuilder& r, const FireFieldSpec& def, std::string_view value, int year) {
    const std::string code = FoldFireCodes(value);
    if (!code.empty() && !IsFireCodeAllowed(def, code, year)) {
        // Named as typed, as the popup's Ok, the import and the checks name it.
        r.Report(def.first, def.last, value,
                 FireCodeProblem(def, TrimText(RemoveLineBreaks(value), kTrimBlank), year));
        r.Text(def.first, def.last, "", def.what);
        return;
    }
    r.Text(def.first, def.last, code, def.what);
}

void PutChoice(FireRecordBuilder& r, const FireFieldSpec& def, std::string_view value) {
    if (const FireChoice* choice = FindFireChoice(def, value)) {
        r.Text(def.first, def.last, choice->code, def.what);
        return;
    }
    const std::string stored = TrimText(RemoveLineBreaks(value));
    if (!stored.empty())
        r.Report(def.first, def.last, value, FireCodeProblem(def, stored));
    r.Text(def.first, def.last, "", def.what);
}

void PutMonths(FireRecordBuilder& r, const FireFieldSpec& def, std::string_view value) {
    const std::string months = TrimText(value);
    std::string text;
    if (!months.empty()) {
        if (IsMonthCount(months))
            text = PadLeftWithBlanks(std::to_string(platform::CAtoi(months)),
                                     def.last - def.first + 1);
        else
            r.Report(def.first, def.last, value,
                     std::string(def.what) + " is not a number of months from 1 to 12");
    }
    r.Text(def.first, def.last, text, def.what);
}

void PutDigitCode(FireRecordBuilder& r, const FireFieldSpec& def, std::string_view value) {
    const int width = def.last - def.first + 1;
    const std::optional<std::string> code = ZeroFilledDigitCode(value, width);
    if (!code) {
        if (!TrimText(value).empty())
            r.Report(def.first, def.last, value,
                     std::string(def.what) + " is not a code of " + std::to_string(width) +
                         " digits");
        r.Number(def.first, def.last, "0", def.what);
        return;
    }
    r.Number(def.first, def.last, *code, def.what);
}

} // namespace

std::string FireCodeProblem(const FireFieldSpec& def, std::string_view code, int year) {
    if (year > 0 && IsLaterFireCode(def, FoldFireCodes(code), year))
        return std::string(def.what) + " \"" + std::string(code) +
               "\" exists only from payment year " + std::to_string(def.fromYear) + ", not in " +
               std::to_string(year);
    return std::string(def.what) + " \"" + std::string(code) + "\"" +
           (def.eachCode ? " is not made of the codes " + FireCodesText(def, year) +
                               ", each at most once"
                         : " is not one of the codes " + FireCodesText(def, year));
}

std::string FireCodesText(const FireFieldSpec& def, int year) {
    std::vector<std::string> codes;
    for (const std::string& c : def.codes)
        if (!IsLaterFireCode(def, c, year))
            codes.push_back(c);
    if (codes.empty())
        for (const FireChoice& c : def.choices)
            if (std::find(codes.begin(), codes.end(), c.code) == codes.end())
                codes.emplace_back(c.code);
    if (def.kind == FireFieldKind::IndexCode)
        for (const char* c = def.literal; *c; ++c)
            if (*c != ' ')
                codes.emplace_back(1, *c);
    // A long list (distribution codes and their pairs) is named by its single codes.
    std::vector<std::string> shown;
    for (const std::string& c : codes)
        if (codes.size() <= 12 || c.size() == 1)
            shown.push_back(c);
    std::string text;
    for (size_t i = 0; i < shown.size(); ++i)
        text += (i == 0 ? "" : i + 1 == shown.size() ? " or " : ", ") + shown[i];
    if (shown.size() < codes.size())
        text += " and their allowed pairs";
    return text;
}

void WarnIfRoundedToCents(FireRecordBuilder& r, int first, int last, std::string_view typed,
                          long long cents, const std::string& what) {
    if (HasFractionOfCents(typed))
        r.Warn(first, last, typed,
               what + " has more than two decimals; the file files it as " +
                   FormatCentsAsDollars(cents) + ", rounded to cents");
}

namespace {

void PutYear(FireRecordBuilder& r, const FireFieldSpec& def, std::string_view value,
             int paymentYear) {
    const std::string year = TrimText(value);
    if (!year.empty() && !IsFireYear(def, year, paymentYear))
        r.Report(def.first, def.last, value, FireYearProblem(def, paymentYear));
    r.Text(def.first, def.last, year, def.what, FireFit::Cut);
}

} // namespace

void PutFireFormField(FireRecordBuilder& r, const FireFieldSpec& def, const FormRecords& rows,
                      int row, const FireOptions& options, int paymentYear) {
    if (def.onlyWhen != FireWizardQuestion::None && Answer(options, def.onlyWhen) != 1) {
        r.Text(def.first, def.last, "", def.what);
        return;
    }
    const std::string_view value = rows.CellView(row, def.field);
    switch (def.kind) {
    case FireFieldKind::Literal:
        r.Text(def.first, def.last, def.literal, def.what);
        break;
    case FireFieldKind::YesNo:
        r.Text(def.first, def.last, GetYesNoIndicator(value), def.what);
        break;
    case FireFieldKind::Mark:
        r.Text(def.first, def.last, GetMarkIndicator(value), def.what);
        break;
    case FireFieldKind::TwoMarks: {
        std::string indicator = " ";
        if (ReadCheckMark(value) == MarkReading::Checked)
            indicator = "1";
        if (ReadCheckMark(rows.CellView(row, def.field2)) == MarkReading::Checked)
            indicator = "2";
        r.Text(def.first, def.last, indicator, def.what);
        break;
    }
    case FireFieldKind::TextCut:
        r.LeftText(def.first, def.last, RemoveLineBreaks(value), def.what, FireFit::Cut);
        break;
    case FireFieldKind::TextCutRight:
        PutRightText(r, def, value, FireFit::Cut);
        break;
    case FireFieldKind::Date: {
        const std::string date = FormatFireDate(std::string(value));
        if (date.empty() && !value.empty())
            r.Report(def.first, def.last, value, std::string(def.what) + " is not a date");
        r.Text(def.first, def.last, date, def.what);
        break;
    }
    case FireFieldKind::Amount: {
        const long long cents = ParseAmountCents(value);
        if (const std::string problem = FireAmountProblem(value); !problem.empty())
            r.Report(def.first, def.last, value, def.what + problem);
        else
            WarnIfRoundedToCents(r, def.first, def.last, value, cents, def.what);
        r.Amount(def.first, def.last, cents, def.what);
        break;
    }
    case FireFieldKind::Text:
        r.LeftText(def.first, def.last, RemoveLineBreaks(value), def.what);
        break;
    case FireFieldKind::TextRight:
        PutRightText(r, def, value, FireFit::Exact);
        break;
    case FireFieldKind::Count: {
        std::string digits;
        const std::string trimmed = TrimText(value);
        if (trimmed.empty())
            digits = "0";
        else if (!ReadCount(trimmed, &digits)) {
            r.Report(def.first, def.last, value, std::string(def.what) + " is not a whole number");
            digits = "0";
        }
        PutWholeNumber(r, def, digits, value);
        break;
    }
    case FireFieldKind::Year:
        PutYear(r, def, value, paymentYear);
        break;
    case FireFieldKind::Choice:
        PutChoice(r, def, value);
        break;
    case FireFieldKind::Code:
        PutCode(r, def, value, paymentYear);
        break;
    case FireFieldKind::Months:
        PutMonths(r, def, value);
        break;
    case FireFieldKind::MarkAs:
        r.Text(def.first, def.last, ReadCheckMark(value) == MarkReading::Checked ? def.literal : "", def.what);
        break;
    case FireFieldKind::TwoLines: {
        std::string text = TrimText(RemoveLineBreaks(value));
        const std::string second = TrimText(RemoveLineBreaks(rows.CellView(row, def.field2)));
        if (!second.empty()) {
            if (!text.empty())
                text += ' ';
            text += second;
        }
        r.LeftText(def.first, def.last, text, def.what);
        break;
    }
    case FireFieldKind::DigitCode:
        PutDigitCode(r, def, value);
        break;
    case FireFieldKind::Rule:
        if (def.rule)
            r.Text(def.first, def.last,
                   def.rule([&rows, row](int field) -> const std::string& {
                       return rows.Cell(row, field);
                   }),
                   def.what);
        break;
    case FireFieldKind::TextNoHyphens:
        r.LeftText(def.first, def.last, RemoveHyphens(RemoveLineBreaks(value)), def.what);
        break;
    case FireFieldKind::Tin:
        r.Tin(def.first, def.last, value, def.what);
        break;
    case FireFieldKind::State:
        r.Text(def.first, def.last, GetStateAbbrevFromIndexText(value), def.what);
        break;
    case FireFieldKind::Zip:
        r.Text(def.first, def.last, FireZipField(value), def.what);
        break;
    case FireFieldKind::DateParts:
    case FireFieldKind::IndexCode:
    case FireFieldKind::Shares:
    case FireFieldKind::Percent:
        PutCodedField(r, def, rows, row);
        break;
    }
}

void PutFireFormFields(FireRecordBuilder& r, const FireFormDescriptor& form,
                       const FormRecords& rows, int row, std::string_view payeeStateIndex,
                       const std::vector<char>* only, int paymentYear) {
    static const FireOptions kUnanswered;
    if (paymentYear <= 0)
        paymentYear = NewestTaxYear();
    r.Text(287, 287, MakeFireAddress({}, payeeStateIndex, {}).foreignIndicator,
           "foreign country indicator");
    for (size_t d = 0; d < form.formFields.size(); ++d)
        if (!only || (d < only->size() && (*only)[d]))
            PutFireFormField(r, form.formFields[d], rows, row, kUnanswered, paymentYear);
}

std::string FireFormFieldsRecord(const FireFormDescriptor& form, const FormRecords& rows, int row,
                                 std::string_view payeeStateIndex,
                                 std::vector<FireIssue>* issues) {
    std::vector<FireIssue> scratch;
    FireRecordBuilder r('B', 0, issues ? issues : &scratch);
    PutFireFormFields(r, form, rows, row, payeeStateIndex);
    return r.Record();
}
