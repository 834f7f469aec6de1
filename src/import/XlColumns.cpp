#include "import/XlColumns.h"

#include "document/FilerValues.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "fire/FireFileWriter.h"
#include "fire/FireFormFields.h"
#include "fire/FireFormat.h"
#include "formdefs/FormDefinition.h"
#include "import/FunctionsImport.h"
#include "import/XlLayoutTables.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <array>

namespace xl_layouts {

XlFormLayout MakeLayout(FormId formId, const char* columnsClass, int fieldCount,
                        const CommonBlock* common, std::initializer_list<Row> rows,
                        std::initializer_list<XlFixedField> fixed) {
    XlFormLayout layout;
    layout.formId = formId;
    layout.columnsClass = columnsClass;
    layout.fieldCount = fieldCount;
    layout.fixed.assign(fixed.begin(), fixed.end());
    auto add = [&layout](int column, int field, XlReader reader, int preview, std::string caption,
                         int tinType = -1, int tinCombo = 0, XlFieldStep step = XlFieldStep::None) {
        XlColumnSpec def;
        def.column = column;
        def.field = field;
        def.reader = reader;
        def.previewId = preview;
        def.caption = std::move(caption);
        def.tinTypeField = tinType;
        def.tinTypeComboId = tinCombo;
        def.step = step;
        layout.columns.push_back(std::move(def));
    };
    if (common) {
        const layout::RecordRoles& roles = layout::GetFormLayout(formId)->roles;
        const std::string filer = common->filer;
        const std::string recipient = common->recipient;
        const int* id = common->ids;
        add(0, roles.voidMark, XlReader::CheckBox, id[0], "Void");
        add(1, roles.corrected, XlReader::CheckBox, id[1], "Corrected");
        add(2, roles.payerName, XlReader::NameLines, id[2], filer + "'s name");
        add(3, roles.payerStreet, XlReader::AddressLines, id[3], filer + "'s street address");
        add(4, roles.payerCity, XlReader::OwnText, id[4], filer + "'s city");
        add(5, roles.payerState, XlReader::State, id[5], filer + "'s state");
        add(6, roles.payerZip, XlReader::Zip, id[6], filer + "'s ZIP code");
        add(7, roles.payerPhone, XlReader::Text, id[7], filer + "'s telephone number");
        add(8, roles.payerTin, XlReader::Tin, id[8], filer + "'s TIN", roles.payerTinType,
            common->filerTinCombo);
        add(9, roles.recipientTin, XlReader::Tin, id[9], recipient + "'s TIN",
            roles.recipientTinType, common->recipientTinCombo);
        add(10, roles.recipientName, XlReader::NameLines, id[10], recipient + "'s name");
        add(11, roles.recipientStreet, XlReader::AddressLines, id[11],
            recipient + "'s street address");
        add(12, roles.recipientCity, XlReader::OwnText, id[12], recipient + "'s city");
        add(13, roles.recipientState, XlReader::State, id[13], recipient + "'s state");
        add(14, roles.recipientZip, XlReader::Zip, id[14], recipient + "'s ZIP code");
    }
    for (const Row& row : rows) {
        add(XlColumnIndex(row.column), row.field, row.reader, row.preview, row.caption,
            row.tinTypeField, row.tinTypeCombo, row.step);
    }
    std::stable_sort(
        layout.columns.begin(), layout.columns.end(),
        [](const XlColumnSpec& a, const XlColumnSpec& b) { return a.column < b.column; });
    return layout;
}

} // namespace xl_layouts

namespace {

// A box the electronic file files as an amount, as a payment amount or a field of its own.
bool FiledAsAmount(FormId form, int field) {
    const FireFormDescriptor* fire = GetFormDefinition(form).fire;
    if (!fire || field < 0)
        return false;
    return std::any_of(fire->amounts.begin(), fire->amounts.end(),
                       [field](const FireAmountSpec& a) { return a.field == field; }) ||
           std::any_of(fire->formFields.begin(), fire->formFields.end(),
                       [field](const FireFieldSpec& def) {
                           return def.kind == FireFieldKind::Amount && def.field == field;
                       });
}

// Layouts added at run time (RegisterXlFormLayout), and whether the registry was built.
std::vector<XlFormLayout (*)()>& Added() {
    static std::vector<XlFormLayout (*)()> added;
    return added;
}
bool g_registryBuilt = false;

struct LayoutRegistry {
    std::array<XlFormLayout, kFormCount> layouts;
    std::vector<FormId> forms;

    void Add(XlFormLayout layout) {
        const size_t slot = static_cast<size_t>(ToFormIndex(*layout.formId));
        if (slot >= layouts.size() || layouts[slot].formId)
            return;
        int state = -1;
        for (XlColumnSpec& def : layout.columns) {
            if (def.reader == XlReader::State)
                state = def.column;
            else if (def.reader == XlReader::Zip)
                def.stateColumn = state;
            def.judged = FindJudgedFireField(*layout.formId, def.field);
            def.filedAsAmount = FiledAsAmount(*layout.formId, def.field);
        }
        forms.push_back(*layout.formId);
        layouts[slot] = std::move(layout);
    }

    LayoutRegistry() {
        g_registryBuilt = true;
        using namespace xl_layouts;
#define PW_SHEET_LAYOUT_Columns(L) Layout##L(),
#define PW_SHEET_LAYOUT_Own(L) Layout##L(),
#define PW_SHEET_LAYOUT_none(L)
#define PW_SHEET_LAYOUT(Name, Id, Slot, View, Stem, Layout, Sheet, ...)                            \
    PW_SHEET_LAYOUT_##Sheet(Layout)
        for (XlFormLayout layout : {PW_FORM_LIST(PW_SHEET_LAYOUT)})
            Add(std::move(layout));
#undef PW_SHEET_LAYOUT
#undef PW_SHEET_LAYOUT_Columns
#undef PW_SHEET_LAYOUT_Own
#undef PW_SHEET_LAYOUT_none
        for (XlFormLayout (*layout)() : Added())
            Add(layout());
    }
};

const LayoutRegistry& Registry() {
    static const LayoutRegistry registry;
    return registry;
}

XlReader ImportReader(const XlColumnSpec& def, const XlImportOptions& options) {
    switch (def.step) {
    case XlFieldStep::ImportAsDateOrAmount:
        return XlReader::DateOrAmount;
    case XlFieldStep::Box3Decimals:
        return options.box3Decimals == 4 ? XlReader::Decimal4 : XlReader::Amount;
    case XlFieldStep::Box4Decimals:
        return options.box4Decimals == 4 ? XlReader::Decimal4 : XlReader::Amount;
    default:
        return def.reader;
    }
}

// The reader of one cell of the column: a text where a date or an amount goes is read as an
// amount in a box the file files as one, so that an amount has one reading on every form.
XlReader CellReader(XlReader reader, const XlColumnSpec& def, xl::CellType type) {
    return reader == XlReader::DateOrAmount && def.filedAsAmount && type == xl::CELLTYPE_STRING
               ? XlReader::Amount
               : reader;
}

} // namespace

bool RegisterXlFormLayout(XlFormLayout (*layout)()) {
    if (g_registryBuilt || !layout)
        return false;
    Added().push_back(layout);
    return true;
}

const XlFormLayout* GetXlFormLayout(FormId formId) {
    const XlFormLayout& layout = Registry().layouts[static_cast<size_t>(ToFormIndex(formId))];
    return layout.formId == formId ? &layout : nullptr;
}

std::vector<FormId> GetImportableForms() {
    return Registry().forms;
}

std::string XlColumnName(int column) {
    std::string name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

int XlColumnIndex(const std::string& name) {
    if (name.empty())
        return -1;
    int index = 0;
    for (const char c : name) {
        if (c < 'A' || c > 'Z')
            return -1;
        index = index * 26 + (c - 'A' + 1);
    }
    return index - 1;
}

namespace {

// Readers that take a text cell only.
bool TakesTextOnly(XlReader reader) {
    switch (reader) {
    case XlReader::NameLines:
    case XlReader::AddressLines:
    case XlReader::OwnText:
    case XlReader::State:
    case XlReader::MultiLine:
        return true;
    default:
        return false;
    }
}

// A cell of a kind the reader never takes: a Boolean anywhere but in a check box, a number
// (a date too) where only a text is read.
std::string KindNotTaken(XlReader reader, xl::CellType type, xl::Book* book, xl::Sheet* sheet,
                         int row, int col) {
    switch (type) {
    case xl::CELLTYPE_BOOLEAN:
        if (reader == XlReader::CheckBox)
            break;
        return "holds " + XlCellInFinding(book, sheet, row, col) +
               ", which this column does not take; left empty.";
    case xl::CELLTYPE_NUMBER:
        if (!TakesTextOnly(reader))
            break;
        return "holds " + XlCellInFinding(book, sheet, row, col) +
               ", which this column does not take; left empty.";
    default:
        break;
    }
    return std::string();
}

// An address whose state cell holds FOREIGN or a Canadian province.
bool IsForeignAddress(xl::Sheet* sheet, int row, int stateColumn) {
    if (stateColumn < 0)
        return false;
    const std::string state = XlReadCellState(sheet, row, stateColumn);
    return !state.empty() && IsForeignStateEntry(GetStateIndex(state) + 1);
}

// A cell whose kind is known read as the reader reads it; a ZIP code of a foreign address as
// its postal code.
std::string ReadCellAsItsReader(XlReader reader, xl::Book* book, xl::Sheet* sheet, int row,
                                int col, std::string* finding, bool foreignAddress) {
    switch (reader) {
    case XlReader::CheckBox:
        return XlReadCellCheckBox(book, sheet, row, col, finding);
    case XlReader::NameLines:
        return XlReadCellNameLines(sheet, row, col);
    case XlReader::AddressLines:
        return XlReadCellAddressLines(sheet, row, col);
    case XlReader::OwnText:
        return XlReadCellOwnText(sheet, row, col);
    case XlReader::State:
        return XlReadCellState(sheet, row, col);
    case XlReader::Zip:
        // only a US ZIP code lost leading zeros to a number cell
        return foreignAddress ? XlReadCellPostalCode(book, sheet, row, col, finding)
                              : XlReadCellZip(book, sheet, row, col, finding);
    case XlReader::Text:
        return XlReadCellText(book, sheet, row, col, finding);
    case XlReader::Integer:
        return XlReadCellInteger(book, sheet, row, col, finding);
    case XlReader::Whole:
        return XlReadCellWhole(book, sheet, row, col, finding);
    case XlReader::Decimal4:
        return XlReadCellDecimal4(book, sheet, row, col, finding);
    case XlReader::Amount:
        return XlReadCellAmount(book, sheet, row, col, finding);
    case XlReader::DateOrAmount:
        return XlReadCellDateOrAmount(book, sheet, row, col, finding);
    case XlReader::Date:
        return XlReadCellDate(book, sheet, row, col, finding);
    case XlReader::MultiLine:
        return XlReadCellMultiLine(book, sheet, row, col);
    case XlReader::Tin:
        return XlReadCellTin(book, sheet, row, col, finding);
    case XlReader::Code:
        return XlReadCellCode(book, sheet, row, col, finding);
    case XlReader::MerchantCode: {
        std::string text = XlReadCellText(book, sheet, row, col, finding);
        ReadTabsIn(text);
        return text.empty() ? std::string("0000") : text;
    }
    case XlReader::DescriptionLines:
        return BarsToLineBreaks(ReadTabs(XlReadCellCode(book, sheet, row, col, finding)));
    case XlReader::Shares:
        return XlReadCellShares(book, sheet, row, col, finding);
    case XlReader::Percent:
        return XlReadCellPercent(book, sheet, row, col, finding);
    }
    return std::string();
}

std::string ReadCellOfType(XlReader reader, xl::CellType type, xl::Book* book, xl::Sheet* sheet,
                           int row, int col, std::string* finding, bool foreignAddress) {
    if (finding)
        *finding = KindNotTaken(reader, type, book, sheet, row, col);
    std::string value = ReadCellAsItsReader(reader, book, sheet, row, col, finding, foreignAddress);
    // A text read as it is keeps a tab as the entry does (ReadTabs): a blank between its words.
    if (reader == XlReader::OwnText || reader == XlReader::Text || reader == XlReader::MultiLine ||
        reader == XlReader::Code)
        ReadTabsIn(value);
    return value;
}

} // namespace

std::string XlReadCell(XlReader reader, xl::Book* book, xl::Sheet* sheet, int row, int col,
                       std::string* finding, int stateColumn) {
    const xl::CellType type = sheet ? sheet->cellType(row, col) : xl::CELLTYPE_EMPTY;
    return ReadCellOfType(reader, type, book, sheet, row, col, finding,
                          reader == XlReader::Zip && IsForeignAddress(sheet, row, stateColumn));
}

int XlWagerEntry(const std::string& text) {
    // Only the sheet codes 1 to 9 name a type: "1.5" or a date is none of them.
    const std::string code = TrimText(text);
    if (code.empty() || code.size() > 2 ||
        !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const int number = platform::CAtoi(code);
    return number >= 1 && number <= 9 ? number - 1 : -1;
}

std::string XlPreviewText(const XlColumnSpec& def, xl::Book* book, xl::Sheet* sheet, int row,
                          const XlImportOptions& options) {
    const XlReader reader =
        def.step == XlFieldStep::ImportAsDateOrAmount ? def.reader : ImportReader(def, options);
    const xl::CellType type = sheet ? sheet->cellType(row, def.column) : xl::CELLTYPE_EMPTY;
    return XlReadCell(CellReader(reader, def, type), book, sheet, row, def.column, nullptr,
                      def.stateColumn);
}

namespace {

bool IsDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `row` counts from 0 at the header row; the spreadsheet shows it as row 1.
void AddNote(std::string* notes, int row, const std::string& text) {
    if (notes)
        *notes += "Row " + platform::FormatInt(row + 1LL) + ": " + text + "\r\n";
}

} // namespace

int XlStoredAsTypedRow(std::string_view line) {
    constexpr std::string_view kRow = "Row ";
    if (!line.starts_with(kRow) ||
        !(line.ends_with("; stored as typed.") || line.ends_with("; kept as typed.")))
        return 0;
    int row = 0;
    size_t at = kRow.size();
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9' && row < 100000000; ++at)
        row = row * 10 + (line[at] - '0');
    return at > kRow.size() && at < line.size() && line[at] == ':' ? row : 0;
}

namespace {

std::string ColumnNamed(const XlColumnSpec& def) {
    return "column " + XlColumnName(def.column) + " (" + def.caption + ") ";
}

// The corrected column also takes the electronic file's own codes for a correction: "G", and
// "C" or 2 for the second kind, a 2 alike as a number or as a text that reads as one ("2.0").
bool ReadCorrectionCode(xl::Sheet* sheet, int row, int col, std::string* code) {
    if (!sheet)
        return false;
    switch (sheet->cellType(row, col)) {
    case xl::CELLTYPE_NUMBER:
        if (sheet->readNum(row, col) != 2)
            return false;
        *code = "2";
        return true;
    case xl::CELLTYPE_STRING: {
        const std::string text = TrimText(XlReadCellOwnText(sheet, row, col));
        const char letter = text.size() == 1 ? static_cast<char>(text[0] & ~0x20) : ' ';
        if (letter == 'C' || letter == 'G') {
            *code = std::string(1, letter);
            return true;
        }
        if (::ReadCorrectionCode(text) != 'C')
            return false;
        *code = "2";
        return true;
    }
    default:
        return false;
    }
}

// A corrected cell taken as a check mark that is a number other than the 1 of a check mark (and
// the 2 of a code): "3", "-2" or 2.5 there is no code the file knows, and may be a code mistyped.
// Said with the correction it is filed as.
std::string NotACorrectionFinding(xl::Sheet* sheet, int row, int col) {
    std::string named;
    std::string text;
    switch (sheet ? sheet->cellType(row, col) : xl::CELLTYPE_EMPTY) {
    case xl::CELLTYPE_NUMBER:
        text = FormatNumberAsShown(sheet->readNum(row, col));
        named = text;
        break;
    case xl::CELLTYPE_STRING:
        text = XlReadCellOwnText(sheet, row, col);
        named = "\"" + OnOneLine(text) + "\"";
        break;
    default:
        return std::string();
    }
    FilerAmount number;
    if (ReadCheckMark(text) != MarkReading::Checked || text.find('$') != std::string::npos ||
        ReadFilerAmount(text, &number) != AmountReading::Amount ||
        (!number.negative && number.whole == "1" &&
         number.fraction.find_first_not_of('0') == std::string::npos))
        return std::string();
    return "holds " + named +
           ", which is neither a correction code (C, G or 2) nor a check mark; read as a check "
           "mark, the correction G.";
}

int LayoutOwnColumnCount(const XlFormLayout& layout) {
    int count = 1;
    for (const XlColumnSpec& def : layout.columns)
        count = std::max(count, def.column + 1);
    return count;
}

// A value the column's field of the electronic file cannot take whole (a count that is none, a
// code of no list), by the rule of the popup's Ok: named as it is kept. The steps that make a
// value of their own have rules of their own.
std::string JudgedFinding(const XlColumnSpec& def, const std::string& value, xl::CellType type,
                          xl::Book* book, xl::Sheet* sheet, int row, int paymentYear) {
    if (def.step != XlFieldStep::None && def.step != XlFieldStep::BarsToCr &&
        def.step != XlFieldStep::WagerEntry)
        return std::string();
    const FireFieldSpec& filed = *def.judged;
    const int width = filed.last - filed.first + 1;
    std::string why;
    switch (RefuseFireFormField(filed, value, paymentYear)) {
    case FireFieldRefusal::None:
        return std::string();
    case FireFieldRefusal::NotACount:
        why = "is not a count, a whole number of zero or more";
        break;
    case FireFieldRefusal::NotShares:
        why = "is not a number of shares of zero or more";
        break;
    case FireFieldRefusal::NotMonths:
        why = "is not a number of months from 1 to 12";
        break;
    case FireFieldRefusal::NotAYear:
        why = "is not a year " + FireYearsText(filed, paymentYear);
        break;
    case FireFieldRefusal::TooManyDigits:
        why = "does not fit the electronic file's " + std::to_string(width) + " positions";
        break;
    case FireFieldRefusal::NotAChoice:
        why = filed.eachCode
                  ? "is not made of the codes " + FireCodesText(filed) + ", each at most once"
                  : "is not one of the codes " + FireCodesText(filed);
        break;
    case FireFieldRefusal::NotDigits:
        why = "is not a code of " + std::to_string(width) + " digits";
        break;
    }
    const std::string named = type == xl::CELLTYPE_NUMBER
                                  ? XlCellInFinding(book, sheet, row, def.column)
                                  : "\"" + OnOneLine(value) + "\"";
    return "holds " + named + ", which " + why + "; stored as typed.";
}

// A negative amount in a box whose sign the form's rule of signs does not allow, the rule the
// view's checks and the review of the electronic file read: named as it is kept, a number cell
// by its value rather than the digits its format shows.
std::string NegativeFinding(const XlFormLayout& layout, int field, const std::string& value,
                            xl::Book* book, xl::Sheet* sheet, int row, int col) {
    // Most cells hold no sign: their rule is not looked up.
    if (value.find_first_of("-(") == std::string::npos || !layout.formId)
        return std::string();
    const FireFormDescriptor* fire = GetFormDefinition(*layout.formId).fire;
    FilerAmount amount;
    if (!fire || GetFireAmountSign(*fire, field) != FireAmountSign::NotNegative ||
        ReadFilerAmount(value, &amount) != AmountReading::Amount || !amount.negative ||
        amount.IsZero())
        return std::string();
    const bool number = sheet && sheet->cellType(row, col) == xl::CELLTYPE_NUMBER;
    return "holds " + (number ? value : XlCellInFinding(book, sheet, row, col)) +
           ", a negative amount, which this box does not take: the electronic file takes a "
           "negative amount only in a box that reports a loss; kept as typed.";
}

// A box the electronic file files as an amount that a column read as a date or an amount filled
// with a date or a text the file takes as no amount: named as the sheet shows it.
std::string NotAnAmountFinding(const XlColumnSpec& def, const std::string& value, xl::Book* book,
                               xl::Sheet* sheet, int row, int col) {
    if (!def.filedAsAmount || ReadFilerAmount(value) != AmountReading::NotAnAmount)
        return std::string();
    return "holds " + XlCellInFinding(book, sheet, row, col) +
           ", which is not an amount the electronic file can file; stored as typed.";
}

// A value longer than a text field whose one rule refuses a longer text (a number a cut would
// make another), a name of more lines than the file's two name lines, and a street of more than
// the two its box shows: named as kept.
std::string TextFinding(const XlFormLayout& layout, int field, const std::string& value) {
    if (value.empty() || !layout.formId)
        return std::string();
    const FireFormDescriptor* fire = GetFormDefinition(*layout.formId).fire;
    const FireTextRoom room = fire ? GetFireTextRoom(*fire, field) : FireTextRoom{};
    if (room.lines == 2) {
        int lines = 0;
        for (size_t start = 0; start < value.size();) {
            size_t end = value.find_first_of("\r\n", start);
            if (end == std::string::npos)
                end = value.size();
            if (!TrimText(value.substr(start, end - start)).empty())
                ++lines;
            start = end + 1;
        }
        if (lines <= 2)
            return std::string();
        return "holds a name of " + std::to_string(lines) +
               " lines; the electronic file has two name lines and files lines 2 to " +
               std::to_string(lines) + " together on the second, as the copies print them.";
    }
    if (room.joinsLines) {
        const int lines = FireStreetLineCount(value);
        if (lines <= layout::kStreetLines)
            return std::string();
        return "holds a street that " + FireStreetLinesText(lines) + ": \"" +
               TrimText(RemoveLineBreaks(value), kTrimBlank) + "\"; stored as typed.";
    }
    if (room.lines != 1 || room.fit != FireFit::Exact)
        return std::string();
    const std::string text = TrimText(RemoveLineBreaks(value));
    const size_t length =
        room.digits ? static_cast<size_t>(std::count_if(
                          text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
                    : text.size();
    if (length <= static_cast<size_t>(room.width))
        return std::string();
    return "holds \"" + OnOneLine(value) + "\", which is longer than the " +
           std::to_string(room.width) + (room.digits ? " digits" : " characters") +
           " the electronic file takes there: a cut would change it, so the review refuses it; "
           "stored as typed.";
}

} // namespace

std::vector<std::string> XlBuildRecordRow(const XlFormLayout& layout, xl::Book* book,
                                          xl::Sheet* sheet, int row, const XlImportOptions& options,
                                          std::string* notes) {
    std::vector<std::string> fields(layout.fieldCount);
    for (const XlFixedField& fixed : layout.fixed)
        fields[fixed.field] = fixed.text;
    const layout::FormLayout* form =
        layout.formId ? layout::GetFormLayout(*layout.formId) : nullptr;
    const int correctedField = form ? form->roles.corrected : layout::kNoField;
    // The last state column read and whether it placed its address abroad: a ZIP column's state
    // comes before it.
    int stateColumn = -1;
    bool foreignState = false;
    // The payment year a year box is judged by, read once it is needed.
    int paymentYear = options.taxYear;
    for (const XlColumnSpec& def : layout.columns) {
        if (def.field < 0 || def.field >= layout.fieldCount)
            continue;
        const xl::CellType type = sheet ? sheet->cellType(row, def.column) : xl::CELLTYPE_EMPTY;
        const XlReader reader = CellReader(ImportReader(def, options), def, type);
        std::string finding;
        const bool corrected = reader == XlReader::CheckBox && def.field == correctedField;
        std::string code;
        const bool codeRead = corrected && ReadCorrectionCode(sheet, row, def.column, &code);
        // built in place: a cell read is one of the import's hottest steps
        std::string value =
            codeRead ? std::move(code)
                     : ReadCellOfType(reader, type, book, sheet, row, def.column, &finding,
                                      reader == XlReader::Zip && def.stateColumn >= 0 &&
                                          (def.stateColumn == stateColumn
                                               ? foreignState
                                               : IsForeignAddress(sheet, row, def.stateColumn)));
        if (corrected && !codeRead && finding.empty() && value == "1")
            finding = NotACorrectionFinding(sheet, row, def.column);
        // A formula that failed in the workbook, or whose result it lacks, gives no value; the
        // user learns which.
        if (type == xl::CELLTYPE_ERROR && sheet->holdsNoResult(row, def.column)) {
            AddNote(notes, row,
                    ColumnNamed(def) + "holds a formula whose result the workbook does not hold; "
                                       "left empty: open the workbook in a spreadsheet and save "
                                       "it again.");
            value.clear();
        } else if (const char* error =
                       type == xl::CELLTYPE_ERROR ? sheet->readError(row, def.column) : nullptr) {
            AddNote(notes, row, ColumnNamed(def) + "holds " + error + "; left empty. Error.");
            value.clear();
        }
        // The letters of a name the single-byte text lacks are read as their nearest.
        if (type == xl::CELLTYPE_STRING && sheet->isFolded(row, def.column))
            AddNote(notes, row,
                    ColumnNamed(def) + "holds letters the document cannot hold; read as \"" +
                        OnOneLine(XlReadCellOwnText(sheet, row, def.column)) + "\".");
        if (def.tinTypeField >= 0)
            fields[def.tinTypeField] = TinTypeCodeByDashes(value);
        switch (def.step) {
        case XlFieldStep::BarsToCr:
            std::replace(value.begin(), value.end(), '|', '\r');
            break;
        case XlFieldStep::IntegerText:
            value = platform::FormatInt(platform::CAtoi(value));
            break;
        case XlFieldStep::WagerEntry: {
            const int entry = XlWagerEntry(value);
            // A code of no list is kept as typed, as in every code box, and said below; one the
            // list would read as a position or as none ("0", "-1") is left empty.
            if (entry < 0 && !TrimText(value).empty() && def.judged &&
                RefuseFireFormField(*def.judged, value, paymentYear) != FireFieldRefusal::None)
                break;
            if (entry < 0 && finding.empty() && !TrimText(value).empty() && def.judged)
                finding = "holds " + XlCellInFinding(book, sheet, row, def.column) +
                          ", which is not one of the codes " + FireCodesText(*def.judged) +
                          "; left empty.";
            value = platform::FormatInt(entry);
            break;
        }
        case XlFieldStep::DateWonParts: {
            const std::string digits = FilerDateYyyymmdd(value);
            const bool whole = digits.size() == 8 && IsDigits(digits);
            if (!whole && !TrimText(value).empty()) {
                AddNote(notes, row, "date won \"" + value + "\" is not a date; boxes left empty.");
                finding.clear();
            }
            if (!finding.empty())
                AddNote(notes, row, ColumnNamed(def) + finding);
            fields[def.field] = whole ? digits.substr(4, 2) : std::string();
            if (def.field + 2 < layout.fieldCount) {
                fields[def.field + 1] = whole ? digits.substr(6, 2) : std::string();
                fields[def.field + 2] = whole ? digits.substr(0, 4) : std::string();
            }
            continue;
        }
        default:
            break;
        }
        // Most cells have nothing to say: only a finding is moved in.
        const auto keep = [&finding](std::string&& found) {
            if (!found.empty())
                finding = std::move(found);
        };
        if (finding.empty() && def.judged) {
            if (paymentYear <= 0 && def.judged->kind == FireFieldKind::Year)
                paymentYear = DefaultTaxYear();
            keep(JudgedFinding(def, value, type, book, sheet, row, paymentYear));
        }
        if (finding.empty())
            keep(NegativeFinding(layout, def.field, value, book, sheet, row, def.column));
        if (finding.empty() && reader == XlReader::DateOrAmount)
            keep(NotAnAmountFinding(def, value, book, sheet, row, def.column));
        if (finding.empty())
            keep(TextFinding(layout, def.field, value));
        // An empty state cell is no state chosen, as in a new record, and so is a code the table
        // does not know.
        if (def.reader == XlReader::State) {
            const bool empty = TrimText(value).empty();
            const int state = empty ? -1 : GetStateIndex(value);
            if (state < 0 && !empty && finding.empty())
                finding = "holds " + XlCellInFinding(book, sheet, row, def.column) +
                          ", which is not a state or province code this form takes; left empty.";
            value = platform::FormatInt(std::max(state, -1));
            stateColumn = def.column;
            foreignState = IsForeignStateEntry(state + 1);
        }
        if (!finding.empty())
            AddNote(notes, row, ColumnNamed(def) + finding);
        fields[def.field].swap(value);
    }
    return fields;
}

bool XlIsSheetRowEmpty(const XlFormLayout& layout, xl::Sheet* sheet, int row) {
    if (!sheet)
        return true;
    auto holds = [&](int column) {
        switch (sheet->cellType(row, column)) {
        case xl::CELLTYPE_NUMBER:
        case xl::CELLTYPE_ERROR: // said in the import's notes, never skipped unseen
            return true;
        case xl::CELLTYPE_STRING:
            return !CleanImportedText(XlReadCellOwnText(sheet, row, column)).empty();
        default:
            return false;
        }
    };
    for (const XlColumnSpec& def : layout.columns)
        if (holds(def.column))
            return false;
    for (int column = LayoutOwnColumnCount(layout); column < layout.emptyTestColumns; ++column)
        if (holds(column))
            return false;
    return true;
}

std::vector<bool> XlEmptyTestColumns(const XlFormLayout& layout) {
    std::vector<bool> columns(static_cast<std::size_t>(XlLayoutColumnCount(layout)), false);
    for (const XlColumnSpec& def : layout.columns)
        columns[static_cast<std::size_t>(def.column)] = true;
    for (int column = LayoutOwnColumnCount(layout); column < layout.emptyTestColumns; ++column)
        columns[static_cast<std::size_t>(column)] = true;
    return columns;
}

int XlLayoutColumnCount(const XlFormLayout& layout) {
    return std::max(LayoutOwnColumnCount(layout), layout.emptyTestColumns);
}

CXlColumnMap::CXlColumnMap(FormId formId) : m_layout(GetXlFormLayout(formId)) {}

std::string CXlColumnMap::ReadColumn(xl::Book* book, xl::Sheet* sheet, int row, int column) const {
    if (!m_layout)
        return std::string();
    for (const XlColumnSpec& def : m_layout->columns) {
        if (def.column == column)
            return XlPreviewText(def, book, sheet, row, XlImportOptions());
    }
    return std::string();
}

std::string CXlColumns3921::ReadColumnR(xl::Book* book, xl::Sheet* sheet, int row,
                                        int decimals) const {
    return decimals == 4 ? XlReadCellDecimal4(book, sheet, row, 17)
                         : XlReadCellAmount(book, sheet, row, 17);
}

std::string CXlColumns3921::ReadColumnS(xl::Book* book, xl::Sheet* sheet, int row,
                                        int decimals) const {
    return decimals == 4 ? XlReadCellDecimal4(book, sheet, row, 18)
                         : XlReadCellAmount(book, sheet, row, 18);
}

namespace {

constexpr XlReader kCommonColumnReaders[kXlCommonColumnCount] = {
    XlReader::CheckBox, XlReader::CheckBox, XlReader::NameLines,    XlReader::AddressLines,
    XlReader::OwnText,  XlReader::State,    XlReader::Zip,          XlReader::Text,
    XlReader::Tin,      XlReader::Tin,      XlReader::NameLines,    XlReader::AddressLines,
    XlReader::OwnText,  XlReader::State,    XlReader::Zip,          XlReader::Whole,
    XlReader::CheckBox, XlReader::Amount,   XlReader::DateOrAmount, XlReader::Date,
};
constexpr int kCommonRecipientTinColumn = 9;

} // namespace

bool XlCommonColumnReader(int column, XlReader* reader) {
    if (column < 0 || column >= kXlCommonColumnCount)
        return false;
    if (reader)
        *reader = kCommonColumnReaders[column];
    return true;
}

std::string XlReadCommonColumn(int column, xl::Book* book, xl::Sheet* sheet, int row, int mode) {
    XlReader reader;
    if (!XlCommonColumnReader(column, &reader))
        return std::string();
    if (column == kCommonRecipientTinColumn && mode != 0 && mode != 1)
        return std::string();
    // a ZIP code's state stands just before it (F and G, N and O)
    return XlReadCell(reader, book, sheet, row, column, nullptr,
                      reader == XlReader::Zip ? column - 1 : -1);
}
