#include "import/FunctionsImport.h"

#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "import/XlNumberFormat.h"
#include "platform/Numbers.h"

#include <QDir>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// "%i/%i/%4i" of a serial's date; empty when the serial is no date.
std::string SerialAsMdy(xl::Book* book, double serial) {
    int year = 0, month = 0, day = 0;
    if (!book || !book->dateUnpack(serial, &year, &month, &day))
        return std::string();
    char text[32];
    std::snprintf(text, sizeof text, "%i/%i/%4i", month, day, year);
    return text;
}

bool IsPathSeparator(char c) {
    return c == '\\' || c == '/';
}

std::size_t LastSeparator(const std::string& path) {
    const std::size_t at = path.find_last_of("\\/");
    return at;
}

std::string MakeAbsolute(const std::string& path) {
    const bool drive = path.size() >= 2 && path[1] == ':';
    if (drive || (!path.empty() && IsPathSeparator(path[0])))
        return path;
    std::string current = QDir::currentPath().toStdString();
    if (!current.empty() && !IsPathSeparator(current.back()))
        current += '/';
    return current + path;
}

} // namespace

WorkbookKind GetWorkbookKind(const QString& path) {
    if (path.endsWith(QStringLiteral(".xls")) || path.endsWith(QStringLiteral(".XLS")))
        return WorkbookKind::Binary;
    if (path.endsWith(QStringLiteral(".xlsx")) || path.endsWith(QStringLiteral(".XLSX")))
        return WorkbookKind::Xml;
    return WorkbookKind::None;
}

xl::Book* CreateWorkbookFor(const QString& path) {
    switch (GetWorkbookKind(path)) {
    case WorkbookKind::Binary:
        return xl::xlCreateBookA();
    case WorkbookKind::Xml:
        return xl::xlCreateXMLBookA();
    case WorkbookKind::None:
        break;
    }
    return nullptr;
}

xl::Book* OpenWorkbook(const QString& path) {
    xl::Book* book = CreateWorkbookFor(path);
    if (book && !book->load(path)) {
        book->release();
        return nullptr;
    }
    return book;
}

xl::Sheet* GetWorkbookSheet(xl::Book* book, int index) {
    if (!book || index < 0 || index >= book->sheetCount())
        return nullptr;
    return book->getSheet(index);
}

xl::Sheet* OpenWorkbookSheet(xl::Book* book, const QString& path, int index) {
    if (!book || !book->load(path))
        return nullptr;
    return GetWorkbookSheet(book, index);
}

std::vector<std::string> ListWorkbookSheets(const QString& path) {
    std::vector<std::string> names;
    xl::BookPtr book(CreateWorkbookFor(path));
    if (book && book->load(path)) {
        for (int i = 0; i < book->sheetCount(); ++i) {
            if (xl::Sheet* sheet = book->getSheet(i))
                names.emplace_back(sheet->name());
        }
    }
    return names;
}

std::string FormatWholeNumber(double value) {
    if (!std::isfinite(value))
        return std::string();
    const double whole = std::trunc(value);
    if (std::fabs(whole) < 9.0e18)
        return platform::FormatInt(static_cast<long long>(whole));
    return platform::FormatFixed(whole, 0);
}

namespace {

// A number that is the double nearest to units / 10^k, for units of at most 15 digits, shows as
// those units with k decimals: no other text of 15 digits or fewer reads back as the same
// double. Most numbers a sheet holds are such, and this is the cheap way to them. False for any
// other number.
bool FewDecimals(double value, long long* units, int* decimals) {
    constexpr double kWithin = 1e15;
    constexpr double kTens[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    if (!(std::fabs(value) < kWithin))
        return false;
    for (int places = 0; places < static_cast<int>(std::size(kTens)); ++places) {
        const double whole = std::round(value * kTens[places]);
        if (!(std::fabs(whole) < kWithin))
            return false;
        // exact: both are whole doubles, and the division rounds as reading the decimal does
        if (whole / kTens[places] == value) {
            *units = static_cast<long long>(whole);
            *decimals = places;
            return true;
        }
    }
    return false;
}

bool ShownWithFewDecimals(double value, std::string* shown) {
    long long units = 0;
    int decimals = 0;
    if (!FewDecimals(value, &units, &decimals))
        return false;
    *shown = UnitsText(units, decimals);
    return true;
}

} // namespace

std::string FormatNumberAsShown(double value) {
    if (!std::isfinite(value))
        return std::string();
    if (std::string shown; ShownWithFewDecimals(value, &shown))
        return shown;
    char buffer[64];
    // Most numbers a sheet holds are their shortest decimal form within 15 digits.
    const auto shortest =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (shortest.ec == std::errc() && shortest.ptr - buffer <= 16) {
        const std::string_view text(buffer, static_cast<std::size_t>(shortest.ptr - buffer));
        const std::size_t digits = text.size() - (value < 0) - (text.find('.') != text.npos);
        if (digits <= 15)
            return text == "-0" ? std::string("0") : std::string(text);
    }
    // The 15 digits, exactly rounded, and the power of ten of the first.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    if (written.ec != std::errc())
        return std::string();
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            digits += c;
    std::string_view power = text.substr(e + 1);
    if (!power.empty() && power.front() == '+')
        power.remove_prefix(1);
    int exponent = 0;
    std::from_chars(power.data(), power.data() + power.size(), exponent);
    const int wholeDigits = exponent + 1;
    std::string shown;
    if (wholeDigits <= 0)
        shown = "0." + std::string(static_cast<std::size_t>(-wholeDigits), '0') + digits;
    else if (wholeDigits >= static_cast<int>(digits.size()))
        shown = digits + std::string(static_cast<std::size_t>(wholeDigits) - digits.size(), '0');
    else
        shown = digits.substr(0, static_cast<std::size_t>(wholeDigits)) + '.' +
                digits.substr(static_cast<std::size_t>(wholeDigits));
    if (shown.find('.') != std::string::npos) {
        while (shown.back() == '0')
            shown.pop_back();
        if (shown.back() == '.')
            shown.pop_back();
    }
    if (shown == "0")
        return shown;
    return (value < 0 ? "-" : "") + shown;
}

std::string FormatGeneralNumber(double value) {
    if (!std::isfinite(value))
        return std::string();
    const double magnitude = std::fabs(value);
    // a whole number the double holds exactly shows all its digits
    constexpr double kLargestExactWhole = 9007199254740991.0; // 2^53 - 1
    if (magnitude == std::trunc(magnitude) && magnitude <= kLargestExactWhole)
        return FormatWholeNumber(value);
    if (magnitude < 1e15 && magnitude >= 1e-9)
        return FormatNumberAsShown(value);
    // 15 significant digits and a power of ten: of at least three digits for a large number
    // ("1.23456789012346E+017"), two for one below a billionth ("1.5E-10")
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    if (written.ec != std::errc())
        return std::string();
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    if (magnitude < 1e15 && exponent > -10)
        return FormatNumberAsShown(value);
    std::string digits(text.substr(0, e));
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.')
        digits.pop_back();
    std::string power = std::to_string(std::abs(exponent));
    const std::size_t places = exponent < 0 ? 2 : 3;
    power.insert(0, power.size() < places ? places - power.size() : 0, '0');
    return (value < 0 ? "-" : "") + digits + (exponent < 0 ? "E-" : "E+") + power;
}

namespace {

// A cell's text as the import results quote it: on one line.
std::string Quoted(const std::string& text) {
    return '"' + OnOneLine(text) + '"';
}

void Find(std::string* finding, const std::string& text) {
    if (finding)
        *finding = text;
}

// The date of a date serial of the book; an invalid date for a serial that is none (the 1900
// system's day 0 and its 29 February 1900 are no days of the calendar).
QDate DateOfSerial(xl::Book* book, double value) {
    int year = 0, month = 0, day = 0;
    if (!book || !book->dateUnpack(value, &year, &month, &day))
        return QDate();
    return QDate(year, month, day);
}

// A number text with its point moved two places right: "0.125" is "12.5", "-1.5" "-150".
std::string TimesHundred(const std::string& shown) {
    const bool negative = !shown.empty() && shown[0] == '-';
    std::string digits = shown.substr(negative ? 1 : 0);
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    fraction.append(fraction.size() < 2 ? 2 - fraction.size() : 0, '0');
    whole += fraction.substr(0, 2);
    fraction.erase(0, 2);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string text = whole + (fraction.empty() ? std::string() : '.' + fraction);
    return negative && text != "0" ? '-' + text : text;
}

// The number of a number cell as a column of whole numbers takes it: its digits as the
// spreadsheet shows them, a fraction rounded half away from zero and said.
std::string WholeOfShown(const std::string& shown, const std::string& named, const char* what,
                         std::string* finding) {
    if (shown.find('.') == std::string::npos)
        return shown;
    const std::string whole = FilerAmountText(shown, 0);
    Find(finding,
         "holds " + named + ", which is not a whole " + what + "; rounded to " + whole + ".");
    return whole;
}

// A number cell that a column of plain numbers takes; a date cell there is said, and the
// column left empty, and so is a percent cell where no percentage goes.
bool TakesNumberCell(xl::Book* book, xl::Sheet* sheet, int row, int col, std::string* finding,
                     bool takesPercent = false) {
    const xl::NumberShownAs shownAs = sheet->numberShownAs(row, col);
    if (shownAs == xl::NumberShownAs::Plain ||
        (takesPercent && shownAs == xl::NumberShownAs::Percent))
        return true;
    Find(finding, "holds " + XlCellInFinding(book, sheet, row, col) +
                      ", which this column does not take; left empty.");
    return false;
}

// Decimals past those a column keeps: rounded, and said with what the sheet holds.
void SayRounded(const std::string& named, const std::string& stored, int decimals,
                std::string* finding) {
    const std::string why = decimals == 2 ? ", a fraction of a cent"
                                          : ", more than " + std::to_string(decimals) + " decimals";
    Find(finding, "holds " + named + why + "; rounded to " + stored + ".");
}

// Whether a number text has digits other than 0 past `decimals` places.
bool HasMoreDecimals(const std::string& text, int decimals) {
    const std::size_t point = text.find('.');
    return point != std::string::npos &&
           text.find_first_not_of('0', point + 1 + static_cast<std::size_t>(decimals)) !=
               std::string::npos;
}

// Whether an amount read fits the electronic file's field, cents included.
bool FitsTheFile(const std::string& read) {
    // A text this short holds too few digits not to fit, a sign counted: most amounts are such.
    if (read.size() + 2 < static_cast<std::size_t>(kFireAmountWidth))
        return true;
    FilerAmount amount;
    return ReadFilerAmount(read, &amount) != AmountReading::Amount || AmountFitsField(amount);
}

void SayTooLarge(const std::string& named, std::string* finding) {
    Find(finding, "holds " + named + ", which does not fit the electronic file's " +
                      std::to_string(kFireAmountWidth) + " positions; stored as typed.");
}

// A number, as the spreadsheet shows it, rounded half away from zero to the decimals.
std::string ShownWithDecimals(std::string shown, int decimals) {
    // most have no more decimals than asked for: zeros fill them
    const std::size_t point = shown.find('.');
    const std::size_t has = point == std::string::npos ? 0 : shown.size() - point - 1;
    if (has > static_cast<std::size_t>(decimals) || shown.empty())
        return FilerAmountText(shown, decimals);
    if (decimals > 0 && point == std::string::npos)
        shown += '.';
    shown.append(static_cast<std::size_t>(decimals) - has, '0');
    return shown;
}

std::string NumberWithDecimals(double value, int decimals) {
    return ShownWithDecimals(FormatNumberAsShown(value), decimals);
}

// An amount text read to `decimals` places; a text that is no amount, or too large for the
// file, as typed, and said.
std::string AmountTextWithDecimals(const std::string& text, int decimals, std::string* finding) {
    switch (ReadFilerAmount(text)) {
    case AmountReading::Blank:
        return FilerAmountText("0", decimals);
    case AmountReading::Amount: {
        const std::string read = FilerAmountText(text, decimals);
        if (!FitsTheFile(read)) {
            SayTooLarge(Quoted(text), finding);
            return text;
        }
        // an amount's text: the digits past its point end at a bracket or a blank
        const std::size_t point = text.find('.');
        if (point != std::string::npos &&
            text.find_first_of("123456789", point + 1 + static_cast<std::size_t>(decimals)) !=
                std::string::npos)
            SayRounded(Quoted(text), read, decimals, finding);
        return read;
    }
    case AmountReading::NotAnAmount:
        break;
    }
    Find(finding, "holds " + Quoted(text) + ", which is not an amount; stored as typed.");
    return text;
}

// A number cell read as an amount to `decimals` places; a text cell as the amount reader
// reads it.
std::string ReadAmount(xl::Book* book, xl::Sheet* sheet, int row, int col, int decimals,
                       std::string* finding) {
    if (!sheet)
        return std::string();
    switch (sheet->cellType(row, col)) {
    case xl::CELLTYPE_NUMBER: {
        if (!TakesNumberCell(book, sheet, row, col, finding))
            return std::string();
        const double value = sheet->readNum(row, col);
        long long units = 0;
        int places = 0;
        std::string read;
        // Most numbers have no more decimals than asked for: their units give the text at once.
        if (std::fabs(value) < 1e9 && FewDecimals(value, &units, &places) && places <= decimals) {
            for (; places < decimals; ++places)
                units *= 10;
            read = UnitsText(units, decimals);
        } else {
            const std::string shown = FormatNumberAsShown(value);
            read = ShownWithDecimals(shown, decimals);
            if (!FitsTheFile(read))
                SayTooLarge(shown, finding);
            else if (HasMoreDecimals(shown, decimals))
                SayRounded(shown, read, decimals, finding);
            return read;
        }
        if (!FitsTheFile(read))
            SayTooLarge(FormatNumberAsShown(value), finding);
        return read;
    }
    case xl::CELLTYPE_STRING:
        return AmountTextWithDecimals(XlReadCellOwnText(sheet, row, col), decimals, finding);
    default:
        return std::string();
    }
}

// The date eight digits make (20250105); an invalid date for any other number.
QDate DateOfEightDigits(double value) {
    if (value >= 10000000 && value <= 99999999 && value == std::trunc(value))
        return ReadFilerDate(FormatWholeNumber(value));
    return QDate();
}

// A whole number's digits as its own format shows them, where that adds only leading zeros
// and dashes ("00000-0000" shows 190872211 as "19087-2211"); the digits stay otherwise.
void IdentifierAsShown(xl::Book* book, xl::Sheet* sheet, int row, int col, std::string* digits) {
    const char* code = sheet->numFormat(row, col);
    std::string shown;
    if (!code ||
        !xl::FormatNumberByCode(sheet->readNum(row, col), code, book && book->isDate1904(), &shown))
        return;
    std::string bare;
    for (const char c : shown) {
        if (c >= '0' && c <= '9')
            bare += c;
        else if (c != '-')
            return;
    }
    bare.erase(0, std::min(bare.find_first_not_of('0'), bare.size()));
    if (bare ==
        std::string_view(*digits).substr(std::min(digits->find_first_not_of('0'), digits->size())))
        *digits = std::move(shown);
}

// Identifiers kept as numbers (a ZIP code, a TIN): the whole digits of a number cell, with
// the zeros and dashes its format shows; a fraction or a date is no such identifier, said and
// left empty.
bool IdentifierDigits(xl::Book* book, xl::Sheet* sheet, int row, int col, const char* what,
                      std::string* digits, std::string* finding) {
    if (!TakesNumberCell(book, sheet, row, col, finding))
        return false;
    const double value = sheet->readNum(row, col);
    if (value != std::trunc(value) || value < 0) {
        Find(finding,
             "holds " + FormatNumberAsShown(value) + ", which is not " + what + "; left empty.");
        return false;
    }
    *digits = FormatWholeNumber(value);
    IdentifierAsShown(book, sheet, row, col, digits);
    return true;
}

} // namespace

std::string XlNumberAsShown(xl::Book* book, xl::Sheet* sheet, int row, int col, bool* applied) {
    if (applied)
        *applied = true;
    if (!sheet || sheet->cellType(row, col) != xl::CELLTYPE_NUMBER)
        return std::string();
    const double value = sheet->readNum(row, col);
    if (const char* code = sheet->numFormat(row, col)) {
        std::string shown;
        if (xl::FormatNumberByCode(value, code, book && book->isDate1904(), &shown))
            return shown;
        if (applied)
            *applied = false;
    }
    if (sheet->isDate(row, col)) {
        const QDate date = DateOfSerial(book, value);
        if (date.isValid())
            return date.toString(QStringLiteral("MM/dd/yyyy")).toStdString();
    } else if (sheet->isPercent(row, col)) {
        return TimesHundred(FormatNumberAsShown(value)) + '%';
    }
    return FormatGeneralNumber(value);
}

std::string XlCellInFinding(xl::Book* book, xl::Sheet* sheet, int row, int col) {
    if (!sheet)
        return std::string();
    switch (sheet->cellType(row, col)) {
    case xl::CELLTYPE_NUMBER:
        if (sheet->isDate(row, col) && DateOfSerial(book, sheet->readNum(row, col)).isValid())
            return "the date " + XlNumberAsShown(book, sheet, row, col);
        return XlNumberAsShown(book, sheet, row, col);
    case xl::CELLTYPE_STRING:
        return Quoted(XlReadCellOwnText(sheet, row, col));
    case xl::CELLTYPE_BOOLEAN:
        return sheet->readBool(row, col) ? "TRUE" : "FALSE";
    default:
        return std::string();
    }
}

namespace {

// "1E+020", "1.5E-10": a digit, then a power of ten.
bool ShowsPowerOfTen(const std::string& shown) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t at = 1; at + 2 < shown.size(); ++at)
        if ((shown[at] == 'E' || shown[at] == 'e') &&
            (shown[at + 1] == '+' || shown[at + 1] == '-') && digit(shown[at - 1]) &&
            digit(shown[at + 2]))
            return true;
    return false;
}

// A number cell as `ofNumber` reads it, a text cell as its own text, any other empty.
template <typename OfNumber>
std::string NumberOrOwnText(xl::Sheet* sheet, int row, int col, OfNumber ofNumber) {
    if (!sheet)
        return std::string();
    switch (sheet->cellType(row, col)) {
    case xl::CELLTYPE_NUMBER:
        return ofNumber();
    case xl::CELLTYPE_STRING:
        return XlReadCellOwnText(sheet, row, col);
    default:
        return std::string();
    }
}

} // namespace

std::string XlReadCellText(xl::Book* book, xl::Sheet* sheet, int row, int col,
                           std::string* finding) {
    return NumberOrOwnText(sheet, row, col, [&] {
        bool applied = true;
        std::string shown = XlNumberAsShown(book, sheet, row, col, &applied);
        if (!applied)
            Find(finding, "holds a number in the format \"" +
                              std::string(sheet->numFormat(row, col)) +
                              "\", which the import cannot show as the sheet does; stored as " +
                              Quoted(shown) + ".");
        else if (sheet->isFolded(row, col))
            Find(finding, "holds letters the document cannot hold; read as " + Quoted(shown) + ".");
        else if (ShowsPowerOfTen(shown))
            Find(finding, "holds " + shown +
                              ", a number shown with a power of ten, not its digits; stored as "
                              "shown.");
        return shown;
    });
}

std::string XlReadCellInteger(xl::Book* book, xl::Sheet* sheet, int row, int col,
                              std::string* finding) {
    return XlReadCellWhole(book, sheet, row, col, finding);
}

std::string XlReadCellWhole(xl::Book* book, xl::Sheet* sheet, int row, int col,
                            std::string* finding) {
    return NumberOrOwnText(sheet, row, col, [&] {
        if (!TakesNumberCell(book, sheet, row, col, finding))
            return std::string();
        const double value = sheet->readNum(row, col);
        if (value == std::trunc(value))
            return FormatWholeNumber(value);
        const std::string shown = FormatNumberAsShown(value);
        return WholeOfShown(shown, shown, "number", finding);
    });
}

std::string XlReadCellPercent(xl::Book* book, xl::Sheet* sheet, int row, int col,
                              std::string* finding) {
    return NumberOrOwnText(sheet, row, col, [&] {
        if (!TakesNumberCell(book, sheet, row, col, finding, true))
            return std::string();
        const std::string shown = FormatNumberAsShown(sheet->readNum(row, col));
        if (!sheet->isPercent(row, col))
            return WholeOfShown(shown, shown, "percentage", finding);
        const std::string percent = TimesHundred(shown);
        return WholeOfShown(percent, percent + '%', "percentage", finding);
    });
}

// A text is read as the amount reader reads it ("$1,234.5" gives "1234.5000"), so the
// four-decimal choice never lets a formatted price through unchanged.
std::string XlReadCellDecimal4(xl::Book* book, xl::Sheet* sheet, int row, int col,
                               std::string* finding) {
    return ReadAmount(book, sheet, row, col, 4, finding);
}

std::string XlReadCellDecimal6(xl::Book*, xl::Sheet* sheet, int row, int col) {
    return NumberOrOwnText(sheet, row, col, [&] {
        if (sheet->isDate(row, col))
            return std::string();
        return NumberWithDecimals(sheet->readNum(row, col), 6);
    });
}

std::string AmountFromText(const std::string& text) {
    return AmountTextWithDecimals(text, 2, nullptr);
}

double AmountValue(const std::string& text) {
    FilerAmount amount;
    return ReadFilerAmount(text, &amount) == AmountReading::Amount ? amount.Value() : 0.0;
}

std::string XlReadCellAmount(xl::Book* book, xl::Sheet* sheet, int row, int col,
                             std::string* finding) {
    return ReadAmount(book, sheet, row, col, 2, finding);
}

std::string XlReadCellDateOrAmount(xl::Book* book, xl::Sheet* sheet, int row, int col,
                                   std::string* finding) {
    return NumberOrOwnText(sheet, row, col, [&] {
        if (sheet->isDate(row, col))
            return SerialAsMdy(book, sheet->readNum(row, col));
        return ReadAmount(book, sheet, row, col, 2, finding);
    });
}

std::string XlReadCellDate(xl::Book* book, xl::Sheet* sheet, int row, int col,
                           std::string* finding) {
    if (!sheet)
        return std::string();
    switch (sheet->cellType(row, col)) {
    case xl::CELLTYPE_NUMBER: {
        const xl::NumberShownAs shownAs = sheet->numberShownAs(row, col);
        if (shownAs == xl::NumberShownAs::Percent &&
            !TakesNumberCell(book, sheet, row, col, finding))
            return std::string();
        const double value = sheet->readNum(row, col);
        // eight digits that make a date are that date, whatever the cell's format
        if (const QDate typed = DateOfEightDigits(value); typed.isValid())
            return DateYyyymmdd(typed);
        const QDate date = DateOfSerial(book, value);
        if (!date.isValid()) {
            Find(finding,
                 "holds " + FormatNumberAsShown(value) + ", which is not a date; left empty.");
            return std::string();
        }
        if (shownAs == xl::NumberShownAs::Date)
            return DateYyyymmdd(date);
        // Any other number is the book's count of days, as a date cell holds it: said, and
        // refused where it gives a date no form of these years can mean (2025 is 07/17/1905).
        const std::string named = XlCellInFinding(book, sheet, row, col);
        const std::string read = date.toString(QStringLiteral("MM/dd/yyyy")).toStdString();
        if (date.year() < kFirstTwoDigitYear || date.year() > kLastTwoDigitYear) {
            Find(finding, "holds " + named +
                              ", a number not formatted as a date, which would read as " + read +
                              "; left empty.");
            return std::string();
        }
        Find(finding,
             "holds " + named + ", a number not formatted as a date; read as " + read + ".");
        return DateYyyymmdd(date);
    }
    case xl::CELLTYPE_STRING: {
        const std::string text = XlReadCellOwnText(sheet, row, col);
        if (TrimText(text).empty())
            return text;
        const std::string date = FilerDateYyyymmdd(text);
        if (!date.empty())
            return date;
        Find(finding, "holds " + Quoted(text) + ", which is not a date; stored as typed.");
        return text;
    }
    default:
        return std::string();
    }
}

std::string XlReadCellCode(xl::Book* book, xl::Sheet* sheet, int row, int col,
                           std::string* finding) {
    return XlReadCellText(book, sheet, row, col, finding);
}

std::string XlReadCellShares(xl::Book* book, xl::Sheet* sheet, int row, int col,
                             std::string* finding) {
    return NumberOrOwnText(sheet, row, col, [&] {
        if (!TakesNumberCell(book, sheet, row, col, finding))
            return std::string();
        return FormatNumberAsShown(sheet->readNum(row, col));
    });
}

std::string XlReadCellCheckBox(xl::Book* book, xl::Sheet* sheet, int row, int col,
                               std::string* finding) {
    if (!sheet)
        return std::string();
    std::string text;
    switch (sheet->cellType(row, col)) {
    case xl::CELLTYPE_BOOLEAN:
        return sheet->readBool(row, col) ? "1" : "0";
    case xl::CELLTYPE_NUMBER:
        if (!TakesNumberCell(book, sheet, row, col, finding))
            return std::string();
        text = FormatNumberAsShown(sheet->readNum(row, col));
        break;
    case xl::CELLTYPE_STRING:
        text = XlReadCellOwnText(sheet, row, col);
        if (TrimText(text).empty())
            return std::string();
        break;
    default:
        return std::string();
    }
    switch (ReadCheckMark(text)) {
    case MarkReading::Checked:
        return "1";
    case MarkReading::Unchecked:
        return "0";
    case MarkReading::NotAMark:
        break;
    }
    Find(finding,
         "holds " + Quoted(text) + ", which is not a check mark; the box is left unchecked.");
    return "0";
}

std::string XlReadCellMultiLine(xl::Book*, xl::Sheet* sheet, int row, int col) {
    if (!sheet || sheet->cellType(row, col) != xl::CELLTYPE_STRING)
        return std::string();
    return BarsToLineBreaks(XlReadCellOwnText(sheet, row, col));
}

std::string XlReadCellNameLines(xl::Sheet* sheet, int row, int col) {
    if (!sheet || sheet->cellType(row, col) != xl::CELLTYPE_STRING)
        return std::string();
    std::string text = XlReadCellOwnText(sheet, row, col);
    ReadTabsIn(text);
    return TrimText(BarsToLineBreaks(text));
}

std::string XlReadCellAddressLines(xl::Sheet* sheet, int row, int col) {
    return XlReadCellNameLines(sheet, row, col);
}

std::string XlReadCellState(xl::Sheet* sheet, int row, int col) {
    if (!sheet || sheet->cellType(row, col) != xl::CELLTYPE_STRING)
        return std::string();
    const std::string text = TrimText(Upper(XlReadCellOwnText(sheet, row, col)));
    return text.size() > 2 ? StateNameToCode(text) : text;
}

std::string XlReadCellZip(xl::Book* book, xl::Sheet* sheet, int row, int col,
                          std::string* finding) {
    if (!sheet)
        return std::string();
    switch (sheet->cellType(row, col)) {
    case xl::CELLTYPE_NUMBER: {
        // a number lost the leading zeros of the ZIP it was typed as: they are put back
        std::string digits;
        if (!IdentifierDigits(book, sheet, row, col, "a ZIP code", &digits, finding))
            return std::string();
        return PadZipCode(digits);
    }
    case xl::CELLTYPE_STRING: {
        // a text keeps what was typed: a zero put back is said
        const std::string typed = XlReadCellOwnText(sheet, row, col);
        const std::string zip = PadZipCode(typed);
        if (zip != TrimText(typed))
            Find(finding, "holds " + Quoted(typed) +
                              ", a ZIP code without its leading zeros; read as \"" + zip + "\".");
        return zip;
    }
    default:
        return std::string();
    }
}

std::string XlReadCellPostalCode(xl::Book* book, xl::Sheet* sheet, int row, int col,
                                 std::string* finding) {
    if (sheet && sheet->cellType(row, col) == xl::CELLTYPE_NUMBER &&
        !TakesNumberCell(book, sheet, row, col, finding))
        return std::string();
    return TrimText(XlReadCellText(book, sheet, row, col, finding));
}

std::string XlReadCellTin(xl::Book* book, xl::Sheet* sheet, int row, int col,
                          std::string* finding) {
    std::string text;
    if (sheet && sheet->cellType(row, col) == xl::CELLTYPE_NUMBER) {
        if (!IdentifierDigits(book, sheet, row, col, "a TIN", &text, finding))
            return std::string();
    } else {
        text = TrimText(XlReadCellOwnText(sheet, row, col));
    }
    for (char& c : text) {
        if (c == ' ')
            c = '-';
    }
    if (text.size() == 8)
        text.insert(0, "0");
    if (text.size() == 7)
        text.insert(0, "00");
    return text;
}

std::string XlReadCellOwnText(xl::Sheet* sheet, int row, int col) {
    const char* text = sheet ? sheet->readStr(row, col) : nullptr;
    return text ? std::string(text) : std::string();
}

std::string PadZipCode(std::string text) {
    return ZipWithLostZeros(TrimText(text));
}

int TinTypeEntryByDashes(std::string_view tin) {
    switch (CountDashes(tin)) {
    case 1:
        return 0;
    case 2:
        return 1;
    default:
        return 4;
    }
}

std::string CleanImportedText(std::string_view text) {
    std::string cleaned = TrimText(text);
    std::erase(cleaned, '\xA0');
    return cleaned;
}

std::string StateCodeToIndexText(std::string_view code) {
    return platform::FormatInt(GetStateIndex(code));
}

std::string ImportBarsToBlanks(std::string text) {
    for (char& c : text) {
        if (c == '|')
            c = ' ';
    }
    return text;
}

std::string GetTextAfterPoint(const std::string& text) {
    const std::size_t at = text.find('.');
    return at == std::string::npos ? text : text.substr(at + 1);
}

std::string BarsToLineBreaks(std::string_view text) {
    return TextLines(text);
}

std::string OnOneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    return text;
}

std::string StateNameToCode(const std::string& upperTrimmed) {
    struct Name {
        const char* name;
        const char* code;
    };
    static const Name kNames[] = {
        {"ALABAMA", "AL"},
        {"ALASKA", "AK"},
        {"AMERICAN SAMOA", "AS"},
        {"ARIZONA", "AZ"},
        {"ARKANSAS", "AR"},
        {"CALIFORNIA", "CA"},
        {"COLORADO", "CO"},
        {"CONNECTICUT", "CT"},
        {"DELAWARE", "DE"},
        {"DISTRICT OF COLUMBIA", "DC"},
        {"FLORIDA", "FL"},
        {"GEORGIA", "GA"},
        {"GUAM", "GU"},
        {"HAWAII", "HI"},
        {"IDAHO", "ID"},
        {"ILLINOIS", "IL"},
        {"INDIANA", "IN"},
        {"IOWA", "IA"},
        {"KANSAS", "KS"},
        {"KENTUCKY", "KY"},
        {"LOUISIANA", "LA"},
        {"MAINE", "ME"},
        {"MARSHALL ISLANDS", "MH"},
        {"MARYLAND", "MD"},
        {"MASSACHUSETTS", "MA"},
        {"MICHIGAN", "MI"},
        {"MINNESOTA", "MN"},
        {"MISSISSIPPI", "MS"},
        {"MISSOURI", "MO"},
        {"MONTANA", "MT"},
        {"NEBRASKA", "NE"},
        {"NEVADA", "NV"},
        {"NEW HAMPSHIRE", "NH"},
        {"NEW JERSEY", "NJ"},
        {"NEW MEXICO", "NM"},
        {"NEW YORK", "NY"},
        {"NORTH CAROLINA", "NC"},
        {"NORTH DAKOTA", "ND"},
        {"OHIO", "OH"},
        {"OKLAHOMA", "OK"},
        {"OREGON", "OR"},
        {"PENNSYLVANIA", "PA"},
        {"PUERTO RICO", "PR"},
        {"RHODE ISLAND", "RI"},
        {"SOUTH CAROLINA", "SC"},
        {"SOUTH DAKOTA", "SD"},
        {"TENNESSEE", "TN"},
        {"TEXAS", "TX"},
        {"UTAH", "UT"},
        {"VERMONT", "VT"},
        {"VIRGINIA", "VA"},
        {"WASHINGTON", "WA"},
        {"WEST VIRGINIA", "WV"},
        {"WISCONSIN", "WI"},
        {"WYOMING", "WY"},
    };
    for (const Name& entry : kNames) {
        if (upperTrimmed == entry.name)
            return entry.code;
    }
    return upperTrimmed;
}

std::string GetFileExtensionNoDot(const std::string& path) {
    const std::size_t slash = LastSeparator(path);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.find(' ', dot) != std::string::npos)
        return std::string();
    std::string extension = name.substr(dot);
    std::erase(extension, '.');
    return extension;
}

std::string GetFileNameFromPath(const std::string& path) {
    const std::string absolute = MakeAbsolute(path);
    const std::size_t slash = LastSeparator(absolute);
    return slash == std::string::npos ? absolute : absolute.substr(slash + 1);
}

std::string GetFolderFromPath(const std::string& path) {
    const std::string absolute = MakeAbsolute(path);
    const std::size_t slash = LastSeparator(absolute);
    std::string folder = slash == std::string::npos ? std::string() : absolute.substr(0, slash + 1);
    while (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder;
}
