#include "formdefs/FireDescriptor.h"

#include <algorithm>
#include <cctype>

FireAmountSign GetFireAmountSign(const FireFormDescriptor& form, int field) {
    FireAmountSign sign = FireAmountSign::NotFiled;
    for (const FireAmountSpec& amount : form.amounts)
        if (amount.field == field) {
            if (!amount.negativeAllowed)
                return FireAmountSign::NotNegative;
            sign = FireAmountSign::MayBeNegative;
        }
    for (const FireFieldSpec& def : form.formFields)
        if (def.kind == FireFieldKind::Amount && def.field == field)
            return FireAmountSign::NotNegative;
    return sign;
}

namespace {

// B position of the foreign country indicator: "1" when the payee's address is foreign.
constexpr int kForeignCountryIndicator = 287;

char At(std::string_view record, int position) {
    const size_t at = static_cast<size_t>(position - 1);
    return position > 0 && at < record.size() ? record[at] : ' ';
}

} // namespace

bool IsRequiredFireFieldBlank(const FireFieldSpec& def, std::string_view bRecord) {
    if (!def.required || def.first < 1 || static_cast<size_t>(def.last) > bRecord.size())
        return false;
    if (def.blankForForeignPayee && At(bRecord, kForeignCountryIndicator) == '1')
        return false;
    if (def.requiredWhenAt > 0) {
        const char code = At(bRecord, def.requiredWhenAt);
        if (code == ' ' ||
            std::string_view(def.requiredWhenCodes).find(code) == std::string_view::npos)
            return false;
    }
    const std::string_view value = bRecord.substr(static_cast<size_t>(def.first - 1),
                                                  static_cast<size_t>(def.last - def.first + 1));
    return value.find_first_not_of(' ') == std::string_view::npos;
}

bool HasRequiredFireFields(const FireFormDescriptor& form) {
    for (const FireFieldSpec& def : form.formFields)
        if (def.required)
            return true;
    return false;
}

std::string FoldFireCodes(std::string_view typed) {
    std::string code;
    for (const char c : typed)
        if (c != ' ' && c != ',' && c != '\r' && c != '\n' && c != '\t')
            code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

bool IsLaterFireCode(const FireFieldSpec& def, std::string_view code, int year) {
    return year > 0 && year < def.fromYear &&
           std::find(def.codesFromYear.begin(), def.codesFromYear.end(), code) !=
               def.codesFromYear.end();
}

bool IsFireCodeAllowed(const FireFieldSpec& def, std::string_view code, int year) {
    if (IsLaterFireCode(def, code, year))
        return false;
    auto listed = [&def](std::string_view one) {
        if (!def.codes.empty())
            return std::find(def.codes.begin(), def.codes.end(), one) != def.codes.end();
        return std::any_of(def.choices.begin(), def.choices.end(),
                           [one](const FireChoice& c) { return one == c.code; });
    };
    if (code.empty() || static_cast<int>(code.size()) > def.last - def.first + 1)
        return false;
    if (!def.eachCode)
        return listed(code);
    for (size_t i = 0; i < code.size(); ++i)
        if (!listed(code.substr(i, 1)) || code.find(code[i], i + 1) != std::string_view::npos)
            return false;
    return true;
}
