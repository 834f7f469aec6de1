#include "fire/wizard/FolderNotes.h"

#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "formdefs/TableRecords.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QByteArray>

namespace {

const std::string kDoNotFile = "----- DO NOT FILE -----";
const std::string kCrLf = "\r\n";

std::string Str(int value) {
    return platform::FormatInt(value);
}

// Notes end every line with one CR LF, whether the text came with LF or with CR LF.
bool WriteNote(const QString& path, std::string text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            plain += text[i];
    return platform::WriteFileAtomic(path, platform::TextModeBytes(plain));
}

// A note's name may carry the filer's text (a tax year): made safe as every such name.
QString NoteFileName(const std::string& name) {
    return platform::SafeFileName(platform::FromWin1252(name)) + QStringLiteral(".txt");
}

bool WriteNoteIn(const QString& folder, const std::string& name, const std::string& text) {
    return WriteNote(platform::JoinPath(folder, NoteFileName(name)), text);
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? kCrLf : std::string()) + lines[i];
    return text;
}

// A mark the file files as a correction counts as one (G, C, 2, a checked mark), in the notes
// as in the status.
void Count(const FormRecords& records, int correctedField, int& originals, int& corrections) {
    originals = 0;
    corrections = 0;
    for (int row = 0; row < records.RowCount(); ++row)
        (ReadCorrectionCode(records.Cell(row, correctedField)) != ' ' ? corrections
                                                                       : originals)++;
}

constexpr int kFixedCorrectedField = 1;
constexpr PayerIncrementFields kFixedIncrementFields{8, 7, 6};
constexpr PayerIncrementFields kFixedStockFields{7, -1, 6};

int FieldCountOf(const RecordTable& records) {
    size_t fields = 0;
    for (const RecordRow& row : records)
        fields = std::max(fields, row.size());
    return static_cast<int>(fields);
}

const std::vector<std::string> kMixedLines = {
    "You can not file originals and corrections in the same file.  Either it's all",
    "originals or all corrections but you can't combine originals and corrections in the same "
    "file."};

int LastDigit(const std::string& value) {
    if (value.empty() || value.back() < '0' || value.back() > '9')
        return 0;
    return value.back() - '0';
}

bool CountsUp(const std::string& first, const std::string& second) {
    return LastDigit(first) + 1 == LastDigit(second);
}

// The fields the test compares, first record then second, in the order the note shows them.
struct IncrementFields {
    std::vector<std::string> first;
    std::vector<std::string> second;
};

bool PayerIncrementFires(const FormRecords& records, const PayerIncrementFields& fields,
                         IncrementFields& shown) {
    if (records.RowCount() < 3)
        return false;
    const auto cell = [&records](int row, int field) {
        return field < 0 ? std::string() : records.Cell(row, field);
    };
    if (fields.phone < 0) {
        shown.first = {cell(0, fields.tin), cell(0, fields.zip)};
        shown.second = {cell(1, fields.tin), cell(1, fields.zip)};
    } else {
        shown.first = {cell(0, fields.tin), cell(0, fields.phone), TrimText(cell(0, fields.zip), kTrimBlank)};
        shown.second = {cell(1, fields.tin), cell(1, fields.phone), cell(1, fields.zip)};
    }
    for (size_t i = 0; i < shown.first.size(); ++i)
        if (CountsUp(shown.first[i], shown.second[i]))
            return true;
    return false;
}

std::vector<std::string> IncrementLines(const IncrementFields& shown, const char* thirdLine) {
    std::vector<std::string> lines = {
        "You have payer data that is incrementing by 1. This arises when you copy a formula",
        "in excel rather than data from one line to the next. Double check the original",
        thirdLine,
        "",
        "First Record",
        "-------------"};
    lines.insert(lines.end(), shown.first.begin(), shown.first.end());
    lines.insert(lines.end(), {"", "Second Record", "-------------"});
    lines.insert(lines.end(), shown.second.begin(), shown.second.end());
    lines.insert(lines.end(),
                 {"", "The software only double checks the first and second record to see if this",
                  "error arises."});
    return lines;
}

const char* const kPhoneLine = "payer address, phone, zip and EIN in excel.";
const char* const kStockLine = "payer address, zip and EIN in excel.";

// What the shifted-record scan of an electronic file finds, each list in file order.
struct ShiftFindings {
    std::vector<int> leftMargin;
    std::vector<int> middle;
    std::vector<int> length;
    std::vector<std::string> amounts;
};

ShiftFindings ScanFireFile(const QString& path) {
    ShiftFindings found;
    QByteArray bytes;
    if (!platform::ReadFileBytes(path, &bytes))
        return found;
    int n = 0;
    for (const std::string& line : platform::TextModeLines(bytes)) {
        ++n;
        if (!line.empty() && line[0] == ' ')
            found.leftMargin.push_back(n);
        const std::string sequence = line.size() > 499 ? line.substr(499, 8) : std::string();
        if (platform::CAtoi(sequence) != n)
            found.middle.push_back(n);
        if (line.size() != 750)
            found.length.push_back(n);
        if (!line.empty() && line[0] == 'B')
            for (size_t at = 54; at < 270 && at < line.size(); ++at)
                if (line[at] < '0' || line[at] > '9')
                    found.amounts.push_back(sequence);
    }
    return found;
}

template <typename T>
std::vector<std::string> EntryLines(const std::vector<T>& entries, const std::string& prefix) {
    std::vector<std::string> lines;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if constexpr (std::is_same_v<T, int>)
            lines.push_back(prefix + Str(*it));
        else
            lines.push_back(prefix + *it);
    }
    return lines;
}

struct ShiftBlock {
    const char* file;
    std::vector<std::string> text;  // the note's opening lines
    std::vector<std::string> check; // what the check text says
    const char* countLine;
    int dashes;
};

const ShiftBlock kLeftMargin{
    "x3----- DO NOT FILE -----3x",
    {"At least one record is shifted from the left margin.  This arises when there exists an "
     "extra",
     "carriage return or a recipient or payer is missing digits from the TIN.  The rows in the",
     "fire.txt that are shifted are:"},
    {"At least one record is shifted from the left margin.  This arises when there exists an "
     "extra",
     "carriage return or a recipient or payer is missing digits from the TIN."},
    "Number of instances of left margin shift error: ",
    51};

const ShiftBlock kMiddle{
    "x4----- DO NOT FILE -----4x",
    {"At least one record is shifted in the middle.  This typically arises when a name, street "
     "address,",
     "city name or zip code is too long pushing the record sequence column. The rows in the "
     "fire.txt that",
     "are shifted are:"},
    {"At least one record is shifted in the middle.  This typically arises when a name, street "
     "address,",
     "city name or zip code is too long pushing the record sequence column."},
    "Number of instances of middle column error: ",
    51};

const ShiftBlock kLength{
    "x5----- DO NOT FILE -----5x",
    {"Each line must be exactly 750 characters in length and you have At least one record",
     "that is not the correct length. You don't see this error very often."},
    {"Each line must be exactly 750 characters in length and you have At least one record",
     "that is not the correct length. You don't see this error very often."},
    "Number of instances of incorrect length error: ",
    46};

const ShiftBlock kAmounts{
    "x6----- DO NOT FILE -----6x",
    {"Payment amounts start in position 54 and span 216 spaces (18 fields each 12 digits in "
     "length)",
     "and should consist of only digits. No commas, no periods, no spaces, no dollar signs! The",
     "software does a good job of reformating payment amounts but sometimes something slips "
     "past."},
    {"Payment amounts start in position 54 and span 216 spaces (18 fields each 12 digits in "
     "length)",
     "and should consist of only digits. No commas, no periods, no spaces, no dollar signs! The",
     "software does a good job of reformating payment amounts but sometimes something slips "
     "past."},
    "Number of instances non-digit (something other than 0123456789) error: ",
    70};

bool WriteShiftNote(const QString& folder, const ShiftBlock& block, size_t count,
                    const std::vector<std::string>& entries) {
    std::vector<std::string> lines = block.text;
    lines.push_back("");
    lines.push_back(block.countLine + Str(static_cast<int>(count)));
    lines.push_back(std::string(static_cast<size_t>(block.dashes), '-'));
    lines.push_back("");
    lines.insert(lines.end(), entries.begin(), entries.end());
    return WriteNoteIn(folder, block.file, Lines(lines));
}

} // namespace

bool WriteTaxYearPrintNote(const QString& folder, const std::string& printYear) {
    return WriteNoteIn(folder, "TAX YEAR PRINT " + printYear, printYear + "\n");
}

bool WriteTaxYearEfileNote(const QString& folder, const std::string& efileYear) {
    return WriteNoteIn(folder, "TAX YEAR EFILE " + efileYear, efileYear + "\n");
}

bool WriteTaxYearMismatchNote(const QString& folder, const std::string& efileYear,
                              const std::string& printYear) {
    if (efileYear == printYear)
        return true;
    return WriteNoteIn(
        folder, "x0----- DO NOT FILE -----0x",
        Lines({"The forms are printed with the tax year:", "", printYear, "",
               "But the file for electronic filing uses tax year:", "", efileYear, "",
               "This arises when I file a correction or some prior year file and forget to "
               "change",
               "the year back to the current tax year."}));
}

namespace {

bool WriteCountNote(const QString& folder, const std::string& name, const std::string& text) {
    const QString file = NoteFileName(name);
    const QString path =
        folder.isEmpty() ? GetProgramFilePath(file) : platform::JoinPath(folder, file);
    if (!WriteNote(path, text))
        return false;
    if (folder.isEmpty())
        platform::OpenOrTell(path);
    return true;
}

} // namespace

bool WritePayerCountNote(const QString& folder, int payers, const std::string& payerText) {
    const std::string sentence = payers == 1
                                     ? "   There is " + Str(payers) + " unique payer in total."
                                     : "   There are " + Str(payers) + " payers in total.";
    return WriteCountNote(folder, Str(payers) + "  Number of Payers",
                          payerText + sentence + "\n\n");
}

bool WriteRecipientCountNote(const QString& folder, int recipients,
                             const std::string& recipientText) {
    const std::string sentence = recipients == 1
                                     ? "   There is " + Str(recipients) + " recipient in total."
                                     : "   There are " + Str(recipients) + " recipients in total.";
    return WriteCountNote(folder, Str(recipients) + "  Number of Recipients",
                          recipientText + "\n\n" + sentence + "\n\n");
}

void CountOriginalsAndCorrections(const RecordTable& records, int& originals, int& corrections) {
    CountOriginalsAndCorrections(TableRecords(records, FieldCountOf(records)), kFixedCorrectedField,
                                 originals, corrections);
}

void CountOriginalsAndCorrections(const FormRecords& records, int correctedField, int& originals,
                                  int& corrections) {
    Count(records, correctedField, originals, corrections);
}

bool WriteOriginalsCorrectionsNotes(const RecordTable& records, const QString& folder) {
    return WriteOriginalsCorrectionsNotes(TableRecords(records, FieldCountOf(records)),
                                          kFixedCorrectedField, folder);
}

bool WriteOriginalsCorrectionsNotes(const FormRecords& records, int correctedField,
                                    const QString& folder) {
    int originals = 0;
    int corrections = 0;
    Count(records, correctedField, originals, corrections);
    const std::string o = Str(originals) + "  Originals";
    const std::string c = Str(corrections) + "  Corrections";
    bool ok = WriteNoteIn(folder, o, o);
    ok = WriteNoteIn(folder, c, c) && ok;
    if (originals > 0 && corrections > 0)
        ok = WriteNoteIn(folder, "x1----- DO NOT FILE -----1x", Lines(kMixedLines)) && ok;
    return ok;
}

std::string CheckOriginalsAndCorrections(const RecordTable& records) {
    return CheckOriginalsAndCorrections(TableRecords(records, FieldCountOf(records)),
                                        kFixedCorrectedField);
}

std::string CheckOriginalsAndCorrections(const FormRecords& records, int correctedField) {
    int originals = 0;
    int corrections = 0;
    Count(records, correctedField, originals, corrections);
    if (originals == 0 || corrections == 0)
        return std::string();
    return kDoNotFile + kCrLf + Joined(kMixedLines);
}

bool WriteNoForeignPayeesNote(const QString& folder) {
    const std::string name = "0  Payees (Foreign)";
    return WriteNoteIn(folder, name, name);
}

bool WriteForeignPayeesNote(const std::vector<std::string>& lines, const QString& folder) {
    return WriteNoteIn(folder, Str(static_cast<int>(lines.size())) + "  Payees (Foreign)",
                       Lines(lines));
}

bool WritePayerIncrementNote(const FormRecords& records, const PayerIncrementFields& fields,
                             const QString& folder) {
    IncrementFields shown;
    if (!PayerIncrementFires(records, fields, shown))
        return true;
    return WriteNoteIn(folder, "x2----- DO NOT FILE -----2x",
                       Lines(IncrementLines(shown, fields.phone < 0 ? kStockLine : kPhoneLine)));
}

std::string CheckPayerIncrement(const FormRecords& records, const PayerIncrementFields& fields) {
    IncrementFields shown;
    if (!PayerIncrementFires(records, fields, shown))
        return std::string();
    return kDoNotFile + kCrLf + Joined(IncrementLines(shown, kPhoneLine));
}

bool WritePayerIncrementNote(const RecordTable& records, const QString& folder) {
    return WritePayerIncrementNote(TableRecords(records, FieldCountOf(records)),
                                   kFixedIncrementFields, folder);
}

std::string CheckPayerIncrement(const RecordTable& records) {
    return CheckPayerIncrement(TableRecords(records, FieldCountOf(records)),
                               kFixedIncrementFields);
}

bool WriteStockPayerIncrementNote(const RecordTable& records, const QString& folder) {
    return WritePayerIncrementNote(TableRecords(records, FieldCountOf(records)),
                                   kFixedStockFields, folder);
}

std::string CheckStockPayerIncrement(const RecordTable& records) {
    return CheckPayerIncrement(TableRecords(records, FieldCountOf(records)), kFixedStockFields);
}

bool WritePayerEinGroupingNote(const QString& folder, const std::vector<int>& indexes,
                               const std::vector<std::string>& names,
                               const std::vector<std::string>& eins) {
    const size_t n = std::min({indexes.size(), names.size(), eins.size()});
    if (n < 3)
        return true;
    bool ok = true;
    int counter = 1;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (eins[i] != eins[j])
                continue;
            const std::string name =
                "z" + Str(counter) + "----- DO NOT FILE -----" + Str(counter) + "z";
            ok = WriteNoteIn(
                     folder, name,
                     Lines({"Multiple payer EIN's exist in this file (which is fine!)", "",
                            "However, a payer EIN exists in the data and IRS Form 1096 is "
                            "generated. Then you",
                            "transition to a new payer EIN and that unique Form 1096 is "
                            "generated.  Then you",
                            "jump back to the first payer EIN and generate another Form 1096. You "
                            "want to group",
                            "all of the recipient data together and generate one 1096 form.", "",
                            "", "Record", "-------------", "Index: " + Str(indexes[i]),
                            "Payer Name: " + names[i], "Payer EIN: " + eins[i]})) &&
                 ok;
            ++counter;
        }
    return ok;
}

bool WriteShiftedRecordNotes(const QString& folder, const QString& firePath) {
    const ShiftFindings found = ScanFireFile(firePath);
    bool ok = true;
    if (!found.leftMargin.empty())
        ok = WriteShiftNote(folder, kLeftMargin, found.leftMargin.size(),
                            EntryLines(found.leftMargin, "Row = ")) &&
             ok;
    if (!found.middle.empty())
        ok = WriteShiftNote(folder, kMiddle, found.middle.size(),
                            EntryLines(found.middle, "Row = ")) &&
             ok;
    if (!found.length.empty())
        ok = WriteShiftNote(folder, kLength, found.length.size(),
                            EntryLines(found.length, "Row = ")) &&
             ok;
    if (!found.amounts.empty())
        ok = WriteShiftNote(folder, kAmounts, found.amounts.size(),
                            EntryLines(found.amounts, "Record Sequence = ")) &&
             ok;
    return ok;
}

std::string CheckShiftedRecords(const QString& firePath) {
    const ShiftFindings found = ScanFireFile(firePath);
    std::string text;
    const auto block = [&text](const ShiftBlock& b, bool last) {
        text += kDoNotFile + kCrLf + Joined(b.check) + (last ? std::string() : kCrLf + kCrLf);
    };
    if (!found.leftMargin.empty())
        block(kLeftMargin, false);
    if (!found.middle.empty())
        block(kMiddle, false);
    if (!found.length.empty())
        block(kLength, false);
    if (!found.amounts.empty())
        block(kAmounts, true);
    return text;
}
