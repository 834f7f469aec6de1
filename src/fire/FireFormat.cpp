#include "fire/FireFormat.h"

#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "document/TinRule.h"
#include "formdefs/FormDefinition.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr int kForeignEntry = 76;

std::string RemoveChars(std::string_view text, std::string_view drop) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (drop.find(c) == std::string_view::npos)
            out += c;
    return out;
}

struct OtherTypeOfReturn {
    const char* code;
    const char* formName;
};

// Types of return the review names though the program files none of them; the program's own
// forms give theirs in their definitions.
constexpr OtherTypeOfReturn kOtherTypesOfReturn[] = {
    {"L ", "5498"}, {"V ", "5498-ESA"}, {"K ", "5498-SA"}, {"D ", "1099-OID"},
};

} // namespace

std::string MakeBlanks(int count) {
    return count > 0 ? std::string(count, ' ') : std::string();
}
std::string MakeZeros(int count) {
    return count > 0 ? std::string(count, '0') : std::string();
}

std::string PadRightWithBlanks(std::string text, int width) {
    return text + MakeBlanks(width - static_cast<int>(text.size()));
}

std::string PadRightWithZeros(std::string text, int width) {
    return text + MakeZeros(width - static_cast<int>(text.size()));
}

std::string PadLeftWithBlanks(std::string text, int width) {
    return MakeBlanks(width - static_cast<int>(text.size())) + text;
}

std::string PadLeftWithZeros(std::string text, int width) {
    return MakeZeros(width - static_cast<int>(text.size())) + text;
}

std::string TruncateToWidth(std::string text, int width) {
    if (width >= 0 && static_cast<int>(text.size()) > width)
        text.resize(width);
    return text;
}

std::string FormatIntPadLeftZeros(long long value, int width) {
    return PadLeftWithZeros(platform::FormatInt(value), width);
}

std::string CleanLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return out;
}

std::string ReplaceBarsWithBlanks(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '|', ' ');
    return out;
}

std::string RemoveLineBreaks(std::string_view text) {
    // Most texts are on one line: they are copied once.
    if (!HasLineBreak(text))
        return std::string(text);
    return ReplaceBarsWithBlanks(CleanLineBreaks(text));
}

std::string RemoveHyphens(std::string_view text) {
    return RemoveChars(text, "-");
}
std::string RemoveBlanks(std::string_view text) {
    return RemoveChars(text, " ");
}
std::string StripPhoneNumber(std::string_view text) {
    return RemoveChars(text, "- ()xX");
}

bool IsNineDigits(std::string_view text) {
    return text.size() == 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string GetPaymentYearText(int selection) {
    // The same years, in the same order, as the print and PDF year lists.
    return std::to_string(selection >= 0 && selection < kPaymentYearChoices
                              ? NewestTaxYear() - selection
                              : DefaultTaxYear());
}

std::string SelectByComboIndex(int selection, const std::string& first, const std::string& second) {
    if (selection == 0)
        return first;
    if (selection == 1)
        return second;
    return std::string();
}

std::string GetStateAbbrevFromEntry(int entry) {
    if (entry < 1 || entry > kStateEntryCount || entry == kForeignEntry)
        return MakeBlanks(2);
    std::string abbreviation = GetStateTableEntry(entry, kStateFieldAbbreviation);
    if (abbreviation.size() != 2 || abbreviation == "--")
        return MakeBlanks(2);
    return abbreviation;
}

std::string GetStateAbbrevFromCombo(int selection) {
    return GetStateAbbrevFromEntry(selection + 1);
}

std::string GetStateAbbrevFromIndexText(std::string_view text) {
    return GetStateAbbrevFromEntry(StateEntryFromIndexText(text));
}

std::string GetForeignIndicatorFromIndexText(std::string_view text) {
    return IsForeignStateEntry(StateEntryFromIndexText(text)) ? "1" : " ";
}

int GetCfsfPositionFromIndexText(std::string_view text) {
    return GetCfsfPositionOfEntry(StateEntryFromIndexText(text));
}

std::string GetTinTypeCode(std::string_view text) {
    const int choice = platform::CAtoi(text);
    if (choice == 0)
        return "1";
    if (choice >= 1 && choice <= 3)
        return "2";
    return " ";
}

std::string TinTypeDisagreement(std::string_view tin, std::string_view tinType) {
    const int dashes = CountDashes(tin);
    const std::string filed = GetTinTypeCode(tinType);
    if ((dashes != 1 && dashes != 2) || filed == GetTinTypeCode(TinTypeCodeByDashes(tin)))
        return std::string();
    const char* named = filed == "1"   ? "\"1\" (EIN)"
                        : filed == "2" ? "\"2\" (SSN, ITIN or ATIN)"
                                       : "blank (not determinable)";
    return std::string("type of TIN ") + named + " disagrees with the TIN's dashes, which make it " +
           (dashes == 1 ? "an EIN" : "an SSN");
}

std::string GetCorrectedReturnIndicator(std::string_view text) {
    return std::string(1, ReadCorrectionCode(text));
}

std::string AdjustCorrectionIndicator(const std::string& indicator, int fileTypeSelection) {
    return indicator == "G" && fileTypeSelection == 2 ? "C" : indicator;
}

std::string GetYesNoIndicator(std::string_view text) {
    return GetMarkIndicator(text);
}

std::string GetMarkIndicator(std::string_view text) {
    return ReadCheckMark(text) == MarkReading::Checked ? "1" : " ";
}

std::string GetFireTypeOfReturn(std::string_view key) {
    for (const FormDefinition* def : AllFormDefinitions())
        if (key == def->info.shortCode)
            return def->info.fireTypeOfReturn;
    return std::string();
}

std::string FireTypeOfReturnToFormName(std::string_view typeOfReturn) {
    if (!typeOfReturn.empty())
        for (const FormDefinition* def : AllFormDefinitions())
            if (typeOfReturn == def->info.fireTypeOfReturn)
                return def->info.longName;
    for (const OtherTypeOfReturn& other : kOtherTypesOfReturn)
        if (typeOfReturn == other.code)
            return other.formName;
    return "unknown";
}

long long ParseAmountCents(std::string_view text) {
    return ReadFireAmount(text).cents;
}

std::string FireAmountProblem(std::string_view text) {
    return ReadFireAmount(text).problem;
}

FireAmountReading ReadFireAmount(std::string_view text) {
    FireAmountReading reading;
    FilerAmount amount;
    switch (ReadFilerAmount(text, &amount)) {
    case AmountReading::NotAnAmount:
        reading.problem = " is not an amount";
        break;
    case AmountReading::Amount:
        if (AmountFitsField(amount))
            reading.cents = amount.Cents();
        else
            reading.problem = " is too large: the file has room for " +
                              std::to_string(kFireAmountWidth) + " positions, cents included";
        break;
    case AmountReading::Blank:
        break;
    }
    return reading;
}

bool IsAmountOrEmpty(std::string_view text) {
    return ReadFilerAmount(text) != AmountReading::NotAnAmount;
}

bool HasFractionOfCents(std::string_view text) {
    FilerAmount amount;
    return ReadFilerAmount(text, &amount) == AmountReading::Amount &&
           amount.fraction.find_first_not_of('0', 2) != std::string::npos;
}

std::string FormatCentsAsDollars(long long cents) {
    return UnitsText(cents, 2);
}

std::string FormatCents(long long cents, int width) {
    if (cents < 0)
        return "-" + PadLeftWithZeros(platform::FormatInt(-cents), width - 1);
    return PadLeftWithZeros(platform::FormatInt(cents), width);
}

std::string FormatFireAmount(double dollars, int width) {
    FilerAmount amount;
    ReadFilerAmount(platform::FormatFixed2(dollars), &amount);
    return FormatCents(amount.Cents(), width);
}

std::string FormatFireDate(const std::string& text) {
    return FilerDateYyyymmdd(text);
}

QString MakeFireFileName(const std::string& payerName, const QString& formName, int recordCount) {
    const QString date = QString::fromLatin1(FormatTodayDash());
    const QString count = QString::number(recordCount);
    const std::string payer = TrimText(payerName).substr(0, 8);
    QString file;
    if (payer.empty())
        file = formName % QStringLiteral(" (") % count % QStringLiteral(" records) ") % date %
               QStringLiteral(".txt");
    else
        file = platform::FromWin1252(payer) % QLatin1Char(' ') % formName % QStringLiteral(" (") %
               count % QStringLiteral(" records) ") % date % QStringLiteral(".txt");
    return platform::JoinPath(platform::SafeFileName(formName), platform::SafeFileName(file));
}

QString DefaultFireFilePath(const QString& formName) {
    return platform::JoinPath(
        platform::JoinPath(platform::FireRootPath(), platform::SafeFileName(formName)),
        QStringLiteral("fire.txt"));
}

int CheckTransmitterEinLength(const std::string& ein) {
    if (CountDigits(ein) == 9)
        return 0;
    platform::Ui().ShowMessage(
        QStringLiteral("The Transmitter EIN needs to be 9 digits in length."),
        QStringLiteral("Transmitter EIN"), platform::MessageButtons::Ok,
        platform::MessageIcon::None);
    return 1;
}

int CheckTccLength(const std::string& tcc) {
    if (tcc.size() == 5)
        return 0;
    platform::Ui().ShowMessage(QStringLiteral("The TCC needs to be 5 characters in length."),
                               QStringLiteral("TCC Number"), platform::MessageButtons::Ok,
                               platform::MessageIcon::None);
    return 1;
}
