#include "fire/FireFieldCheck.h"
#include "document/FunctionsCommon.h"

#include "document/FilerValues.h"
#include "document/FunctionsDate.h"
#include "document/TinRule.h"
#include "entry/RecordLayout.h"
#include "fire/FireAddress.h"
#include "fire/FireAscii.h"
#include "fire/FireFormFields.h"
#include "fire/FireFormat.h"
#include "fire/FireRecord.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"

#include <algorithm>
#include <cstdio>

namespace {

// Positions first..last of a record; the rules read them without a copy.
std::string_view View(std::string_view line, int first, int last) {
    const size_t begin = static_cast<size_t>(first - 1);
    if (begin >= line.size())
        return std::string_view();
    return line.substr(begin, static_cast<size_t>(last - first + 1));
}

std::string Slice(std::string_view line, int first, int last) {
    return std::string(View(line, first, last));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool IsZeros(std::string_view text) {
    return text.find_first_not_of('0') == std::string_view::npos;
}

// Bytes outside printable ASCII shown as <E9>, so the report itself stays readable.
std::string ShowBytes(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02X>", byte);
            shown += hex;
        }
    }
    return shown;
}

std::string Ranges(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

constexpr const char* kNotAnAmount =
    " is not an amount: only digits may stand here, a minus sign first for a loss";

// An amount field as the publication fills it: digits, a sign in its first position, or (where
// the field may stay empty) blanks only.
bool IsAmountText(std::string_view value, bool blankAllowed) {
    if (value.empty() || (blankAllowed && IsBlank(value)))
        return true;
    const size_t digits = value[0] == '-' || value[0] == '+' ? 1 : 0;
    return value.size() > digits && std::all_of(value.begin() + static_cast<std::ptrdiff_t>(digits),
                                                value.end(),
                                                [](char c) { return c >= '0' && c <= '9'; });
}

// What the review says of a TIN field of the class ClassifyFiledTin gives; empty for a good one
// or a blank one.
std::string TinProblemOf(int found) {
    switch (found) {
    case kTinWrongLength:
        return " is not nine digits";
    case kTinLetterOrSpace:
        return " holds a letter or a blank";
    case kTinNotDigits:
        return kTinNotDigitsProblem;
    case kTinImpossible:
        return " is not possible";
    default:
        return std::string();
    }
}

// What the one TIN rule finds wrong with a TIN field that is not blank; empty when nothing.
std::string TinProblem(std::string_view value) {
    return TinProblemOf(ClassifyFiledTin(value));
}

// A ZIP field of a US address as the publication lays it out: five digits left-justified in
// blanks, or nine digits. A blank field is the required-field check's to report.
bool IsFiledUsZip(std::string_view value) {
    return IsBlank(value) || (value.front() != ' ' && IsUsZip(value));
}

constexpr const char* kNotAZip =
    " must be 5 digits followed by 4 blanks, or 9 digits, for a US address";

// The first of the twelve positions of a payment amount's slot.
int AmountFirst(int slot) {
    return 55 + 12 * slot;
}

std::string Positions(int first, int last) {
    return first == last ? "position " + std::to_string(first)
                         : "positions " + std::to_string(first) + "-" + std::to_string(last);
}

// "1 original", "2 originals".
std::string Counted(long long n, const std::string& noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

} // namespace

int ClassifyFiledTin(std::string_view field) {
    if (IsBlank(field))
        return kTinBlank;
    const int found = ClassifyTin(field);
    if (found != kTinGood)
        return found;
    const std::string_view trimmed = TrimView(field, kTrimBlank);
    return std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; })
               ? kTinGood
               : kTinNotDigits;
}

std::string FirePayeeText(const std::string& bRecord) {
    const std::string tin = TrimText(Slice(bRecord, 12, 20), kTrimBlank);
    return TrimText(Slice(bRecord, 288, 327), kTrimBlank) +
           (tin.empty() ? std::string(" (no TIN)") : " (TIN " + tin + ")");
}

std::string FireFieldBox(FormId form, int field) {
    const layout::FieldControl* control = field >= 0 ? layout::GetFieldControl(form, field) : nullptr;
    if (!control || !control->caption || !*control->caption)
        return std::string();
    const std::string caption = control->caption;
    if (caption.rfind("Box ", 0) == 0 || caption.rfind("box ", 0) == 0)
        return "box " + caption.substr(4);
    if (caption[0] >= '0' && caption[0] <= '9')
        return "box " + caption;
    return caption;
}

std::string FireFieldPlace(int record, int first, int last, const std::string& payee,
                           const std::string& box) {
    std::string text = "Record " + std::to_string(record) + " (B), " + Positions(first, last) +
                       ", payee " + payee;
    if (!box.empty())
        text += ", " + box;
    return text;
}

std::string FireBoxAt(const FireFormDescriptor& form, int first, int last) {
    std::string box;
    for (const FireAmountSpec& amount : form.amounts) {
        const int at = AmountFirst(FireAmountSlot(amount.code));
        if (at <= first && last <= at + 11)
            box = FireFieldBox(form.formId, amount.field);
    }
    for (const FireFieldSpec& def : form.formFields)
        if (def.first <= first && last <= def.last)
            box = FireFieldBox(form.formId, def.field);
    return box;
}

namespace {

// The positions a record field is filed at: a payment amount's twelve, or a form field's; 0 for
// none.
std::pair<int, int> FiledAt(const FireFormDescriptor& form, int field) {
    for (const FireAmountSpec& amount : form.amounts)
        if (amount.field == field && amount.whenMarked < 0) {
            const int at = AmountFirst(FireAmountSlot(amount.code));
            return {at, at + 11};
        }
    for (const FireFieldSpec& def : form.formFields)
        if (def.field == field)
            return {def.first, def.last};
    return {0, 0};
}

} // namespace

std::string FireZeroBesideMarkProblem(const FireFormDescriptor& form,
                                      const FireZeroBesideMark& rule) {
    std::string problem = FireFieldBox(form.formId, rule.amount) + " holds an amount while " +
                          FireFieldBox(form.formId, rule.mark) +
                          " is checked: the publication asks zeros there";
    if (rule.exceptMark >= 0)
        problem += " unless " + FireFieldBox(form.formId, rule.exceptMark) + " is checked";
    return problem;
}

FireFieldCheck::FireFieldCheck(const FireFormDescriptor* form, std::string currentYear)
    : m_form(form), m_currentYear(std::move(currentYear)) {
    if (m_form) {
        const NewRecordDef& starting = GetFormDefinition(m_form->formId).newRecord;
        m_startingPayer = starting.payerName;
        m_startingPayee = starting.recipientName;
    }
}

const std::string& FireFieldCheck::Payee() {
    if (!m_payeeKnown && m_bLine) {
        m_payee = FirePayeeText(*m_bLine);
        m_payeeKnown = true;
    }
    return m_payee;
}

void FireFieldCheck::Add(int record, char type, int first, int last, std::string_view value,
                         const std::string& problem, bool warning) {
    std::string text;
    if (m_withTexts) {
        text = "  Record " + std::to_string(record) + " (" + std::string(1, type) + "), ";
        text += first == last ? "position " + std::to_string(first)
                              : "positions " + std::to_string(first) + "-" + std::to_string(last);
        if (type == 'B' && m_bLine)
            text += ", payee " + Payee();
        text += ": " + problem + ": \"" + ShowBytes(value) + "\". ";
        text += warning ? "** Warning **" : "** Error **";
    }
    Finding finding{std::move(text), warning};
    finding.first = first;
    finding.last = last;
    finding.type = type;
    finding.problem = problem;
    finding.value = value;
    m_findings.push_back(std::move(finding));
}

void FireFieldCheck::StartingName(int record, const std::string& line, int first,
                                  const char* startingText, const char* what) {
    if (startingText && *startingText &&
        TrimView(View(line, first, first + 39), kTrimBlank) == startingText &&
        IsBlank(View(line, first + 40, first + 79)))
        Add(record, line[0], first, first + 79, startingText,
            std::string(what) + " was not given: it still holds the starting text of a new record");
}

void FireFieldCheck::CheckCharacters(int record, const std::string& line) {
    const char type = line.empty() ? ' ' : line[0];
    auto bad = [&](size_t at) {
        const auto byte = static_cast<unsigned char>(line[at]);
        return byte < 0x20 || byte >= 0x7F;
    };
    for (size_t i = 0; i < line.size(); ++i) {
        if (!bad(i))
            continue;
        size_t end = i;
        while (end + 1 < line.size() && bad(end + 1))
            ++end;
        Add(record, type, static_cast<int>(i) + 1, static_cast<int>(end) + 1,
            std::string_view(line).substr(i, end - i + 1),
            "a character that is not printable ASCII");
        i = end;
    }
}

void FireFieldCheck::Required(int record, const std::string& line, int first, int last,
                              const char* what) {
    if (IsBlank(View(line, first, last)))
        Add(record, line[0], first, last, std::string_view(),
            std::string(what) + " is required but blank");
}

void FireFieldCheck::Digits(int record, const std::string& line, int first, int last,
                            const char* what) {
    const std::string_view value = View(line, first, last);
    if (TrimView(value, kTrimBlank).find_first_not_of("0123456789") != std::string_view::npos)
        Add(record, line[0], first, last, value, std::string(what) + " may hold digits only");
}

void FireFieldCheck::Tin(int record, const std::string& line, int first, int last,
                         const char* what, bool blankIsWarning) {
    const std::string_view value = View(line, first, last);
    const int found = ClassifyFiledTin(value);
    if (found == kTinBlank) {
        Add(record, line[0], first, last, std::string_view(), std::string(what) + " is blank",
            blankIsWarning);
        return;
    }
    if (found != kTinGood)
        Add(record, line[0], first, last, value, what + TinProblemOf(found));
}

void FireFieldCheck::Zip(int record, const std::string& line, int first, int last,
                         const char* what) {
    Required(record, line, first, last, what);
    const std::string_view value = View(line, first, last);
    if (!IsFiledUsZip(value))
        Add(record, line[0], first, last, value, what + std::string(kNotAZip));
}

void FireFieldCheck::Year(int record, const std::string& line) {
    const std::string_view year = View(line, 2, 5);
    const std::string& expected = line[0] == 'B' ? m_payerYear : m_fileYear;
    if (!FourDigitYear(year))
        Add(record, line[0], 2, 5, year, "the payment year is not a year");
    else if (!expected.empty() && year != expected)
        Add(record, line[0], 2, 5, year,
            "the payment year differs from the " +
                std::string(line[0] == 'B' ? "A" : "T") + " record's " + expected);
}

void FireFieldCheck::CheckT(int record, const std::string& line) {
    const std::string year = Slice(line, 2, 5);
    m_fileYear = FourDigitYear(year) ? year : std::string();
    Tin(record, line, 7, 15, "the transmitter TIN", false);
    // A foreign transmitter or vendor (29, 740) may run its city, state and ZIP together.
    if (line[28] != '1') {
        Required(record, line, 270, 271, "the company state");
        Zip(record, line, 272, 280, "the company ZIP code");
    }
    Digits(record, line, 344, 358, "the contact telephone number");
    if (line[517] == 'V' && line[739] != '1')
        Zip(record, line, 641, 649, "the vendor ZIP code");
    if (m_fileYear.empty() || !FourDigitYear(m_currentYear))
        return;
    const bool prior = line[5] == 'P';
    if (m_fileYear < m_currentYear && !prior)
        Add(record, 'T', 6, 6, Slice(line, 6, 6),
            "the payment year " + m_fileYear + " is before " + m_currentYear +
                " but the prior year data indicator is not set",
            true);
    else if (m_fileYear >= m_currentYear && prior)
        Add(record, 'T', 6, 6, Slice(line, 6, 6),
            "the prior year data indicator is set but the payment year is " + m_fileYear, true);
}

void FireFieldCheck::CheckA(int record, const std::string& line) {
    ++m_aRecords;
    Year(record, line);
    const std::string_view year = View(line, 2, 5);
    if (m_fileYear.empty() && FourDigitYear(year))
        m_fileYear = year;
    m_payerYear = year;
    Tin(record, line, 12, 20, "the payer TIN", false);
    Required(record, line, 53, 92, "the payer name");
    if (m_form)
        StartingName(record, line, 53, m_startingPayer, "the payer name");
    Required(record, line, 134, 173, "the payer address");
    Required(record, line, 174, 213, "the payer city");
    if (line[51] != '1') {
        Required(record, line, 214, 215, "the payer state");
        Zip(record, line, 216, 224, "the payer ZIP code");
    }
    Digits(record, line, 225, 239, "the payer telephone number");
    m_codes = TrimView(View(line, 28, 45), kTrimBlank);
    AmountCodes(record, line);

    // Found by its TIN among as many payers as the file has, each in a step.
    const std::string tin = Slice(line, 12, 20);
    const auto [at, added] = m_payerIndex.try_emplace(tin, m_payers.size());
    if (added)
        m_payers.push_back(Payer{tin, TrimText(View(line, 53, 92), kTrimBlank), {}});
    m_currentPayer = static_cast<int>(at->second);
    m_payers[at->second].runs.push_back(Run{record, 0, 0});
}

void FireFieldCheck::CheckB(int record, const std::string& line) {
    Year(record, line);
    Tin(record, line, 12, 20, "the payee TIN", true);
    Required(record, line, 288, 327, "the payee name");
    if (m_form)
        StartingName(record, line, 288, m_startingPayee, "the payee name");
    Required(record, line, 368, 407, "the payee address");
    Required(record, line, 448, 487, "the payee city");
    if (line[286] != '1') {
        Required(record, line, 488, 489, "the payee state");
        Zip(record, line, 490, 498, "the payee ZIP code");
    }
    for (int slot = 0; slot < kFireAmountSlots; ++slot) {
        const char code = kFireAmountCodeOrder[slot];
        const int first = AmountFirst(slot);
        const std::string_view value = View(line, first, first + 11);
        if (!IsAmountText(value, false)) {
            const std::string what = std::string("payment amount ") + code;
            const FireAmountSpec* amount = nullptr;
            if (m_form)
                for (const FireAmountSpec& a : m_form->amounts)
                    if (a.code == code && !amount)
                        amount = &a;
            if (amount)
                AddFormField(record, line, first, first + 11,
                             FireFieldBox(m_form->formId, amount->field), what + kNotAnAmount);
            else
                Add(record, 'B', first, first + 11, value, what + kNotAnAmount);
            continue;
        }
        if (!IsZeros(value) && m_codes.find(code) == std::string::npos)
            Add(record, 'B', first, first + 11, value,
                std::string("payment amount ") + code +
                    " is not zero but the payer's A record does not list amount code " + code);
    }
    if (m_form) {
        CheckSigns(record, line);
        CheckFormFields(record, line);
        CheckZeroBesideMarks(record, line);
    }
    Indicators(record, line);
    const char mark = line[5];
    if (mark == ' ') {
        ++m_originals;
        m_firstOriginal = m_firstOriginal ? m_firstOriginal : record;
    } else {
        ++m_corrections;
        m_firstCorrection = m_firstCorrection ? m_firstCorrection : record;
    }
    if (m_currentPayer >= 0) {
        Run& run = m_payers[static_cast<size_t>(m_currentPayer)].runs.back();
        run.firstB = run.firstB ? run.firstB : record;
        run.lastB = record;
    }
}
void FireFieldCheck::AmountCodes(int record, const std::string& line) {
    const std::string field = Slice(line, 28, 45);
    const std::string year = Slice(line, 2, 5);
    const int yearNumber = FourDigitYear(year);
    const std::string allowed = m_form ? FireAmountCodes(*m_form, yearNumber)
                                       : std::string(kFireAmountCodeOrder);
    const std::string codes = field.substr(0, field.find(' '));
    std::string wrong;
    std::string twice;
    for (size_t i = 0; i < codes.size(); ++i) {
        const char code = codes[i];
        if (allowed.find(code) == std::string::npos) {
            if (wrong.find(code) == std::string::npos)
                wrong += code;
        } else if (codes.find(code) < i && twice.find(code) == std::string::npos) {
            twice += code;
        }
    }
    const std::string form = m_form ? std::string("Form ") + m_form->formName : "the form";
    const std::string inYear = yearNumber ? " for payment year " + year : std::string();
    if (IsBlank(field))
        Add(record, 'A', 28, 45, field, "no amount code is given; " + form + inYear +
                                            " has the codes " + allowed);
    else if (!IsBlank(field.substr(codes.size())))
        Add(record, 'A', 28, 45, field,
            "the amount codes must be left-justified without blanks between them");
    else if (!wrong.empty())
        Add(record, 'A', 28, 45, field,
            std::string(wrong.size() == 1 ? "amount code " : "amount codes ") + wrong +
                (wrong.size() == 1 ? " is" : " are") + " not among those " + form + inYear +
                " has (" + allowed + ")");
    else if (!twice.empty())
        Add(record, 'A', 28, 45, field, "amount codes are listed more than once: " + twice);
}

// Marks of the form's own fields hold "1" or a blank; TwoMarks are checked with the codes.
void FireFieldCheck::Indicators(int record, const std::string& line,
                                const std::vector<char>* only) {
    if (!m_form)
        return;
    for (size_t d = 0; d < m_form->formFields.size(); ++d) {
        const FireFieldSpec& def = m_form->formFields[d];
        if ((def.kind != FireFieldKind::Mark && def.kind != FireFieldKind::YesNo) ||
            def.first != def.last || (only && !(*only)[d]))
            continue;
        const std::string_view value = View(line, def.first, def.last);
        if (value != " " && value != "1")
            AddFormField(record, line, def.first, def.last, FireFieldBox(m_form->formId, def.field),
                         std::string(def.what) + " may only be \"1\" or blank");
    }
}

void FireFieldCheck::AddFormField(int record, const std::string& line, int first, int last,
                                  const std::string& box, const std::string& problem) {
    Finding finding{m_withTexts ? "  " + FireFieldPlace(record, first, last, FirePayeeText(line),
                                                        box) +
                                      ": " + problem + ": \"" +
                                      ShowBytes(View(line, first, last)) + "\". ** Error **"
                                : std::string(),
                    false, record, first, last};
    finding.type = 'B';
    finding.problem = problem;
    finding.value = Slice(line, first, last);
    finding.box = box;
    m_findings.push_back(std::move(finding));
}

// Only a box that reports a loss may hold a negative amount: the form's one rule of signs,
// which the view's record checks read too.
void FireFieldCheck::CheckSigns(int record, const std::string& line,
                                const std::vector<char>* only) {
    // Most amounts are not negative: what the finding says is put together only for one that is.
    auto negative = [&](int first, int last) {
        const std::string_view value = View(line, first, last);
        return !value.empty() && value[0] == '-';
    };
    for (const FireAmountSpec& amount : m_form->amounts)
        if (GetFireAmountSign(*m_form, amount.field) == FireAmountSign::NotNegative) {
            const int first = AmountFirst(FireAmountSlot(amount.code));
            if (negative(first, first + 11))
                AddFormField(record, line, first, first + 11,
                             FireFieldBox(m_form->formId, amount.field),
                             std::string("payment amount ") + amount.code +
                                 " is negative, which this box does not allow");
        }
    for (size_t d = 0; d < m_form->formFields.size(); ++d) {
        const FireFieldSpec& def = m_form->formFields[d];
        if (def.kind == FireFieldKind::Amount && (!only || (*only)[d]) &&
            negative(def.first, def.last))
            AddFormField(record, line, def.first, def.last, FireFieldBox(m_form->formId, def.field),
                         std::string("the ") + def.what +
                             " is negative, which this box does not allow");
    }
}

void FireFieldCheck::CheckZeroBesideMarks(int record, const std::string& line) {
    for (const FireZeroBesideMark& rule : m_form->zeroBesideMarks) {
        const auto [first, last] = FiledAt(*m_form, rule.amount);
        const int mark = FiledAt(*m_form, rule.mark).first;
        const int except = rule.exceptMark >= 0 ? FiledAt(*m_form, rule.exceptMark).first : 0;
        if (first == 0 || mark == 0 || View(line, mark, mark) != "1" ||
            (except > 0 && View(line, except, except) == "1"))
            continue;
        const std::string_view amount = View(line, first, last);
        if (IsAmountText(amount, false) && !IsZeros(amount))
            Add(record, 'B', first, last, amount, FireZeroBesideMarkProblem(*m_form, rule), true);
    }
}

// The form's own fields of positions 544-750: the required ones filled, the coded ones
// holding a value the publication lists.
void FireFieldCheck::CheckFormFields(int record, const std::string& line,
                                     const std::vector<char>* only) {
    const int year = FourDigitYear(m_payerYear);
    for (size_t d = 0; d < m_form->formFields.size(); ++d) {
        const FireFieldSpec& def = m_form->formFields[d];
        if (only && !(*only)[d])
            continue;
        const std::string_view value = View(line, def.first, def.last);
        // The box and the words of a finding are put together only for a field that has one.
        const auto add = [&](const std::string& problem) {
            AddFormField(record, line, def.first, def.last, FireFieldBox(m_form->formId, def.field),
                         problem);
        };
        if (IsBlank(value)) {
            if (!m_requiredSaid && IsRequiredFireFieldBlank(def, line))
                add(std::string(def.what) + " is required but blank");
            continue;
        }
        const std::string_view trimmed = TrimView(value, kTrimBlank);
        switch (def.kind) {
        case FireFieldKind::Amount:
            if (!IsAmountText(value, true))
                add("the " + std::string(def.what) + kNotAnAmount);
            break;
        case FireFieldKind::Code:
        case FireFieldKind::Choice:
            if (value.front() == ' ' || !IsFireCodeAllowed(def, trimmed, year))
                add(FireCodeProblem(def, trimmed, year));
            break;
        case FireFieldKind::Year:
            if (!IsFireYear(def, value, year))
                add(FireYearProblem(def, year));
            break;
        case FireFieldKind::TwoMarks:
            if (value != "1" && value != "2")
                add(std::string(def.what) + " is neither 1 nor 2");
            break;
        case FireFieldKind::Months: {
            const int months = std::atoi(std::string(trimmed).c_str());
            if (value.back() == ' ' ||
                trimmed.find_first_not_of("0123456789") != std::string_view::npos ||
                trimmed[0] == '0' || months < 1 || months > 12)
                add(std::string(def.what) + " is not a number of months from 1 to 12, right-justified");
            break;
        }
        case FireFieldKind::Percent: {
            const int percent = std::atoi(std::string(value).c_str());
            if (value.find_first_not_of("0123456789") != std::string_view::npos || percent < 1 ||
                percent > 99)
                add(std::string(def.what) + " is not a whole percentage from 01 to 99");
            break;
        }
        case FireFieldKind::Tin:
            if (const std::string problem = TinProblem(value); !problem.empty())
                add("the " + std::string(def.what) + problem);
            break;
        case FireFieldKind::Zip:
            // A foreign payee's ZIP (287) may be any postal code.
            if (line[286] != '1' && !IsFiledUsZip(value))
                add("the " + std::string(def.what) + kNotAZip);
            break;
        case FireFieldKind::DigitCode:
        case FireFieldKind::Count:
        case FireFieldKind::Shares:
            if (value.find_first_not_of("0123456789") != std::string_view::npos)
                add(std::string(def.what) + " may hold digits only");
            break;
        default:
            break;
        }
    }
}

void FireFieldCheck::AddLine(int recordNumber, const std::string& line) {
    // The payee a finding of a B record names is read from it only for a record that has one.
    m_bLine = !line.empty() && line[0] == 'B' ? &line : nullptr;
    m_payeeKnown = false;
    CheckCharacters(recordNumber, line);
    if (static_cast<int>(line.size()) != kFireRecordLength)
        return; // the record checks report the length
    switch (line[0]) {
    case 'T':
        CheckT(recordNumber, line);
        break;
    case 'A':
        CheckA(recordNumber, line);
        break;
    case 'B':
        CheckB(recordNumber, line);
        break;
    case 'C':
    case 'K':
    case 'F':
        m_currentPayer = -1;
        break;
    default:
        break;
    }
}

void FireFieldCheck::Finish() {
    if (m_aRecords == 0)
        m_findings.push_back(
            Finding{"  The file has no A record: every file needs at least one payer. ** Error **",
                    false});
    if (m_originals > 0 && m_corrections > 0)
        m_findings.push_back(
            Finding{"  Records " + std::to_string(std::min(m_firstOriginal, m_firstCorrection)) +
                        " and " + std::to_string(std::max(m_firstOriginal, m_firstCorrection)) +
                        " (B), position 6: the file holds " + Counted(m_originals, "original") +
                        " and " + Counted(m_corrections, "correction") +
                        "; originals and corrections go in separate files. ** Error **",
                    false});
    for (const Payer& payer : m_payers) {
        if (payer.runs.size() < 2)
            continue;
        std::vector<std::string> aRecords, payees;
        for (const Run& run : payer.runs) {
            aRecords.push_back(std::to_string(run.a));
            payees.push_back(run.firstB == run.lastB ? std::to_string(run.firstB)
                                                     : std::to_string(run.firstB) + "-" +
                                                           std::to_string(run.lastB));
        }
        m_findings.push_back(Finding{
            "  Records " + Ranges(aRecords) + " (A), positions 12-20: the payer \"" + payer.name +
                "\" (TIN \"" + payer.tin + "\") has " + std::to_string(payer.runs.size()) +
                " A records, one for each run of its payees (records " + Ranges(payees) +
                "); the records could be sorted by payer before writing. ** Warning **",
            true});
    }
}

std::vector<FireFieldCheck::Finding> FireFieldCheck::RecordErrors(const FireFormDescriptor& form,
                                                                  const FormRecords& records,
                                                                  int row) {
    FireRecordReview review(form, false);
    return review.Errors(records, row);
}

void FireFieldCheck::StartRecordAlone() {
    m_findings.clear();
    m_payers.clear();
    m_payerIndex.clear();
    m_currentPayer = -1;
    m_aRecords = m_originals = m_corrections = m_firstOriginal = m_firstCorrection = 0;
    m_fileYear.clear();
    m_bLine = nullptr;
    m_payeeKnown = false;
}

void FireFieldCheck::CheckFormFieldsOf(int record, const std::string& line,
                                       const std::vector<char>* only) {
    CheckSigns(record, line, only);
    CheckFormFields(record, line, only);
    Indicators(record, line, only);
}

namespace {

// A field as the writer fills it with `text` where the text fits as it stands (left-justified,
// blanks after it); false where it does not.
template <size_t Width>
bool PlacedAsTyped(std::string_view text, char (&field)[Width]) {
    const size_t end = text.find_last_not_of(' ');
    const std::string_view clean = text.substr(0, end == std::string_view::npos ? 0 : end + 1);
    if (!IsPrintableAscii(clean) || clean.size() > Width)
        return false;
    std::fill(std::copy(clean.begin(), clean.end(), field), field + Width, ' ');
    return true;
}

bool IsLineMark(char c) {
    return c == '|' || c == '\r' || c == '\n';
}

// Whether a name is filed as `text` alone: its first line that is not blank is that text and no
// other line holds anything.
bool IsFiledAsName(std::string_view name, std::string_view text) {
    if (name.size() < text.size())
        return false;
    bool first = true;
    for (auto start = name.begin();;) {
        const auto end = std::find_if(start, name.end(), IsLineMark);
        const std::string_view line = TrimView(std::string_view(start, end), kTrimBlank);
        if (!line.empty()) {
            if (!first || line != text)
                return false;
            first = false;
        }
        if (end == name.end())
            return !first;
        start = end + 1;
    }
}

bool Has(const std::vector<int>& fields, int field) {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// A record's TIN field.
constexpr int kTinFirst = 12;
constexpr int kTinLast = 20;

// A payee's TIN as filed, by the one TIN rule, where the writer says nothing of it; a blank one
// is a warning at most. Nine digits as typed are filed as they stand.
bool PayeeTinCannotFail(std::string_view typed) {
    if (IsNineDigits(typed))
        return TinProblem(typed).empty();
    const FireTinFiling filed = FileFireTin(typed, "payee TIN");
    const int found = ClassifyFiledTin(filed.field);
    return filed.issues.empty() && (found == kTinGood || found == kTinBlank);
}


} // namespace

FireRecordReview::FireRecordReview(const FireFormDescriptor& form, bool gated, FireReviewSaid said)
    : m_form(form), m_gated(gated), m_said(std::move(said)), m_writer(form),
      m_payerFields(m_writer.PayerFields()),
      m_check(&form, std::to_string(std::min(NewestTaxYear(), kNewestFireTaxYear))) {
    // The errors are said from their parts.
    m_check.m_withTexts = false;
    m_check.m_requiredSaid = m_said.requiredFields;
    // The payment year and amount codes of the A record, which its B record is read by.
    m_check.m_payerYear = m_writer.PaymentYear();
    m_year = FourDigitYear(m_check.m_payerYear);
    m_check.m_codes = FireAmountCodes(form, m_year);
    const layout::FormLayout* recordLayout = layout::GetFormLayout(form.formId);
    if (!recordLayout)
        return;
    const layout::RecordRoles& roles = recordLayout->roles;
    m_payeeTin = roles.recipientTin;
    m_payeeName = roles.recipientName;
    m_payeeStreet = roles.recipientStreet;
    m_payeeCity = roles.recipientCity;
    m_payeeState = roles.recipientState;
    m_payeeZip = roles.recipientZip;
    m_startingPayee = GetFormDefinition(form.formId).newRecord.recipientName;
    for (const layout::ExclusiveChecks& group : recordLayout->exclusiveChecks)
        for (const int field : group.fields)
            if (field >= 0)
                m_choiceFields.push_back(field);
    for (int field = 0; field < recordLayout->FieldCount(); ++field) {
        const FireTextRoom room = GetFireTextRoom(form, field);
        if (room.lines != 0 && room.record == 'B' && room.first < 544)
            m_texts.push_back({field, room});
    }
    for (const FireAmountSpec& amount : form.amounts) {
        m_inYear.push_back(FireAmountInYear(amount, m_year));
        m_notNegative.push_back(GetFireAmountSign(form, amount.field) ==
                                FireAmountSign::NotNegative);
        m_amountSaid.push_back(Has(m_said.wholeAmounts, amount.field) ||
                               (m_inYear.back() && Has(m_said.amounts, amount.field)));
    }
    // The form's own fields as the writer files them from the cells of a new record and from
    // empty ones: what the review takes so is known clean.
    const int fields = recordLayout->FieldCount();
    m_known.resize(form.formFields.size());
    for (const RecordRow& cells : {layout::NewRecord(form.formId),
                                   RecordRow(static_cast<size_t>(fields))}) {
        RecordRow row = cells;
        row.resize(static_cast<size_t>(fields));
        const TableRecords::Table table{row};
        const TableRecords records(table, fields);
        m_issues.clear();
        const std::string& line = m_writer.FormFields(records, 0, m_issues);
        if (m_base.empty())
            m_base = line; // the fields as a new record has them
        m_check.StartRecordAlone();
        m_check.CheckFormFieldsOf(2, line);
        for (size_t d = 0; d < form.formFields.size(); ++d)
            if (CleanIn(d, line))
                m_known[d].push_back(KnownOf(d, records, 0, line));
    }
    for (std::vector<Known>& known : m_known)
        known.emplace_back(); // the last record's, once there is one
}

bool FireRecordReview::CleanIn(size_t d, const std::string& line) const {
    const FireFieldSpec& def = m_form.formFields[d];
    // A required field is judged by other fields of the record too, where the caller does not say
    // it filed blank.
    if ((def.required && !m_said.requiredFields) || line[286] != ' ')
        return false;
    const auto at = [&def](int first, int last) { return first <= def.last && def.first <= last; };
    for (const FireIssue& issue : m_issues)
        if (!issue.warning && at(issue.first, issue.last))
            return false;
    for (const FireFieldCheck::Finding& finding : m_check.Findings())
        if (!finding.warning && at(finding.first, finding.last))
            return false;
    return true;
}

namespace {

// The cells a form field is written from.
int FieldOf(const FireFieldSpec& def, size_t i) {
    return i == 0 ? def.field : i == 1 ? def.field2 : def.field3;
}

} // namespace

FireRecordReview::Known FireRecordReview::KnownOf(size_t d, const FormRecords& records, int row,
                                                  const std::string& line) const {
    const FireFieldSpec& def = m_form.formFields[d];
    Known known;
    known.valid = true;
    if (def.kind == FireFieldKind::Rule)
        known.rule = RuleOf(def, records, row);
    else
        for (size_t i = 0; i < 3; ++i)
            known.cells[i] = FieldOf(def, i) >= 0 ? records.CellView(row, FieldOf(def, i))
                                                  : std::string_view();
    known.bytes = View(line, def.first, def.last);
    return known;
}



std::string FireRecordReview::RuleOf(const FireFieldSpec& def, const FormRecords& records,
                                     int row) {
    return def.rule ? def.rule([&](int field) -> const std::string& {
        return records.Cell(row, field);
    })
                    : std::string();
}

bool FireRecordReview::MakeRule(size_t d, const FormRecords& records, int row) {
    const size_t rules = m_form.formFields.size();
    if (m_rules.size() != rules) {
        m_rules.assign(rules, std::string());
        m_ruleReads.assign(rules, {});
        m_ruleCall.assign(rules, ~0ULL);
    }
    const auto asLast = [this](int field) {
        return field >= 0 && m_changed && static_cast<size_t>(field) < m_changed->size() &&
               !(*m_changed)[static_cast<size_t>(field)];
    };
    // Made in this call, or in the last one from cells as this record's.
    if (m_ruleCall[d] == m_call ||
        (m_ruleCall[d] + 1 == m_call &&
         std::all_of(m_ruleReads[d].begin(), m_ruleReads[d].end(), asLast))) {
        m_ruleCall[d] = m_call;
        return false;
    }
    const FireFieldSpec& def = m_form.formFields[d];
    std::vector<int>& reads = m_ruleReads[d];
    reads.clear();
    m_rules[d] = def.rule ? def.rule([&](int field) -> const std::string& {
        reads.push_back(field);
        return records.Cell(row, field);
    })
                          : std::string();
    m_ruleCall[d] = m_call;
    return true;
}

bool FireRecordReview::FormFieldsCannotFail(const FormRecords& records, int row,
                                            const std::vector<char>* changed) {
    const std::vector<FireFieldSpec>& defs = m_form.formFields;
    // Cells as the last record's, which could hold no error, and rules that make of them what
    // they made of its.
    if (changed) {
        bool asLast = true;
        for (size_t d = 0; d < defs.size() && asLast; ++d) {
            if (defs[d].kind == FireFieldKind::Rule) {
                const std::string last = m_rules[d];
                asLast = !MakeRule(d, records, row) || m_rules[d] == last;
                continue;
            }
            for (size_t i = 0; i < 3 && asLast; ++i) {
                const size_t field = static_cast<size_t>(FieldOf(defs[d], i));
                asLast = FieldOf(defs[d], i) < 0 || (field < changed->size() && !(*changed)[field]);
            }
        }
        if (asLast)
            return true;
    }
    // A field whose cells are those of one known clean stands in the record as that one did;
    // the others are put together by the writer and read by the review.
    m_put.assign(defs.size(), 0);
    m_match.assign(defs.size(), nullptr);
    bool any = false;
    std::string_view cells[3];
    const auto same = [&](size_t d, const Known& known) {
        if (!known.valid)
            return false;
        if (defs[d].kind == FireFieldKind::Rule)
            return m_rule == known.rule;
        return cells[0] == known.cells[0] && cells[1] == known.cells[1] &&
               cells[2] == known.cells[2];
    };
    for (size_t d = 0; d < defs.size(); ++d) {
        const FireFieldSpec& def = defs[d];
        if (def.kind == FireFieldKind::Rule) {
            MakeRule(d, records, row);
            m_rule = m_rules[d];
        } else
            for (size_t i = 0; i < 3; ++i)
                cells[i] = FieldOf(def, i) >= 0 ? records.CellView(row, FieldOf(def, i))
                                                : std::string_view();
        // The last record's first: a record mostly holds what the one before it held.
        const std::vector<Known>& known = m_known[d];
        for (size_t k = known.size(); k-- > 0 && !m_match[d];)
            if (same(d, known[k]))
                m_match[d] = &known[k];
        if (!m_match[d]) {
            m_put[d] = 1;
            any = true;
        }
    }
    if (!any)
        return true;
    for (size_t d = 0; d < defs.size(); ++d)
        if (m_match[d])
            m_base.replace(static_cast<size_t>(defs[d].first - 1), m_match[d]->bytes.size(),
                           m_match[d]->bytes);
    m_issues.clear();
    const std::string& line = m_writer.FormFields(records, row, m_issues, &m_base, &m_put);
    m_check.StartRecordAlone();
    m_check.CheckFormFieldsOf(2, line, &m_put);
    // A field the review takes is known clean from now on, as the last record's.
    for (size_t d = 0; d < defs.size(); ++d)
        if (m_put[d] && CleanIn(d, line))
            m_known[d].back() = KnownOf(d, records, row, line);
    for (const FireIssue& issue : m_issues)
        if (!issue.warning)
            return false;
    for (const FireFieldCheck::Finding& finding : m_check.Findings())
        if (!finding.warning)
            return false;
    return true;
}

const std::vector<FireFieldCheck::Finding>& FireRecordReview::Errors(const FormRecords& records,
                                                                     int row,
                                                                     const std::vector<char>* changed,
                                                                     bool textsAsTyped) {
    m_errors.clear();
    if (row < 0 || row >= records.RowCount() || m_payerFields.empty())
        return m_errors;
    const auto asLast = [changed](int field) {
        return field < 0 || (static_cast<size_t>(field) < changed->size() &&
                             !(*changed)[static_cast<size_t>(field)]);
    };
    const bool payerAsLast =
        changed && std::all_of(m_payerFields.begin(), m_payerFields.end(), asLast);
    if (!m_gated || !m_haveA || !(payerAsLast || SamePayer(records, row))) {
        ReviewA(records, row);
        KeepPayer(records, row);
    }
    if (!m_gated || !BCannotFail(records, row, changed, textsAsTyped))
        ReviewB(records, row);
    else
        m_b.Clear();
    // As RecordErrors has them: what the writer reported of the A and B records, then what the
    // rules found.
    for (const Part* part : {&m_a, &m_b})
        m_errors.insert(m_errors.end(), part->reported.begin(), part->reported.end());
    for (const Part* part : {&m_a, &m_b})
        m_errors.insert(m_errors.end(), part->found.begin(), part->found.end());
    if (m_said.tins)
        std::erase_if(m_errors, [](const FireFieldCheck::Finding& error) {
            return kTinFirst <= error.first && error.last <= kTinLast;
        });
    return m_errors;
}

void FireRecordReview::Sort(Part& part, char type) {
    part.Clear();
    for (const FireIssue& issue : m_issues) {
        if (issue.warning)
            continue;
        FireFieldCheck::Finding error{std::string(), false, 0, issue.first, issue.last};
        error.type = issue.recordType;
        error.problem = issue.problem;
        error.value = issue.value;
        part.reported.push_back(std::move(error));
    }
    // A warning says what the file holds, which the rules may still refuse (a ZIP code with a
    // blank for a character with no ASCII form).
    const auto reported = [&](const FireFieldCheck::Finding& finding) {
        return std::any_of(m_issues.begin(), m_issues.end(), [&](const FireIssue& i) {
            return !i.warning && i.recordType == finding.type && i.first <= finding.last &&
                   finding.first <= i.last;
        });
    };
    for (const FireFieldCheck::Finding& finding : m_check.Findings())
        if (!finding.warning && finding.type == type && !reported(finding))
            part.found.push_back(finding);
}

void FireRecordReview::ReviewA(const FormRecords& records, int row) {
    m_issues.clear();
    const std::string& a = m_writer.A(records, row, m_issues);
    m_check.StartRecordAlone();
    // The writer's records are printable ASCII of their length: their fields are what is judged.
    m_check.CheckA(1, a);
    Sort(m_a, 'A');
    m_haveA = true;
}

void FireRecordReview::ReviewB(const FormRecords& records, int row) {
    m_issues.clear();
    const std::string& b = m_writer.B(records, row, m_issues);
    m_check.StartRecordAlone();
    m_check.m_bLine = &b;
    m_check.CheckB(2, b);
    Sort(m_b, 'B');
    // A finding in a box shows the value as typed, as the writer's own reports do.
    for (FireFieldCheck::Finding& finding : m_b.found) {
        for (const FireAmountSpec& amount : m_form.amounts) {
            const int at = AmountFirst(FireAmountSlot(amount.code));
            if (at <= finding.first && finding.last <= at + 11)
                finding.value = records.CellView(row, amount.field);
        }
        for (const FireFieldSpec& def : m_form.formFields)
            if (def.first <= finding.first && finding.last <= def.last && def.field >= 0)
                finding.value = records.CellView(row, def.field);
    }
    for (std::vector<FireFieldCheck::Finding>* errors : {&m_b.reported, &m_b.found})
        for (FireFieldCheck::Finding& error : *errors)
            if (error.type == 'B' && error.box.empty())
                error.box = FireBoxAt(m_form, error.first, error.last);
}

bool FireRecordReview::SamePayer(const FormRecords& records, int row) const {
    const std::vector<int>& fields = m_payerFields;
    for (size_t i = 0; i < fields.size(); ++i)
        if (records.CellView(row, fields[i]) != m_payer[i])
            return false;
    return true;
}

void FireRecordReview::KeepPayer(const FormRecords& records, int row) {
    const std::vector<int>& fields = m_payerFields;
    m_payer.resize(fields.size());
    for (size_t i = 0; i < fields.size(); ++i)
        m_payer[i].assign(records.CellView(row, fields[i]));
}

bool FireRecordReview::BCannotFail(const FormRecords& records, int row,
                                   const std::vector<char>* changed, bool textsAsTyped) {
    // What passed in the record of the last call passes again where its cells are as they were.
    const bool textsPassed = std::exchange(m_textsPassed, false);
    const bool addressPassed = std::exchange(m_addressPassed, false);
    const bool fieldsPassed = std::exchange(m_fieldsPassed, false);
    const bool choicesPassed = std::exchange(m_choicesPassed, false);
    ++m_call;
    m_changed = changed;
    const auto asLast = [changed](int field) {
        return changed && (field < 0 || (static_cast<size_t>(field) < changed->size() &&
                                         !(*changed)[static_cast<size_t>(field)]));
    };
    if (row < 0 || row >= records.RowCount() || m_payerFields.empty())
        return true;
    const auto cell = [&](int field) { return records.CellView(row, field); };
    // The payee's TIN, which the writer files in its own field alone.
    if (!m_said.tins && !PayeeTinCannotFail(cell(m_payeeTin)))
        return false;
    // The texts: filed as typed and, where the review requires them, not blank; a text the
    // writer may cut with a warning and the review does not require cannot fail. The payee's
    // name does not hold a new record's starting text.
    for (const Text& text : m_texts) {
        if ((text.room.fit == FireFit::Cut && !text.room.required) ||
            (textsPassed && asLast(text.field)))
            continue;
        const bool blankSaid =
            m_said.addresses && (text.field == m_payeeStreet || text.field == m_payeeCity);
        const std::string_view value = cell(text.field);
        bool blank = false;
        if (!textsAsTyped && !FireTextFiledAsTyped(value, text.room, &blank))
            return false;
        if (textsAsTyped && text.room.required) // its lines' breaks are filed as blanks
            blank = std::all_of(value.begin(), value.end(),
                                [](char c) { return c == ' ' || IsLineMark(c); });
        if (text.room.required && blank && !blankSaid)
            return false;
    }
    if (m_startingPayee && *m_startingPayee && !(textsPassed && asLast(m_payeeName)) &&
        IsFiledAsName(cell(m_payeeName), m_startingPayee))
        return false;
    m_textsPassed = true;
    // A US address, its state and ZIP code filed as the review takes them.
    if (!(addressPassed && asLast(m_payeeState) && asLast(m_payeeZip))) {
        char state[2], zip[9];
        if (!MakeFireStateZip(cell(m_payeeState), cell(m_payeeZip), m_state, m_zip) ||
            !PlacedAsTyped(m_state, state) || (IsBlank({state, 2}) && !m_said.addresses) ||
            !PlacedAsTyped(m_zip, zip) || (IsBlank({zip, 9}) && !m_said.addresses) ||
            !IsFiledUsZip({zip, 9}))
            return false;
    }
    m_addressPassed = true;
    // The amounts: each one the writer reads and files, of a sign its box allows.
    for (size_t i = 0; i < m_form.amounts.size(); ++i) {
        if (m_amountSaid[i])
            continue; // what the reading or the sign could refuse the caller says
        const FireAmountSpec& amount = m_form.amounts[i];
        const std::string_view value = cell(amount.field);
        if (value.empty())
            continue;
        const FireAmountReading reading = ReadFireAmount(value);
        if (!m_inYear[i]) {
            // Said where it belongs instead, whatever it holds.
            if (!reading.problem.empty() || reading.cents != 0)
                return false;
            continue;
        }
        if (!reading.problem.empty())
            return false;
        if (amount.whenMarked >= 0 && GetMarkIndicator(cell(amount.whenMarked)) != "1")
            continue;
        const long long cents = reading.cents;
        constexpr long long kRoom = 100000000000LL; // 11 digits, the 12th the sign's
        if (cents < 0 ? (m_notNegative[i] || -cents >= kRoom) : cents >= 10 * kRoom)
            return false;
    }
    if (!(choicesPassed && std::all_of(m_choiceFields.begin(), m_choiceFields.end(), asLast)) &&
        FireChoicesCheckedTogether(m_form, records, row))
        return false;
    m_choicesPassed = true;
    // The form's own fields as the writer files them and the review reads them.
    if (m_form.formFields.empty())
        return true;
    m_fieldsPassed = FormFieldsCannotFail(records, row, fieldsPassed ? changed : nullptr);
    return m_fieldsPassed;
}
