#include "forms/RecordSummary.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "document/ParallelChunks.h"
#include "document/TinRule.h"
#include "fire/FireFileWriter.h"
#include "entry/RecordLayout.h"
#include "fire/FireFieldCheck.h"
#include "fire/FireFormFields.h"
#include "fire/FireFormat.h"
#include "formdefs/1097btc/RecordFields1097Btc.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"
#include "forms/FormTraits.h"
#include "formview/RecordChecks.h"
#include "import/WorkbookImport.h"
#include "import/XlColumns.h"
#include "platform/Heap.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Win1252.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>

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

std::array<std::string, 12> Months(const RecordRow& row, int first) {
    std::array<std::string, 12> months;
    for (int m = 0; m < 12; ++m)
        months[static_cast<size_t>(m)] = CellAt(row, first + m);
    return months;
}

int RunFormCheck(const FormCheckDef& check, std::string& report, const CheckedRecord& index,
                 const std::string& payeeName, const RecordRow& row) {
    switch (check.kind) {
    case FormCheck::None:
        return 0;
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

// What a code box's check says of the code typed into `field`: by the check the form names for
// the box, or else by the rule of every code box.
int RunCodeCheck(const RecordViewTraits& traits, std::string& report, const CheckedRecord& index,
                 const std::string& payeeName, int field, const std::string& code) {
    for (const CodeCheckDef& named : traits.codeChecks) {
        if (named.field != field)
            continue;
        switch (named.kind) {
        case CodeCheck::Box2aCode:
            return CheckBox2aCode(report, index, payeeName, code);
        case CodeCheck::Box3BondType:
            return CheckBox3BondType(report, index, payeeName, code);
        case CodeCheck::EventCode:
            return WriteEventCodeProblem(report, index, payeeName, code);
        }
    }
    return WriteFormCodeProblem(report, index, payeeName, traits.formId, field, code);
}

// The code box of the form's fields whose positions a finding of the review is of, or null.
const FireFieldSpec* CodeBoxOf(const FireFormDescriptor& fire,
                               const FireFieldCheck::Finding& error) {
    if (error.type != 'B')
        return nullptr;
    for (const FireFieldSpec& def : fire.formFields)
        if (def.first == error.first && def.last == error.last &&
            (def.kind == FireFieldKind::Code || def.kind == FireFieldKind::Choice ||
             def.kind == FireFieldKind::IndexCode))
            return &def;
    return nullptr;
}

// Reads the fields of a record that `read` marks into `row`, reusing its strings; the others
// stay empty.
void ReadRow(const FormRecords& records, int index, const std::vector<char>& read, RecordRow& row) {
    const int fields = records.FieldCount();
    row.resize(static_cast<size_t>(fields));
    for (int field = 0; field < fields; ++field)
        if (static_cast<size_t>(field) < read.size() && read[static_cast<size_t>(field)])
            row[static_cast<size_t>(field)].assign(records.CellView(index, field));
}

void Mark(std::vector<char>& read, int field) {
    if (field >= 0 && static_cast<size_t>(field) < read.size())
        read[static_cast<size_t>(field)] = 1;
}

void MarkMonths(std::vector<char>& read, int first) {
    for (int m = 0; m < 12; ++m)
        Mark(read, first + m);
}

// A text field of the form's table of text rules (GetFireTextRoom): how long a cell may be
// before the writer has something to say of it.
struct TextField {
    int field;
    FireTextRoom room;
    bool city;
};

std::vector<TextField> FindTextFields(const FireFormDescriptor& fire, int fieldCount) {
    std::vector<TextField> fields;
    const layout::RecordRoles& roles = layout::GetFormLayout(fire.formId)->roles;
    for (int field = 0; field < fieldCount; ++field) {
        const FireTextRoom room = GetFireTextRoom(fire, field);
        if (room.lines != 0)
            fields.push_back({field, room, field == roles.payerCity || field == roles.recipientCity});
    }
    return fields;
}

// Read once per form and thread: the checks run over every record, on several threads.
const std::vector<TextField>& TextFieldsOf(const FireFormDescriptor& fire, int fieldCount) {
    thread_local const FireFormDescriptor* form = nullptr;
    thread_local int count = -1;
    thread_local std::vector<TextField> fields;
    if (form != &fire || count != fieldCount) {
        fields = FindTextFields(fire, fieldCount);
        form = &fire;
        count = fieldCount;
    }
    return fields;
}

// The fields the checks of the form read.
std::vector<char> CheckedFields(const RecordViewTraits& traits, int fieldCount) {
    std::vector<char> read(static_cast<size_t>(std::max(fieldCount, 0)), 0);
    const layout::RecordRoles& r = GetRoles(traits);
    for (const int field : {r.payerName, r.payerTin, r.payerStreet, r.payerCity, r.payerState,
                            r.payerZip, r.recipientName, r.recipientTin, r.recipientStreet,
                            r.recipientCity, r.recipientState, r.recipientZip})
        Mark(read, field);
    for (const AmountCheck& amount : traits.amountChecks)
        Mark(read, amount.field);
    if (traits.formCheck.kind != FormCheck::None) {
        Mark(read, traits.formCheck.field);
        if (traits.formCheck.kind == FormCheck::MonthlyTotal ||
            traits.formCheck.kind == FormCheck::MonthlySum)
            MarkMonths(read, traits.formCheck.firstMonth);
    }
    if (const BondTaxCreditFields* f = traits.bondTaxCreditChecks) {
        Mark(read, f->box1);
        MarkMonths(read, f->box5a);
    }
    // What the review of the records the writer would file reads of a record again where it is
    // as the record before it: the payer's fields and the form's own.
    const FireFormDescriptor* fire = GetFormDefinition(traits.formId).fire;
    if (fire && traits.checks != CheckSet::None) {
        for (const FireFieldSpec& def : fire->formFields)
            for (const int field : {def.field, def.field2, def.field3})
                Mark(read, field);
        Mark(read, r.payerPhone);
        for (const FireZeroBesideMark& rule : fire->zeroBesideMarks)
            for (const int field : {rule.amount, rule.mark, rule.exceptMark})
                Mark(read, field);
    }
    // The required fields are read from the form's fields as the writer would file them.
    if (fire && HasRequiredFireFields(*fire))
        for (const FireFieldSpec& def : fire->formFields) {
            if (def.kind == FireFieldKind::Rule)
                std::fill(read.begin(), read.end(), 1); // a rule may read any cell
            for (const int field : {def.field, def.field2, def.field3})
                Mark(read, field);
        }
    // The review reads the records the writer would file from the table itself (CheckRun).
    return read;
}

// Records a chunk of a large table holds: enough that a chunk's work outweighs a thread's.
constexpr int kChunkRows = 8192;
int g_chunkRowsForTesting = 0;
bool g_reviewEveryRecordForTesting = false;

// The records whose lines set the room that the lines of a large table are given.
constexpr size_t kRoomSample = 1024;

// Appends the pieces to `text`, which grows as a whole: no line is built on the side.
template <class... Pieces>
void Append(std::string& text, const Pieces&... pieces) {
    const std::string_view views[] = {std::string_view(pieces)...};
    size_t size = text.size();
    for (const std::string_view view : views)
        size += view.size();
    if (size > text.capacity())
        text.reserve(std::max(size, text.capacity() * 2));
    for (const std::string_view view : views)
        text.append(view);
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

int CheckChunkRows() {
    return g_chunkRowsForTesting > 0 ? g_chunkRowsForTesting : kChunkRows;
}

void SetCheckChunkRowsForTesting(int rows) {
    g_chunkRowsForTesting = rows;
}

void SetReviewEveryRecordForTesting(bool every) {
    g_reviewEveryRecordForTesting = every;
}

RecordSummary BuildRecordSummary(const RecordViewTraits& traits, const RecordTable& table) {
    return BuildRecordSummary(traits, TableRecords(table, GetFieldCount(traits)));
}

PotentialErrors CheckPotentialErrors(const RecordViewTraits& traits, const RecordTable& table) {
    return CheckPotentialErrors(traits, TableRecords(table, GetFieldCount(traits)));
}

namespace {

// The words of the summary's lines, as the form's traits give them.
struct SummaryWords {
    explicit SummaryWords(const RecordViewTraits& traits)
        : payer(traits.payerWord), party(traits.partyWord),
          partyLower(traits.summaryPartyWord ? std::string(traits.summaryPartyWord)
                                             : Lower(party)),
          noInvalidTin(traits.noInvalidTinWord ? std::string(traits.noInvalidTinWord)
                                               : partyLower),
          invalidTinLabel(traits.invalidTinLabel ? std::string(traits.invalidTinLabel)
                                                 : party + " TIN"),
          foreignParty(traits.foreignPartyWord ? std::string(traits.foreignPartyWord) : party) {}
    std::string payer, party, partyLower, noInvalidTin, invalidTinLabel, foreignParty;
};

// The summary lines of the records [begin, end); `previousTin` is the payer TIN of the record
// before them.
struct SummaryPart {
    std::string payerSummary, tinSection, stateSection, foreignSection;
    std::vector<int> payerRunRows;
    std::vector<std::string> payerRunNames, payerRunTins;
    int tinCount = 0, stateCount = 0, foreignCount = 0;
};

void SummarizeRows(const RecordViewTraits& traits, const SummaryWords& words,
                   const layout::ReturnRecords& records, const std::vector<char>& read,
                   const std::vector<int>* sheetRows, size_t begin, size_t end,
                   std::string previousTin, SummaryPart& part) {
    const layout::RecordRoles& roles = GetRoles(traits);
    const std::string& payer = words.payer;
    const std::string& party = words.party;
    const std::string& foreignParty = words.foreignParty;
    const std::string& invalidTinLabel = words.invalidTinLabel;
    RecordRow row;
    for (size_t i = begin; i < end; ++i) {
        // Room for the rest at the rate of the first records, as the findings get it.
        if (i - begin == kRoomSample && end - i > kRoomSample) {
            const auto room = [&](const std::string& text) {
                const size_t each = text.size() / kRoomSample;
                return text.size() + (each + each / 4 + 1) * (end - i);
            };
            part.payerSummary.reserve(room(part.payerSummary));
            part.stateSection.reserve(room(part.stateSection));
            part.foreignSection.reserve(room(part.foreignSection));
            part.tinSection.reserve(room(part.tinSection));
        }
        ReadRow(records, static_cast<int>(i), read, row);
        // A line names the record by its place among all records, void ones too.
        const int source = records.SourceRow(static_cast<int>(i));
        // Most records make no line, so their number is not written out.
        const auto number = [source] { return Number(static_cast<long long>(source) + 1); };
        // A record's own line names its sheet row too, where it was read from a workbook.
        const auto lead = [source, sheetRows] {
            const size_t at = static_cast<size_t>(source);
            return RecordLead({source, sheetRows && at < sheetRows->size() ? (*sheetRows)[at] : 0});
        };
        const std::string& payerName = CellAt(row, roles.payerName);
        const std::string& payerTin = CellAt(row, roles.payerTin);
        if (!IsSamePayerTin(payerTin, previousTin)) {
            if (traits.payerLineFormat)
                part.payerSummary +=
                    FillPayerLine(traits.payerLineFormat,
                                  traits.payerLineZeroBased ? Number(source) : number(),
                                  payerName, payerTin) +
                    "\n";
            else
                Append(part.payerSummary, "Record = ", number(), ", ", payer, " Name = ",
                       payerName, ", ", payer, " EIN = ", payerTin, "\n");
            part.payerRunRows.push_back(source);
            part.payerRunNames.push_back(payerName);
            part.payerRunTins.push_back(payerTin);
        }
        previousTin = payerTin;

        const std::string& name = CellAt(row, roles.recipientName);
        const std::string tin = TrimText(CellAt(row, roles.recipientTin));
        const int digits = CountDigits(tin);
        if (digits != 9) {
            if (digits == 0)
                Append(part.tinSection, lead(), ", ", party, " Name = ", name, " (", party,
                       " TIN is empty)\n");
            else
                Append(part.tinSection, lead(), ", ", party, " Name = ", name, ", ",
                       invalidTinLabel, " = ", tin, " (", party, " TIN is invalid)\n");
            ++part.tinCount;
        }

        // An empty or unreadable state cell is no state (the blank entry), never Alabama. A
        // Canadian province is a foreign address, as the electronic file and the copies have it.
        const int entry = StateEntryFromIndexText(CellAt(row, roles.recipientState));
        const std::string code = GetStateTableEntry(entry, kStateFieldAbbreviation);
        if (IsForeignStateEntry(entry)) {
            Append(part.foreignSection, lead(), ", ", foreignParty, " Name = ", name,
                   ", Foreign Address = ", code, "\n");
            ++part.foreignCount;
        } else if (!IsValidStateCode(code)) {
            Append(part.stateSection, lead(), ", ", party, " Name = ", name,
                   ", State Code = ", code, " (Invalid State Code)\n");
            ++part.stateCount;
        }
    }
}

template <class T>
void MoveBehind(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    std::vector<T>().swap(from);
}

} // namespace

RecordSummary BuildRecordSummary(const RecordViewTraits& traits, const FormRecords& all,
                                 const std::vector<int>* sheetRows) {
    const layout::RecordRoles& roles = GetRoles(traits);
    // A record marked void is no return: the counts and the lines are those of the others, as
    // the electronic file and the copies hold them.
    const layout::ReturnRecords records(roles, all);
    const SummaryWords words(traits);
    const std::string& party_lc = words.partyLower;

    RecordSummary summary;
    summary.recordCount = records.RowCount();
    std::vector<char> read(static_cast<size_t>(std::max(records.FieldCount(), 0)), 0);
    for (const int field : {roles.payerName, roles.payerTin, roles.recipientName,
                            roles.recipientTin, roles.recipientState})
        Mark(read, field);

    // A large table is read in chunks side by side; each chunk starts its payer runs from the
    // TIN of the record before it, so the joined lines are those of one pass.
    const size_t rows = static_cast<size_t>(records.RowCount());
    const size_t chunkRows = static_cast<size_t>(CheckChunkRows());
    const size_t chunks = std::max<size_t>(1, (rows + chunkRows - 1) / chunkRows);
    std::vector<SummaryPart> parts(chunks);
    const auto summarize = [&](int chunk) {
        const size_t begin = static_cast<size_t>(chunk) * chunkRows;
        const size_t end = chunks == 1 ? rows : std::min(rows, begin + chunkRows);
        std::string previousTin;
        if (begin > 0)
            previousTin.assign(records.CellView(static_cast<int>(begin - 1), roles.payerTin));
        SummarizeRows(traits, words, records, read, sheetRows, begin, end, std::move(previousTin),
                      parts[static_cast<size_t>(chunk)]);
    };
    if (chunks == 1)
        summarize(0);
    else
        RunChunks(static_cast<int>(chunks), summarize);

    int tinCount = 0, stateCount = 0, foreignCount = 0;
    size_t payerSize = 0, textSize = 256;
    for (const SummaryPart& part : parts) {
        tinCount += part.tinCount;
        stateCount += part.stateCount;
        foreignCount += part.foreignCount;
        payerSize += part.payerSummary.size();
        textSize += part.tinSection.size() + part.stateSection.size() + part.foreignSection.size();
    }
    std::string tinSection, stateSection, foreignSection;
    if (chunks == 1) {
        summary.payerSummary = std::move(parts[0].payerSummary);
        summary.payerRunRows = std::move(parts[0].payerRunRows);
        summary.payerRunNames = std::move(parts[0].payerRunNames);
        summary.payerRunTins = std::move(parts[0].payerRunTins);
        tinSection = std::move(parts[0].tinSection);
        stateSection = std::move(parts[0].stateSection);
        foreignSection = std::move(parts[0].foreignSection);
    } else {
        summary.payerSummary.reserve(payerSize);
        tinSection.reserve(textSize);
        for (SummaryPart& part : parts) {
            summary.payerSummary += part.payerSummary;
            tinSection += part.tinSection;
            stateSection += part.stateSection;
            foreignSection += part.foreignSection;
            MoveBehind(summary.payerRunRows, part.payerRunRows);
            MoveBehind(summary.payerRunNames, part.payerRunNames);
            MoveBehind(summary.payerRunTins, part.payerRunTins);
            part = SummaryPart();
        }
    }
    summary.payerCount = static_cast<int>(summary.payerRunRows.size());
    // The TIN section ends up holding the two after it.
    if (tinSection.capacity() < textSize)
        tinSection.reserve(textSize);

    tinSection +=
        CountLine(tinCount, "   No " + words.noInvalidTin + " TIN's are invalid.",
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
    Append(tinSection, "\r\n\r\n", stateSection, "\r\n\r\n", foreignSection);
    summary.recipientSummary = std::move(tinSection);
    return summary;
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

namespace {

// What the checks across the records read of the record at `row` (AcrossMark), against the
// record before it that the file carries: `previous` of `before` (-1: none at hand).
unsigned char AcrossMarksOf(const layout::RecordRoles& r, const FireFormDescriptor& fire,
                            const FormRecords& records, int row, const FormRecords& before,
                            int previous) {
    // The records the file leaves out: those marked void, and another state's payees.
    if (layout::IsMarkedVoid(r, records, row) ||
        (fire.onlyRecipientState &&
         GetStateAbbrevFromIndexText(records.CellView(row, r.recipientState)) !=
             fire.onlyRecipientState))
        return 0;
    unsigned char marks = kAcrossFiled;
    if (ReadCorrectionCode(records.CellView(row, r.corrected)) != ' ')
        marks |= kAcrossCorrection;
    if (previous < 0)
        return marks;
    marks |= kAcrossAfterKnown;
    if (IsSamePayerTin(records.CellView(row, r.payerTin), before.CellView(previous, r.payerTin))) {
        marks |= kAcrossSameTin;
        if (SameFirePayer(r, records, row, before, previous))
            marks |= kAcrossSamePayer;
    }
    return marks;
}

unsigned char AcrossMarksOf(const layout::RecordRoles& r, const FireFormDescriptor& fire,
                            const FormRecords& records, int row, int previous) {
    return AcrossMarksOf(r, fire, records, row, records, previous);
}

// The record being checked as the writer and the review read it: the fields the checks hold
// (CheckedFields) from their copy, any other from the table.
class HeldRecord final : public FormRecords {
public:
    HeldRecord(const FormRecords& table, const std::vector<char>& held)
        : m_table(table), m_held(held) {}
    void Hold(int index, const RecordRow& row) {
        m_index = index;
        m_row = &row;
    }
    int Index() const { return m_index; }
    int RowCount() const override { return m_row ? 1 : 0; }
    int FieldCount() const override { return m_table.FieldCount(); }
    const std::string& Cell(int, int field) const override {
        return Held(field) ? (*m_row)[static_cast<size_t>(field)] : m_table.Cell(m_index, field);
    }
    std::string_view CellView(int, int field) const override {
        return Held(field) ? std::string_view((*m_row)[static_cast<size_t>(field)])
                           : m_table.CellView(m_index, field);
    }

private:
    bool Held(int field) const {
        return field >= 0 && static_cast<size_t>(field) < m_held.size() &&
               m_held[static_cast<size_t>(field)] &&
               static_cast<size_t>(field) < m_row->size();
    }
    const FormRecords& m_table;
    const std::vector<char>& m_held;
    int m_index = 0;
    const RecordRow* m_row = nullptr;
};

// Cells kept of one record of a table (its payer's, for the checks across the records).
class KeptCells final : public FormRecords {
public:
    explicit KeptCells(int fields) : m_cells(static_cast<size_t>(std::max(fields, 0))) {}
    void Keep(const FormRecords& records, int row, std::initializer_list<int> fields) {
        for (const int field : fields)
            if (field >= 0 && static_cast<size_t>(field) < m_cells.size()) {
                const std::string_view value = records.CellView(row, field);
                std::string& cell = m_cells[static_cast<size_t>(field)];
                if (cell != value)
                    cell.assign(value);
            }
    }
    int RowCount() const override { return 1; }
    int FieldCount() const override { return static_cast<int>(m_cells.size()); }
    const std::string& Cell(int, int field) const override { return CellAt(m_cells, field); }
    std::string_view CellView(int, int field) const override {
        return field >= 0 && static_cast<size_t>(field) < m_cells.size()
                   ? std::string_view(m_cells[static_cast<size_t>(field)])
                   : std::string_view();
    }

private:
    RecordRow m_cells;
};

// What the checks of a record say themselves of what the review of the electronic file finds:
// what is wrong with a TIN, a required form field the file leaves blank (a line of its own), and
// with the full checks an address left blank, an amount that is none or is negative where its box
// takes none, and what the form's own check says of its box.
FireReviewSaid SaidByTheChecks(const RecordViewTraits& traits) {
    FireReviewSaid said;
    said.tins = true;
    said.requiredFields = true;
    if (traits.checks != CheckSet::Full)
        return said;
    said.addresses = true;
    for (const AmountCheck& amount : traits.amountChecks)
        said.amounts.push_back(amount.field);
    if (traits.formCheck.kind == FormCheck::ReservedBox)
        said.wholeAmounts.push_back(traits.formCheck.field);
    return said;
}

// What a run of the checks over the records of a table sets up once: the review of the records
// the writer would file for them, which reads the record being checked (held).
struct CheckRun {
    CheckRun(const RecordViewTraits& traits, const FormRecords& table,
             const std::vector<char>& checked)
        : records(table), held(table, checked), roles(GetRoles(traits)),
          fire(GetFormDefinition(traits.formId).fire), said(SaidByTheChecks(traits)),
          previous(table.FieldCount()) {
        if (fire && traits.checks != CheckSet::None)
            review.emplace(*fire, !g_reviewEveryRecordForTesting, said);
        for (int field = 0; field < table.FieldCount(); ++field)
            if (static_cast<size_t>(field) < checked.size() && checked[static_cast<size_t>(field)])
                readFields.push_back(field);
    }
    // Reads the record at `index` into `row`, which holds the record read before it in this
    // run, and holds it: the fields the run was made for; the others stay empty.
    void Read(int index, RecordRow& row) {
        const size_t fields = static_cast<size_t>(std::max(records.FieldCount(), 0));
        row.resize(fields);
        // A field not held is not known to be alike.
        changed.resize(fields, 1);
        for (const int field : readFields) {
            const std::string_view value = records.CellView(index, field);
            std::string& cell = row[static_cast<size_t>(field)];
            // Cells of one record and the next mostly differ at their ends, if at all.
            const bool differs = cell.size() != value.size() ||
                                 (!value.empty() && (cell.front() != value.front() ||
                                                     cell.back() != value.back() ||
                                                     std::memcmp(cell.data(), value.data(),
                                                                 value.size()) != 0));
            if (differs)
                cell.assign(value);
            changed[static_cast<size_t>(field)] = differs;
        }
        payerAsLast = review && std::none_of(review->PayerFields().begin(),
                                             review->PayerFields().end(), [&](int field) {
                                                 return field >= 0 &&
                                                        (static_cast<size_t>(field) >=
                                                             changed.size() ||
                                                         changed[static_cast<size_t>(field)]);
                                             });
        held.Hold(index, row);
    }
    // What the checks across the records read of the record held (AcrossMark), against the
    // record the file carries before it in this run, while its cells are at hand.
    unsigned char MarkAcross() {
        if (!review)
            return 0;
        const int index = held.Index();
        unsigned char marks = 0;
        if (payerAsLast && lastFiled && index == lastMarked + 1) {
            // The payer of the record before it, which the file carries.
            marks = AcrossMarksOf(roles, *fire, held, 0, -1);
            if (marks & kAcrossFiled)
                marks |= kAcrossAfterKnown | kAcrossSameTin | kAcrossSamePayer;
        } else {
            marks = AcrossMarksOf(roles, *fire, held, 0, previous, havePrevious ? 0 : -1);
            if (marks & kAcrossFiled) {
                previous.Keep(held, 0,
                              {roles.payerTin, roles.payerName, roles.payerStreet,
                               roles.payerCity, roles.payerState, roles.payerZip});
                havePrevious = true;
            }
        }
        lastMarked = index;
        lastFiled = (marks & kAcrossFiled) != 0;
        return marks;
    }
    const FormRecords& records;
    HeldRecord held;
    const layout::RecordRoles& roles;
    const FireFormDescriptor* fire;
    const FireReviewSaid said;
    std::optional<FireRecordReview> review;
    // Whether the field's cell is as in the record read before it in this run.
    bool AsLast(int field) const {
        return field < 0 ||
               (static_cast<size_t>(field) < changed.size() && !changed[static_cast<size_t>(field)]);
    }
    // The fields whose cells may differ from those of the record read before it in this run,
    // and whether its payer's are alike.
    std::vector<char> changed;
    std::vector<int> readFields; // the fields CheckedFields marks
    bool payerAsLast = false;
    bool textsFit = false; // the text fields of the record read before it fit
    KeptCells previous; // the payer of the last record the file carries
    bool havePrevious = false;
    int lastMarked = -2;
    bool lastFiled = false;
};

// One record as the writer's field routines read it.
class RowRecords final : public FormRecords {
public:
    explicit RowRecords(const RecordRow& row) : m_row(row) {}
    int RowCount() const override { return 1; }
    int FieldCount() const override { return static_cast<int>(m_row.size()); }
    const std::string& Cell(int, int field) const override { return CellAt(m_row, field); }

private:
    const RecordRow& m_row;
};

// The form fields Publication 1220 requires that the writer would file blank for the record: the
// rule the review reads the written file by. A value typed that the file cannot take is no
// missing one: the writer names it, and the review's lines below say it as the writer does.
int WriteRequiredFieldProblems(std::string& report, const RecordViewTraits& traits,
                               const layout::RecordRoles& roles, const CheckedRecord& checked,
                               const RecordRow& row) {
    const FireFormDescriptor* fire = GetFormDefinition(traits.formId).fire;
    if (!fire || !HasRequiredFireFields(*fire))
        return 0;
    std::vector<FireIssue> refused;
    const std::string record = FireFormFieldsRecord(*fire, RowRecords(row), 0,
                                                    CellAt(row, roles.recipientState), &refused);
    const auto named = [&refused](const FireFieldSpec& def) {
        return std::any_of(refused.begin(), refused.end(), [&def](const FireIssue& issue) {
            return !issue.warning && issue.first <= def.last && def.first <= issue.last &&
                   !issue.problem.ends_with(" is required but blank");
        });
    };
    int n = 0;
    for (const FireFieldSpec& def : fire->formFields)
        if (IsRequiredFireFieldBlank(def, record) && !named(def)) {
            std::string scratch;
            Append(report, RecordLead(checked),
                   ", Payee name = ", NameOnOneLine(CellAt(row, roles.recipientName), scratch),
                   ", ", Capitalized(def.what),
                   " is required, but the electronic file would leave it blank. Error.\r\n");
            ++n;
        }
    return n;
}

// Whether a check above already says what the review finds: the TINs, the addresses and the
// amounts the form checks, its own check and the required form fields (SaidByTheChecks).
bool SaidAbove(const FireReviewSaid& said, const FireFormDescriptor& fire,
               const FireFieldCheck::Finding& error) {
    const auto within = [&error](int first, int last) {
        return first <= error.first && error.last <= last;
    };
    const auto ends = [&error](std::string_view end) { return error.problem.ends_with(end); };
    if (within(12, 20))
        return said.tins;
    if (error.first >= 544 && ends(" is required but blank"))
        return said.requiredFields;
    if (said.addresses && ends(" is required but blank") &&
        (error.type == 'A' ? within(134, 224) : within(368, 498)))
        return true;
    if (error.type != 'B')
        return false;
    const auto has = [](const std::vector<int>& fields, int field) {
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    };
    for (const FireAmountSpec& filed : fire.amounts) {
        const int first = 55 + 12 * FireAmountSlot(filed.code);
        if (!within(first, first + 11))
            continue;
        if (has(said.wholeAmounts, filed.field) ||
            (has(said.amounts, filed.field) &&
             (error.problem.find(" is not an amount") != std::string::npos ||
              error.problem.find(" is too large") != std::string::npos ||
              error.problem.find(" is negative") != std::string::npos)))
            return true;
    }
    return false;
}

// Whether the record's text-field lines say the finding already.
bool SaidOfText(const std::vector<FireIssue>& textIssues, const FireFieldCheck::Finding& error) {
    return std::any_of(textIssues.begin(), textIssues.end(), [&error](const FireIssue& issue) {
        return issue.recordType == error.type && issue.first == error.first &&
               issue.last == error.last && issue.problem == error.problem;
    });
}

// What the review of the electronic file would refuse in the record that no check above says:
// read from the records the writer would file for it, by the review's own rules.
int WriteReviewProblems(std::string& report, const RecordViewTraits& traits,
                        const layout::RecordRoles& roles, const CheckedRecord& checked,
                        const RecordRow& row, const std::vector<FireIssue>& textIssues,
                        CheckRun& run) {
    const FireFormDescriptor* fire = GetFormDefinition(traits.formId).fire;
    if (!fire || !run.review)
        return 0;
    int n = 0;
    // The text fields' fit was read by TextFieldIssues.
    for (const FireFieldCheck::Finding& error :
         run.review->Errors(run.held, 0, &run.changed, run.textsFit)) {
        if (SaidAbove(run.said, *fire, error) || SaidOfText(textIssues, error))
            continue;
        const bool payer = error.type == 'A';
        std::string scratch;
        // A code of none of its box's codes is said by the box's own check.
        if (const FireFieldSpec* box = CodeBoxOf(*fire, error);
            box && RunCodeCheck(traits, report, checked,
                                NameOnOneLine(CellAt(row, roles.recipientName), scratch),
                                box->field, CellAt(row, box->field))) {
            ++n;
            continue;
        }
        Append(report, RecordLead(checked), payer ? ", Payer name = " : ", Payee name = ",
               NameOnOneLine(CellAt(row, payer ? roles.payerName : roles.recipientName), scratch),
               error.box.empty() ? std::string() : ", " + error.box, ": ", error.problem, ": \"",
               TrimText(RemoveLineBreaks(error.value), kTrimBlank), "\". Error.\r\n");
        ++n;
    }
    return n;
}

// What the writer would report of the record's text fields by their one rule (cut at a word, or
// refused), as the review reports it of the written file.
std::vector<FireIssue> TextFieldIssues(const RecordViewTraits& traits,
                                       const layout::RecordRoles& roles, CheckRun& checks) {
    const FireFormDescriptor* fire = GetFormDefinition(traits.formId).fire;
    if (!fire)
        return {};
    // Most records fit: the writer is run only for one that may not. A foreign address's city
    // line also holds its province, postal code and country. A text as the record before it
    // held, which fit, fits.
    const FormRecords& record = checks.held;
    const bool lastFit = std::exchange(checks.textsFit, false);
    bool run = false;
    for (const TextField& text : TextFieldsOf(*fire, record.FieldCount())) {
        const int state = text.city ? (text.field == roles.payerCity ? roles.payerState
                                                                     : roles.recipientState)
                                    : -1;
        if (run || (lastFit && checks.AsLast(text.field) && checks.AsLast(state)))
            continue;
        run = !FireTextFiledAsTyped(record.CellView(0, text.field), text.room) ||
              (text.city &&
               IsForeignStateEntry(StateEntryFromIndexText(record.CellView(0, state))));
    }
    if (!run) {
        checks.textsFit = true;
        return {};
    }
    return FireTextIssues(*fire, record, 0);
}

int WriteTextFieldProblems(std::string& report, const CheckedRecord& checked,
                           const std::string& payeeName, const std::vector<FireIssue>& issues) {
    return WriteFireIssueLines(report, checked, "Payee", payeeName, issues);
}

// The lines of one record's checks appended to `out`; returns their count. `row` holds the cells
// of CheckedFields of the record at index.index of the run's records.
int CheckRecord(const RecordViewTraits& traits, const layout::RecordRoles& r,
                const XlImportOptions& importOptions, const CheckedRecord& index,
                const RecordRow& row, std::string& out, CheckRun& run) {
    auto cell = [&row](int field) -> const std::string& { return CellAt(row, field); };
    std::string payeeScratch, payerScratch;
    const std::string& payeeName = NameOnOneLine(cell(r.recipientName), payeeScratch);
    const std::string& payerName = NameOnOneLine(cell(r.payerName), payerScratch);
    int n = 0;
    if (traits.checks == CheckSet::None)
        return n;
    n += WriteTinProblems(out, index, payerName, cell(r.payerTin), payeeName, cell(r.recipientTin));
    const std::vector<FireIssue> textIssues = TextFieldIssues(traits, r, run);
    if (traits.checks == CheckSet::TinOnly) {
        n += WriteRequiredFieldProblems(out, traits, r, index, row);
        n += WriteReviewProblems(out, traits, r, index, row, textIssues, run);
        return n + WriteTextFieldProblems(out, index, payeeName, textIssues);
    }
    const FireFormDescriptor* fire = GetFormDefinition(traits.formId).fire;
    for (const AmountCheck& amount : traits.amountChecks) {
        n += WriteAmountProblems(out, index, payeeName, amount.label, cell(amount.field),
                                 AllowedDecimals(amount, importOptions));
        // The sign follows the rule the electronic file is reviewed by; most amounts have none.
        if (fire && std::any_of(cell(amount.field).begin(), cell(amount.field).end(),
                                [](char c) { return c == '-' || c == '('; }))
            n += WriteNegativeAmountProblem(
                out, index, payeeName, amount.label, cell(amount.field),
                GetFireAmountSign(*fire, amount.field) != FireAmountSign::NotNegative);
    }
    if (traits.formCheck.beforeAddresses)
        n += RunFormCheck(traits.formCheck, out, index, payeeName, row);
    static const std::string kPayer = "Payer", kPayee = "Payee";
    n += WriteAddressProblems(out, index, kPayer, payerName, cell(r.payerStreet), cell(r.payerCity),
                              cell(r.payerState), cell(r.payerZip));
    n += WriteAddressProblems(out, index, kPayee, payeeName, cell(r.recipientStreet),
                              cell(r.recipientCity), cell(r.recipientState), cell(r.recipientZip));
    if (const BondTaxCreditFields* f = traits.bondTaxCreditChecks) {
        n += WriteMonthlyTotalProblem(out, index, payeeName, cell(f->box1), Months(row, f->box5a));
    }
    if (!traits.formCheck.beforeAddresses)
        n += RunFormCheck(traits.formCheck, out, index, payeeName, row);
    if (fire)
        for (const FireZeroBesideMark& rule : fire->zeroBesideMarks)
            n += WriteZeroBesideMarkProblem(out, index, payeeName, *fire, rule, cell(rule.amount),
                                            cell(rule.mark), cell(rule.exceptMark));
    n += WriteRequiredFieldProblems(out, traits, r, index, row);
    n += WriteReviewProblems(out, traits, r, index, row, textIssues, run);
    n += WriteTextFieldProblems(out, index, payeeName, textIssues);
    return n;
}

// Whether the text reads back from the report file as it is: every line ends in CR LF.
bool ReadsBackAsIs(std::string_view text) {
    bool asIs = text.empty() || text.back() == '\n';
    for (size_t at = text.find('\n'); asIs && at != std::string::npos; at = text.find('\n', at + 1))
        asIs = at > 0 && text[at - 1] == '\r';
    return asIs;
}

// The lines as the report file reads back in text mode: every line ends in CR LF, a lone LF
// included, and a last line without an end gets one.
std::string AsReadBack(std::string text) {
    if (ReadsBackAsIs(text))
        return text;
    std::string lines;
    lines.reserve(text.size() + 2);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            lines += '\r';
        lines += text[i];
    }
    if (!lines.empty() && lines.back() != '\n')
        lines += "\r\n";
    return lines;
}

} // namespace

PotentialErrors CheckPotentialErrors(const RecordViewTraits& traits, const FormRecords& records) {
    PotentialErrors result;
    if (traits.checks == CheckSet::None)
        return result;
    const layout::RecordRoles& r = GetRoles(traits);
    // The prices kept to four decimals by the saved import choice are no error.
    const XlImportOptions importOptions = SavedImportOptions(traits.formId);
    const std::vector<char> read = CheckedFields(traits, records.FieldCount());
    RecordRow row;
    CheckRun run(traits, records, read);
    std::vector<unsigned char> marks(static_cast<size_t>(std::max(records.RowCount(), 0)));
    for (int i = 0; i < records.RowCount(); ++i) {
        run.Read(i, row);
        result.count += CheckRecord(traits, r, importOptions, i, row, result.text, run);
        marks[static_cast<size_t>(i)] = run.MarkAcross();
    }
    const PotentialErrors across = CheckAcrossRecords(traits, records, nullptr, &marks);
    result.text += across.text;
    result.count += across.count;
    return result;
}

namespace {

// "record 3", or "record 3 (row 5)" for a record read from a workbook.
std::string RecordWords(const CheckedRecord& record) {
    std::string words = "record " + Number(record.index + 1LL);
    if (record.sheetRow > 0)
        words += " (row " + Number(record.sheetRow) + ")";
    return words;
}

} // namespace

PotentialErrors CheckAcrossRecords(const RecordViewTraits& traits, const FormRecords& records,
                                   const std::vector<int>* sheetRows,
                                   const std::vector<unsigned char>* marks) {
    PotentialErrors result;
    const FireFormDescriptor* fire = GetFormDefinition(traits.formId).fire;
    if (traits.checks == CheckSet::None || !fire)
        return result;
    const layout::RecordRoles& r = GetRoles(traits);
    const auto named = [sheetRows](int row) {
        return CheckedRecord(row, sheetRows && static_cast<size_t>(row) < sheetRows->size()
                                      ? (*sheetRows)[static_cast<size_t>(row)]
                                      : 0);
    };
    int originals = 0, corrections = 0, firstOriginal = -1, firstCorrection = -1;
    int payerRow = -1;
    // Whether the last record the file carries names the payer of the first of its TIN's run.
    bool samePayer = true;
    int lastFiled = -1;
    for (int row = 0; row < records.RowCount(); ++row) {
        // Read from the marks found as the records were checked, where they were, without their
        // cells; the first record of a chunk is compared with the one before it here.
        unsigned char m = marks && static_cast<size_t>(row) < marks->size()
                              ? (*marks)[static_cast<size_t>(row)]
                              : AcrossMarksOf(r, *fire, records, row, lastFiled);
        if (!(m & kAcrossFiled))
            continue;
        if (!(m & kAcrossAfterKnown) && lastFiled >= 0)
            m = AcrossMarksOf(r, *fire, records, row, lastFiled);
        lastFiled = row;
        if (!(m & kAcrossCorrection)) {
            firstOriginal = originals++ ? firstOriginal : row;
        } else {
            firstCorrection = corrections++ ? firstCorrection : row;
        }
        if (payerRow < 0 || !(m & kAcrossSameTin)) {
            payerRow = row;
            samePayer = true;
            continue;
        }
        // Alike names one payer, so a record like the one before it is of that one's payer.
        samePayer = (m & kAcrossSamePayer) ? samePayer : SameFirePayer(r, records, payerRow, row);
        if (!samePayer) {
            std::string scratch, firstScratch;
            Append(result.text, RecordLead(named(row)), ", Payer name = ",
                   NameOnOneLine(records.Cell(row, r.payerName), scratch),
                   "  The payer TIN is that of ", RecordWords(named(payerRow)), ", payer ",
                   NameOnOneLine(records.Cell(payerRow, r.payerName), firstScratch),
                   ", but the payer name or address differs; the electronic file reports this "
                   "record under that payer's name and address. Warning.\r\n");
            ++result.count;
        }
    }
    if (originals > 0 && corrections > 0) {
        std::string scratch;
        Append(result.text, RecordLead(named(firstCorrection)), ", Payee name = ",
               NameOnOneLine(records.Cell(firstCorrection, r.recipientName), scratch),
               "  The records hold ", Number(originals),
               originals == 1 ? " original" : " originals",
               " (the first ", RecordWords(named(firstOriginal)), ") and ",
               Number(corrections), corrections == 1 ? " correction" : " corrections",
               "; originals and corrections go in separate electronic files. Error.\r\n");
        ++result.count;
    }
    return result;
}

void RecordCheckResults::CheckAll(const RecordViewTraits& traits, const FormRecords& records) {
    Clear();
    m_box3Decimals = -1;
    CheckFrom(traits, records, 0);
    m_across = CheckAcrossRecords(traits, records, &m_sheetRows, &m_acrossMarks);
}

void RecordCheckResults::CheckFrom(const RecordViewTraits& traits, const FormRecords& records,
                                   int first) {
    const XlImportOptions importOptions = SavedImportOptions(traits.formId);
    if (importOptions.box3Decimals != m_box3Decimals ||
        importOptions.box4Decimals != m_box4Decimals) {
        // Another saved decimals choice changes what every amount check finds.
        m_text.clear();
        m_ends.clear();
        m_counts.clear();
        m_count = 0;
        first = 0;
        m_box3Decimals = importOptions.box3Decimals;
        m_box4Decimals = importOptions.box4Decimals;
    }
    const int rows = records.RowCount();
    // Records gone from the end take their sheet rows with them.
    if (m_sheetRows.size() > static_cast<size_t>(rows))
        m_sheetRows.resize(static_cast<size_t>(rows));
    first = std::clamp(first, 0, std::min(rows, static_cast<int>(Rows())));
    for (size_t i = static_cast<size_t>(first); i < Rows(); ++i)
        m_count -= m_counts[i];
    m_text.resize(Begin(static_cast<size_t>(first)));
    m_ends.resize(static_cast<size_t>(first));
    m_counts.resize(static_cast<size_t>(first));
    m_acrossMarks.resize(static_cast<size_t>(rows));
    if (traits.checks == CheckSet::None)
        return;
    const layout::RecordRoles& r = GetRoles(traits);
    const std::vector<char> read = CheckedFields(traits, records.FieldCount());
    const int chunkRows = CheckChunkRows();
    const int chunks = (rows - first + chunkRows - 1) / chunkRows;
    if (chunks <= 1) {
        m_ends.reserve(static_cast<size_t>(rows));
        m_counts.reserve(static_cast<size_t>(rows));
        RecordRow row;
        CheckRun run(traits, records, read);
        const size_t start = m_text.size();
        constexpr int kSample = static_cast<int>(kRoomSample);
        for (int i = first; i < rows; ++i) {
            run.Read(i, row);
            const int count = CheckRecord(traits, r, importOptions, Named(i), row, m_text, run);
            m_acrossMarks[static_cast<size_t>(i)] = run.MarkAcross();
            m_count += count;
            m_ends.push_back(m_text.size());
            m_counts.push_back(count);
            // Room for the rest of the lines at the rate of the first records: the text of a
            // large table then grows where it is instead of being copied into ever larger
            // blocks, each of them memory touched for the first time. Room not written takes
            // none.
            if (i - first == kSample - 1 && rows - i > kSample) {
                const size_t each = (m_text.size() - start) / kSample;
                m_text.reserve(m_text.size() +
                               (each + each / 4 + 1) * static_cast<size_t>(rows - i));
            }
        }
        return;
    }
    // Chunks side by side: each writes its records' counts and its own line ends in place and
    // keeps its lines apart; the lines are then joined in record order and the ends moved by
    // what goes before them.
    m_ends.resize(static_cast<size_t>(rows));
    m_counts.resize(static_cast<size_t>(rows));
    std::vector<std::string> texts(static_cast<size_t>(chunks));
    const auto check = [&](int chunk) {
        const int begin = first + chunk * chunkRows;
        const int end = std::min(rows, begin + chunkRows);
        std::string& text = texts[static_cast<size_t>(chunk)];
        RecordRow row;
        CheckRun run(traits, records, read);
        for (int i = begin; i < end; ++i) {
            run.Read(i, row);
            m_counts[static_cast<size_t>(i)] =
                CheckRecord(traits, r, importOptions, Named(i), row, text, run);
            m_acrossMarks[static_cast<size_t>(i)] = run.MarkAcross();
            m_ends[static_cast<size_t>(i)] = text.size();
        }
    };
    try {
        RunChunks(chunks, check);
    } catch (...) {
        // The records before `first` keep their findings; the others are checked again later.
        m_ends.resize(static_cast<size_t>(first));
        m_counts.resize(static_cast<size_t>(first));
        throw;
    }
    size_t size = m_text.size();
    for (const std::string& text : texts)
        size += text.size();
    m_text.reserve(size);
    // The joined lines are new memory, mapped in at once rather than as they are copied.
    platform::PrefaultForWriting(m_text.data() + m_text.size(), size - m_text.size());
    for (int chunk = 0; chunk < chunks; ++chunk) {
        const size_t base = m_text.size();
        const int begin = first + chunk * chunkRows;
        const int end = std::min(rows, begin + chunkRows);
        for (int i = begin; i < end; ++i) {
            m_ends[static_cast<size_t>(i)] += base;
            m_count += m_counts[static_cast<size_t>(i)];
        }
        std::string& text = texts[static_cast<size_t>(chunk)];
        m_text += text;
        std::string().swap(text);
    }
}

void RecordCheckResults::SetSheetRow(int row, int sheetRow) {
    if (row < 0)
        return;
    // Rows past it were those of records since removed.
    m_sheetRows.resize(static_cast<size_t>(row) + 1, 0);
    m_sheetRows[static_cast<size_t>(row)] = sheetRow;
}

void RecordCheckResults::CheckAppended(const RecordViewTraits& traits,
                                       const FormRecords& records) {
    CheckFrom(traits, records, static_cast<int>(Rows()));
    m_across = CheckAcrossRecords(traits, records, &m_sheetRows, &m_acrossMarks);
}

void RecordCheckResults::CheckRow(const RecordViewTraits& traits, const FormRecords& records,
                                  int row) {
    CheckRowLines(traits, records, row);
    m_across = CheckAcrossRecords(traits, records, &m_sheetRows, &m_acrossMarks);
}

void RecordCheckResults::CheckRowLines(const RecordViewTraits& traits,
                                       const FormRecords& records, int row) {
    if (row < 0 || row >= records.RowCount() || row >= static_cast<int>(Rows()) ||
        static_cast<int>(Rows()) != records.RowCount()) {
        CheckFrom(traits, records, std::min(row, static_cast<int>(Rows())));
        return;
    }
    const XlImportOptions importOptions = SavedImportOptions(traits.formId);
    if (importOptions.box3Decimals != m_box3Decimals ||
        importOptions.box4Decimals != m_box4Decimals) {
        CheckAll(traits, records);
        return;
    }
    RecordRow values;
    const std::vector<char> read = CheckedFields(traits, records.FieldCount());
    std::string lines;
    CheckRun run(traits, records, read);
    run.Read(row, values);
    const int count =
        CheckRecord(traits, GetRoles(traits), importOptions, Named(row), values, lines, run);
    // The record, and the next one the file carries, are compared with the records before them
    // when the checks across the records run.
    m_acrossMarks[static_cast<size_t>(row)] = run.MarkAcross();
    ForgetAcrossBefore(static_cast<size_t>(row) + 1);
    const size_t at = static_cast<size_t>(row);
    const size_t begin = Begin(at);
    const size_t oldSize = m_ends[at] - begin;
    m_text.replace(begin, oldSize, lines);
    for (size_t i = at; i < Rows(); ++i)
        m_ends[i] = m_ends[i] - oldSize + lines.size();
    m_count += count - m_counts[at];
    m_counts[at] = count;
}

void RecordCheckResults::EraseRows(const RecordViewTraits& traits, const FormRecords& records,
                                   const std::vector<int>& rows) {
    if (rows.empty())
        return;
    EraseRowLines(traits, records, rows);
    m_across = CheckAcrossRecords(traits, records, &m_sheetRows, &m_acrossMarks);
}

void RecordCheckResults::EraseRowLines(const RecordViewTraits& traits,
                                       const FormRecords& records, const std::vector<int>& rows) {
    // The sheet rows go with their records, and so do the marks across them; the record after
    // each one erased is compared with the one now before it.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it >= 0 && static_cast<size_t>(*it) < m_sheetRows.size())
            m_sheetRows.erase(m_sheetRows.begin() + *it);
        if (*it >= 0 && static_cast<size_t>(*it) < m_acrossMarks.size())
            m_acrossMarks.erase(m_acrossMarks.begin() + *it);
    }
    for (size_t k = 0; k < rows.size(); ++k)
        if (rows[k] >= static_cast<int>(k))
            ForgetAcrossBefore(static_cast<size_t>(rows[k]) - k);
    const XlImportOptions importOptions = SavedImportOptions(traits.formId);
    if (importOptions.box3Decimals != m_box3Decimals ||
        importOptions.box4Decimals != m_box4Decimals ||
        Rows() != static_cast<size_t>(records.RowCount()) + rows.size()) {
        CheckAll(traits, records);
        return;
    }
    // The records before the first erased one keep their lines; of the later kept ones, a
    // record with findings is checked again, as its lines name it by its new number.
    const size_t first = static_cast<size_t>(rows.front());
    const layout::RecordRoles& r = GetRoles(traits);
    const std::vector<char> read = CheckedFields(traits, records.FieldCount());
    RecordRow values;
    CheckRun run(traits, records, read);
    std::string tail;
    std::vector<size_t> ends;
    std::vector<int> counts;
    ends.reserve(Rows() - first);
    counts.reserve(Rows() - first);
    size_t next = 0;
    int i = static_cast<int>(first);
    for (size_t old = first; old < Rows(); ++old) {
        m_count -= m_counts[old];
        if (next < rows.size() && static_cast<size_t>(rows[next]) == old) {
            ++next;
            continue;
        }
        int count = 0;
        if (m_counts[old] == 0) {
            tail.append(m_text, Begin(old), m_ends[old] - Begin(old));
        } else {
            run.Read(i, values);
            count = CheckRecord(traits, r, importOptions, Named(i), values, tail, run);
        }
        m_count += count;
        ends.push_back(tail.size());
        counts.push_back(count);
        ++i;
    }
    const size_t base = Begin(first);
    m_text.resize(base);
    m_text += tail;
    m_ends.resize(first);
    m_counts.resize(first);
    for (size_t k = 0; k < ends.size(); ++k) {
        m_ends.push_back(base + ends[k]);
        m_counts.push_back(counts[k]);
    }
}

void RecordCheckResults::ForgetAcrossBefore(size_t row) {
    for (; row < m_acrossMarks.size(); ++row) {
        unsigned char& marks = m_acrossMarks[row];
        marks = static_cast<unsigned char>(marks & ~kAcrossAfterKnown);
        if (marks & kAcrossFiled)
            return;
    }
}

void RecordCheckResults::Clear() {
    std::string().swap(m_text);
    std::vector<size_t>().swap(m_ends);
    std::vector<int>().swap(m_counts);
    std::vector<unsigned char>().swap(m_acrossMarks);
    m_count = 0;
    m_across = PotentialErrors();
}

PotentialErrors RecordCheckResults::Errors() const {
    PotentialErrors errors;
    errors.text = m_text + m_across.text;
    errors.count = Count();
    return errors;
}

QString PotentialErrorsPath(const RecordViewTraits& traits) {
    return GetProgramFilePath(QString::fromLatin1(traits.formName) +
                              QStringLiteral(" potential errors.txt"));
}

QString PotentialErrorsCaption(int count) {
    return QString::number(count) + QStringLiteral("  Potential Errors");
}

int ImportLinesBesideChecks(const std::string& importLines, const RecordCheckResults& checks) {
    int count = 0;
    std::unordered_map<int, int> stored; // per sheet row, its lines of values stored as typed
    for (size_t start = 0; start < importLines.size();) {
        size_t end = importLines.find('\n', start);
        if (end == std::string::npos)
            break;
        std::string_view line(importLines.data() + start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (const int row = XlStoredAsTypedRow(line))
            ++stored[row];
        else
            ++count;
        start = end + 1;
    }
    // The records the import just added are the last read from their rows.
    const std::vector<int>& rows = checks.SheetRows();
    size_t found = 0;
    for (size_t i = rows.size(); i-- > 0 && found < stored.size();) {
        const auto at = stored.find(rows[i]);
        if (at == stored.end() || at->second < 0)
            continue;
        count += std::max(0, at->second - checks.CountOf(static_cast<int>(i)));
        at->second = -1;
        ++found;
    }
    for (const auto& [row, lines] : stored)
        count += std::max(lines, 0);
    return count;
}

void AppendPotentialErrorsText(QString& text, const std::string& importLines,
                               const std::string& findings) {
    // The findings of a large table are converted straight from where they are kept.
    if (ReadsBackAsIs(importLines) && ReadsBackAsIs(findings)) {
        text.reserve(text.size() + static_cast<qsizetype>(importLines.size() + findings.size()));
        platform::AppendFromWin1252(text, importLines);
        platform::AppendFromWin1252(text, findings);
        return;
    }
    platform::AppendFromWin1252(text, AsReadBack(importLines + findings));
}

PotentialErrorsReport WritePotentialErrorsFile(const RecordViewTraits& traits,
                                               PotentialErrors errors, const QString& folder,
                                               const std::string& importLines, int importCount) {
    errors.count += importCount;
    if (!importLines.empty())
        errors.text.insert(0, importLines);
    PotentialErrorsReport report;
    report.count = errors.count;

    const QString path = PotentialErrorsPath(traits);
    QFile::remove(path);
    if (errors.text.empty())
        return report;
    const QByteArray bytes =
        QByteArray::fromRawData(errors.text.data(), static_cast<qsizetype>(errors.text.size()));
    if (platform::WriteFileAtomic(path, bytes) && !folder.isEmpty()) {
        const QString copy = platform::JoinPath(folder, PotentialErrorsCaption(report.count) +
                                                            QStringLiteral(" (Import Errors).txt"));
        platform::WriteFileAtomic(copy, bytes);
    }
    // The panel shows the findings even when the file could not be written.
    report.text = AsReadBack(std::move(errors.text));
    return report;
}

int CheckBox2aCode(std::string& report, const CheckedRecord& record, const std::string& payeeName,
                   const std::string& code) {
    return WriteFormCodeProblem(report, record, payeeName, FormId::F1097BTC,
                                layout::f1097btc::kBox2a, code);
}

int CheckBox3BondType(std::string& report, const CheckedRecord& record,
                      const std::string& payeeName, const std::string& code) {
    return WriteFormCodeProblem(report, record, payeeName, FormId::F1097BTC,
                                layout::f1097btc::kBox3, code);
}
