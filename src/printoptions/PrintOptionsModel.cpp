#include "printoptions/PrintOptionsModel.h"

#include "document/EditBoxText.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/StoreRecords.h"
#include "document/ViewData.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "print/SharedFormParts.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <iterator>

int PageCountOnePerPage(int n) {
    return n;
}

namespace {

int PerSheet(int n, int k) {
    const double sheets = std::floor(static_cast<double>(n) / k);
    return static_cast<int>(sheets) + (n % k != 0 ? 1 : 0);
}

} // namespace

int PageCountTwoPerPage(int n) {
    return PerSheet(n, 2);
}

int PageCountThreePerPage(int n) {
    return PerSheet(n, 3);
}

int SelectCopyListIndex(const std::string& mode) {
    if (mode == "duplex")
        return 3;
    if (mode == "1096")
        return 0;
    return 2;
}

int SelectCopyListIndex(const PrintOptionsFormDef& form, const std::string& mode) {
    const int model = SelectCopyListIndex(mode);
    const int row = model == 3 ? form.duplexRow : model == 0 ? form.form1096Row : form.simplexRow;
    return row < static_cast<int>(form.rows.size()) ? row : -1;
}

const char* RequestedRowText(const std::string& mode) {
    switch (SelectCopyListIndex(mode)) {
    case 0:
        return "IRS Form 1096";
    case 3:
        return "Copy B (Duplex)";
    default:
        return "Copy B (1 per page with instructions)";
    }
}

bool RowNamesACopy(const PrintOptionsFormDef& form, int row) {
    return row >= 0 && row < static_cast<int>(form.rows.size()) &&
           *form.rows[static_cast<size_t>(row)].code != '\0';
}

bool RowMakesCopyBPdf(const PrintOptionsFormDef& form, int row, const std::string& sides) {
    if (!RowNamesACopy(form, row))
        return false;
    const CopyRowDef& copyRow = form.rows[static_cast<size_t>(row)];
    if (CopyFromCode(copyRow.code) != PrintCopy::B)
        return false;
    if (sides == "simplex")
        return copyRow.pages == PageRule::OnePerPage;
    return sides == "duplex" && copyRow.pages == PageRule::Duplex;
}

const PrintOptionsFormDef* FindPrintOptionsForm(const std::string& name) {
    const FormDefinition* def = FindFormDefinition(name);
    return def ? def->printOptions : nullptr;
}

std::vector<std::string> YearListEntries(YearList years, int count) {
    if (count <= 0)
        count = years == YearList::PrintYears ? 7 : 6;
    const int first = platform::CAtoi(years == YearList::PrintYears ? PrintYearFromIndex(0)
                                                                    : TaxYearFromIndex(0));
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(std::to_string(first - i));
    return entries;
}

std::vector<std::string> YearListEntries(const PrintOptionsFormDef& form) {
    return YearListEntries(form.years, form.yearCount);
}

std::string YearFromIndex(const PrintOptionsFormDef& form, int index) {
    const std::vector<std::string> entries = YearListEntries(form);
    return index >= 0 && index < static_cast<int>(entries.size())
               ? entries[static_cast<size_t>(index)]
               : entries.front();
}

int DefaultYearIndex(const PrintOptionsFormDef& form) {
    return DefaultTaxYearIndex(YearListEntries(form), form.initialYear);
}

std::string DefaultPrintYear(const PrintOptionsFormDef& form) {
    return YearFromIndex(form, DefaultYearIndex(form));
}

RecordTable FillPrintListFromRecords(FormId form, int column) {
    RecordTable rows;
    const CViewData* store = GetFormViewData(form);
    if (!store)
        return rows;
    const StoreRecords records(store, GetStoreColumnCount(*store));
    for (int r = 0; r < records.RowCount(); ++r)
        AppendPrintListRow(rows, records.Cell(r, column));
    return rows;
}

void AppendPrintListRow(RecordTable& rows, const std::string& text) {
    rows.push_back({std::string(), text});
}

void CheckAllListItems(RecordTable& rows) {
    for (RecordRow& row : rows)
        row[0] = "1";
}

void UncheckAllListItems(RecordTable& rows) {
    for (RecordRow& row : rows)
        row[0] = "0";
}

bool IsRowChecked(const RecordRow& row) {
    return !row.empty() && platform::CAtoi(row[0]) != 0;
}

std::vector<int> RowsLeftOut(FormId form, const std::vector<int>& also) {
    std::vector<int> rows = layout::MarkedVoidRows(form);
    rows.insert(rows.end(), also.begin(), also.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::optional<std::vector<int>> RowsOfRun(const PrintRunSettings& run) {
    if (!run.duplex && (run.form == FormId::F1096 || run.copy == PrintCopy::Form1096))
        return std::nullopt;
    const std::string mask = run.duplex ? EverySecondCharacter(run.entries) : run.entries;
    std::vector<int> rows;
    for (size_t row = 0; row < mask.size(); ++row)
        if (mask[row] != '0')
            rows.push_back(static_cast<int>(row));
    return rows;
}

void CheckListItemsOnly(RecordTable& rows, const std::vector<int>& checked) {
    UncheckAllListItems(rows);
    for (const int row : checked)
        if (row >= 0 && row < static_cast<int>(rows.size()))
            rows[static_cast<size_t>(row)][0] = "1";
}

void LeaveOutListItems(RecordTable& rows, const std::vector<int>& leftOut) {
    for (const int row : leftOut)
        if (row >= 0 && row < static_cast<int>(rows.size()))
            rows[static_cast<size_t>(row)][0] = "0";
}

bool EveryRowLeftOut(const RecordTable& rows, const std::vector<int>& leftOut) {
    if (rows.empty())
        return false;
    size_t inside = 0;
    for (const int row : leftOut)
        inside += row >= 0 && row < static_cast<int>(rows.size()) ? 1 : 0;
    return inside == rows.size();
}

PageCounts CountPages(const PrintOptionsFormDef& form, int row, const RecordTable& records,
                      int printTableRows) {
    PageCounts counts;
    if (!RowNamesACopy(form, row))
        return counts;
    const PageRule rule = form.rows[static_cast<size_t>(row)].pages;
    if (rule == PageRule::Form1096) {
        counts.pages1096 = std::max(1, printTableRows);
        counts.entries.assign(static_cast<size_t>(counts.pages1096), '1');
        return counts;
    }
    int checked = 0;
    for (const RecordRow& record : records) {
        const bool on = IsRowChecked(record);
        checked += on ? 1 : 0;
        if (rule == PageRule::Duplex)
            counts.entries += on ? "11" : "00";
        else
            counts.entries += on ? "1" : "0";
    }
    switch (rule) {
    case PageRule::TwoPerPage:
        counts.formPages = PageCountTwoPerPage(checked);
        break;
    case PageRule::ThreePerPage:
        counts.formPages = PageCountThreePerPage(checked);
        break;
    case PageRule::OnePerPage:
        counts.formPages = PageCountOnePerPage(checked);
        break;
    case PageRule::Duplex:
        counts.formPages = 2 * checked;
        break;
    case PageRule::Form1096:
    case PageRule::None:
        break;
    }
    if (records.empty()) {
        // A form without records prints one blank form.
        counts.formPages = rule == PageRule::Duplex ? 2 : 1;
        counts.entries = rule == PageRule::Duplex ? "11" : "1";
    }
    return counts;
}

QString NothingCheckedMessage() {
    return QStringLiteral("No entries are checked to print. Check the entries to print, or "
                          "press Cancel.");
}

QString EveryRecordVoidMessage() {
    return QStringLiteral("Every record is marked void, so there is no copy to make.");
}

QString NoPrintedCopyMessage(const std::string& formName, const std::string& rowText) {
    return QStringLiteral("Form %1 has no printed copy for \"%2\".")
        .arg(QString::fromStdString(formName), QString::fromStdString(rowText));
}

QString UnattendedRefusedMessage(const std::string& formName) {
    return QStringLiteral("Form %1 cannot be printed unattended. Print it from its view.")
        .arg(QString::fromStdString(formName));
}

namespace {

// What OK prints when no row names a copy: Copy B one a page with instructions.
const CopyRowDef kFallbackRow{"", "B", 1, 0, 1, 1, PageRule::OnePerPage};

} // namespace

bool ComputeResults(const PrintOptionsFormDef& form, const PrintOptionsInput& input,
                    PrintOptionsResults* results) {
    PrintOptionsResults r;
    const bool hasRow = RowNamesACopy(form, input.row);
    const CopyRowDef& row = hasRow ? form.rows[static_cast<size_t>(input.row)] : kFallbackRow;
    r.copy = CopyFromCode(row.code);
    r.withInstructions = row.withInstructions;
    r.duplex = row.duplex;
    r.onePerPage = row.onePerPage;
    r.maskTin = input.fullSsn ? 0 : row.maskTins;
    r.legalPaper = false;
    r.taxYear = YearFromIndex(form, input.yearIndex);
    double* offsets[] = {&r.leftOffset, &r.topOffset1, &r.topOffset2, &r.topOffset3,
                         &r.q5LeftOffset};
    for (size_t i = 0; i < input.offsetTexts.size() && i < std::size(offsets); ++i)
        *offsets[i] = platform::CAtof(input.offsetTexts[i]);
    PageCounts counts;
    if (hasRow) {
        counts = CountPages(form, input.row, input.records, input.printTableRows);
    } else {
        PrintOptionsFormDef fallback = form;
        fallback.rows = {kFallbackRow};
        counts = CountPages(fallback, 0, input.records, 0);
    }
    r.pageCount = counts.Total();
    r.entries = counts.entries;
    if (r.pageCount == 0)
        return false; // records, none of them checked
    *results = r;
    return true;
}

std::vector<std::string> ReadOffsetLines(const QString& name, int count, bool* exists) {
    SettingsLineReader reader = SettingsLineReader::OpenProgramFile(name);
    if (exists)
        *exists = reader.IsOpen();
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(reader.ReadLine());
    return lines;
}

bool WriteOffsetLines(const QString& name, const std::vector<std::string>& lines, QString* error) {
    SettingsLineWriter writer;
    for (const std::string& line : lines)
        writer.WriteLine(line);
    return writer.SaveProgramFile(name, error);
}

std::vector<std::string> DefaultOffsetTexts(const PrintOptionsFormDef& form) {
    std::vector<std::string> texts;
    for (const OffsetDef& offset : form.offsets)
        texts.push_back(offset.defaultText);
    return texts;
}

bool IsOffsetNumber(const std::string& text) {
    bool ok = false;
    QByteArray::fromStdString(text).trimmed().toDouble(&ok);
    return ok;
}

std::vector<std::string> OffsetTextsOrDefaults(const std::vector<std::string>& lines,
                                               const std::vector<std::string>& defaults,
                                               bool resetAllOnEmptyLastLine) {
    if (defaults.empty())
        return {};
    if (resetAllOnEmptyLastLine &&
        (lines.size() < defaults.size() || lines[defaults.size() - 1].empty()))
        return defaults;
    std::vector<std::string> texts = defaults;
    for (size_t i = 0; i < texts.size() && i < lines.size(); ++i)
        if (IsOffsetNumber(lines[i]))
            texts[i] = lines[i];
    return texts;
}

std::vector<std::string> LoadOffsetTexts(const PrintOptionsFormDef& form) {
    const std::vector<std::string> lines = ReadOffsetLines(QString::fromLatin1(form.offsetsFile),
                                                           static_cast<int>(form.offsets.size()));
    return OffsetTextsOrDefaults(lines, DefaultOffsetTexts(form), form.resetAllOnEmptyLastLine);
}

std::vector<std::string> Default1096OffsetTexts() {
    return {"0.70", "1.45", "2.75", "5.95"};
}

std::vector<std::string> Load1096OffsetTexts() {
    bool exists = false;
    const std::vector<std::string> lines =
        ReadOffsetLines(QStringLiteral("1096 offset.txt"), 4, &exists);
    return exists ? lines : Default1096OffsetTexts();
}

namespace {

const char* const kContactFiles[4] = {"1096 contact.txt", "1096 phone.txt", "1096 email.txt",
                                      "1096 fax.txt"};

std::string FirstLine(const char* name) {
    return SettingsLineReader::OpenProgramFile(QString::fromLatin1(name)).ReadLine();
}

std::vector<std::string> LoadPositions(const char* name, int count,
                                       const std::vector<std::string>& defaults) {
    std::vector<std::string> lines = ReadOffsetLines(QString::fromLatin1(name), count);
    if (lines.back().empty())
        return defaults;
    return lines;
}

} // namespace

ContactInformation ReadContactInformation() {
    return {FirstLine(kContactFiles[0]), FirstLine(kContactFiles[1]), FirstLine(kContactFiles[2]),
            FirstLine(kContactFiles[3])};
}

bool SaveContactInformation(const ContactInformation& info, QString* error) {
    const std::string* values[4] = {&info.contact, &info.phone, &info.email, &info.fax};
    bool ok = true;
    for (int i = 0; i < 4; ++i) {
        QString reason;
        const QString path = GetProgramFilePath(QString::fromLatin1(kContactFiles[i]));
        if (!platform::WriteFileAtomic(path, QByteArray::fromStdString(*values[i]), &reason)) {
            if (ok && error)
                *error = reason;
            ok = false;
        }
    }
    return ok;
}

std::vector<std::string> DefaultGenericPositions() {
    return {"0.40", "0.60", "0.40", "1.60", "0.40", "2.20"};
}

std::vector<std::string> DefaultDuplexPositions() {
    return {"0.80", "0.30", "0.80", "2.10"};
}

std::vector<std::string> LoadGenericPositions() {
    return LoadPositions("mailing addresses generic.txt", 6, DefaultGenericPositions());
}

std::vector<std::string> LoadDuplexPositions() {
    return LoadPositions("mailing addresses duplex.txt", 4, DefaultDuplexPositions());
}

bool SaveGenericPositions(const std::vector<std::string>& texts, QString* error) {
    return WriteOffsetLines(QStringLiteral("mailing addresses generic.txt"), texts, error);
}

bool SaveDuplexPositions(const std::vector<std::string>& texts, QString* error) {
    return WriteOffsetLines(QStringLiteral("mailing addresses duplex.txt"), texts, error);
}

const std::vector<PrintNoticeEntry>& PrintNoticeEntries() {
    static const std::vector<PrintNoticeEntry> entries = [] {
        std::vector<PrintNoticeEntry> all;
        for (const FormDefinition* def : FormDefinitionsInListOrder())
            if (def->shell.printNotice)
                all.push_back({def->info.longName, def->info.shortCode});
        return all;
    }();
    return entries;
}

bool SaveNoticeChoice(bool dontShowAgain, QString* error) {
    return WriteOffsetLines(QStringLiteral("save notice.txt"), {dontShowAgain ? "1" : "0"}, error);
}
