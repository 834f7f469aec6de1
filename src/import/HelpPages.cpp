#include "import/HelpPages.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "fire/FireFileWriter.h"
#include "fire/FireFormFields.h"
#include "formdefs/FormDefinition.h"
#include "import/XlBook.h"
#include "import/FunctionsImport.h"
#include "import/XlColumns.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/Win1252.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace helppages {

namespace {

using Kind = SampleCell::Kind;

const XlFormLayout& LayoutOf(FormId form) {
    static const XlFormLayout kNone;
    const XlFormLayout* layout = GetXlFormLayout(form);
    return layout ? *layout : kNone;
}

// "/software/1099nec.htm" gives "1099nec".
std::string PageStem(FormId form) {
    const RecordViewTraits* view = GetFormDefinition(form).view;
    std::string path = view ? view->helpPath : "";
    path = path.substr(path.find_last_of('/') + 1);
    return path.substr(0, path.find('.'));
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Joined(const std::vector<std::string>& items, const char* between, bool quote) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i)
            out += i + 1 == items.size() && std::string(between) == ", " ? " or " : between;
        out += quote ? Quoted(items[i]) : items[i];
    }
    return out;
}

// The electronic file's field of a record field, where the form files it.
const FireFieldSpec* FireFieldOf(FormId form, int field) {
    const FireFormDescriptor* fire = GetFormDefinition(form).fire;
    if (!fire || field < 0)
        return nullptr;
    for (const FireFieldSpec& filed : fire->formFields)
        if (filed.field == field)
            return &filed;
    return nullptr;
}

// The codes a column takes: the electronic file's list of them, the short choices of a choice
// field (what the filer types there), or the numbers a column typed straight into an index code
// stands for.
std::vector<std::string> CodesOf(FormId form, const XlColumnSpec& def) {
    const FireFieldSpec* filed = FireFieldOf(form, def.field);
    if (!filed)
        return {};
    if (!filed->codes.empty())
        return filed->codes;
    std::vector<std::string> codes;
    if (filed->kind == FireFieldKind::IndexCode && def.step == XlFieldStep::None) {
        const std::string_view literal = filed->literal;
        for (std::size_t i = 0; i < literal.size(); ++i)
            if (literal[i] != ' ')
                codes.push_back(std::to_string(i));
        return codes;
    }
    for (const FireChoice& choice : filed->choices)
        if (std::string(choice.stored) == choice.code &&
            std::find(codes.begin(), codes.end(), choice.code) == codes.end())
            codes.emplace_back(choice.code);
    return codes;
}

// A year: the electronic file files it as one, or the box names it ("first year of …").
bool IsYear(FormId form, int field) {
    const FireFieldSpec* filed = FireFieldOf(form, field);
    const layout::FieldControl* control = layout::GetFieldControl(form, field);
    return (filed && filed->kind == FireFieldKind::Year) ||
           (control && control->caption && std::string(control->caption).find(" year") !=
                                                    std::string::npos);
}

// The group of one choice ("check one") a check box is one of, or null.
const layout::ExclusiveChecks* ChoiceOf(FormId form, int field) {
    const layout::FormLayout* recordLayout = layout::GetFormLayout(form);
    if (!recordLayout || field < 0)
        return nullptr;
    for (const layout::ExclusiveChecks& group : recordLayout->exclusiveChecks)
        if (std::find(group.fields.begin(), group.fields.end(), field) != group.fields.end())
            return &group;
    return nullptr;
}

// The box a sample row checks of a group of one choice: each in turn, or the first on every row.
int ChosenOf(const layout::ExclusiveChecks& group, int row) {
    const auto count =
        static_cast<int>(std::count_if(group.fields.begin(), group.fields.end(),
                                       [](int field) { return field != layout::kNoField; }));
    return group.samplesFirst ? group.fields[0]
                              : group.fields[static_cast<std::size_t>(row % count)];
}

// A box the form's face leaves reserved: why, or null for any other box.
const char* ReservedBoxText(FormId form, int field) {
    const RecordViewTraits* view = GetFormDefinition(form).view;
    return view && view->formCheck.kind == FormCheck::ReservedBox && view->formCheck.field == field
               ? view->formCheck.text
               : nullptr;
}

// The total the view checks against twelve monthly amounts, and the first of them (1097-BTC,
// 1099-H, 1099-K); -1 and -1 where the form has none.
std::pair<int, int> MonthlyTotal(FormId form) {
    const RecordViewTraits* view = GetFormDefinition(form).view;
    if (!view)
        return {-1, -1};
    if (view->bondTaxCreditChecks)
        return {view->bondTaxCreditChecks->box1, view->bondTaxCreditChecks->box5a};
    if (view->formCheck.kind == FormCheck::MonthlyTotal ||
        view->formCheck.kind == FormCheck::MonthlySum)
        return {view->formCheck.field, view->formCheck.firstMonth};
    return {-1, -1};
}

// The type of wager entries of W-2G's list.
std::vector<std::string> ListEntries(FormId form, int field) {
    std::vector<std::string> entries;
    if (const layout::FieldControl* control = layout::GetFieldControl(form, field))
        for (const char* entry : control->entries)
            entries.emplace_back(entry);
    return entries;
}

std::string TinTypeName(const std::string& tin) {
    const int code = std::stoi(TinTypeCodeByDashes(tin));
    const auto names = layout::TinTypeNames();
    return code >= 0 && code < static_cast<int>(names.size()) ? names[code] : "";
}

std::string CheckMarkText() {
    return "a check mark: " + Joined(CheckedSpellings(), ", ", true) +
           " (in any case) or a number other than 0 check the box; an empty cell, " +
           Joined(UncheckedSpellings(), ", ", true) + " leave it unchecked";
}

std::string DateText() {
    return "a date: a date cell, or text typed as " + Joined(DateSpellings(), ", ", true) +
           " (month/day/year)";
}

std::string AmountText() {
    return "an amount: a number cell, or text such as \"1234.50\", \"1,234.50\" or \"$1,234.50\"";
}

// Text in a box the file files as an amount is read as every amount column reads it; in any
// other box it is kept as typed.
std::string DateOrAmountText(FormId form, const XlColumnSpec& def) {
    // A date box: the reader's number cell is no date there, and the file files none.
    if (layout::HoldsDate(form, def.field))
        return DateText() + "; a number cell not shown as a date is read as a number, which is "
                            "no date";
    if (def.filedAsAmount)
        return "a date cell as that date; a number cell as an amount; text as an amount too, "
               "such as \"1234.50\", \"1,234.50\" or \"$1,234.50\"";
    return "a date cell as that date; a number cell as an amount; text as typed (\"1,234.50\")";
}

// A column read as an amount, whatever sign its box takes.
bool IsAmountColumn(FormId form, const XlColumnSpec& def) {
    switch (def.step) {
    case XlFieldStep::Box3Decimals:
    case XlFieldStep::Box4Decimals:
        return true;
    case XlFieldStep::ImportAsDateOrAmount:
        return !layout::HoldsDate(form, def.field);
    default:
        break;
    }
    return def.reader == XlReader::Amount || def.reader == XlReader::Decimal4 ||
           (def.reader == XlReader::DateOrAmount && !layout::HoldsDate(form, def.field));
}

// The sign a column's box takes, by the form's one rule of signs, which the view's checks, the
// import and the review of the electronic file read.
std::string SignText(FormId form, const XlColumnSpec& def) {
    const FireFormDescriptor* fire = GetFormDefinition(form).fire;
    switch (fire ? GetFireAmountSign(*fire, def.field) : FireAmountSign::NotFiled) {
    case FireAmountSign::MayBeNegative:
        return "; \"-12.00\" or \"(12.00)\" is negative, which this box takes: it reports a loss";
    case FireAmountSign::NotNegative:
        return "; not negative: the electronic file takes a negative amount only in a box that "
               "reports a loss, and the import names one here";
    case FireAmountSign::NotFiled:
        break;
    }
    return IsAmountColumn(form, def) ? "; \"-12.00\" or \"(12.00)\" is negative" : "";
}

// How much of the column's text the electronic file keeps, by the writer's own field widths, and
// the field's one rule for a longer text, which the import, the view's Check and the review
// follow too.
std::string KeptText(FormId form, const XlColumnSpec& def) {
    const FireFormDescriptor* fire = GetFormDefinition(form).fire;
    const FireTextRoom room = fire ? GetFireTextRoom(*fire, def.field) : FireTextRoom{};
    if (room.lines == 0)
        return std::string();
    const std::string width = std::to_string(room.width);
    if (room.lines == 2)
        return "; the electronic file keeps two lines of " + width +
               " characters: a name on one line is split over both at a word, a name on two "
               "lines keeps each line on its own, and a third line goes on the second; a name "
               "longer than its lines is cut at a word with a warning (a word longer than a "
               "line after its " + width + " characters)";
    const bool cut = room.fit == FireFit::Cut;
    std::string text = std::string(cut ? "; the electronic file keeps its first "
                                       : "; the electronic file takes at most ") +
                       width + (room.digits ? " digits" : " characters");
    // Two lines the file joins share its field, the first line first.
    for (const FireFieldSpec& filed : fire->formFields)
        if (filed.kind == FireFieldKind::TwoLines &&
            (filed.field == def.field || filed.field2 == def.field))
            for (const XlColumnSpec& other : LayoutOf(form).columns)
                if (other.field >= 0 && other.field != def.field &&
                    (other.field == filed.field || other.field == filed.field2)) {
                    const std::string column = "column " + XlColumnName(other.column);
                    text += def.field == filed.field
                                ? " of this column and " + column + " joined by a blank"
                                : " of " + column + " and this column joined by a blank";
                }
    text += cut ? ", a longer text cut at a word with a warning (after its " + width +
                      " characters where no word ends within them)"
                : std::string(" and refuses a longer ") + (room.digits ? "number" : "text") +
                      ", which a cut would change: the import, the view's Check and the review "
                      "name it, and the file cannot be transmitted until it fits";
    const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
    if (def.field == roles.payerCity || def.field == roles.recipientCity)
        text += "; an address outside the United States has its city, province or state, postal "
                "code and country on one line of " +
                std::to_string(room.foreignWidth) + " characters, by the same rule";
    return text;
}

std::string BaseTakes(FormId form, const XlColumnSpec& def) {
    const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
    switch (def.step) {
    case XlFieldStep::WagerEntry: {
        std::vector<std::string> numbered;
        const std::vector<std::string> entries = ListEntries(form, def.field);
        for (std::size_t i = 0; i < entries.size(); ++i)
            numbered.push_back(std::to_string(i + 1) + " " + entries[i]);
        return "the type of wager by its number: " + Joined(numbered, ", ", false);
    }
    case XlFieldStep::DateWonParts:
        return DateText() + "; it fills the month, day and year of the box";
    case XlFieldStep::ImportAsDateOrAmount:
        return DateOrAmountText(form, def);
    case XlFieldStep::Box3Decimals:
    case XlFieldStep::Box4Decimals:
        return AmountText() + "; four decimals are kept when the Import dialog's "
                              "\"4-decimal points\" is chosen for the box";
    case XlFieldStep::IntegerText:
        if (def.reader == XlReader::CheckBox)
            break;
        return "a whole number";
    case XlFieldStep::BarsToCr:
        return "text; \"|\" starts a new line";
    default:
        break;
    }
    switch (def.reader) {
    case XlReader::CheckBox:
        if (def.field == roles.voidMark)
            return CheckMarkText() + "; a record marked void is left out of every output";
        if (def.field == roles.corrected)
            return CheckMarkText() + "; the electronic file's correction codes \"G\" and \"C\" "
                                     "(or 2) are kept as typed, and any other number than 0 or 1 "
                                     "is named in the import results as it checks the box";
        return CheckMarkText();
    case XlReader::NameLines:
        return "a name; \"|\" or a line break in the cell starts its second line "
               "(\"JANE Q PUBLIC|PUBLIC CONSULTING\")";
    case XlReader::AddressLines:
        return "a street address; \"|\" or a line break in the cell starts a second line";
    case XlReader::OwnText:
        return "the city, as text; for an address outside the United States and Canada the "
               "city followed by the country (\"LONDON, UNITED KINGDOM\"), with FOREIGN in the "
               "state column";
    case XlReader::State:
        return "a state, territory or Canadian province by its two-letter code (\"MA\", \"ON\") "
               "or a state's full name (\"MASSACHUSETTS\"), in any case; FOREIGN for an address "
               "in any other country, and for one in Canada's Northwest Territories, Nunavut or "
               "Yukon";
    case XlReader::Zip:
        return "a ZIP code of 5 or 9 digits (\"02110\", \"02110-1234\"); a number cell that "
               "lost its leading zeros gets them back; a foreign address's postal code as typed";
    case XlReader::Tin: {
        std::string text = "a TIN, with or without dashes; 7 or 8 digits get the leading zeros of "
                           "nine";
        if (def.tinTypeField >= 0)
            text += "; its type follows the dashes: \"84-1234567\" is " +
                    TinTypeName("84-1234567") + ", \"412-34-5678\" " + TinTypeName("412-34-5678") +
                    ", nine digits " + TinTypeName("412345678");
        return text;
    }
    case XlReader::Text:
        return "text; a number cell as the spreadsheet shows it";
    case XlReader::Integer:
    case XlReader::Whole:
        return IsYear(form, def.field) ? "a year, as a whole number (\"2019\")"
                                       : "a whole number; a fraction is rounded and noted in the "
                                         "import results";
    case XlReader::Decimal4:
        return AmountText() + "; up to four decimals";
    case XlReader::Amount:
        return AmountText();
    case XlReader::DateOrAmount:
        return DateOrAmountText(form, def);
    case XlReader::Date:
        return DateText();
    case XlReader::MultiLine:
    case XlReader::DescriptionLines:
        return "text; \"|\" or a line break in the cell starts a new line";
    case XlReader::Code:
        return "a code or identifier, read as text (a number stays whole)";
    case XlReader::MerchantCode:
        return "a four-digit merchant category code; \"0000\" when the cell is empty";
    case XlReader::Shares: {
        const FireFieldSpec* filed = FireFieldOf(form, def.field);
        if (filed && filed->kind == FireFieldKind::Shares)
            return "a number of shares (\"250\"); the record and the copies keep a fraction as "
                   "typed (\"100.5\"), but the electronic file takes whole shares: it files a "
                   "fraction rounded, a half up (100.5 as 101), and its review warns of it";
        return "a number of shares, its fraction kept (\"100.5\")";
    }
    case XlReader::Percent:
        return "a whole percentage: 50, or a percent cell showing 50%";
    }
    return "text";
}

// The years a year box takes, by its one rule, which the record window's Ok, the import, the
// view's Check and the review follow.
std::string YearsText(FormId form, const XlColumnSpec& def) {
    const FireFieldSpec* filed = FireFieldOf(form, def.field);
    if (!filed || filed->kind != FireFieldKind::Year)
        return std::string();
    return "; four digits of a year " + FireYearsRule(*filed) +
           ": the record window refuses any other at OK; the import keeps it as typed and names "
           "it, as the view's Check and the review do";
}

std::string Takes(FormId form, const XlColumnSpec& def) {
    if (const char* reserved = ReservedBoxText(form, def.field))
        return std::string("nothing: leave it empty. ") + reserved;
    return BaseTakes(form, def) + YearsText(form, def) + SignText(form, def) + KeptText(form, def);
}

// ---- Sample rows

constexpr int kSampleRows = 3;

SampleCell TextCell(std::string text, int field, std::string stored) {
    SampleCell cell{Kind::Text, std::move(text), 0, {}};
    cell.stored.emplace_back(field, std::move(stored));
    return cell;
}

SampleCell NumberCell(double number, int field, std::string stored, Kind kind = Kind::Number) {
    SampleCell cell{kind, std::string(), number, {}};
    cell.stored.emplace_back(field, std::move(stored));
    return cell;
}

SampleCell EmptyCell(int field) {
    SampleCell cell;
    cell.stored.emplace_back(field, std::string());
    return cell;
}

// The serial of a date in the 1900 date system of spreadsheets.
double Serial(const QDate& date) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

std::string WithCommas(long long whole) {
    std::string digits = std::to_string(whole);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string StateIndexText(const char* code) {
    return platform::FormatInt(GetStateIndex(code));
}

struct Party {
    const char* name;
    const char* nameStored;
    const char* street;
    const char* streetStored;
    const char* city;
    const char* state;
    const char* zip;
    const char* tin;
};

// The filer is one and the same on every row: the rows are one payer's returns. The TINs are
// made up, and none of them is one the TIN rule calls not possible (TinRule.h).
// clang-format off
const Party kFiler = {"NORTHWIND TRADING LLC", "NORTHWIND TRADING LLC",
                      "100 MAIN STREET|SUITE 200", "100 MAIN STREET\r\nSUITE 200",
                      "SPRINGFIELD", "IL", "62701", "84-1234567"};
// clang-format on
// A two-line name with a ZIP of a leading zero, an address abroad, and one in Canada.
const Party kRecipients[kSampleRows] = {
    {"JANE Q PUBLIC|PUBLIC CONSULTING", "JANE Q PUBLIC\r\nPUBLIC CONSULTING", "12 ELM STREET",
     "12 ELM STREET", "BOSTON", "MA", "02110", "412-34-5678"},
    {"JOHN SMITH", "JOHN SMITH", "10 HIGH ROAD|FLAT 3", "10 HIGH ROAD\r\nFLAT 3",
     "LONDON, UNITED KINGDOM", "FOREIGN", "SW1A 1AA", "523-45-6781"},
    {"MARIE TREMBLAY", "MARIE TREMBLAY", "200 RUE PRINCIPALE", "200 RUE PRINCIPALE", "MONTREAL",
     "QC", "H2X 1Y4", "46-1357924"},
};
// A third party of the form (1099-LTC's insured).
const Party kOther = {"ALEX RIVERA", "ALEX RIVERA", "5 OAK AVENUE", "5 OAK AVENUE",
                      "PORTLAND", "OR", "97201", "111-22-3333"};

SampleCell TinCell(const XlColumnSpec& def, const char* tin) {
    SampleCell cell = TextCell(tin, def.field, tin);
    if (def.tinTypeField >= 0)
        cell.stored.emplace_back(def.tinTypeField, TinTypeCodeByDashes(tin));
    return cell;
}

SampleCell PartyCell(const XlColumnSpec& def, const Party& party) {
    switch (def.reader) {
    case XlReader::NameLines: return TextCell(party.name, def.field, party.nameStored);
    case XlReader::AddressLines: return TextCell(party.street, def.field, party.streetStored);
    case XlReader::OwnText: return TextCell(party.city, def.field, party.city);
    case XlReader::State: return TextCell(party.state, def.field, StateIndexText(party.state));
    case XlReader::Zip: return TextCell(party.zip, def.field, party.zip);
    case XlReader::Tin: return TinCell(def, party.tin);
    default: return TextCell(party.name, def.field, party.name);
    }
}

const Party* PartyOf(const layout::RecordRoles& roles, int field, int row) {
    for (const int payerField : {roles.payerName, roles.payerStreet, roles.payerCity,
                                 roles.payerState, roles.payerZip, roles.payerTin})
        if (field == payerField)
            return &kFiler;
    for (const int recipientField : {roles.recipientName, roles.recipientStreet,
                                     roles.recipientCity, roles.recipientState,
                                     roles.recipientZip, roles.recipientTin})
        if (field == recipientField)
            return &kRecipients[row];
    return nullptr;
}

// An amount of so many cents: a number cell, or on the second row typed as text with a dollar
// sign and commas.
SampleCell AmountOfCents(const XlColumnSpec& def, int row, long long cents) {
    const std::string stored = platform::FormatFixed2(static_cast<double>(cents) / 100);
    if (row == 1) // as typed with a dollar sign and commas
        return TextCell("$" + WithCommas(cents / 100) + "." + stored.substr(stored.size() - 2),
                        def.field, stored);
    return NumberCell(static_cast<double>(cents) / 100, def.field, stored);
}

SampleCell AmountCell(const XlColumnSpec& def, int row) {
    return AmountOfCents(def, row, (def.column + 1) * 10000LL + row * 100 + 25);
}

QDate SampleDate(const XlColumnSpec& def, int row) {
    return QDate(2025, row + 1, 1 + def.column % 28);
}

SampleCell DateCell(const XlColumnSpec& def, int row) {
    const QDate date = SampleDate(def, row);
    const std::string stored = date.toString(QStringLiteral("yyyyMMdd")).toStdString();
    switch (row) {
    case 0: return NumberCell(Serial(date), def.field, stored, Kind::Date);
    case 1:
        return TextCell(date.toString(QStringLiteral("M/d/yyyy")).toStdString(), def.field, stored);
    default:
        return TextCell(date.toString(QStringLiteral("yyyy-MM-dd")).toStdString(), def.field,
                        stored);
    }
}

// A whole number: a year, a count, or a code of the form's list.
SampleCell WholeCell(FormId form, const XlColumnSpec& def, int row) {
    if (IsYear(form, def.field))
        return NumberCell(2018 + row, def.field, std::to_string(2018 + row));
    if (const std::vector<std::string> codes = CodesOf(form, def); !codes.empty())
        return TextCell(codes[row % codes.size()], def.field, codes[row % codes.size()]);
    return NumberCell(row + 1, def.field, std::to_string(row + 1));
}

// Whether the electronic file keeps a text of `length` characters of the field whole (a field
// it does not file keeps any).
bool FiledWhole(FormId form, int field, std::size_t length) {
    const FireFieldSpec* filed = FireFieldOf(form, field);
    return !filed || filed->last - filed->first + 1 >= static_cast<int>(length);
}

// Whether the field's box shows a sample text of `length` capitals whole: the popup's field is
// as wide as the copies' box, and a capital takes about four dialog units of it.
bool ShownWhole(FormId form, int field, std::size_t length) {
    const layout::FieldControl* control = layout::GetFieldControl(form, field);
    return !control || control->rect.width >= 4 * static_cast<int>(length);
}

// Two lines, which the electronic file keeps joined by a space: a shorter second line where it
// keeps too few characters for the longer.
SampleCell LinesCell(FormId form, const XlColumnSpec& def, int row, const char* lineBreak) {
    const std::string first = "LOT " + std::to_string(12 + row);
    const std::string city = "SPRINGFIELD";
    const std::string second =
        FiledWhole(form, def.field, first.size() + 1 + city.size()) ? city : "SALEM";
    return TextCell(first + "|" + second, def.field, first + lineBreak + second);
}

SampleCell TextColumnCell(FormId form, const layout::RecordRoles& roles, const XlColumnSpec& def,
                          int row) {
    if (const std::vector<std::string> codes = CodesOf(form, def); !codes.empty())
        return TextCell(codes[row % codes.size()], def.field, codes[row % codes.size()]);
    if (def.field == roles.payerPhone)
        return TextCell("217-555-0100", def.field, "217-555-0100");
    if (def.field == roles.accountNumber) {
        const std::string account = "ACCT-100" + std::to_string(row + 1);
        return TextCell(account, def.field, account);
    }
    if (layout::HoldsAmount(form, def.field)) {
        const std::string amount = platform::FormatFixed2((def.column + 1) * 100 + row + 0.25);
        return TextCell(amount, def.field, amount);
    }
    if (layout::HoldsPercentage(form, def.field))
        return TextCell(std::to_string(25 * (row + 1)), def.field, std::to_string(25 * (row + 1)));
    if (layout::HoldsDate(form, def.field)) {
        const std::string date =
            SampleDate(def, row).toString(QStringLiteral("MM/dd/yyyy")).toStdString();
        return TextCell(date, def.field, date);
    }
    if (layout::HoldsTin(form, def.field))
        return TinCell(def, kOther.tin);
    if (layout::HoldsZip(form, def.field))
        return TextCell(kOther.zip, def.field, kOther.zip);
    if (layout::CountDigits(form, def.field) > 0)
        return NumberCell(row + 1, def.field, std::to_string(row + 1));
    if (IsYear(form, def.field))
        return TextCell(std::to_string(2018 + row), def.field, std::to_string(2018 + row));
    // A text the electronic file keeps whole and its box shows whole: a field of a few
    // characters, or a narrow box (a state's), gets a short one.
    std::string text = XlColumnName(def.column) + std::to_string(row + 1);
    if (const std::string sample = "SAMPLE " + text;
        FiledWhole(form, def.field, sample.size()) && ShownWhole(form, def.field, sample.size()))
        text = sample;
    return TextCell(text, def.field, text);
}

SampleCell CellFor(FormId form, const XlColumnSpec& def, int row) {
    const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
    if (def.field < 0)
        return SampleCell(); // a column the import reads into no field
    switch (def.step) {
    case XlFieldStep::WagerEntry:
        return NumberCell(row + 1, def.field, std::to_string(row));
    case XlFieldStep::DateWonParts: {
        SampleCell cell = DateCell(def, row);
        const std::string digits = cell.stored.front().second;
        cell.stored = {{def.field, digits.substr(4, 2)},
                       {def.field + 1, digits.substr(6, 2)},
                       {def.field + 2, digits.substr(0, 4)}};
        return cell;
    }
    case XlFieldStep::BarsToCr:
        return LinesCell(form, def, row, "\r");
    case XlFieldStep::IntegerText:
        if (def.reader == XlReader::CheckBox) // the mark as a number: empty is 0
            return row == 1 ? SampleCell{Kind::Empty, {}, 0, {{def.field, "0"}}}
                            : TextCell(row == 0 ? "X" : "YES", def.field, "1");
        return NumberCell(row + 1, def.field, std::to_string(row + 1));
    case XlFieldStep::ImportAsDateOrAmount:
        return NumberCell((def.column + 1) * 100 + row + 0.25, def.field,
                          platform::FormatFixed2((def.column + 1) * 100 + row + 0.25));
    default:
        break;
    }
    if (const Party* party = PartyOf(roles, def.field, row))
        return PartyCell(def, *party);
    // A box the form leaves reserved stays empty.
    if (ReservedBoxText(form, def.field))
        return EmptyCell(def.field);
    switch (def.reader) {
    case XlReader::CheckBox: {
        // Void and corrected stay clear: a sample of returns to file.
        if (def.field == roles.voidMark || def.field == roles.corrected)
            return EmptyCell(def.field);
        const SampleCell checked = TextCell(row == 0 ? "X" : "YES", def.field, "1");
        // Of boxes the form says to check one of, each row checks one: in turn (the first on the
        // first and last rows, the second between), or the first on each.
        if (const layout::ExclusiveChecks* group = ChoiceOf(form, def.field))
            return ChosenOf(*group, row) == def.field ? checked : EmptyCell(def.field);
        // A mark the electronic file requires is checked on every row.
        if (const FireFieldSpec* filed = FireFieldOf(form, def.field); filed && filed->required)
            return checked;
        return row == 1 ? EmptyCell(def.field) : checked;
    }
    case XlReader::NameLines:
    case XlReader::AddressLines:
    case XlReader::OwnText:
    case XlReader::State:
    case XlReader::Zip:
    case XlReader::Tin:
        return PartyCell(def, kOther);
    case XlReader::Amount:
    case XlReader::Decimal4:
        return AmountCell(def, row);
    case XlReader::DateOrAmount: {
        if (!layout::HoldsDate(form, def.field)) // a number: text stays as typed here
            return NumberCell((def.column + 1) * 100 + row + 0.25, def.field,
                              platform::FormatFixed2((def.column + 1) * 100 + row + 0.25));
        const QDate date = SampleDate(def, row);
        return NumberCell(Serial(date), def.field,
                          date.toString(QStringLiteral("M/d/yyyy")).toStdString(), Kind::Date);
    }
    case XlReader::Date:
        return DateCell(def, row);
    case XlReader::Integer:
    case XlReader::Whole:
    case XlReader::Code:
        if (def.reader == XlReader::Code && CodesOf(form, def).empty() &&
            layout::CountDigits(form, def.field) == 0 && !IsYear(form, def.field)) {
            const std::string id = "ID-" + XlColumnName(def.column) + std::to_string(row + 1);
            return TextCell(id, def.field, id);
        }
        return WholeCell(form, def, row);
    case XlReader::MerchantCode: {
        static const char* const kCodes[kSampleRows] = {"5411", "5812", "4121"};
        return TextCell(kCodes[row], def.field, kCodes[row]);
    }
    case XlReader::MultiLine:
    case XlReader::DescriptionLines:
        return LinesCell(form, def, row, "\r\n");
    case XlReader::Shares: {
        // Whole shares, as the electronic file takes them.
        static const double kShares[kSampleRows] = {100, 250, 75};
        static const char* const kStored[kSampleRows] = {"100", "250", "75"};
        return NumberCell(kShares[row], def.field, kStored[row]);
    }
    case XlReader::Percent:
        if (row == 0)
            return NumberCell(0.5, def.field, "50", Kind::Percent);
        if (row == 1)
            return NumberCell(25, def.field, "25");
        return TextCell("100", def.field, "100");
    case XlReader::Text:
        return TextColumnCell(form, roles, def, row);
    }
    return TextColumnCell(form, roles, def, row);
}

// A cell as the page's example row shows it: as the spreadsheet shows it.
std::string CellAsShown(const SampleCell& cell) {
    switch (cell.kind) {
    case Kind::Empty: return std::string();
    case Kind::Text: return cell.text;
    case Kind::Date:
        return QDate(1899, 12, 30)
            .addDays(static_cast<qint64>(cell.number))
            .toString(QStringLiteral("M/d/yyyy"))
            .toStdString();
    case Kind::Percent: return platform::FormatInt(std::llround(cell.number * 100)) + "%";
    case Kind::Number: {
        std::string text = platform::FormatFixed(cell.number, 2);
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
        return text;
    }
    }
    return std::string();
}

std::string PageHead(const std::string& title) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"us-ascii\">\n<title>" +
           Escaped(title) + "</title>\n</head>\n<body>\n<h1>" + Escaped(title) + "</h1>\n";
}

const char* const kPageEnd = "</body>\n</html>\n";

bool WritePage(const QString& path, const std::string& bytes, QString* error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return platform::WriteFileAtomic(path, QByteArray::fromStdString(bytes), error);
}

QString FileUnder(const QString& folder, const std::string& path) {
    return QDir::cleanPath(folder + QString::fromStdString(path));
}

} // namespace

std::vector<FormId> HelpPageForms() {
    std::vector<FormId> forms;
    for (const FormDefinition* def : FormDefinitionsInListOrder())
        if (def->view && def->view->hasHelp && *def->view->helpPath)
            forms.push_back(def->info.id);
    return forms;
}

std::string FormPagePath(FormId form) {
    const RecordViewTraits* view = GetFormDefinition(form).view;
    return view ? view->helpPath : "";
}

std::string SampleWorkbookPath(FormId form) {
    return "/support/import/" + PageStem(form) + ".xlsx";
}

const char* const kCanadianCityField = "MONTREAL QC H2X 1Y4 Canada";
const char* const kTerritoryCity = "WHITEHORSE YT, CANADA";
const char* const kTerritoryZip = "Y1A 1A1";
const char* const kTerritoryCityField = "WHITEHORSE YT, CANADA Y1A 1A1";

std::vector<std::string> CheckedSpellings() {
    return {"X", "Y", "YES", "TRUE"};
}

std::vector<std::string> UncheckedSpellings() {
    return {"N", "NO", "FALSE", "0"};
}

std::vector<std::string> DateSpellings() {
    return {"1/5/2025", "01/05/2025", "1-5-2025", "2025-01-05", "20250105"};
}

std::vector<ColumnHelp> DescribeColumns(FormId form) {
    std::vector<ColumnHelp> columns;
    for (const XlColumnSpec& def : LayoutOf(form).columns)
        columns.push_back(
            {XlColumnName(def.column), def.caption, Takes(form, def), CodesOf(form, def)});
    return columns;
}

SampleSheet BuildSampleSheet(FormId form) {
    SampleSheet sheet;
    const XlFormLayout& layout = LayoutOf(form);
    for (const XlColumnSpec& def : layout.columns) {
        sheet.columns.push_back(def.column);
        sheet.header.push_back(def.caption);
    }
    const auto [total, firstMonth] = MonthlyTotal(form);
    for (int row = 0; row < kSampleRows && !layout.columns.empty(); ++row) {
        std::vector<SampleCell> cells;
        for (const XlColumnSpec& def : layout.columns)
            cells.push_back(CellFor(form, def, row));
        // The total the form checks against its twelve months is their sum.
        long long months = 0;
        for (const SampleCell& cell : cells)
            for (const auto& [field, stored] : cell.stored)
                if (field >= firstMonth && field < firstMonth + 12 && firstMonth >= 0)
                    months += std::llround(platform::CAtof(stored) * 100);
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (total >= 0 && layout.columns[i].field == total)
                cells[i] = AmountOfCents(layout.columns[i], row, months);
        sheet.rows.push_back(std::move(cells));
    }
    return sheet;
}

bool WriteSampleWorkbook(FormId form, const QString& path, QString* error) {
    const SampleSheet data = BuildSampleSheet(form);
    xl::BookPtr book(xl::xlCreateXMLBookA());
    xl::Font* bold = book->addFont();
    bold->setBold(true);
    xl::Format* header = book->addFormat();
    header->setFont(bold);
    xl::Format* date = book->addFormat();
    date->setNumFormat(xl::NUMFORMAT_DATE);
    xl::Format* percent = book->addFormat();
    percent->setNumFormat(xl::NUMFORMAT_PERCENT);
    xl::Sheet* sheet = book->addSheet("Sheet1");
    if (!sheet) {
        if (error)
            *error = QStringLiteral("a sheet could not be added");
        return false;
    }
    for (std::size_t i = 0; i < data.columns.size(); ++i) {
        const int column = data.columns[i];
        sheet->writeStr(0, column, data.header[i].c_str(), header);
        sheet->setCol(column, column, 24);
        for (std::size_t r = 0; r < data.rows.size(); ++r) {
            const SampleCell& cell = data.rows[r][i];
            const int row = static_cast<int>(r) + 1;
            switch (cell.kind) {
            case Kind::Empty: break;
            case Kind::Text: sheet->writeStr(row, column, cell.text.c_str()); break;
            case Kind::Number: sheet->writeNum(row, column, cell.number); break;
            case Kind::Date: sheet->writeNum(row, column, cell.number, date); break;
            case Kind::Percent: sheet->writeNum(row, column, cell.number, percent); break;
            }
        }
    }
    if (!book->save(path)) {
        if (error)
            *error = platform::FromWin1252(book->errorMessage());
        return false;
    }
    return true;
}

std::string FormPageHtml(FormId form) {
    const FormDefinition& def = GetFormDefinition(form);
    const std::string name = def.info.longName;
    std::string title = def.view && *def.view->title ? name + " " + def.view->title : name;
    // A view's title may end a sentence ("Interest income."); the page's heading goes on.
    while (title.ends_with('.'))
        title.pop_back();
    std::string page = PageHead("Form " + title + ": importing a workbook");
    page += "<p>The Import button of the " + Escaped(name) +
            " view reads one sheet of an .xls or .xlsx workbook. Row 1 is a header row and is "
            "not read (where it holds a record, the import results say so); every row below it "
            "with anything in the form's columns is one record. Each column is read by its "
            "letter, whatever its header says. What the import could not take as it stood in a "
            "cell is listed, row by row, in the import results, and each line of the checks "
            "that follow names a record's sheet row.</p>\n";
    page += "<p>Sample workbook: <a href=\"../support/import/" + PageStem(form) + ".xlsx\">" +
            PageStem(form) + ".xlsx</a> (all samples: <a href=\"../support/import/index.htm\">"
            "sample workbooks</a>).</p>\n";
    page += "<h2>Columns</h2>\n<table border=\"1\" cellpadding=\"3\">\n"
            "<tr><th>Column</th><th>Box or field</th><th>What it takes</th></tr>\n";
    for (const ColumnHelp& column : DescribeColumns(form)) {
        std::string takes = Escaped(column.takes);
        if (!column.codes.empty())
            takes += "; codes: " + Escaped(Joined(column.codes, ", ", false));
        page += "<tr><td>" + column.letter + "</td><td>" + Escaped(column.caption) + "</td><td>" +
                takes + "</td></tr>\n";
    }
    page += "</table>\n";
    page += "<h2>Names and addresses</h2>\n"
            "<p>A name on two lines is written in one cell with \"|\" between its lines "
            "(\"JANE Q PUBLIC|PUBLIC CONSULTING\"), or with a line break in the cell.</p>\n"
            "<p>An address in Canada takes the province's code in the state column (\"QC\") and "
            "its postal code in the ZIP column; the electronic file marks it foreign and writes "
            "the city, the province, the postal code and the country in its city field (\"";
    page += std::string(kCanadianCityField) +
            "\"). An address in any other country takes FOREIGN in the state column, the city "
            "followed by the country in the city column (\"LONDON, UNITED KINGDOM\") and the "
            "postal code in the ZIP column.</p>\n";
    // The state columns do not take the territories' codes: such an address is written as a
    // foreign one, which the file writes as it writes every Canadian address.
    page += std::string("<p>An address in Canada's Northwest Territories, Nunavut or Yukon, "
                        "whose codes (NT, NU, YT) the state columns do not take, takes FOREIGN in "
                        "the state column, the city, the territory and CANADA in the city column "
                        "(\"") +
            kTerritoryCity + "\") and the postal code in the ZIP column (\"" + kTerritoryZip +
            "\"). The electronic file writes it as it writes every Canadian address, marked "
            "foreign, with the city column's text and the postal code in its city field (\"" +
            kTerritoryCityField + "\").</p>\n";
    std::vector<std::string> states;
    for (int entry = 1; entry <= kStateEntryCount; ++entry) {
        const std::string code = TrimText(GetStateTableEntry(entry, kStateFieldAbbreviation));
        if (code.size() >= 2 && std::all_of(code.begin(), code.end(),
                                            [](char c) { return c >= 'A' && c <= 'Z'; }))
            states.push_back(code);
    }
    page += "<p>State codes the state columns take: " + Joined(states, ", ", false) + ".</p>\n";
    const SampleSheet sample = BuildSampleSheet(form);
    if (!sample.rows.empty()) {
        page += "<h2>Example row</h2>\n<table border=\"1\" cellpadding=\"3\">\n<tr>";
        for (const int column : sample.columns)
            page += "<th>" + XlColumnName(column) + "</th>";
        page += "</tr>\n<tr>";
        for (const SampleCell& cell : sample.rows.front())
            page += "<td>" + Escaped(CellAsShown(cell)) + "</td>";
        page += "</tr>\n</table>\n";
    }
    page += "<p><a href=\"../support/fire/how-to-import-data.htm\">How to import data</a></p>\n";
    return page + kPageEnd;
}

std::string SamplesIndexHtml() {
    std::string page = PageHead("Sample excel worksheets");
    page += "<p>One sample workbook for each form, with a header row naming each column's box "
            "and three example rows: a name on two lines, an address abroad and one in Canada, a "
            "ZIP code with a leading zero, dates, check marks and codes. Open one in your "
            "spreadsheet program, put your own rows in place of the examples and import it with "
            "the form's Import button. Each form's page says what every column takes.</p>\n<ul>\n";
    for (const FormId form : HelpPageForms()) {
        const std::string stem = PageStem(form);
        page += std::string("<li>") + GetFormDefinition(form).info.longName + ": <a href=\"" +
                stem + ".xlsx\">" + stem + ".xlsx</a>, <a href=\"../../software/" + stem +
                ".htm\">its columns</a></li>\n";
    }
    page += "</ul>\n<p><a href=\"../fire/how-to-import-data.htm\">How to import data</a></p>\n";
    return page + kPageEnd;
}

bool WriteGeneratedHelp(const QString& helpFolder, QString* error) {
    for (const FormId form : HelpPageForms()) {
        if (!WritePage(FileUnder(helpFolder, FormPagePath(form)), FormPageHtml(form), error))
            return false;
        const QString workbook = FileUnder(helpFolder, SampleWorkbookPath(form));
        QDir().mkpath(QFileInfo(workbook).absolutePath());
        if (!WriteSampleWorkbook(form, workbook, error))
            return false;
    }
    return WritePage(FileUnder(helpFolder, kSamplesIndexPath), SamplesIndexHtml(), error);
}

} // namespace helppages
