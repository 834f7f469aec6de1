#include "fire/wizard/TransmitterData.h"

#include "document/EditBoxText.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "document/TinRule.h"
#include "fire/FireFormat.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace {

std::string WithoutHyphens(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '-')
            out += c;
    return out;
}

// The EIN has its nine digits when it holds nothing else but hyphens, so a number typed as
// "12-3456789" passes and the status agrees with the problem list.
bool HasNineDigits(const std::string& ein) {
    const std::string digits = WithoutHyphens(ein);
    return digits.size() == 9 && CountDigits(digits) == 9;
}

// Complete as the review judges the file's transmitter TIN: by the one TIN rule too.
bool IsCompleteEin(const std::string& ein) {
    return HasNineDigits(ein) && ClassifyTin(ein) == kTinGood;
}

// What the T record's company state (270-271) would lack: nothing for a foreign transmitter,
// which may run its city, state and ZIP together, or where a state is chosen.
enum class StateLack { None, Empty, Foreign };

StateLack CompanyStateLack(const TransmitterData& d) {
    if (d.foreignEntity == 1 || !TrimText(GetStateAbbrevFromCombo(d.state), kTrimBlank).empty())
        return StateLack::None;
    return IsForeignStateEntry(d.state + 1) ? StateLack::Foreign : StateLack::Empty;
}

} // namespace

TransmitterData ParseTransmitterData(const QByteArray& bytes) {
    SettingsLineReader in = SettingsLineReader::FromBytes(bytes);
    TransmitterData d;
    const std::string paymentYearPlace = in.ReadLine();
    SkipLine(in); // the prior-year answer is never kept
    d.ein = in.ReadLine();
    d.tcc = in.ReadLine();
    d.testFile = in.ReadInt();
    d.foreignEntity = in.ReadInt();
    d.name = in.ReadLine();
    d.nameContinuation = in.ReadLine();
    d.companyName = in.ReadLine();
    d.companyContinuation = in.ReadLine();
    d.address = in.ReadLine();
    d.city = in.ReadLine();
    const std::string state = in.ReadLine();
    d.state = state.empty() ? -1 : platform::CAtoi(state);
    d.zip = in.ReadLine();
    d.contactName = in.ReadLine();
    d.contactPhone = in.ReadLine();
    d.contactEmail = in.ReadLine();
    d.paymentYear = NewestTaxYear() - SavedPaymentYearOf(paymentYearPlace, in.ReadLine());
    return d;
}

TransmitterData LoadTransmitterData() {
    QByteArray bytes;
    platform::ReadFileBytes(GetProgramFilePath(kTransmitterFileName), &bytes);
    return ParseTransmitterData(bytes);
}

namespace {

SettingsLineWriter TransmitterLines(const TransmitterData& d) {
    SettingsLineWriter out;
    // A line break in a value would move every line after it.
    const auto text = [&out](const std::string& value) { out.WriteLine(CleanLineBreaks(value)); };
    out.WriteInt(d.paymentYear);
    out.WriteLine("");
    text(d.ein);
    text(d.tcc);
    out.WriteInt(d.testFile);
    out.WriteInt(d.foreignEntity);
    text(d.name);
    text(d.nameContinuation);
    text(d.companyName);
    text(d.companyContinuation);
    text(d.address);
    text(d.city);
    out.WriteInt(d.state);
    text(d.zip);
    text(d.contactName);
    text(d.contactPhone);
    text(d.contactEmail);
    // The year itself, which the place on the first line stands for only until 1 July.
    const bool offered = d.paymentYear >= 0 && d.paymentYear < kPaymentYearChoices;
    out.WriteInt(NewestTaxYear() - (offered ? d.paymentYear : 0));
    return out;
}

} // namespace

std::string FormatTransmitterData(const TransmitterData& d) {
    return TransmitterLines(d).Text();
}

namespace {

std::function<void()>& SavedListener() {
    static std::function<void()> listener;
    return listener;
}

} // namespace

void SetTransmitterSavedListener(std::function<void()> listener) {
    SavedListener() = std::move(listener);
}

bool SaveTransmitterData(const TransmitterData& d, QString* error) {
    if (!TransmitterLines(d).SaveProgramFile(kTransmitterFileName, error))
        return false;
    if (SavedListener())
        SavedListener()();
    return true;
}

QString TransmitterStatusOf(const TransmitterData& d) {
    const bool complete = d.tcc.size() == 5 && IsCompleteEin(d.ein) && !d.name.empty() &&
                          !d.companyName.empty() && !d.address.empty() && !d.city.empty() &&
                          CompanyStateLack(d) == StateLack::None && !d.zip.empty() &&
                          !d.contactName.empty() && !d.contactPhone.empty() &&
                          !d.contactEmail.empty();
    return complete ? kStatusComplete : kStatusIncomplete;
}

QString GetTransmitterDataStatus() {
    return TransmitterStatusOf(LoadTransmitterData());
}

QString ListTransmitterProblems(const TransmitterData& d) {
    QString text;
    const auto add = [&text](const QString& line) { text += line + QStringLiteral("\r\n"); };
    if (d.tcc.size() != 5)
        add(QStringLiteral("Transmitter TCC has a length of %1. TCC needs to be 5 characters in "
                           "length.")
                .arg(d.tcc.size()));
    if (!HasNineDigits(d.ein))
        add(QStringLiteral("Transmitter EIN has a length of %1. EIN needs to be 9 digits in "
                           "length.")
                .arg(CountDigits(d.ein)));
    else if (!IsCompleteEin(d.ein))
        add(QStringLiteral("Transmitter EIN %1 is not possible: the IRS issues no such number.")
                .arg(QString::fromStdString(d.ein)));
    if (d.name.empty())
        add(QStringLiteral("Transmitter name is empty."));
    if (d.companyName.empty())
        add(QStringLiteral("Company name is empty."));
    if (d.address.empty())
        add(QStringLiteral("Company address is empty."));
    if (d.city.empty())
        add(QStringLiteral("Company city is empty."));
    switch (CompanyStateLack(d)) {
    case StateLack::Empty:
        add(QStringLiteral("Company state is empty."));
        break;
    case StateLack::Foreign:
        add(QStringLiteral("Company state is FOREIGN, but the transmitter is not a foreign "
                           "entity: choose its state, or answer Yes to \"Is the transmitter a "
                           "foreign entity?\""));
        break;
    case StateLack::None:
        break;
    }
    if (d.zip.empty())
        add(QStringLiteral("Company zip code is empty."));
    if (d.contactName.empty())
        add(QStringLiteral("Contact name is empty."));
    if (d.contactPhone.empty())
        add(QStringLiteral("Contact phone is empty. Remember to type the phone without hyphens."));
    if (d.contactEmail.empty())
        add(QStringLiteral("Contact email is empty."));
    return text;
}
