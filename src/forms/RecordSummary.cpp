#include "forms/RecordSummary.h"

#include "app/FunctionsCommon.h"
#include "app/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "formdefs/1097btc/RecordFields1097Btc.h"
#include "formdefs/TableRecords.h"
#include "forms/FormTraits.h"
#include "formview/RecordChecks.h"
#include "import/WorkbookImport.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFile>

#include <array>

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Number(long long value) {
    return platform::FormatInt(value);
}

// A section's closing line: none, one or several findings.
std::string CountLine(int count, const std::string& none, const std::string& one,
                      const std::string& many) {
    if (count == 0)
        return none;
    return (count == 1 ? one : many);
}

// Checks one code against its valid values; the message names the box.
int CheckCode(std::string& report, int recordIndex, const std::string& payeeName,
              const std::string& code, std::initializer_list<std::string_view> valid,
              const std::string& problem) {
    const std::string trimmed = TrimText(code);
    for (const std::string_view value : valid)
        if (trimmed == value)
            return 0;
    report += "Record = " + Number(recordIndex + 1LL) + ", Payee name = " + payeeName + ", " +
              problem + "\r\n";
    return 1;
}

std::array<std::string, 12> Months(const RecordRow& row, int first) {
    std::array<std::string, 12> months;
    for (int m = 0; m < 12; ++m)
        months[static_cast<size_t>(m)] = CellAt(row, first + m);
    return months;
}

int RunFormCheck(const FormCheckDef& check, std::string& report, int index,
                 const std::string& payeeName, const RecordRow& row) {
    switch (check.kind) {
    case FormCheck::None:
        return 0;
    case FormCheck::EventCode:
        return WriteEventCodeProblem(report, index, payeeName, CellAt(row, check.field));
    case FormCheck::MonthlyTotal:
        return WriteMonthlyTotalProblem(report, index, payeeName, CellAt(row, check.field),
                                        Months(row, check.firstMonth));
    case FormCheck::MonthlySum:
        return WriteMonthlySumProblem(report, index, payeeName, CellAt(row, check.field),
                                      Months(row, check.firstMonth));
    case FormCheck::ReservedBox:
        return WriteReservedBoxProblem(report, index, payeeName, CellAt(row, check.field),
                                       check.text ? check.text : "");
    }
    return 0;
}

// Reads a record into `row`, reusing its strings.
void ReadRow(const FormRecords& records, int index, RecordRow& row) {
    row.resize(static_cast<size_t>(records.FieldCount()));
    for (int field = 0; field < records.FieldCount(); ++field)
        row[static_cast<size_t>(field)] = records.Cell(index, field);
}

// A payer line pattern with "%i", "%s", "%s" in turn; the values are put in as they are, so
// a "%" in a payer name stays text.
std::string FillPayerLine(const char* pattern, const std::string& record, const std::string& name,
                          const std::string& tin) {
    const std::string* values[] = {&record, &name, &tin};
    std::string line;
    size_t next = 0;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && (p[1] == 'i' || p[1] == 's') && next < 3) {
            line += *values[next++];
            ++p;
        } else {
            line += *p;
        }
    }
    return line;
}

} // namespace

RecordSummary BuildRecordSummary(const RecordViewTraits& traits, const RecordTable& table) {
    return BuildRecordSummary(traits, TableRecords(table, GetFieldCount(traits)));
}

PotentialErrors CheckPotentialErrors(const RecordViewTraits& traits, const RecordTable& table) {
    return CheckPotentialErrors(traits, TableRecords(table, GetFieldCount(traits)));
}

RecordSummary BuildRecordSummary(const RecordViewTraits& traits, const FormRecords& records) {
    const layout::RecordRoles& roles = GetRoles(traits);
    const std::string payer = traits.payerWord;
    const std::string party = traits.partyWord;
    const std::string party_lc =
        traits.summaryPartyWord ? std::string(traits.summaryPartyWord) : Lower(party);
    const std::string noInvalidTin =
        traits.noInvalidTinWord ? std::string(traits.noInvalidTinWord) : party_lc;
    const std::string invalidTinLabel =
        traits.invalidTinLabel ? std::string(traits.invalidTinLabel) : party + " TIN";
    const std::string foreignParty =
        traits.foreignPartyWord ? std::string(traits.foreignPartyWord) : party;

    RecordSummary summary;
    summary.recordCount = records.RowCount();
    std::string previousTin;
    std::string tinSection, stateSection, foreignSection;
    int tinCount = 0, stateCount = 0, foreignCount = 0;

    // The prices kept to four decimals by the saved import choice are no error.
    const XlImportOptions importOptions = SavedImportOptions(traits.formId);
    RecordRow row;
    for (size_t i = 0; i < static_cast<size_t>(records.RowCount()); ++i) {
        ReadRow(records, static_cast<int>(i), row);
        const std::string number = Number(static_cast<long long>(i) + 1);
        const std::string& payerName = CellAt(row, roles.payerName);
        const std::string& payerTin = CellAt(row, roles.payerTin);
        if (payerTin != previousTin) {
            if (traits.payerLineFormat)
                summary.payerSummary +=
                    FillPayerLine(traits.payerLineFormat,
                                  traits.payerLineZeroBased ? Number(static_cast<long long>(i))
                                                            : number,
                                  payerName, payerTin) +
                    "\n";
            else
                summary.payerSummary += "Record = " + number + ", " + payer +
                                        " Name = " + payerName + ", " + payer +
                                        " EIN = " + payerTin + "\n";
            summary.payerRunRows.push_back(static_cast<int>(i));
            summary.payerRunNames.push_back(payerName);
            summary.payerRunTins.push_back(payerTin);
            ++summary.payerCount;
        }
        previousTin = payerTin;

        const std::string& name = CellAt(row, roles.recipientName);
        const std::string tin = TrimText(CellAt(row, roles.recipientTin));
        const int digits = CountDigits(tin);
        if (digits != 9) {
            if (digits == 0)
                tinSection += "Record = " + number + ", " + party + " Name = " + name + " (" +
                              party + " TIN is empty)\n";
            else
                tinSection += "Record = " + number + ", " + party + " Name = " + name + ", " +
                              invalidTinLabel + " = " + tin + " (" + party + " TIN is invalid)\n";
            ++tinCount;
        }

        // An empty or unreadable state cell is no state (the blank entry), never Alabama.
        const std::string code = GetStateTableEntry(
            StateEntryFromIndexText(CellAt(row, roles.recipientState)), kStateFieldAbbreviation);
        if (code == "FOREIGN") {
            foreignSection += "Record = " + number + ", " + foreignParty + " Name = " + name +
                              ", Foreign Address = " + code + "\n";
            ++foreignCount;
        } else if (!IsValidStateCode(code)) {
            stateSection += "Record = " + number + ", " + party + " Name = " + name +
                            ", State Code = " + code + " (Invalid State Code)\n";
            ++stateCount;
        }
    }

    tinSection +=
        CountLine(tinCount, "   No " + noInvalidTin + " TIN's are invalid.",
                  "   There is 1 " + party_lc + " TIN that is invalid.",
                  "   There are " + Number(tinCount) + " " + party_lc + " TINs that are invalid.");
    stateSection += CountLine(stateCount, "   All " + party_lc + " state codes are valid.",
                              "   There is 1 " + party_lc + " state code that is invalid.",
                              "   There are " + Number(stateCount) + " " + party_lc +
                                  " state codes that are invalid.");
    foreignSection += CountLine(foreignCount, "   No " + party_lc + " state codes are foreign.",
                                "   There is 1 " + party_lc + " state code which is foreign.",
                                "   There are " + Number(foreignCount) + " " + party_lc +
                                    " state codes which are foreign.");
    summary.recipientSummary = tinSection + "\r\n\r\n" + stateSection + "\r\n\r\n" + foreignSection;
    return summary;
}

int CheckBox2aCode(std::string& report, int recordIndex, const std::string& payeeName,
                   const std::string& code) {
    return CheckCode(report, recordIndex, payeeName, code, {"A", "C", "O"},
                     "Box 2a code is incorrect or missing.  Valid codes are A, C or O. Error.");
}

int CheckBox3BondType(std::string& report, int recordIndex, const std::string& payeeName,
                      const std::string& code) {
    return CheckCode(
        report, recordIndex, payeeName, code, {"101", "199"},
        "Box 3 bond type is incorrect or missing.  Valid codes are 101 or 199. Error.");
}

namespace {

int AllowedDecimals(const AmountCheck& amount, const XlImportOptions& options) {
    switch (amount.decimals) {
    case AmountDecimals::ImportBox3Choice:
        return options.box3Decimals;
    case AmountDecimals::ImportBox4Choice:
        return options.box4Decimals;
    case AmountDecimals::Two:
        break;
    }
    return 2;
}

} // namespace

PotentialErrors CheckPotentialErrors(const RecordViewTraits& traits, const FormRecords& records) {
    const layout::RecordRoles& r = GetRoles(traits);
    PotentialErrors result;
    std::string& out = result.text;
    if (traits.checks == CheckSet::None)
        return result;
    // The prices kept to four decimals by the saved import choice are no error.
    const XlImportOptions importOptions = SavedImportOptions(traits.formId);
    RecordRow row;
    for (size_t i = 0; i < static_cast<size_t>(records.RowCount()); ++i) {
        ReadRow(records, static_cast<int>(i), row);
        const int index = static_cast<int>(i);
        auto cell = [&row](int field) -> const std::string& { return CellAt(row, field); };
        const std::string& payeeName = cell(r.recipientName);
        int& n = result.count;
        if (traits.checks == CheckSet::None)
            continue;
        n += WriteTinProblems(out, index, cell(r.payerName), cell(r.payerTin), payeeName,
                              cell(r.recipientTin));
        if (traits.checks == CheckSet::TinOnly)
            continue;
        for (const AmountCheck& amount : traits.amountChecks)
            n += WriteAmountProblems(out, index, payeeName, amount.label, cell(amount.field),
                                     AllowedDecimals(amount, importOptions));
        if (traits.formCheck.beforeAddresses)
            n += RunFormCheck(traits.formCheck, out, index, payeeName, row);
        n += WriteAddressProblems(out, index, "Payer", cell(r.payerName), cell(r.payerStreet),
                                  cell(r.payerCity), cell(r.payerState), cell(r.payerZip));
        n += WriteAddressProblems(out, index, "Payee", payeeName, cell(r.recipientStreet),
                                  cell(r.recipientCity), cell(r.recipientState),
                                  cell(r.recipientZip));
        if (traits.bondTaxCreditChecks) {
            namespace f = layout::f1097btc;
            n += WriteMonthlyTotalProblem(out, index, payeeName, cell(f::kBox1),
                                          Months(row, f::kBox5a));
            n += CheckBox2aCode(out, index, payeeName, cell(f::kBox2a));
            n += CheckBox3BondType(out, index, payeeName, cell(f::kBox3));
        }
        if (!traits.formCheck.beforeAddresses)
            n += RunFormCheck(traits.formCheck, out, index, payeeName, row);
    }
    return result;
}

QString PotentialErrorsPath(const RecordViewTraits& traits) {
    return GetProgramFilePath(QString::fromLatin1(traits.formName) +
                              QStringLiteral(" potential errors.txt"));
}

QString PotentialErrorsCaption(int count) {
    return QString::number(count) + QStringLiteral("  Potential Errors");
}

PotentialErrorsReport WritePotentialErrorsFile(const RecordViewTraits& traits,
                                               const FormRecords& records, const QString& folder,
                                               const std::string& importLines) {
    PotentialErrors errors = CheckPotentialErrors(traits, records);
    for (size_t at = importLines.find('\n'); at != std::string::npos;
         at = importLines.find('\n', at + 1))
        ++errors.count;
    errors.text = importLines + errors.text;
    PotentialErrorsReport report;
    report.count = errors.count;

    const QString path = PotentialErrorsPath(traits);
    QFile::remove(path);
    if (errors.text.empty())
        return report;
    const QByteArray bytes = QByteArray::fromStdString(errors.text);
    if (!platform::WriteFileAtomic(path, bytes))
        return report;
    if (!folder.isEmpty()) {
        const QString copy = platform::JoinPath(folder, PotentialErrorsCaption(report.count) +
                                                            QStringLiteral(" (Import Errors).txt"));
        platform::WriteFileAtomic(copy, bytes);
    }
    QByteArray written;
    if (platform::ReadFileBytes(path, &written))
        for (const std::string& line : platform::TextModeLines(written))
            report.text += line + "\r\n";
    return report;
}
