#include "fire/FireFileWriter.h"

#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/TinRule.h"
#include "document/FunctionsStates.h"
#include "document/StoreRecords.h"
#include "entry/RecordLayout.h"
#include "fire/FireAddress.h"
#include "fire/FireAscii.h"
#include "fire/FireFormFields.h"
#include "fire/FireFormat.h"
#include "fire/FireReview.h"
#include "fire/FireReviewRecord.h"
#include "fire/FireStates.h"
#include "formdefs/FormDefinition.h"
#include "platform/SafeFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

using Totals = std::array<long long, kFireAmountSlots>;

constexpr int kNameLineWidth = 40;
// The text fields of the A and B records' frame: record, first and last positions, and the one
// rule of a text longer than its field. Free text is cut at a word; a telephone number cut
// would call another number, so it is refused.
// A name, street or city the review refuses blank is `required`.
struct FramePlace {
    char record;
    int first;
    int last;
    FireFit fit;
    bool required = false;
    int Width() const { return last - first + 1; }
};
constexpr FramePlace kPayerName{'A', 53, 132, FireFit::Cut, true};
constexpr FramePlace kPayeeName{'B', 288, 367, FireFit::Cut, true};
constexpr FramePlace kPayerStreet{'A', 134, 173, FireFit::Cut, true};
constexpr FramePlace kPayeeStreet{'B', 368, 407, FireFit::Cut, true};
constexpr FramePlace kAccountNumber{'B', 21, 40, FireFit::Cut};
constexpr FramePlace kPayerPhone{'A', 225, 239, FireFit::Exact};
// A city field; the state and ZIP fields follow it. A foreign address's city line takes all
// three: its city, province or state, postal code and country in the publication's free format.
constexpr FramePlace kPayerCity{'A', 174, 213, FireFit::Cut, true};
constexpr FramePlace kPayeeCity{'B', 448, 487, FireFit::Cut, true};
constexpr int kForeignCityWidth = 51;

// A telephone number as digits only; letters are left out and reported.
void PutPhone(FireRecordBuilder& r, int first, int last, std::string_view value, const char* what) {
    const FilerPhone phone = ReadFilerPhone(value);
    if (phone.hadLetters)
        r.Report(first, last, value,
                 std::string(what) + " holds letters; the file holds only its digits");
    r.Text(first, last, phone.digits, what);
}

// One name line the filer typed, in its own 40 positions: a longer one is cut at a word (a word
// longer than the line after 40 characters), and a warning names the line and the cut.
void PutNameLine(FireRecordBuilder& r, int first, const std::string& line, const char* what,
                 int number) {
    const int last = first + kNameLineWidth - 1;
    if (static_cast<int>(line.size()) <= kNameLineWidth) {
        r.LeftText(first, last, line, what);
        return;
    }
    const std::string kept = CutAtWord(line, kNameLineWidth);
    r.Warn(first, last, line,
           FireCutProblem(std::string(what) + " line " + std::to_string(number), kNameLineWidth,
                          line, kept));
    r.LeftText(first, last, kept, what);
}

// A name over its two 40-character lines. A name on one line that does not fit the first is
// split over both, and one longer than both is cut, each line at a word; a warning shows the two
// lines filed beside the name as typed. A name broken into lines (a line break, or the bar a
// workbook breaks it with) keeps each line in its own field, as the copies show it: the first
// names whose TIN is reported. Lines after the second share the second field, and a warning says
// so.
void PutNameLines(FireRecordBuilder& r, int first, std::string_view value, const char* what) {
    const int last = first + 2 * kNameLineWidth - 1;
    std::string name;
    std::vector<std::string> typed;
    if (IsPrintableAscii(value) && value.find('|') == std::string_view::npos &&
        value.find_first_of("\r\n") == std::string_view::npos) {
        name.assign(value);
        name.erase(0, std::min(name.size(), name.find_first_not_of(' ')));
        name.erase(name.find_last_not_of(' ') + 1);
    } else {
        // The lines as the copies break them (TextLines), each folded to ASCII.
        bool lost = false;
        const std::string text = TextLines(value);
        for (size_t start = 0; start <= text.size();) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos)
                end = text.size();
            FireAsciiText ascii =
                FoldToFireAscii(std::string_view(text).substr(start, end - start));
            lost = lost || ascii.lost;
            std::string line = TrimText(ascii.text, kTrimBlank);
            if (!line.empty()) {
                name += (name.empty() ? "" : " ") + line;
                typed.push_back(std::move(line));
            }
            start = end + 2;
        }
        if (lost)
            r.Warn(first, last, value, FireNoAsciiProblem(what));
    }
    if (typed.size() > 1) {
        std::string second = typed[1];
        for (size_t i = 2; i < typed.size(); ++i)
            second += " " + typed[i];
        if (typed.size() > 2)
            r.Warn(first, last, name,
                   std::string(what) + " has " + std::to_string(typed.size()) +
                       " lines; the file holds lines 2 to " + std::to_string(typed.size()) +
                       " on its second line as \"" + second + "\"");
        PutNameLine(r, first, typed[0], what, 1);
        PutNameLine(r, first + kNameLineWidth, second, what, 2);
        return;
    }
    auto [line1, line2] = SplitNameLines(name, kNameLineWidth);
    // A name on one line longer than the first name line goes on both, where the filer did not
    // put it.
    const bool split = name.size() > static_cast<size_t>(kNameLineWidth);
    const bool atWord = EndsAtWord(name, line1);
    if (static_cast<int>(line2.size()) > kNameLineWidth) {
        // The second line too ends at a word, as a typed line does.
        line2 = CutAtWord(line2, kNameLineWidth);
        r.Warn(first, last, name,
               std::string(what) + " is longer than the two lines of " +
                   std::to_string(kNameLineWidth) +
                   " characters the electronic file takes there; the file holds \"" + line1 +
                   "\" and \"" + line2 + "\"");
    } else if (split) {
        r.Warn(first, last, name,
               std::string(what) + " is longer than " + std::to_string(kNameLineWidth) +
                   " characters, so the file splits it " +
                   (atWord ? "at words" : "after " + std::to_string(kNameLineWidth) +
                                              " characters") +
                   " to \"" + line1 + "\" and \"" + line2 + "\"");
    }
    r.LeftText(first, first + kNameLineWidth - 1, line1, what);
    r.LeftText(first + kNameLineWidth, last, line2, what);
}

// A name typed as two lines of 40: a first line typed alone runs on into the second as any
// other name does; two typed lines are kept each in its own field.
void PutTypedNameLines(FireRecordBuilder& r, int first, const std::string& line1,
                       const std::string& line2, const char* what, const char* continuation) {
    const std::string second = TrimText(RemoveLineBreaks(line2), kTrimBlank);
    if (second.empty()) {
        PutNameLines(r, first, line1, what);
        return;
    }
    PutNameLine(r, first, TrimText(RemoveLineBreaks(line1), kTrimBlank), what, 1);
    PutNameLine(r, first + kNameLineWidth, second, continuation, 2);
}

// City, state and ZIP fields, laid out as a foreign address where the state says so.
void PutCityStateZip(FireRecordBuilder& r, const FramePlace& place,
                     const FireAddressFields& address, const char* city, const char* state,
                     const char* zip) {
    const int first = place.first;
    if (address.foreignIndicator == "1") {
        r.LeftText(first, first + kForeignCityWidth - 1, address.city, city, place.fit);
        return;
    }
    r.LeftText(first, place.last, address.city, city, place.fit);
    r.Text(place.last + 1, place.last + 2, address.state, state);
    r.Text(place.last + 3, place.last + 11, address.zip, zip);
}

// A cell on one line, line breaks and bars as blanks; copied only when it has one.
std::string_view OneLine(std::string_view text, std::string& scratch) {
    if (!HasLineBreak(text))
        return text;
    scratch = RemoveLineBreaks(text);
    return scratch;
}

// A street on the one line of its field; a street of more lines than its box shows is said.
void PutStreet(FireRecordBuilder& r, const FramePlace& place, std::string_view value,
               const char* what) {
    std::string scratch;
    const std::string_view line = OneLine(value, scratch);
    if (const int lines = FireStreetLineCount(value); lines > layout::kStreetLines)
        r.Warn(place.first, place.last, TrimView(line, kTrimBlank),
               std::string(what) + " " + FireStreetLinesText(lines));
    r.LeftText(place.first, place.last, line, what, place.fit);
}

// The payer's name, address and telephone number of an A record.
void PutPayerTexts(FireRecordBuilder& r, const FireFormDescriptor& form,
                   const layout::RecordRoles& f, const FormRecords& rows, int row,
                   const FireAddressFields& address) {
    PutNameLines(r, kPayerName.first, rows.CellView(row, f.payerName), "payer name");
    PutStreet(r, kPayerStreet, rows.CellView(row, f.payerStreet), "payer address");
    PutCityStateZip(r, kPayerCity, address, "payer city", "payer state", "payer ZIP code");
    if (!form.payerPhoneBlank)
        PutPhone(r, kPayerPhone.first, kPayerPhone.last, rows.CellView(row, f.payerPhone),
                 "payer telephone number");
}

void PutAccountNumber(FireRecordBuilder& r, const layout::RecordRoles& f, const FormRecords& rows,
                      int row) {
    r.LeftText(kAccountNumber.first, kAccountNumber.last, rows.CellView(row, f.accountNumber),
               "account number", kAccountNumber.fit);
}

// The payee's name and address of a B record.
void PutPayeeTexts(FireRecordBuilder& r, const layout::RecordRoles& f, const FormRecords& rows,
                   int row, const FireAddressFields& address) {
    PutNameLines(r, kPayeeName.first, rows.CellView(row, f.recipientName), "payee name");
    PutStreet(r, kPayeeStreet, rows.CellView(row, f.recipientStreet), "payee address");
    PutCityStateZip(r, kPayeeCity, address, "payee city", "payee state", "payee ZIP code");
}

FireAddressFields PayerAddress(const layout::RecordRoles& f, const FormRecords& rows, int row) {
    return MakeFireAddress(rows.CellView(row, f.payerCity), rows.CellView(row, f.payerState),
                           rows.CellView(row, f.payerZip));
}

FireAddressFields PayeeAddress(const layout::RecordRoles& f, const FormRecords& rows, int row) {
    return MakeFireAddress(rows.CellView(row, f.recipientCity),
                           rows.CellView(row, f.recipientState),
                           rows.CellView(row, f.recipientZip));
}

// The field of the file that files a group of one choice: the one that reads its boxes, or of
// a group filed box by box, the one that reads `box` where given.
const FireFieldSpec* ChoiceField(const FireFormDescriptor& form,
                                 const layout::ExclusiveChecks& group, int box = -1) {
    const FireFieldSpec* first = nullptr;
    for (const FireFieldSpec& def : form.formFields)
        for (const int field : {def.field, def.field2, def.field3})
            if (field >= 0 &&
                std::find(group.fields.begin(), group.fields.end(), field) != group.fields.end()) {
                if (box < 0 || field == box)
                    return &def;
                if (!first)
                    first = &def;
            }
    return first;
}

// Boxes of one choice checked together: the file holds one answer, which the filer did not give.
void ReportChoicesCheckedTogether(FireRecordBuilder& r, const FireFormDescriptor& form,
                                  const FormRecords& rows, int row) {
    const layout::FormLayout* recordLayout = layout::GetFormLayout(form.formId);
    if (!recordLayout)
        return;
    for (const layout::ExclusiveChecks& group : recordLayout->exclusiveChecks) {
        std::vector<int> checked = layout::ChoicesCheckedTogether(
            *recordLayout, group, [&rows, row](int field) { return rows.CellView(row, field); });
        const FireFieldSpec* filed =
            checked.empty() ? nullptr : ChoiceField(form, group, checked.front());
        if (!filed)
            continue;
        // The line is named by the box of the file's field; it names the others, and its value
        // is the boxes checked, each quoted: the file's one answer is not what was given.
        std::string ticked = layout::QuotedCaptions(form.formId, checked);
        ticked = ticked.substr(1, ticked.size() - 2);
        const auto named = std::find(checked.begin(), checked.end(), filed->field);
        checked.erase(named != checked.end() ? named : checked.begin());
        r.Fault(filed->first, filed->last, ticked,
                "checked with " + layout::QuotedCaptions(form.formId, checked) +
                    " too, but they are one answer: check only one");
    }
}

} // namespace

bool FireChoicesCheckedTogether(const FireFormDescriptor& form, const FormRecords& rows, int row) {
    const layout::FormLayout* recordLayout = layout::GetFormLayout(form.formId);
    if (!recordLayout)
        return false;
    for (const layout::ExclusiveChecks& group : recordLayout->exclusiveChecks)
        if (ChoiceField(form, group) &&
            !layout::ChoicesCheckedTogether(*recordLayout, group, [&rows, row](int field) {
                 return rows.CellView(row, field);
             }).empty())
            return true;
    return false;
}

namespace {

class FrameWriter {
public:
    // Without a file, records are only put together (RecordsOf).
    FrameWriter(const FireFormDescriptor& form, const layout::RecordRoles& roles,
                const FireOptions& options, const FormRecords& records, platform::SafeFile* file,
                FireWriteResult& result)
        : m_form(form), m_roles(roles), m_options(options), m_file(file), m_result(result),
          m_rows(&records), m_year(GetPaymentYearText(options.paymentYear)),
          m_yearNumber(std::atoi(m_year.c_str())),
          m_combined(form.combinedFiling && options.combinedFiling == 1),
          m_reporting(ReportingStatePositions(options.reportingStates)) {
        for (const FireAmountSpec& amount : form.amounts) {
            if (FireAmountInYear(amount, m_yearNumber))
                m_usedSlots[static_cast<size_t>(FireAmountSlot(amount.code))] = true;
            m_amountWhat.push_back(std::string("payment amount ") + amount.code);
        }
        m_stateSums.assign(form.stateSums.size() * kCfsfStateCount, 0);
        if (m_file)
            m_out.reserve(kOutputChunk + 2 * (kFireRecordLength + 2));
    }

    void Run();
    FireRecordPair RecordsOf(int row);
    const std::string& PaymentYear() const { return m_year; }
    int PaymentYearNumber() const { return m_yearNumber; }
    // The A ('A') or B record of the record at `row` of `records` alone, under its own payer;
    // what the writer reports appended to `issues`. Good until the next call.
    const std::string& RecordAlone(const FormRecords& records, int row, char type,
                                   std::vector<FireIssue>& issues);

private:
    void Emit(const FireRecordBuilder& record);
    // The file is written in large pieces, not a call per record.
    void Flush();
    void WriteT(int payees);
    void WriteA(int row, const std::string& payerTin, bool filesStates);
    bool CodesAState(int row) const;
    std::vector<int> RowsToFile();
    void WriteB(int row);
    void WarnOtherPayer(const std::string& bRecord);
    void WriteC();
    void WriteK(int position);
    void WriteF(int payees);
    void PutTotals(FireRecordBuilder& record, const Totals& totals);
    void ReportAmountOutsideYears(FireRecordBuilder& r, const FireAmountSpec& amount, int slot,
                                  std::string_view cell);
    bool IsReporting(int position) const;

    const FireFormDescriptor& m_form;
    const layout::RecordRoles& m_roles;
    const FireOptions& m_options;
    platform::SafeFile* m_file;
    FireWriteResult& m_result;
    const FormRecords* m_rows; // changes between records only in RecordsOf
    std::string m_year;
    int m_yearNumber;
    bool m_combined;
    std::vector<int> m_reporting;
    std::array<bool, kFireAmountSlots> m_usedSlots{};
    // "payment amount <code>" of each amount, named once rather than per payee.
    std::vector<std::string> m_amountWhat;

    int m_sequence = 1;
    int m_payerRow = -1; // the record the current A record was written from
    int m_payerSequence = 0;
    int m_payerPayees = 0;
    Totals m_payerTotals{};
    std::array<int, kCfsfStateCount> m_stateCounts{};
    std::array<Totals, kCfsfStateCount> m_stateTotals{};
    std::vector<long long> m_stateSums; // per state, one per FireStateSum
    static constexpr size_t kOutputChunk = 1 << 20;
    std::string m_out;
    std::string m_alone; // RecordAlone's record
};

void FrameWriter::Emit(const FireRecordBuilder& record) {
    m_out.append(record.Record().data(), kFireRecordLength);
    m_out.append("\r\n", 2);
    if (m_out.size() >= kOutputChunk)
        Flush();
    ++m_sequence;
    ++m_result.records;
}

void FrameWriter::Flush() {
    if (m_file && !m_out.empty())
        m_file->write(m_out.data(), static_cast<qint64>(m_out.size()));
    m_out.clear();
}

bool FrameWriter::IsReporting(int position) const {
    return std::find(m_reporting.begin(), m_reporting.end(), position) != m_reporting.end();
}

void FrameWriter::WriteT(int payees) {
    const FireTransmitter& t = m_options.transmitter;
    const FireVendor& v = GetFireVendor();
    FireRecordBuilder r('T', m_sequence, &m_result.issues);
    r.Text(2, 5, m_year, "payment year");
    r.Text(6, 6, SelectByComboIndex(m_options.priorYear, " ", "P"), "prior year indicator");
    r.Text(7, 15, RemoveBlanks(RemoveHyphens(t.ein)), "transmitter TIN");
    r.Text(16, 20, t.tcc, "transmitter control code");
    r.Text(28, 28, SelectByComboIndex(m_options.testFile, " ", "T"), "test file indicator");
    r.Text(29, 29, SelectByComboIndex(m_options.foreignEntity, " ", "1"), "foreign entity");
    PutTypedNameLines(r, 30, t.name, t.nameContinuation, "transmitter name",
                      "transmitter name continuation");
    PutTypedNameLines(r, 110, t.companyName, t.companyContinuation, "company name",
                      "company name continuation");
    r.LeftText(190, 229, t.address, "company mailing address");
    r.LeftText(230, 269, t.city, "company city");
    r.Text(270, 271, GetStateAbbrevFromCombo(t.stateSelection), "company state");
    r.Text(272, 280, FireZipField(t.zip), "company ZIP code");
    r.Number(296, 303, std::to_string(payees), "total number of payees");
    r.LeftText(304, 343, t.contactName, "contact name");
    PutPhone(r, 344, 358, t.contactPhone, "contact telephone number");
    r.LeftText(359, 408, t.contactEmail, "contact e-mail address");
    r.Text(518, 518, "V", "vendor indicator");
    r.Text(519, 558, v.name, "vendor name");
    r.Text(559, 598, v.address, "vendor mailing address");
    r.Text(599, 638, v.city, "vendor city");
    r.Text(639, 640, v.state, "vendor state");
    r.Text(641, 649, v.zip, "vendor ZIP code");
    r.Text(650, 689, v.contact, "vendor contact name");
    r.Text(690, 704, v.phone, "vendor contact telephone number");
    Emit(r);
}

// Whether the row's B record carries a combined federal/state code.
bool FrameWriter::CodesAState(int row) const {
    if (!m_combined)
        return false;
    const int position = GetCfsfPositionFromIndexText(m_rows->CellView(row, m_roles.recipientState));
    return position >= 0 && IsReporting(position);
}

// Reads the record's cells of FireRecordWriter::PayerFields only, so that records alike in those
// have one A record.
void FrameWriter::WriteA(int row, const std::string& payerTin, bool filesStates) {
    const layout::RecordRoles& f = m_roles;
    m_payerRow = row;
    m_payerSequence = m_sequence;
    FireRecordBuilder r('A', m_sequence, &m_result.issues);
    r.Text(2, 5, m_year, "payment year");
    r.Text(6, 6, filesStates ? "1" : " ", "combined federal/state filing indicator");
    r.Tin(12, 20, payerTin, "payer TIN");
    r.Text(25, 25, SelectByComboIndex(m_options.lastFiling, " ", "1"), "last filing indicator");
    r.Text(26, 27, GetFormDefinition(m_form.formId).info.fireTypeOfReturn, "type of return");
    r.Text(28, 45, FireAmountCodes(m_form, m_yearNumber), "amount codes");
    // A payer with a foreign address is marked as such, or its province and postal code would
    // be read as a wrong US state and ZIP code.
    const FireAddressFields address = PayerAddress(f, *m_rows, row);
    r.Text(52, 52, address.foreignIndicator, "foreign entity indicator");
    r.Text(133, 133, "0", "transfer agent indicator");
    PutPayerTexts(r, m_form, f, *m_rows, row, address);
    Emit(r);
}

void FrameWriter::WriteB(int row) {
    const layout::RecordRoles& f = m_roles;
    FireRecordBuilder r('B', m_sequence, &m_result.issues);
    r.Text(2, 5, m_year, "payment year");
    r.Text(6, 6,
           AdjustCorrectionIndicator(GetCorrectedReturnIndicator(m_rows->CellView(row, f.corrected)),
                                     m_options.fileType),
           "corrected return indicator");
    r.Text(11, 11, GetTinTypeCode(m_rows->CellView(row, f.recipientTinType)), "type of TIN");
    if (const std::string disagreement = TinTypeDisagreement(
            m_rows->CellView(row, f.recipientTin), m_rows->CellView(row, f.recipientTinType));
        !disagreement.empty())
        r.Warn(11, 11, m_rows->CellView(row, f.recipientTin), disagreement);
    r.Tin(12, 20, m_rows->CellView(row, f.recipientTin), "payee TIN");
    if (m_form.writesAccountNumber)
        PutAccountNumber(r, f, *m_rows, row);

    const int statePosition = GetCfsfPositionFromIndexText(m_rows->CellView(row, f.recipientState));
    for (size_t a = 0; a < m_form.amounts.size(); ++a) {
        const FireAmountSpec& amount = m_form.amounts[a];
        const int slot = FireAmountSlot(amount.code);
        if (!FireAmountInYear(amount, m_yearNumber)) {
            ReportAmountOutsideYears(r, amount, slot, m_rows->CellView(row, amount.field));
            continue;
        }
        const bool filed = amount.whenMarked < 0 ||
                           GetMarkIndicator(m_rows->CellView(row, amount.whenMarked)) == "1";
        const std::string_view cell = m_rows->CellView(row, amount.field);
        const FireAmountReading reading = ReadFireAmount(cell);
        const long long cents = filed ? reading.cents : 0;
        const int first = 55 + 12 * slot;
        const std::string& what = m_amountWhat[a];
        if (!reading.problem.empty())
            r.Report(first, first + 11, cell, what + reading.problem);
        else if (filed)
            WarnIfRoundedToCents(r, first, first + 11, cell, cents, what);
        r.Amount(first, first + 11, cents, what.c_str());
        m_payerTotals[static_cast<size_t>(slot)] += cents;
        if (statePosition >= 0)
            m_stateTotals[static_cast<size_t>(statePosition)][static_cast<size_t>(slot)] += cents;
    }
    for (int slot = 0; slot < kFireAmountSlots; ++slot)
        if (!m_usedSlots[static_cast<size_t>(slot)])
            r.Number(55 + 12 * slot, 66 + 12 * slot, "", "payment amount");

    const FireAddressFields address = PayeeAddress(f, *m_rows, row);
    r.Text(287, 287, address.foreignIndicator, "foreign country indicator");
    PutPayeeTexts(r, f, *m_rows, row, address);
    for (const FireFieldSpec& def : m_form.formFields)
        PutFireFormField(r, def, *m_rows, row, m_options, m_yearNumber);
    ReportChoicesCheckedTogether(r, m_form, *m_rows, row);
    if (CodesAState(row))
        r.Text(747, 748, GetStateTableEntry(GetCfsfStateEntry(statePosition), kStateFieldCode),
               "combined federal/state code");
    if (statePosition >= 0) {
        ++m_stateCounts[static_cast<size_t>(statePosition)];
        for (size_t i = 0; i < m_form.stateSums.size(); ++i)
            m_stateSums[static_cast<size_t>(statePosition) * m_form.stateSums.size() + i] +=
                ParseAmountCents(m_rows->CellView(row, m_form.stateSums[i].field));
    }
    ++m_payerPayees;
    ++m_result.payees;
    if (m_payerRow >= 0 && m_payerRow != row && !SameFirePayer(m_roles, *m_rows, m_payerRow, row))
        WarnOtherPayer(r.Record());
    Emit(r);
}

// Records of one payer TIN share the A record of the first of them, so a record naming another
// payer is filed under that one's name and address: said, as the grouping stays, with the payer
// the A record holds, its name shown as the view's checks show it.
void FrameWriter::WarnOtherPayer(const std::string& bRecord) {
    std::string payer, scratch;
    for (const int field : {m_roles.payerName, m_roles.payerStreet, m_roles.payerCity})
        if (const std::string text =
                field == m_roles.payerName
                    ? TrimText(NameOnOneLine(m_rows->Cell(m_payerRow, field), scratch), kTrimBlank)
                    : TrimText(RemoveLineBreaks(m_rows->CellView(m_payerRow, field)), kTrimBlank);
            !text.empty())
            payer += (payer.empty() ? "" : ", ") + text;
    FireIssue issue;
    issue.sequence = m_payerSequence;
    issue.recordType = 'A';
    issue.first = 53;
    issue.last = 224;
    issue.value = payer;
    issue.problem = "record " + std::to_string(m_sequence) + " (B), payee " +
                    FirePayeeText(bRecord) +
                    ", has the same payer TIN but another payer name or address, and the file "
                    "reports it under this A record's payer";
    issue.warning = true;
    m_result.issues.push_back(std::move(issue));
}

// An amount the record holds for a code the payment year does not have is not filed: the user
// is told where it belongs.
void FrameWriter::ReportAmountOutsideYears(FireRecordBuilder& r, const FireAmountSpec& amount,
                                           int slot, std::string_view cell) {
    if (FireAmountProblem(cell).empty() && ParseAmountCents(cell) == 0)
        return;
    const int first = 55 + 12 * slot;
    r.Report(first, first + 11, cell,
             std::string("payment amount ") + amount.code + ": " +
                 (amount.outsideYears ? amount.outsideYears
                                      : "the form has no such amount in this payment year"));
}

void FrameWriter::PutTotals(FireRecordBuilder& r, const Totals& totals) {
    for (int slot = 0; slot < kFireAmountSlots; ++slot) {
        const int first = 16 + 18 * slot;
        if (m_usedSlots[static_cast<size_t>(slot)])
            r.Amount(first, first + 17, totals[static_cast<size_t>(slot)], "control total");
        else
            r.Number(first, first + 17, "", "control total");
    }
}

void FrameWriter::WriteC() {
    FireRecordBuilder r('C', m_sequence, &m_result.issues);
    r.Number(2, 9, std::to_string(m_payerPayees), "number of payees");
    PutTotals(r, m_payerTotals);
    Emit(r);
}

void FrameWriter::WriteK(int position) {
    FireRecordBuilder r('K', m_sequence, &m_result.issues);
    r.Number(2, 9, std::to_string(m_stateCounts[static_cast<size_t>(position)]),
             "number of payees");
    PutTotals(r, m_stateTotals[static_cast<size_t>(position)]);
    for (size_t i = 0; i < m_form.stateSums.size(); ++i) {
        const FireStateSum& sum = m_form.stateSums[i];
        r.Amount(sum.kFirst, sum.kLast,
                 m_stateSums[static_cast<size_t>(position) * m_form.stateSums.size() + i],
                 sum.what);
    }
    r.Text(747, 748, GetStateTableEntry(GetCfsfStateEntry(position), kStateFieldCode),
           "combined federal/state code");
    Emit(r);
}

void FrameWriter::WriteF(int payees) {
    FireRecordBuilder r('F', m_sequence, &m_result.issues);
    r.Number(2, 9, std::to_string(m_result.payers), "number of A records");
    r.Number(10, 30, "", "zero");
    r.Number(50, 57, std::to_string(payees), "total number of payees");
    Emit(r);
}

// The rows the file carries: a record marked void is no return, and a state program's file
// holds only that state's payees.
std::vector<int> FrameWriter::RowsToFile() {
    int rows = m_rows->RowCount();
    if (m_options.recordCount >= 0 && m_options.recordCount < rows)
        rows = m_options.recordCount;
    std::vector<int> filed;
    filed.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        if (layout::IsMarkedVoid(m_roles, *m_rows, row)) {
            ++m_result.voidRecords;
            continue;
        }
        if (m_form.onlyRecipientState &&
            GetStateAbbrevFromIndexText(m_rows->CellView(row, m_roles.recipientState)) !=
                m_form.onlyRecipientState)
            continue;
        filed.push_back(row);
    }
    return filed;
}

void FrameWriter::Run() {
    const layout::RecordRoles& f = m_roles;
    const std::vector<int> filed = RowsToFile();
    const int count = static_cast<int>(filed.size());
    auto payerTinOf = [&](int at) {
        return NormalizeTin(m_rows->CellView(filed[static_cast<size_t>(at)], f.payerTin));
    };

    if (m_form.fileHeader) {
        const std::string header = PadRightWithBlanks(m_form.fileHeader, kFireRecordLength);
        m_out.append(header.data(), kFireRecordLength);
        m_out.append("\r\n", 2);
    }
    WriteT(count);
    std::string previousTin;
    for (int at = 0; at < count; ++at) {
        const int row = filed[static_cast<size_t>(at)];
        const std::string payerTin = payerTinOf(at);
        if (at == 0 || payerTin != previousTin) {
            ++m_result.payers;
            // A payer marked for combined filing must have coded B records and K records; a
            // payer without a payee in a reporting state is filed federally only.
            bool filesStates = false;
            for (int next = at; next < count && payerTinOf(next) == payerTin && !filesStates;
                 ++next)
                filesStates = CodesAState(filed[static_cast<size_t>(next)]);
            WriteA(row, payerTin, filesStates);
        }
        WriteB(row);
        if (at + 1 == count || payerTinOf(at + 1) != payerTin) {
            WriteC();
            m_payerPayees = 0;
            m_payerTotals = Totals{};
            if (m_combined)
                for (int position : m_reporting)
                    if (m_stateCounts[static_cast<size_t>(position)] != 0)
                        WriteK(position);
            if (m_form.stateTotalsReset == FireStateTotalsReset::PerPayer) {
                m_stateCounts = {};
                m_stateTotals = {};
                std::fill(m_stateSums.begin(), m_stateSums.end(), 0);
            }
        }
        previousTin = payerTin;
    }
    WriteF(count);
    Flush();
}

FireRecordPair FrameWriter::RecordsOf(int row) {
    FireRecordPair pair;
    pair.a = RecordAlone(*m_rows, row, 'A', pair.issues);
    pair.b = RecordAlone(*m_rows, row, 'B', pair.issues);
    return pair;
}

const std::string& FrameWriter::RecordAlone(const FormRecords& records, int row, char type,
                                            std::vector<FireIssue>& issues) {
    m_rows = &records;
    m_out.clear();
    m_result.issues.clear();
    if (type == 'A') {
        m_sequence = 1;
        WriteA(row, NormalizeTin(records.CellView(row, m_roles.payerTin)), false);
    } else {
        m_sequence = 2;
        m_payerRow = row;
        WriteB(row);
    }
    m_alone.assign(m_out, 0, kFireRecordLength);
    m_out.clear();
    issues.insert(issues.end(), std::make_move_iterator(m_result.issues.begin()),
                  std::make_move_iterator(m_result.issues.end()));
    return m_alone;
}

} // namespace

bool SameFirePayer(const layout::RecordRoles& roles, const FormRecords& records, int row,
                   int other) {
    return SameFirePayer(roles, records, row, records, other);
}

bool SameFirePayer(const layout::RecordRoles& roles, const FormRecords& records, int row,
                   const FormRecords& others, int other) {
    for (const int field : {roles.payerName, roles.payerStreet, roles.payerCity,
                            roles.payerState, roles.payerZip}) {
        const std::string_view a = records.CellView(row, field);
        const std::string_view b = others.CellView(other, field);
        // The records of one payer mostly hold the same text, on one line: no copy for those.
        if (a == b)
            continue;
        if (!HasLineBreak(a) && !HasLineBreak(b)) {
            if (TrimView(a, kTrimBlank) != TrimView(b, kTrimBlank))
                return false;
            continue;
        }
        if (TrimText(RemoveLineBreaks(a), kTrimBlank) != TrimText(RemoveLineBreaks(b), kTrimBlank))
            return false;
    }
    return true;
}

namespace {

// What a record is read by before any file is written: the payment year the wizard starts
// from, which the popup and the import judge a year or a code of a year by too.
const FireOptions& Unanswered() {
    static const FireOptions kUnanswered = [] {
        FireOptions options;
        options.paymentYear = kDefaultPaymentYear;
        return options;
    }();
    return kUnanswered;
}

class NoRecords final : public FormRecords {
public:
    int RowCount() const override { return 0; }
    int FieldCount() const override { return 0; }
    const std::string& Cell(int, int) const override {
        static const std::string kEmpty;
        return kEmpty;
    }
};

const FormRecords& None() {
    static const NoRecords kNone;
    return kNone;
}

} // namespace

struct FireRecordWriter::Parts {
    Parts(const FireFormDescriptor& form, const layout::RecordRoles& roles)
        : form(form), roles(roles), writer(form, roles, Unanswered(), None(), nullptr, result),
          payerFields{roles.payerTin,  roles.payerName, roles.payerStreet, roles.payerCity,
                      roles.payerState, roles.payerZip,  roles.payerPhone} {}
    const FireFormDescriptor& form;
    const layout::RecordRoles& roles;
    FireWriteResult result; // before the writer, which holds it
    FrameWriter writer;
    std::vector<int> payerFields;
    std::string formFields;
};

FireRecordWriter::FireRecordWriter(const FireFormDescriptor& form) {
    if (const layout::FormLayout* recordLayout = layout::GetFormLayout(form.formId))
        m_parts = std::make_unique<Parts>(form, recordLayout->roles);
}

FireRecordWriter::~FireRecordWriter() = default;

const std::string& FireRecordWriter::A(const FormRecords& records, int row,
                                       std::vector<FireIssue>& issues) {
    static const std::string kNoRecord;
    if (!m_parts || row < 0 || row >= records.RowCount())
        return kNoRecord;
    return m_parts->writer.RecordAlone(records, row, 'A', issues);
}

const std::string& FireRecordWriter::B(const FormRecords& records, int row,
                                       std::vector<FireIssue>& issues) {
    static const std::string kNoRecord;
    if (!m_parts || row < 0 || row >= records.RowCount())
        return kNoRecord;
    return m_parts->writer.RecordAlone(records, row, 'B', issues);
}

const std::string& FireRecordWriter::FormFields(const FormRecords& records, int row,
                                                std::vector<FireIssue>& issues,
                                                const std::string* base,
                                                const std::vector<char>* only) {
    static const std::string kNoRecord;
    if (!m_parts || row < 0 || row >= records.RowCount())
        return kNoRecord;
    FireRecordBuilder r('B', 0, &issues);
    if (base)
        r.StartFrom(*base);
    PutFireFormFields(r, m_parts->form, records, row,
                      records.CellView(row, m_parts->roles.recipientState), only,
                      m_parts->writer.PaymentYearNumber());
    m_parts->formFields = r.Record();
    return m_parts->formFields;
}

const std::string& FireRecordWriter::PaymentYear() const {
    static const std::string kNoYear;
    return m_parts ? m_parts->writer.PaymentYear() : kNoYear;
}

const std::vector<int>& FireRecordWriter::PayerFields() const {
    static const std::vector<int> kNoFields;
    return m_parts ? m_parts->payerFields : kNoFields;
}

FireRecordPair WriteFireRecordPair(const FireFormDescriptor& form, const FormRecords& records,
                                   int row) {
    static const FireOptions kUnanswered;
    FireRecordPair pair;
    const layout::FormLayout* recordLayout = layout::GetFormLayout(form.formId);
    if (!recordLayout || row < 0 || row >= records.RowCount())
        return pair;
    FireWriteResult result;
    return FrameWriter(form, recordLayout->roles, kUnanswered, records, nullptr, result)
        .RecordsOf(row);
}

namespace {

FireTextRoom RoomOf(const FramePlace& place, int lines = 1, bool digits = false) {
    FireTextRoom room{lines,        lines == 2 ? kNameLineWidth : place.Width(),
                      digits,       place.fit,
                      place.record, place.first};
    room.required = place.required;
    return room;
}

} // namespace

FireTextRoom GetFireTextRoom(const FireFormDescriptor& form, int field) {
    if (field < 0)
        return {};
    if (const layout::FormLayout* layout = layout::GetFormLayout(form.formId)) {
        const layout::RecordRoles& roles = layout->roles;
        if (field == roles.payerName)
            return RoomOf(kPayerName, 2);
        if (field == roles.recipientName)
            return RoomOf(kPayeeName, 2);
        if (field == roles.payerStreet || field == roles.recipientStreet) {
            FireTextRoom room = RoomOf(field == roles.payerStreet ? kPayerStreet : kPayeeStreet);
            room.joinsLines = true;
            return room;
        }
        if (field == roles.payerCity || field == roles.recipientCity) {
            FireTextRoom room = RoomOf(field == roles.payerCity ? kPayerCity : kPayeeCity);
            room.foreignWidth = kForeignCityWidth;
            return room;
        }
        if (field == roles.accountNumber)
            return form.writesAccountNumber ? RoomOf(kAccountNumber) : FireTextRoom{};
        if (field == roles.payerPhone)
            return form.payerPhoneBlank ? FireTextRoom{} : RoomOf(kPayerPhone, 1, true);
    }
    for (const FireFieldSpec& def : form.formFields) {
        if (def.field != field && !(def.kind == FireFieldKind::TwoLines && def.field2 == field))
            continue;
        if (def.onlyWhen != FireWizardQuestion::None)
            return {}; // filed only on a wizard's Yes
        FireTextRoom room{1, def.last - def.first + 1, false, FireFit::Exact, 'B', def.first};
        switch (def.kind) {
        case FireFieldKind::TextCut:
        case FireFieldKind::TextCutRight:
            room.fit = FireFit::Cut;
            return room;
        case FireFieldKind::Text:
        case FireFieldKind::TextRight:
        case FireFieldKind::TextNoHyphens:
        case FireFieldKind::TwoLines:
            return room;
        default:
            return {};
        }
    }
    return {};
}

int FireStreetLineCount(std::string_view street) {
    int lines = 0;
    for (size_t start = 0; start <= street.size();) {
        const size_t end = std::min(street.find_first_of("\r\n|", start), street.size());
        lines += !TrimView(street.substr(start, end - start)).empty();
        start = end + (street.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

std::string FireStreetLinesText(int lines) {
    return "has " + std::to_string(lines) +
           " lines; the electronic file holds them on one line, and the copies print each line "
           "on its own where the box has room";
}

bool FireTextFiledAsTyped(std::string_view text, const FireTextRoom& room, bool* blank) {
    const size_t width = static_cast<size_t>(room.width);
    // Most texts are one line of printable ASCII that fits: read in one pass without branches.
    if (text.size() <= width) {
        bool plain = true;
        bool allBlank = true;
        for (const char c : text) {
            const unsigned char u = static_cast<unsigned char>(c);
            plain &= u - 0x20u < 0x5Fu && u != '|';
            allBlank &= u == ' ';
        }
        if (plain) {
            if (blank)
                *blank = allBlank;
            return true;
        }
    }
    bool allBlank = true;
    if (room.lines == 2 && HasLineBreak(text)) {
        // A name's lines (PutNameLines): the first two that are not blank each in its own field.
        // "\r\n" ends a line and an empty one, which counts for nothing.
        int filled = 0;
        for (size_t start = 0;;) {
            const size_t end = std::min(text.find_first_of("\r\n|", start), text.size());
            const std::string_view line = TrimView(text.substr(start, end - start), kTrimBlank);
            if (!IsPrintableAscii(line))
                return false;
            if (!line.empty() && (++filled > 2 || line.size() > width))
                return false;
            allBlank = allBlank && line.empty();
            if (end == text.size())
                break;
            start = end + 1;
        }
    } else {
        // A street's lines as OneLine files them: "\r\n", "\r", "\n" and "|" each one blank;
        // of more lines than its box shows, the writer says what it files.
        size_t length = 0;
        int breaks = 0;
        for (size_t i = 0; i < text.size(); ++i, ++length) {
            const char c = text[i];
            if (c == '\r' || c == '\n' || c == '|') {
                if (!room.joinsLines || ++breaks >= layout::kStreetLines)
                    return false;
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
            } else if (c < ' ' || c > '~') {
                return false;
            } else if (c != ' ') {
                allBlank = false;
            }
        }
        if (length > width)
            return false;
    }
    if (blank)
        *blank = allBlank;
    return true;
}

std::vector<FireIssue> FireTextIssues(const FireFormDescriptor& form, const FormRecords& rows,
                                      int row) {
    static const FireOptions kUnanswered;
    std::vector<FireIssue> issues;
    const layout::FormLayout* layout = layout::GetFormLayout(form.formId);
    if (!layout)
        return issues;
    const layout::RecordRoles& f = layout->roles;
    FireRecordBuilder a('A', 0, &issues);
    PutPayerTexts(a, form, f, rows, row, PayerAddress(f, rows, row));
    FireRecordBuilder b('B', 0, &issues);
    if (form.writesAccountNumber)
        PutAccountNumber(b, f, rows, row);
    PutPayeeTexts(b, f, rows, row, PayeeAddress(f, rows, row));
    for (const FireFieldSpec& def : form.formFields)
        if (GetFireTextRoom(form, def.field).lines != 0)
            PutFireFormField(b, def, rows, row, kUnanswered, NewestTaxYear());
    return issues;
}

QString FireFolderName(const FireFormDescriptor& form) {
    return QString::fromLatin1(form.folderName ? form.folderName : form.formName);
}

int FireAmountSlot(char code) {
    const char* at = std::strchr(kFireAmountCodeOrder, code);
    return at && code ? static_cast<int>(at - kFireAmountCodeOrder) : -1;
}

bool FireAmountInYear(const FireAmountSpec& amount, int year) {
    if (year <= 0)
        return true;
    return (amount.fromYear == 0 || year >= amount.fromYear) &&
           (amount.untilYear == 0 || year <= amount.untilYear);
}

std::string FireAmountCodes(const FireFormDescriptor& form, int year) {
    std::string codes;
    for (const FireAmountSpec& amount : form.amounts)
        if (FireAmountInYear(amount, year))
            codes += amount.code;
    return codes;
}

namespace {

// Writes the records into `file`, open for `path`; what the user is told names `path`. The
// caller puts the file in place.
FireWriteResult WriteFireRecords(const FireFormDescriptor& form, const FireOptions& options,
                                 const FormRecords& records, const QString& path,
                                 platform::SafeFile& file) {
    FireWriteResult result;
    result.paymentYear = GetPaymentYearText(options.paymentYear);
    result.path = path;
    const layout::FormLayout* recordLayout = layout::GetFormLayout(form.formId);
    if (!recordLayout) {
        result.error = QStringLiteral("The form has no record layout.");
        return result;
    }
    const QString folder = QFileInfo(path).absolutePath();
    QString cause;
    if (!platform::MakeFolderPath(folder, &cause)) {
        result.error = QStringLiteral("The folder %1 could not be created: %2.").arg(folder, cause);
        return result;
    }
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = QStringLiteral("The file %1 could not be opened for writing: %2.")
                           .arg(path, file.Reason());
        return result;
    }
    FrameWriter(form, recordLayout->roles, options, records, &file, result).Run();
    result.ok = true;
    return result;
}

FireReviewOutcome Review(FormId form, const QString& path, const std::vector<FireIssue>& issues) {
    FireReview review(form, path, issues);
    review.Run();
    return review.Outcome();
}

QString WithBaseName(const QFileInfo& info, const QString& base) {
    return info.dir().filePath(info.suffix().isEmpty() ? base
                                                       : base + QLatin1Char('.') + info.suffix());
}

// " (review errors)", or " (review errors 2)" and on for the later ones beside one kept.
QString ReviewErrorsTag(int n) {
    return n < 2 ? QStringLiteral(" (review errors)")
                 : QStringLiteral(" (review errors %1)").arg(n);
}

// How long the tag is that ends a base name given to a file for its review errors; 0: none.
qsizetype ReviewErrorsTagSize(const QString& base) {
    static const QRegularExpression tag(QStringLiteral(" \\(review errors(?: [1-9][0-9]*)?\\)$"));
    const QRegularExpressionMatch match = tag.match(base);
    return match.hasMatch() && match.capturedStart() > 0 ? match.capturedLength() : 0;
}

// Where a file with review errors goes beside the passing one at `path`: under the name of the
// earlier file beside it that this program wrote and that failed, unchanged since; never over
// one changed since or not known to be this program's, which keeps its name and the new file
// goes beside it. `passedOver` names the first such file passed over.
QString BesidePath(const QString& path, QString* passedOver) {
    const QFileInfo info(path);
    for (int n = 1;; ++n) {
        const QString beside = WithBaseName(info, info.completeBaseName() + ReviewErrorsTag(n));
        if (!QFileInfo::exists(beside) || FireFileFailedItsReview(beside))
            return beside;
        if (passedOver->isEmpty())
            *passedOver = beside;
    }
}

// The files beside `path` that an earlier run wrote for their review errors.
QStringList FilesBeside(const QString& path) {
    const QFileInfo info(path);
    const QString base = info.completeBaseName();
    QStringList files;
    for (const QFileInfo& file : info.dir().entryInfoList(QDir::Files)) {
        const QString name = file.completeBaseName();
        const qsizetype tag = ReviewErrorsTagSize(name);
        if (tag > 0 && file.suffix() == info.suffix() && name.chopped(tag) == base)
            files << file.filePath();
    }
    return files;
}

// The file's own name: the one an earlier run gave a file for its review errors names this run's
// file only if it has errors too and its own name holds a file that passed.
QString OwnPath(const QString& path) {
    const QFileInfo info(path);
    const QString base = info.completeBaseName();
    const qsizetype tag = ReviewErrorsTagSize(base);
    return tag > 0 ? WithBaseName(info, base.chopped(tag)) : path;
}

} // namespace

FireWriteResult WriteFireFile(const FireFormDescriptor& form, const FireOptions& options) {
    return WriteFireFile(form, options, StoreRecords::OfForm(form.formId));
}

FireWriteResult WriteFireFile(const FireFormDescriptor& form, const FireOptions& options,
                              const FormRecords& records) {
    const QString asked = options.outputPath.trimmed().isEmpty()
                              ? DefaultFireFilePath(FireFolderName(form))
                              : options.outputPath.trimmed();
    const QString path = OwnPath(asked);
    // An earlier file that passed the review of its own run is replaced only by one that passes
    // too; otherwise the new one goes beside it, named for its errors.
    const bool keepEarlier = FireFilePassedItsReview(path);
    platform::SafeFile file(path);
    FireWriteResult result = WriteFireRecords(form, options, records, path, file);
    if (!result.ok)
        return result;
    // Reviewed, the writer's findings included, through the temporary's own handle before it
    // takes any name.
    QString putAt = path;
    if (file.Flush()) {
        result.review = Review(form.formId, file.HandlePath(), result.issues);
        if (keepEarlier && result.review.errors != 0) {
            QString passedOver;
            putAt = BesidePath(path, &passedOver);
            result.path = putAt;
            result.keptPath = path;
            result.notice =
                QStringLiteral("The new file has review errors, so it was written beside the "
                               "earlier file, which passed the review and was kept.\n\n"
                               "New file: %1\nEarlier file: %2")
                    .arg(QDir::toNativeSeparators(putAt), QDir::toNativeSeparators(path));
            if (!passedOver.isEmpty())
                result.notice +=
                    (FireFileWrittenByThisProgram(passedOver)
                         ? QStringLiteral("\n\nThe file %1 has been changed since this program "
                                          "wrote it for its review errors, so it was not "
                                          "written over.")
                         : QStringLiteral("\n\nThe file %1 was not written by this program, so "
                                          "it was not written over."))
                        .arg(QDir::toNativeSeparators(passedOver));
        }
    }
    if (!(putAt == path ? file.Commit() : file.CommitAs(putAt))) {
        result.ok = false;
        result.notice.clear();
        result.keptPath.clear();
        result.error =
            QStringLiteral("The file %1 could not be written: %2.").arg(putAt, file.Reason());
        return result;
    }
    // The failed file asked for is this one's earlier run: the new file takes its place. A file
    // that passes under its own name takes the place of every file this program wrote beside
    // that name for its review errors, unchanged since.
    if (asked != putAt && FireFileFailedItsReview(asked))
        QFile::remove(asked);
    if (putAt == path && result.review.errors == 0)
        for (const QString& beside : FilesBeside(path))
            if (FireFileFailedItsReview(beside))
                QFile::remove(beside);
    RecordFireFileReview(putAt, result.review.errors == 0);
    return result;
}

const FireVendor& GetFireVendor() {
    static const FireVendor kVendor{
        "Osrand Software", "1200 Harbor Way Suite 310", "Portland",  "OR",
        "97209",           "Customer Support",          "5035550147"};
    return kVendor;
}
