#include "fire/FireFieldCheck.h"
#include "document/FunctionsCommon.h"

#include "document/FilerValues.h"
#include "document/TinRule.h"
#include "entry/RecordLayout.h"
#include "document/FunctionsDate.h"
#include "fire/FireFormFields.h"
#include "fire/FireFormat.h"
#include "formdefs/FormDefinition.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Slice(const std::string& line, int first, int last) {
    const size_t begin = static_cast<size_t>(first - 1);
    if (begin >= line.size())
        return std::string();
    return line.substr(begin, static_cast<size_t>(last - first + 1));
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

bool IsZeros(const std::string& text) {
    return text.find_first_not_of('0') == std::string::npos;
}

bool IsYear(const std::string& text) {
    return text.size() == 4 && std::all_of(text.begin(), text.end(),
                                           [](char c) { return c >= '0' && c <= '9'; });
}

// Bytes outside printable ASCII shown as <E9>, so the report itself stays readable.
std::string ShowBytes(const std::string& text) {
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
bool IsAmountText(const std::string& value, bool blankAllowed) {
    if (value.empty() || (blankAllowed && IsBlank(value)))
        return true;
    const size_t digits = value[0] == '-' || value[0] == '+' ? 1 : 0;
    return value.size() > digits &&
           value.find_first_not_of("0123456789", digits) == std::string::npos;
}

// What the one TIN rule finds wrong with a TIN field that is not blank; empty when nothing.
std::string TinProblem(const std::string& value) {
    switch (ClassifyTin(value)) {
    case kTinWrongLength:
        return " is not nine digits";
    case kTinLetterOrSpace:
        return " holds a letter or a blank";
    case kTinImpossible:
        return " is not possible";
    default:
        break;
    }
    if (TrimText(value, kTrimBlank).find_first_not_of("0123456789") != std::string::npos)
        return " may hold digits only";
    return std::string();
}

// A ZIP field of a US address as the publication lays it out: five digits left-justified in
// blanks, or nine digits. A blank field is the required-field check's to report.
bool IsFiledUsZip(const std::string& value) {
    return IsBlank(value) || (value.front() != ' ' && IsUsZip(value));
}

constexpr const char* kNotAZip =
    " must be 5 digits followed by 4 blanks, or 9 digits, for a US address";

std::string Positions(int first, int last) {
    return first == last ? "position " + std::to_string(first)
                         : "positions " + std::to_string(first) + "-" + std::to_string(last);
}

// "1 original", "2 originals".
std::string Counted(long long n, const std::string& noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

} // namespace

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
        const int at = 55 + 12 * FireAmountSlot(amount.code);
        if (at <= first && last <= at + 11)
            box = FireFieldBox(form.formId, amount.field);
    }
    for (const FireFieldSpec& def : form.formFields)
        if (def.first <= first && last <= def.last)
            box = FireFieldBox(form.formId, def.field);
    return box;
}

std::vector<FireFieldCheck::Finding> FireFieldCheck::RecordErrors(const FireFormDescriptor& form,
                                                                  const FormRecords& records,
                                                                  int row) {
    const FireRecordPair pair = WriteFireRecordPair(form, records, row);
    std::vector<Finding> errors;
    if (pair.a.empty())
        return errors;
    FireFieldCheck check(&form, std::to_string(std::min(NewestTaxYear(), kNewestFireTaxYear)));
    // The writer's records are printable ASCII of their length: their fields are what is judged.
    check.CheckA(1, pair.a);
    check.m_payee = FirePayeeText(pair.b);
    check.CheckB(2, pair.b);
    auto reported = [&](const Finding& finding) {
        return std::any_of(pair.issues.begin(), pair.issues.end(), [&](const FireIssue& i) {
            return i.recordType == finding.type && i.first <= finding.last &&
                   finding.first <= i.last;
        });
    };
    for (const FireIssue& issue : pair.issues) {
        if (issue.warning)
            continue;
        Finding error{std::string(), false, 0, issue.first, issue.last};
        error.type = issue.recordType;
        error.problem = issue.problem;
        error.value = issue.value;
        errors.push_back(std::move(error));
    }
    // A finding in a box shows the value as typed, as the writer's own reports do.
    auto typed = [&](Finding& finding) {
        for (const FireAmountSpec& amount : form.amounts) {
            const int at = 55 + 12 * FireAmountSlot(amount.code);
            if (at <= finding.first && finding.last <= at + 11)
                finding.value = records.CellView(row, amount.field);
        }
        for (const FireFieldSpec& def : form.formFields)
            if (def.first <= finding.first && finding.last <= def.last && def.field >= 0)
                finding.value = records.CellView(row, def.field);
    };
    for (const Finding& finding : check.Findings())
        if (!finding.warning && !reported(finding)) {
            errors.push_back(finding);
            if (finding.type == 'B')
                typed(errors.back());
        }
    for (Finding& error : errors)
        if (error.type == 'B' && error.box.empty())
            error.box = FireBoxAt(form, error.first, error.last);
    return errors;
}

FireFieldCheck::FireFieldCheck(const FireFormDescriptor* form, std::string currentYear)
    : m_form(form), m_currentYear(std::move(currentYear)) {}

void FireFieldCheck::Add(int record, char type, int first, int last, const std::string& value,
                         const std::string& problem, bool warning) {
    std::string text = "  Record " + std::to_string(record) + " (" + std::string(1, type) + "), ";
    text += first == last ? "position " + std::to_string(first)
                          : "positions " + std::to_string(first) + "-" + std::to_string(last);
    if (type == 'B' && !m_payee.empty())
        text += ", payee " + m_payee;
    text += ": " + problem + ": \"" + ShowBytes(value) + "\". ";
    text += warning ? "** Warning **" : "** Error **";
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
        TrimText(Slice(line, first, first + 39), kTrimBlank) == startingText &&
        IsBlank(Slice(line, first + 40, first + 79)))
        Add(record, line[0], first, first + 79, startingText,
            std::string(what) + " was not given: it still holds the starting text of a new record");
}

void FireFieldCheck::CheckCharacters(int record, const std::string& line) {
    const char type = line.empty() ? ' ' : line[0];
    for (size_t i = 0; i < line.size(); ++i) {
        auto bad = [&](size_t at) {
            const auto byte = static_cast<unsigned char>(line[at]);
            return byte < 0x20 || byte >= 0x7F;
        };
        if (!bad(i))
            continue;
        size_t end = i;
        while (end + 1 < line.size() && bad(end + 1))
            ++end;
        Add(record, type, static_cast<int>(i) + 1, static_cast<int>(end) + 1,
            line.substr(i, end - i + 1), "a character that is not printable ASCII");
        i = end;
    }
}

void FireFieldCheck::Required(int record, const std::string& line, int first, int last,
                              const char* what) {
    const std::string value = Slice(line, first, last);
    if (IsBlank(value))
        Add(record, line[0], first, last, std::string(), std::string(what) + " is required but blank");
}

void FireFieldCheck::Digits(int record, const std::string& line, int first, int last,
                            const char* what) {
    const std::string value = Slice(line, first, last);
    const std::string trimmed = TrimText(value, kTrimBlank);
    if (trimmed.find_first_not_of("0123456789") != std::string::npos)
        Add(record, line[0], first, last, value, std::string(what) + " may hold digits only");
}

void FireFieldCheck::Tin(int record, const std::string& line, int first, int last,
                         const char* what, bool blankIsWarning) {
    const std::string value = Slice(line, first, last);
    if (IsBlank(value)) {
        Add(record, line[0], first, last, std::string(), std::string(what) + " is blank",
            blankIsWarning);
        return;
    }
    const std::string problem = TinProblem(value);
    if (!problem.empty())
        Add(record, line[0], first, last, value, what + problem);
}

void FireFieldCheck::Zip(int record, const std::string& line, int first, int last,
                         const char* what) {
    Required(record, line, first, last, what);
    const std::string value = Slice(line, first, last);
    if (!IsFiledUsZip(value))
        Add(record, line[0], first, last, value, what + std::string(kNotAZip));
}

void FireFieldCheck::Year(int record, const std::string& line) {
    const std::string year = Slice(line, 2, 5);
    const std::string& expected = line[0] == 'B' ? m_payerYear : m_fileYear;
    if (!IsYear(year))
        Add(record, line[0], 2, 5, year, "the payment year is not a year");
    else if (!expected.empty() && year != expected)
        Add(record, line[0], 2, 5, year,
            "the payment year differs from the " +
                std::string(line[0] == 'B' ? "A" : "T") + " record's " + expected);
}

void FireFieldCheck::CheckT(int record, const std::string& line) {
    const std::string year = Slice(line, 2, 5);
    m_fileYear = IsYear(year) ? year : std::string();
    Tin(record, line, 7, 15, "the transmitter TIN", false);
    // A foreign transmitter or vendor (29, 740) may run its city, state and ZIP together.
    if (line[28] != '1') {
        Required(record, line, 270, 271, "the company state");
        Zip(record, line, 272, 280, "the company ZIP code");
    }
    Digits(record, line, 344, 358, "the contact telephone number");
    if (line[517] == 'V' && line[739] != '1')
        Zip(record, line, 641, 649, "the vendor ZIP code");
    if (m_fileYear.empty() || !IsYear(m_currentYear))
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
    if (m_fileYear.empty() && IsYear(Slice(line, 2, 5)))
        m_fileYear = Slice(line, 2, 5);
    m_payerYear = Slice(line, 2, 5);
    Tin(record, line, 12, 20, "the payer TIN", false);
    Required(record, line, 53, 92, "the payer name");
    if (m_form)
        StartingName(record, line, 53, GetFormDefinition(m_form->formId).newRecord.payerName,
                     "the payer name");
    Required(record, line, 134, 173, "the payer address");
    Required(record, line, 174, 213, "the payer city");
    if (line[51] != '1') {
        Required(record, line, 214, 215, "the payer state");
        Zip(record, line, 216, 224, "the payer ZIP code");
    }
    Digits(record, line, 225, 239, "the payer telephone number");
    m_codes = TrimText(Slice(line, 28, 45), kTrimBlank);
    AmountCodes(record, line);

    const std::string tin = Slice(line, 12, 20);
    auto payer = std::find_if(m_payers.begin(), m_payers.end(),
                              [&](const Payer& p) { return p.tin == tin; });
    if (payer == m_payers.end())
        payer = m_payers.insert(m_payers.end(), Payer{tin, TrimText(Slice(line, 53, 92), kTrimBlank), {}});
    payer->runs.push_back(Run{record, 0, 0});
    m_currentPayer = static_cast<int>(payer - m_payers.begin());
}

void FireFieldCheck::CheckB(int record, const std::string& line) {
    Year(record, line);
    Tin(record, line, 12, 20, "the payee TIN", true);
    Required(record, line, 288, 327, "the payee name");
    if (m_form)
        StartingName(record, line, 288,
                     GetFormDefinition(m_form->formId).newRecord.recipientName, "the payee name");
    Required(record, line, 368, 407, "the payee address");
    Required(record, line, 448, 487, "the payee city");
    if (line[286] != '1') {
        Required(record, line, 488, 489, "the payee state");
        Zip(record, line, 490, 498, "the payee ZIP code");
    }
    for (int slot = 0; slot < kFireAmountSlots; ++slot) {
        const char code = kFireAmountCodeOrder[slot];
        const int first = 55 + 12 * slot;
        const std::string value = Slice(line, first, first + 11);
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
    const int yearNumber = IsYear(year) ? std::stoi(year) : 0;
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
void FireFieldCheck::Indicators(int record, const std::string& line) {
    if (!m_form)
        return;
    for (const FireFieldSpec& def : m_form->formFields) {
        if ((def.kind != FireFieldKind::Mark && def.kind != FireFieldKind::YesNo) ||
            def.first != def.last)
            continue;
        const std::string value = Slice(line, def.first, def.last);
        if (value != " " && value != "1")
            AddFormField(record, line, def.first, def.last, FireFieldBox(m_form->formId, def.field),
                         std::string(def.what) + " may only be \"1\" or blank");
    }
}

void FireFieldCheck::AddFormField(int record, const std::string& line, int first, int last,
                                  const std::string& box, const std::string& problem) {
    Finding finding{"  " + FireFieldPlace(record, first, last, FirePayeeText(line), box) + ": " +
                        problem + ": \"" + ShowBytes(Slice(line, first, last)) +
                        "\". ** Error **",
                    false, record, first, last};
    finding.type = 'B';
    finding.problem = problem;
    finding.value = Slice(line, first, last);
    finding.box = box;
    m_findings.push_back(std::move(finding));
}

// Only a box that reports a loss may hold a negative amount: the form's one rule of signs,
// which the view's record checks read too.
void FireFieldCheck::CheckSigns(int record, const std::string& line) {
    auto sign = [&](int first, int last, int field, const std::string& what) {
        const std::string value = Slice(line, first, last);
        if (!value.empty() && value[0] == '-')
            AddFormField(record, line, first, last, FireFieldBox(m_form->formId, field),
                         what + " is negative, which this box does not allow");
    };
    for (const FireAmountSpec& amount : m_form->amounts)
        if (GetFireAmountSign(*m_form, amount.field) == FireAmountSign::NotNegative) {
            const int first = 55 + 12 * FireAmountSlot(amount.code);
            sign(first, first + 11, amount.field, std::string("payment amount ") + amount.code);
        }
    for (const FireFieldSpec& def : m_form->formFields)
        if (def.kind == FireFieldKind::Amount)
            sign(def.first, def.last, def.field, std::string("the ") + def.what);
}

// The form's own fields of positions 544-750: the required ones filled, the coded ones
// holding a value the publication lists.
void FireFieldCheck::CheckFormFields(int record, const std::string& line) {
    const int year = IsYear(m_payerYear) ? std::stoi(m_payerYear) : 0;
    for (const FireFieldSpec& def : m_form->formFields) {
        const std::string value = Slice(line, def.first, def.last);
        const std::string box = FireFieldBox(m_form->formId, def.field);
        const std::string what = def.what;
        if (IsBlank(value)) {
            if (IsRequiredFireFieldBlank(def, line))
                AddFormField(record, line, def.first, def.last, box, what + " is required but blank");
            continue;
        }
        const std::string trimmed = TrimText(value, kTrimBlank);
        std::string problem;
        switch (def.kind) {
        case FireFieldKind::Amount:
            if (!IsAmountText(value, true))
                problem = "the " + what + kNotAnAmount;
            break;
        case FireFieldKind::Code:
        case FireFieldKind::Choice:
            if (value.front() == ' ' || !IsFireCodeAllowed(def, trimmed, year))
                problem = FireCodeProblem(def, trimmed, year);
            break;
        case FireFieldKind::TwoMarks:
            if (value != "1" && value != "2")
                problem = what + " is neither 1 nor 2";
            break;
        case FireFieldKind::Months: {
            const int months = std::atoi(trimmed.c_str());
            if (value.back() == ' ' || trimmed.find_first_not_of("0123456789") != std::string::npos ||
                trimmed[0] == '0' || months < 1 || months > 12)
                problem = what + " is not a number of months from 1 to 12, right-justified";
            break;
        }
        case FireFieldKind::Percent: {
            const int percent = std::atoi(value.c_str());
            if (value.find_first_not_of("0123456789") != std::string::npos || percent < 1 ||
                percent > 99)
                problem = what + " is not a whole percentage from 01 to 99";
            break;
        }
        case FireFieldKind::Tin:
            problem = TinProblem(value);
            if (!problem.empty())
                problem = "the " + what + problem;
            break;
        case FireFieldKind::Zip:
            // A foreign payee's ZIP (287) may be any postal code.
            if (line[286] != '1' && !IsFiledUsZip(value))
                problem = "the " + what + kNotAZip;
            break;
        case FireFieldKind::DigitCode:
        case FireFieldKind::Count:
        case FireFieldKind::Shares:
            if (value.find_first_not_of("0123456789") != std::string::npos)
                problem = what + " may hold digits only";
            break;
        default:
            break;
        }
        if (!problem.empty())
            AddFormField(record, line, def.first, def.last, box, problem);
    }
}

void FireFieldCheck::AddLine(int recordNumber, const std::string& line) {
    m_payee = !line.empty() && line[0] == 'B' ? FirePayeeText(line) : std::string();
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
        m_findings.push_back(Finding{
            "  Records " + std::to_string(m_firstOriginal) + " and " +
                std::to_string(m_firstCorrection) + " (B), position 6: the file holds " +
                Counted(m_originals, "original") + " and " + Counted(m_corrections, "correction") +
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
