#include "FireTestSupport.h"

#include "Publication1220FormRules.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"

#include <QFile>

#include <algorithm>
#include <map>
#include <sstream>

namespace fire_test {

std::string Field(const std::string& record, int first, int last) {
    if (first < 1 || static_cast<size_t>(first) > record.size())
        return std::string();
    return record.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
}

::testing::AssertionResult FieldsAre(const std::string& record, std::vector<Expected> fields) {
    if (record.size() != 750)
        return ::testing::AssertionFailure() << "record of " << record.size() << " characters";
    std::string failures;
    for (const Expected& e : fields) {
        const std::string actual = Field(record, e.first, e.last);
        if (actual != e.text)
            failures += "\n  " + std::string(1, record[0]) + " " + std::to_string(e.first) + "-" +
                        std::to_string(e.last) + ": [" + actual + "] expected [" + e.text + "]";
    }
    if (failures.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << failures;
}

::testing::AssertionResult RecordIs(const std::string& record, std::vector<Expected> fields) {
    int next = 1;
    for (const Expected& e : fields) {
        if (e.first != next || e.last < e.first ||
            static_cast<int>(e.text.size()) != e.last - e.first + 1)
            return ::testing::AssertionFailure()
                   << "expected fields do not tile the record at " << e.first << "-" << e.last;
        next = e.last + 1;
    }
    if (next != 751)
        return ::testing::AssertionFailure() << "expected fields end at " << next - 1;
    return FieldsAre(record, std::move(fields));
}

std::string Blanks(int width) {
    return std::string(static_cast<size_t>(width), ' ');
}
std::string Zeros(int width) {
    return std::string(static_cast<size_t>(width), '0');
}
std::string Left(const std::string& text, int width) {
    return text + Blanks(width - static_cast<int>(text.size()));
}
std::string Right(const std::string& digits, int width) {
    return Zeros(width - static_cast<int>(digits.size())) + digits;
}

std::vector<std::string> ReadRecords(const QString& path) {
    const QByteArray bytes = testing_support::ReadAll(path);
    std::vector<std::string> records;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf("\r\n", start);
        if (end < 0) {
            records.emplace_back(bytes.constData() + start, bytes.size() - start);
            break;
        }
        records.emplace_back(bytes.constData() + start, end - start);
        start = end + 2;
    }
    return records;
}

namespace {

// Amount fields of Publication 1220: digits, with an optional sign in the left-most position.
bool Amount(const std::string& field, long long* value) {
    size_t i = 0;
    int sign = 1;
    if (!field.empty() && (field[0] == '-' || field[0] == '+')) {
        sign = field[0] == '-' ? -1 : 1;
        i = 1;
    }
    if (i == field.size())
        return false;
    long long v = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9')
            return false;
        v = v * 10 + (field[i] - '0');
    }
    *value = sign * v;
    return true;
}

// A US address's ZIP field; whether a blank one may stay blank is not this check's to say.
bool IsBlankOrUsZip(const std::string& field) {
    return field.find_first_not_of(' ') == std::string::npos || IsUsZipField(field);
}

long long Number(const std::string& field) {
    long long v = -1;
    return Amount(field, &v) ? v : -1;
}

struct Payer {
    bool combined = false; // A position 6
    std::vector<std::string> kCodes;
    long long count = 0;
    std::vector<long long> totals = std::vector<long long>(18, 0);
    std::map<std::string, std::pair<long long, std::vector<long long>>> states;
};

// The amount codes each type of return has, by payment year: a row holds from its year until
// the next row of the same type. 1099-NEC gained code 3 (box 3, excess golden parachute
// payments) and 1099-MISC lost code B (box 14, reserved) with the April 2025 revisions.
struct AmountCodesFrom {
    const char* typeOfReturn;
    int fromYear;
    const char* codes;
};
constexpr AmountCodesFrom kAmountCodesByYear[] = {
    {"BT", 0, "123456789ABCD"},    // 1097-BTC
    {"3 ", 0, "12346"},            // 1098
    {"X ", 0, "46"},               // 1098-C
    {"2 ", 0, "1"},                // 1098-E
    {"FP", 0, "1234"},             // 1098-F
    {"8 ", 0, "13457"},            // 1098-T
    {"4 ", 0, "24"},               // 1099-A
    {"B ", 0, "234579ABCD"},       // 1099-B
    {"5 ", 0, "237"},              // 1099-C
    {"1 ", 0, "12356789ABCDEFGHJ"}, // 1099-DIV
    {"F ", 0, "1245679"},          // 1099-G
    {"J ", 0, "123456789ABCD"},    // 1099-H
    {"6 ", 0, "12345689ABDE"},     // 1099-INT
    {"MC", 0, "12456789ABCDEFG"},  // 1099-K
    {"T ", 0, "12"},               // 1099-LTC
    {"A ", 0, "1234568ABCDEF"},    // 1099-MISC, code B box 14
    {"A ", 2025, "1234568ACDEF"},  //   box 14 reserved
    {"NE", 0, "14"},               // 1099-NEC
    {"NE", 2025, "134"},           //   box 3 excess golden parachute payments
    {"7 ", 0, "12345678ABCD"},     // 1099-PATR
    {"9 ", 0, "12345689AB"},       // 1099-R
    {"S ", 0, "25"},               // 1099-S
    {"M ", 0, "124"},              // 1099-SA
    {"N ", 0, "34"},               // 3921
    {"Z ", 0, "3458"},             // 3922
    {"W ", 0, "127"},              // W-2G
    {"TT", 0, "134"},              // 1099-TST, the test programs' own form (no IRS type)
};

std::string AllowedAmountCodes(const std::string& typeOfReturn, int year, bool* known) {
    const char* codes = nullptr;
    int from = 0;
    *known = false;
    for (const AmountCodesFrom& row : kAmountCodesByYear) {
        if (typeOfReturn != row.typeOfReturn)
            continue;
        *known = true;
        if (row.fromYear <= year && row.fromYear >= from) {
            codes = row.codes;
            from = row.fromYear;
        }
    }
    return codes ? codes : "";
}

// A 28-45 of every A record: only the codes its type of return has in its payment year, each
// once, left-justified; and every B amount that is not zero has its code listed.
void CheckAmountCodesByYear(const std::vector<std::string>& lines,
                            std::vector<std::string>& problems) {
    std::string listed;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& r = lines[i];
        const std::string where = "record " + std::to_string(i + 1);
        if (r.size() != 750)
            continue;
        if (r[0] == 'A') {
            const std::string type = Field(r, 26, 27);
            const int year = static_cast<int>(Number(Field(r, 2, 5)));
            const std::string field = Field(r, 28, 45);
            listed = field.substr(0, field.find(' '));
            bool known = false;
            const std::string allowed = AllowedAmountCodes(type, year, &known);
            if (!known)
                problems.push_back(where + ": type of return \"" + type +
                                   "\" has no amount codes in the check's table");
            if (listed.empty())
                problems.push_back(where + " lists no amount code");
            if (field.find_first_not_of(' ', listed.size()) != std::string::npos)
                problems.push_back(where + ": amount codes \"" + field +
                                   "\" are not left-justified without blanks");
            for (size_t c = 0; c < listed.size(); ++c) {
                if (known && allowed.find(listed[c]) == std::string::npos)
                    problems.push_back(where + ": amount code " + listed[c] + " is not one " +
                                       type + " has in " + std::to_string(year) + " (" +
                                       allowed + ")");
                if (listed.find(listed[c]) < c)
                    problems.push_back(where + ": amount code " + listed[c] +
                                       " is listed twice");
            }
        } else if (r[0] == 'B') {
            for (int s = 0; s < 18; ++s) {
                const std::string amount = Field(r, 55 + 12 * s, 66 + 12 * s);
                const char code = "123456789ABCDEFGHJ"[s];
                if (amount.find_first_not_of('0') != std::string::npos &&
                    listed.find(code) == std::string::npos)
                    problems.push_back(where + ": payment amount " + code + " is " + amount +
                                       " but its A record does not list code " + code);
            }
        }
    }
}

} // namespace

std::vector<std::string> CheckPublication1220(const QByteArray& bytes) {
    std::vector<std::string> problems;
    std::vector<std::string> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool crLf = end > start && bytes[end - 1] == '\r';
        if (!crLf)
            problems.push_back("line " + std::to_string(lines.size() + 1) +
                               " does not end with CR LF");
        if (end < 0)
            end = bytes.size();
        lines.emplace_back(bytes.constData() + start, end - start - (crLf ? 1 : 0));
        start = end + 1;
    }
    const std::string order = [&] {
        std::string types;
        for (const std::string& line : lines)
            types += line.empty() ? '?' : line[0];
        return types;
    }();
    // T (A B+ C K*)* F
    size_t p = 0;
    bool orderOk = p < order.size() && order[p++] == 'T';
    while (orderOk && p < order.size() && order[p] == 'A') {
        ++p;
        const size_t bStart = p;
        while (p < order.size() && order[p] == 'B')
            ++p;
        orderOk = p > bStart && p < order.size() && order[p++] == 'C';
        while (orderOk && p < order.size() && order[p] == 'K')
            ++p;
    }
    orderOk = orderOk && p + 1 == order.size() && order[p] == 'F';
    if (!orderOk)
        problems.push_back("record order " + order + " is not T (A B… C K…)… F");

    long long aCount = 0;
    long long bCount = 0;
    long long tPayees = -1;
    // Original returns and corrections may not share a file.
    size_t firstOriginal = 0;
    size_t firstCorrection = 0;
    Payer payer;
    // Combined filing: a payer coded in A position 6 has coded B records and K records for
    // them, and a coded B record or a K record belongs to a coded payer.
    const auto endPayer = [&](const std::string& where) {
        if (aCount == 0)
            return;
        if (payer.combined && payer.kCodes.empty())
            problems.push_back(where + ": payer coded for combined filing has no K record");
        for (const auto& [code, state] : payer.states)
            if (code != "  " &&
                std::find(payer.kCodes.begin(), payer.kCodes.end(), code) == payer.kCodes.end())
                problems.push_back(where + ": B records coded " + code + " have no K record");
        if (!payer.combined && (!payer.kCodes.empty() || payer.states.size() > 1 ||
                                (payer.states.size() == 1 && !payer.states.count("  "))))
            problems.push_back(where + ": combined-filing codes under a payer not coded for it");
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& r = lines[i];
        const std::string where = "record " + std::to_string(i + 1);
        if (r.size() != 750) {
            problems.push_back(where + " has " + std::to_string(r.size()) + " characters");
            continue;
        }
        if (Number(Field(r, 500, 507)) != static_cast<long long>(i + 1))
            problems.push_back(where + " has sequence number " + Field(r, 500, 507));
        switch (r[0]) {
        case 'T':
            tPayees = Number(Field(r, 296, 303));
            if (r[28] != '1' && !IsBlankOrUsZip(Field(r, 272, 280)))
                problems.push_back(where + " company ZIP code [" + Field(r, 272, 280) +
                                   "] is no US ZIP code");
            break;
        case 'A':
            if (r[51] != '1' && !IsBlankOrUsZip(Field(r, 216, 224)))
                problems.push_back(where + " payer ZIP code [" + Field(r, 216, 224) +
                                   "] is no US ZIP code");
            endPayer(where);
            ++aCount;
            payer = Payer{};
            payer.combined = r[5] == '1';
            break;
        case 'B': {
            if (r[286] != '1' && !IsBlankOrUsZip(Field(r, 490, 498)))
                problems.push_back(where + " payee ZIP code [" + Field(r, 490, 498) +
                                   "] is no US ZIP code");
            ++bCount;
            ++payer.count;
            if (r[5] == ' ')
                firstOriginal = firstOriginal ? firstOriginal : i + 1;
            else if (r[5] == 'G' || r[5] == 'C')
                firstCorrection = firstCorrection ? firstCorrection : i + 1;
            else
                problems.push_back(where + " has the corrected return indicator '" +
                                   std::string(1, r[5]) + "'");
            auto& state = payer.states[Field(r, 747, 748)];
            state.second.resize(18, 0);
            ++state.first;
            for (int s = 0; s < 18; ++s) {
                long long v = 0;
                if (!Amount(Field(r, 55 + 12 * s, 66 + 12 * s), &v))
                    problems.push_back(where + " amount slot " + std::to_string(s) +
                                       " not numeric");
                payer.totals[static_cast<size_t>(s)] += v;
                state.second[static_cast<size_t>(s)] += v;
            }
            break;
        }
        case 'C':
        case 'K': {
            long long count = payer.count;
            std::vector<long long> totals = payer.totals;
            if (r[0] == 'K') {
                const std::string code = Field(r, 747, 748);
                auto found = payer.states.find(code);
                count = found == payer.states.end() ? 0 : found->second.first;
                totals = found == payer.states.end() ? std::vector<long long>(18, 0)
                                                     : found->second.second;
                if (code == "  ")
                    problems.push_back(where + " is a K record without a state code");
                payer.kCodes.push_back(code);
            }
            if (Number(Field(r, 2, 9)) != count)
                problems.push_back(where + " counts " + Field(r, 2, 9) + " payees, expected " +
                                   std::to_string(count));
            for (int s = 0; s < 18; ++s) {
                long long v = 0;
                if (!Amount(Field(r, 16 + 18 * s, 33 + 18 * s), &v) ||
                    v != totals[static_cast<size_t>(s)])
                    problems.push_back(where + " total slot " + std::to_string(s) + " is " +
                                       Field(r, 16 + 18 * s, 33 + 18 * s));
            }
            break;
        }
        case 'F':
            endPayer(where);
            if (Number(Field(r, 2, 9)) != aCount)
                problems.push_back(where + " counts " + Field(r, 2, 9) + " A records");
            if (Number(Field(r, 50, 57)) != bCount)
                problems.push_back(where + " counts " + Field(r, 50, 57) + " payees");
            if (Field(r, 10, 30) != std::string(21, '0'))
                problems.push_back(where + " positions 10-30 are not zeros");
            break;
        default:
            problems.push_back(where + " has the record type '" + std::string(1, r[0]) + "'");
        }
    }
    if (tPayees != bCount)
        problems.push_back("T record counts " + std::to_string(tPayees) + " payees, the file has " +
                           std::to_string(bCount));
    if (firstOriginal > 0 && firstCorrection > 0)
        problems.push_back("records " + std::to_string(firstOriginal) + " and " +
                           std::to_string(firstCorrection) +
                           ": originals and corrections (B position 6) in one file");
    CheckAmountCodesByYear(lines, problems);
    const std::vector<std::string> special = CheckSpecialFields(lines);
    problems.insert(problems.end(), special.begin(), special.end());
    return problems;
}

RecordRow Row(FormId form, std::initializer_list<std::pair<int, std::string>> fields) {
    RecordRow row(static_cast<size_t>(g_formFieldCount[form]));
    for (const auto& [field, text] : fields)
        row[static_cast<size_t>(field)] = text;
    return row;
}

void FillSpecialField(RecordRow& row, const FireFormDescriptor& form, const FireFieldSpec& def) {
    (void)form;
    auto set = [&row](int field, const std::string& text) {
        if (field >= 0 && static_cast<size_t>(field) < row.size())
            row[static_cast<size_t>(field)] = text;
    };
    using K = FireFieldKind;
    switch (def.kind) {
    case K::Literal:
        break;
    case K::Rule:
        set(def.field, "1"); // the first box it reads, where it reads one choice
        break;
    case K::YesNo:
    case K::Mark:
    case K::MarkAs:
    case K::TwoMarks:
        set(def.field, "1");
        break;
    case K::TextCut:
    case K::TextCutRight:
    case K::Text:
    case K::TextRight:
    case K::TextNoHyphens: {
        const int width = def.last - def.first + 1;
        set(def.field, width == 4 ? "2020" : width < 6 ? "T1" : "TEXT 1");
        break;
    }
    case K::Date:
        set(def.field, "20250115");
        break;
    case K::Amount:
        set(def.field, "12.34");
        break;
    case K::Tin:
        set(def.field, "412345679");
        break;
    case K::State:
        set(def.field, std::to_string(GetStateIndex("MA")));
        break;
    case K::Zip:
        set(def.field, "01970");
        break;
    case K::Count:
        set(def.field, "3");
        break;
    case K::Year:
        set(def.field, "2024");
        break;
    case K::DateParts:
        set(def.field, "1");
        set(def.field2, "15");
        set(def.field3, "2025");
        break;
    case K::Choice:
        set(def.field, def.choices.front().stored);
        break;
    case K::IndexCode: {
        const std::string codes = def.literal;
        set(def.field, std::to_string(codes.find_first_not_of(' ')));
        break;
    }
    case K::Shares:
        set(def.field, "100");
        break;
    case K::Percent:
        set(def.field, "50");
        break;
    case K::Code:
        set(def.field, def.eachCode ? def.codes[0] + def.codes[1] : def.codes.front());
        break;
    case K::Months:
        set(def.field, "3");
        break;
    case K::TwoLines:
        set(def.field, "PAY CO");
        set(def.field2, "8005550100");
        break;
    case K::DigitCode:
        set(def.field, "5411");
        break;
    }
}

void FillRequiredFields(RecordRow& row, FormId form) {
    const FireFormDescriptor* fire = FindFireForm(form);
    if (!fire)
        return;
    for (const FireFieldSpec& def : fire->formFields)
        if (def.required)
            FillSpecialField(row, *fire, def);
}

std::string StateIndex(const char* abbreviation) {
    return std::to_string(GetStateIndex(abbreviation));
}

RecordRow CleanRow(FormId form, const std::string& payerTin, const std::string& payerName) {
    const layout::RecordRoles& r = layout::GetFormLayout(form)->roles;
    RecordRow row(static_cast<size_t>(g_formFieldCount[form]));
    auto set = [&](int field, const std::string& text) {
        if (field >= 0)
            row[static_cast<size_t>(field)] = text;
    };
    set(r.payerName, payerName);
    set(r.payerStreet, "1 Main St");
    set(r.payerCity, "Boston");
    set(r.payerState, StateIndex("MA"));
    set(r.payerZip, "02110");
    set(r.payerPhone, "6175550100");
    set(r.payerTin, payerTin);
    set(r.recipientTin, "412345678");
    set(r.recipientName, "Ann Lee");
    set(r.recipientStreet, "2 Elm St");
    set(r.recipientCity, "Salem");
    set(r.recipientState, StateIndex("MA"));
    set(r.recipientZip, "01970");
    set(FindFireForm(form)->amounts[0].field, "100.00");
    FillRequiredFields(row, form);
    return row;
}

FireDocument::FireDocument() {
    m_doc.OnNewDocument();
    SetCurrentDocument(&m_doc);
}

FireDocument::~FireDocument() {
    SetCurrentDocument(nullptr);
}

void FireDocument::SetRecords(FormId form, const RecordTable& rows) {
    int index = 0;
    StoreRecordTable(*m_doc.GetViewData(form), index, rows, g_formFieldCount[form]);
}

FireOptions StandardOptions(const QString& fileName) {
    FireOptions options;
    options.paymentYear = 0;
    FireTransmitter& t = options.transmitter;
    t.ein = "46-2817350";
    t.tcc = "5A1BC";
    t.name = "Harbor Payroll Services";
    t.companyName = "Harbor Payroll Services LLC";
    t.address = "12 Dock Street";
    t.city = "Salem";
    t.stateSelection = 25; // MA
    t.zip = "01970";
    t.contactName = "Ann Lee";
    t.contactPhone = "(978) 555-0100 x12";
    t.contactEmail = "ann@example.com";
    if (!fileName.isEmpty())
        options.outputPath = testing_support::FireRoot() + QStringLiteral("/out/") + fileName;
    return options;
}

void WriteRows(FormId form, const RecordTable& rows, const QString& name, WrittenRows* written) {
    FireDocument doc;
    doc.SetRecords(form, rows);
    const QString file = name + QStringLiteral(".txt");
    written->result = WriteFireFile(*FindFireForm(form), StandardOptions(file));
    ASSERT_TRUE(written->result.ok) << written->result.error.toStdString();
    KeepArtifact(file, written->result.path);
    written->records = ReadRecords(written->result.path);
}

std::vector<Expected> StandardTransmitterRecord(int payees) {
    const FireVendor& v = GetFireVendor();
    return {
        {1, 1, "T"},
        {2, 5, "2025"},
        {6, 6, " "},
        {7, 15, "462817350"},
        {16, 20, "5A1BC"},
        {21, 27, Blanks(7)},
        {28, 28, " "},
        {29, 29, " "},
        {30, 69, Left("Harbor Payroll Services", 40)},
        {70, 109, Blanks(40)},
        {110, 149, Left("Harbor Payroll Services LLC", 40)},
        {150, 189, Blanks(40)},
        {190, 229, Left("12 Dock Street", 40)},
        {230, 269, Left("Salem", 40)},
        {270, 271, "MA"},
        {272, 280, Left("01970", 9)},
        {281, 295, Blanks(15)},
        {296, 303, Right(std::to_string(payees), 8)},
        {304, 343, Left("Ann Lee", 40)},
        {344, 358, Left("978555010012", 15)},
        {359, 408, Left("ann@example.com", 50)},
        {409, 499, Blanks(91)},
        {500, 507, "00000001"},
        {508, 517, Blanks(10)},
        {518, 518, "V"},
        {519, 558, Left(v.name, 40)},
        {559, 598, Left(v.address, 40)},
        {599, 638, Left(v.city, 40)},
        {639, 640, v.state},
        {641, 649, Left(v.zip, 9)},
        {650, 689, Left(v.contact, 40)},
        {690, 704, Left(v.phone, 15)},
        {705, 750, Blanks(46)},
    };
}

std::vector<Expected> EndOfTransmissionRecord(int payers, int payees, int sequence) {
    return {
        {1, 1, "F"},
        {2, 9, Right(std::to_string(payers), 8)},
        {10, 30, Zeros(21)},
        {31, 49, Blanks(19)},
        {50, 57, Right(std::to_string(payees), 8)},
        {58, 499, Blanks(442)},
        {500, 507, Right(std::to_string(sequence), 8)},
        {508, 750, Blanks(243)},
    };
}

std::vector<std::string> ReviewFindings(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);)
        if (line.ends_with("** Error **") || line.ends_with("** Warning **"))
            lines.push_back(line);
    return lines;
}

void KeepArtifact(const QString& name, const QString& path) {
    testing_support::SaveArtifact(QStringLiteral("fire"), name, path);
}

} // namespace fire_test

namespace fire_test {

::testing::AssertionResult SameRecords(const QByteArray& actual, const QByteArray& expected) {
    if (actual == expected)
        return ::testing::AssertionSuccess();
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << "file of " << actual.size() << " bytes, expected " << expected.size();
    auto failure = ::testing::AssertionFailure();
    constexpr qsizetype kLine = 752;
    for (qsizetype at = 0; at < expected.size(); at += kLine)
        for (qsizetype i = 0; i < kLine && at + i < expected.size(); ++i)
            if (actual[at + i] != expected[at + i]) {
                failure << "record " << at / kLine + 1 << " (" << expected[at]
                        << ") differs first at position " << i + 1 << ": ["
                        << actual.mid(at + i, 20).toStdString() << "] expected ["
                        << expected.mid(at + i, 20).toStdString() << "]\n";
                break;
            }
    return failure;
}

void SetFields(RecordRow& row, std::initializer_list<std::pair<int, std::string>> fields) {
    for (const auto& [field, value] : fields)
        row[static_cast<size_t>(field)] = value;
}

void ExpectFileIsFixture(const FireWriteResult& result, const char* fixture) {
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.issues.empty());
    const QByteArray expected = testing_support::ReadAll(QStringLiteral(PW_FIRE_FIXTURES "/") +
                                                         QString::fromLatin1(fixture));
    ASSERT_FALSE(expected.isEmpty()) << fixture;
    ASSERT_EQ(expected.size() % 752, 0) << fixture << " changed by a line-end filter";
    EXPECT_EQ(CheckPublication1220(expected), std::vector<std::string>());
    EXPECT_TRUE(SameRecords(testing_support::ReadAll(result.path), expected));
}

} // namespace fire_test
