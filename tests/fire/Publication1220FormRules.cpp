#include "Publication1220FormRules.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace fire_test {

namespace {

using K = SpecialKind;

const std::vector<std::string> kSecondTin = {"2"};
const std::vector<std::string> kOneTwo = {"1", "2"};

// Form 1099-R box 7: the single codes and the pairs the distribution code chart allows.
std::vector<std::string> DistributionCodes() {
    std::vector<std::string> codes;
    for (const char c : std::string("123456789ABCDEFGHJKLMNPQRSTUW"))
        codes.emplace_back(1, c);
    const std::pair<char, const char*> chart[] = {
        {'1', "8BDKLMP"}, {'2', "8BDKLMP"}, {'3', "D"},  {'4', "8ABDGHKLMP"},
        {'6', "W"},       {'7', "ABDKLM"},  {'8', "124BJK"}, {'A', "47"},
        {'B', "12478GLMPU"}, {'C', "D"},    {'D', "12347C"}, {'G', "4BK"},
        {'H', "4"},       {'J', "8P"},      {'K', "12478G"}, {'L', "1247B"},
        {'M', "1247B"},   {'P', "124BJ"},   {'U', "B"},  {'W', "6"},
    };
    for (const auto& [code, partners] : chart)
        for (const char* p = partners; *p; ++p)
            codes.push_back(std::string{code, *p});
    return codes;
}

// Code Y (qualified charitable distribution), from distributions of 2025: always beside 7, 4
// or K, in either order.
const std::vector<std::string> kCodeYPairs = {"7Y", "Y7", "4Y", "Y4", "KY", "YK"};

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

bool AllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool IsDate(const std::string& text) {
    if (!AllDigits(text) || text.size() != 8)
        return false;
    const int month = std::stoi(text.substr(4, 2));
    const int day = std::stoi(text.substr(6, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

std::string Trimmed(const std::string& text) {
    const size_t b = text.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : text.substr(b, text.find_last_not_of(' ') - b + 1);
}

// A required field a foreign payee may leave blank (the insured's state and ZIP).
SpecialField BlankWhenForeign(SpecialField f) {
    f.blankWhenForeign = true;
    return f;
}

// A year of the tax years before the payment year.
SpecialField YearsBefore(SpecialField f, int years) {
    f.yearsBefore = years;
    return f;
}

// A field required only where the record holds one of `codes` at position `at`.
SpecialField RequiredWhen(SpecialField f, int at, std::string codes) {
    f.requiredWhenAt = at;
    f.requiredWhenCodes = std::move(codes);
    return f;
}

bool IsRequiredIn(const SpecialField& f, const std::string& record) {
    if (!f.required || (f.blankWhenForeign && record[286] == '1'))
        return false;
    return f.requiredWhenAt == 0 ||
           (record[static_cast<size_t>(f.requiredWhenAt - 1)] != ' ' &&
            f.requiredWhenCodes.find(record[static_cast<size_t>(f.requiredWhenAt - 1)]) !=
                std::string::npos);
}

// Empty when the value keeps the rule, else what is wrong.
std::string Broken(const SpecialField& f, const std::string& value, const std::string& record) {
    if (IsBlank(value))
        return IsRequiredIn(f, record) ? "is required but blank" : std::string();
    const std::string code = Trimmed(value);
    switch (f.kind) {
    case K::Indicator:
        return value == "1" ? "" : "is no indicator";
    case K::OneOf:
        return value[0] != ' ' && std::find(f.values.begin(), f.values.end(), code) != f.values.end()
                   ? ""
                   : "is not one of the publication's codes";
    case K::EachOf: {
        if (value[0] == ' ')
            return "is not left-justified";
        std::set<char> seen;
        for (const char c : code)
            if (std::find(f.values.begin(), f.values.end(), std::string(1, c)) == f.values.end() ||
                !seen.insert(c).second)
                return "holds a code twice or one the publication does not list";
        return "";
    }
    case K::Date:
        return IsDate(value) ? "" : "is no date YYYYMMDD";
    case K::Year: {
        if (!AllDigits(value) || value.size() != 4 || value == "0000")
            return "is no year";
        const int year = std::stoi(value);
        const int paymentYear = std::atoi(record.substr(1, 4).c_str());
        return f.yearsBefore == 0 || (year >= paymentYear - f.yearsBefore && year < paymentYear)
                   ? ""
                   : "is not one of the " + std::to_string(f.yearsBefore) +
                         " tax years before the payment year";
    }
    case K::Digits:
        return AllDigits(value) ? "" : "holds more than digits";
    case K::Months: {
        const bool ok = value.back() != ' ' && AllDigits(code) && code[0] != '0' &&
                        std::stoi(code) >= 1 && std::stoi(code) <= 12;
        return ok ? "" : "is no number of months 1-12 right-justified in blanks";
    }
    case K::Percent:
        return AllDigits(value) && value != "00" ? "" : "is no whole percentage 01-99";
    case K::Text:
        return "";
    case K::Zip:
        return record[286] == '1' || IsUsZipField(value) ? "" : "is no US ZIP code";
    }
    return "";
}

} // namespace

const std::vector<FormSpecialFields>& Publication1220SpecialFields() {
    static const std::vector<FormSpecialFields> kRules = {
        {"BT", "1097-BTC",
         {{547, 547, K::OneOf, true, "issuer indicator", kOneTwo},
          {556, 556, K::OneOf, true, "code", {"A", "C", "O"}},
          {599, 601, K::OneOf, true, "bond type", {"101", "199"}}}},
        {"3 ", "1098",
         {{544, 551, K::Date, false, "mortgage origination date"},
          {552, 552, K::Indicator, false, "property securing mortgage indicator"},
          {670, 673, K::Digits, false, "number of mortgaged properties"},
          {723, 730, K::Date, false, "mortgage acquisition date"}}},
        {"X ", "1098-C",
         {{546, 546, K::Indicator, false, "transaction indicator"},
          {547, 547, K::Indicator, false, "transfer after improvements indicator"},
          {548, 548, K::Indicator, false, "transfer below fair market value indicator"},
          {549, 552, K::Year, false, "year"},
          {652, 659, K::Date, false, "date of contribution"},
          {660, 660, K::OneOf, false, "donee indicator", kOneTwo},
          {661, 661, K::Indicator, false, "intangible religious benefits indicator"},
          {662, 662, K::Indicator, false, "deduction $500 or less indicator"},
          {723, 730, K::Date, false, "date of sale"}}},
        {"2 ", "1098-E", {{547, 547, K::Indicator, false, "origination fees indicator"}}},
        {"FP", "1098-F",
         {{544, 551, K::Date, false, "date of order/agreement"},
          {669, 674, K::EachOf, false, "payment code", {"A", "B", "C", "D", "E"}}}},
        {"8 ", "1098-T",
         {{544, 544, K::Indicator, false, "TIN certification"},
          {547, 547, K::Indicator, false, "half-time student indicator"},
          {548, 548, K::Indicator, false, "graduate student indicator"},
          {549, 549, K::Indicator, false, "academic period indicator"}}},
        {"4 ", "1099-A",
         {{547, 547, K::Indicator, false, "personal liability indicator"},
          {548, 555, K::Date, false, "date of acquisition or abandonment"}}},
        {"B ", "1099-B",
         {{544, 544, K::OneOf, false, "second TIN notice", kSecondTin},
          {545, 545, K::OneOf, false, "noncovered security indicator", kOneTwo},
          {546, 546, K::OneOf, false, "type of gain or loss", {"1", "2", "3", "4"}},
          {547, 547, K::OneOf, false, "gross proceeds indicator", kOneTwo},
          {548, 555, K::Date, false, "date sold or disposed"},
          {608, 615, K::Date, false, "date acquired"},
          {616, 616, K::Indicator, false, "loss not allowed indicator"},
          {617, 617, K::OneOf, false, "applicable check box of Form 8949",
           {"A", "B", "D", "E", "X"}},
          {618, 618, K::Indicator, false, "collectibles"},
          {619, 619, K::Indicator, false, "FATCA"},
          {620, 620, K::Indicator, false, "QOF"}}},
        {"5 ", "1099-C",
         {{547, 547, K::OneOf, true, "identifiable event code",
           {"A", "B", "C", "D", "E", "F", "G", "H"}},
          {548, 555, K::Date, false, "date of identifiable event"},
          {595, 595, K::Indicator, false, "personal liability indicator"}}},
        {"1 ", "1099-DIV",
         {{544, 544, K::OneOf, false, "second TIN notice", kSecondTin},
          {587, 587, K::Indicator, false, "FATCA"}}},
        {"F ", "1099-G",
         {{544, 544, K::OneOf, false, "second TIN notice", kSecondTin},
          {547, 547, K::Indicator, false, "trade or business indicator"},
          YearsBefore({548, 551, K::Year, false, "tax year of refund"}, 10)}},
        {"J ", "1099-H", {{547, 548, K::Months, true, "number of months"}}},
        {"6 ", "1099-INT",
         {{544, 544, K::OneOf, false, "second TIN notice", kSecondTin},
          {600, 600, K::Indicator, false, "FATCA"}}},
        {"MC", "1099-K",
         {{544, 544, K::OneOf, false, "second TIN notice", kSecondTin},
          {547, 547, K::OneOf, true, "type of filer", kOneTwo},
          {548, 548, K::OneOf, true, "type of payment", kOneTwo},
          {549, 561, K::Digits, true, "number of payment transactions"},
          {605, 608, K::Digits, true, "merchant category code"}}},
        {"T ", "1099-LTC",
         {{547, 547, K::OneOf, false, "type of payment", kOneTwo},
          {548, 556, K::Digits, true, "insured's social security number"},
          {557, 596, K::Text, true, "insured's name"},
          {597, 636, K::Text, true, "insured's address"},
          {637, 676, K::Text, true, "insured's city"},
          BlankWhenForeign({677, 678, K::Text, true, "insured's state"}),
          BlankWhenForeign({679, 687, K::Zip, true, "insured's ZIP code"}),
          {688, 688, K::OneOf, false, "status of illness", kOneTwo},
          {689, 696, K::Date, false, "date certified"},
          {697, 697, K::Indicator, false, "qualified contract indicator"}}},
        {"A ", "1099-MISC",
         {{544, 544, K::OneOf, false, "second TIN notice", kSecondTin},
          {547, 547, K::Indicator, false, "direct sales indicator"},
          {548, 548, K::Indicator, false, "FATCA"}}},
        {"NE", "1099-NEC",
         {{544, 544, K::OneOf, false, "second TIN notice", kSecondTin},
          {547, 547, K::Indicator, false, "direct sales indicator"}}},
        {"7 ", "1099-PATR",
         {{544, 544, K::OneOf, false, "second TIN notice", kSecondTin},
          {547, 547, K::Indicator, false, "specified cooperative indicator"}}},
        {"9 ", "1099-R",
         {{545, 546, K::OneOf, true, "distribution code", DistributionCodes(), 2025, kCodeYPairs},
          {547, 547, K::Indicator, false, "taxable amount not determined"},
          {548, 548, K::Indicator, false, "IRA/SEP/SIMPLE"},
          {549, 549, K::Indicator, false, "total distribution"},
          {550, 551, K::Percent, false, "percentage of total distribution"},
          {552, 555, K::Year, false, "first year of designated Roth contribution"},
          {556, 556, K::Indicator, false, "FATCA"},
          {557, 564, K::Date, false, "date of payment"}}},
        {"S ", "1099-S",
         {{547, 547, K::Indicator, false, "property or services indicator"},
          {548, 555, K::Date, true, "date of closing"},
          {556, 594, K::Text, true, "address or legal description"},
          {595, 595, K::Indicator, false, "foreign transferor"}}},
        {"M ", "1099-SA",
         {{545, 545, K::OneOf, true, "distribution code", {"1", "2", "3", "4", "5", "6"}},
          {547, 547, K::Indicator, false, "Medicare Advantage MSA"},
          {548, 548, K::Indicator, false, "HSA"},
          {549, 549, K::Indicator, false, "Archer MSA"}}},
        {"N ", "3921",
         {{547, 554, K::Date, true, "date option granted"},
          {555, 562, K::Date, true, "date option exercised"},
          {563, 570, K::Digits, true, "number of shares transferred"}}},
        {"Z ", "3922",
         {{547, 554, K::Date, true, "date option granted"},
          {555, 562, K::Date, true, "date option exercised"},
          {563, 570, K::Digits, true, "number of shares transferred"},
          {571, 578, K::Date, true, "date legal title transferred"}}},
        {"W ", "W-2G",
         {{547, 547, K::OneOf, true, "type of wager code",
           {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
          {548, 555, K::Date, true, "date won"},
          // Lottery, keno, bingo and slot machine winnings name their ticket or machine.
          RequiredWhen({556, 570, K::Text, true, "transaction"}, 547, "4567")}},
    };
    return kRules;
}

bool IsUsZipField(const std::string& field) {
    const auto digits = [&](size_t from, size_t count) {
        return field.size() >= from + count &&
               std::all_of(field.begin() + static_cast<std::ptrdiff_t>(from),
                           field.begin() + static_cast<std::ptrdiff_t>(from + count),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    return field.size() == 9 && digits(0, 5) && (digits(5, 4) || field.substr(5) == "    ");
}

std::vector<std::string> CheckSpecialFields(const std::vector<std::string>& lines) {
    std::vector<std::string> problems;
    const FormSpecialFields* form = nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& r = lines[i];
        if (r.size() != 750)
            continue;
        if (r[0] == 'A') {
            const auto& rules = Publication1220SpecialFields();
            const auto found = std::find_if(rules.begin(), rules.end(), [&](const FormSpecialFields& f) {
                return r.compare(25, 2, f.typeOfReturn) == 0;
            });
            form = found == rules.end() ? nullptr : &*found;
            continue;
        }
        if (r[0] != 'B' || !form)
            continue;
        const int year = std::atoi(r.substr(1, 4).c_str());
        for (const SpecialField& rule : form->fields) {
            SpecialField f = rule;
            if (f.fromYear && year >= f.fromYear)
                f.values.insert(f.values.end(), f.valuesFromYear.begin(), f.valuesFromYear.end());
            const std::string value = r.substr(static_cast<size_t>(f.first - 1),
                                               static_cast<size_t>(f.last - f.first + 1));
            const std::string problem = Broken(f, value, r);
            if (!problem.empty())
                problems.push_back("record " + std::to_string(i + 1) + " (" + form->form + ") " +
                                   std::to_string(f.first) + "-" + std::to_string(f.last) + " " +
                                   f.name + " [" + value + "] " + problem);
        }
    }
    return problems;
}

} // namespace fire_test
