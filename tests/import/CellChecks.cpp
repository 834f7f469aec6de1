#include "CellChecks.h"

#include "document/FormTables.h"
#include "document/FunctionsStates.h"

namespace cell_checks {

namespace {

Cell Text(std::string text) {
    return {Cell::Text, std::move(text), 0, std::string()};
}

Cell Number(double number, std::string format = std::string()) {
    return {Cell::Number, std::string(), number, std::move(format)};
}

constexpr double kJanuary5 = 45662; // 01/05/2025

bool StoresAsRead(const XlColumnSpec& def) {
    return def.step == XlFieldStep::None || def.step == XlFieldStep::BarsToCr;
}

bool IsCountKind(FireFieldKind kind) {
    return kind == FireFieldKind::Count || kind == FireFieldKind::Shares ||
           kind == FireFieldKind::Months;
}

bool IsCodeKind(const XlColumnSpec& def) {
    return def.judged && !IsCountKind(def.judged->kind) && def.judged->kind != FireFieldKind::Year;
}

} // namespace

std::vector<Case> Cases() {
    using K = ColumnKind;
    const std::string foreign = "FOREIGN";
    const std::string notAState = ", which is not a state or province code this form takes; "
                                  "left empty.";
    const std::string notDate = ", a number not formatted as a date";
    const std::string kept = ", which {why}; stored as typed.";
    const std::string powerOfTen = ", a number shown with a power of ten, not its digits; stored "
                                   "as shown.";
    // clang-format off
    std::vector<Case> cases = {
        // A postal code abroad as typed, a number as the sheet shows it; a US ZIP code gets the
        // zeros a number cell lost.
        {2, K::PostalCode, Number(8001), Text(foreign), "8001", ""},
        {3, K::PostalCode, Text("8001"), Text(foreign), "8001", ""},
        {4, K::PostalCode, Number(801, "0000"), Text(foreign), "0801", ""},
        {5, K::PostalCode, Text("K1A 0B1"), Text("ON"), "K1A 0B1", ""},
        {6, K::PostalCode, Number(2110), Text("MA"), "02110", ""},
        {7, K::PostalCode, Text("2110"), Text("MA"), "02110",
         "holds \"2110\", a ZIP code without its leading zeros; read as \"02110\"."},
        // A state or province the table does not know.
        {8, K::State, Text("YT"), {}, "-1", "holds \"YT\"" + notAState},
        {9, K::State, Text("NT"), {}, "-1", "holds \"NT\"" + notAState},
        {10, K::State, Text("NU"), {}, "-1", "holds \"NU\"" + notAState},
        {11, K::State, Text("XX"), {}, "-1", "holds \"XX\"" + notAState},
        {12, K::State, Text("Massachusets"), {}, "-1", "holds \"Massachusets\"" + notAState},
        {13, K::State, Text("Massachusetts"), {}, std::to_string(GetStateIndex("MA")), ""},
        {14, K::State, Text("on"), {}, std::to_string(GetStateIndex("ON")), ""},
        // A number without a date format: the date its count of days makes, named, or refused
        // where that date lies outside 1950 to 2049.
        {15, K::Date, Number(2025), {}, "",
         "holds 2025" + notDate + ", which would read as 07/17/1905; left empty."},
        {16, K::Date, Number(12), {}, "",
         "holds 12" + notDate + ", which would read as 01/12/1900; left empty."},
        {17, K::Date, Number(100000), {}, "",
         "holds 100000" + notDate + ", which would read as 10/14/2173; left empty."},
        {18, K::Date, Number(kJanuary5), {}, "20250105",
         "holds 45662" + notDate + "; read as 01/05/2025."},
        {19, K::Date, Number(kJanuary5, "built-in 14"), {}, "20250105", ""},
        {20, K::Date, Number(20250105), {}, "20250105", ""},
        // Codes of no list, kept as typed.
        {21, K::Code, Number(742.5), {}, "742.5", "holds 742.5" + kept},
        {22, K::Code, Number(12345), {}, "12345", "holds 12345" + kept},
        {23, K::Code, Text("742.00"), {}, "742.00", "holds \"742.00\"" + kept},
        {24, K::Code, Text("MCC 0742"), {}, "MCC 0742", "holds \"MCC 0742\"" + kept},
        {25, K::Code, Number(kJanuary5, "built-in 14"), {}, "1/5/2025",
         "holds the date 1/5/2025" + kept},
        {26, K::Code, Number(0.5, "built-in 9"), {}, "50%", "holds 50%" + kept},
        {27, K::Code, Text("7.5"), {}, "7.5", "holds \"7.5\"" + kept},
        // Counts, shares and months the file cannot take; a fraction of a share it can.
        {28, K::Count, Text("-2"), {}, "-2", "holds \"-2\"" + kept},
        {29, K::Count, Text("2.5"), {}, "2.5", "holds \"2.5\"" + kept, "2.5", ""},
        {30, K::Count, Text("three"), {}, "three", "holds \"three\"" + kept},
        {31, K::Count, Number(-2), {}, "-2", "holds -2" + kept},
        {32, K::Count, Number(2.5), {}, "3",
         "holds 2.5, which is not a whole number; rounded to 3.", "2.5", ""},
        // Numbers as LibreOffice Calc shows them.
        {33, K::ShownText, Number(1234.567, "built-in 39"), {}, "1,234.57 ", ""},
        {34, K::ShownText, Number(1234.567, "built-in 40"), {}, "1,234.57 ", ""},
        {35, K::ShownText, Number(-1234.5, "built-in 39"), {}, "(1,234.50)", ""},
        {36, K::ShownText, Number(-123, "[<0]\"minus\";0.00"), {}, "minus", ""},
        {37, K::ShownText, Number(123, "[<0]\"minus\";0.00"), {}, "123.00", ""},
        {38, K::ShownText, Number(123456789012345678.0), {}, "1.23456789012346E+017",
         "holds 1.23456789012346E+017" + powerOfTen},
        // Every digit of a whole number the double holds, in any format.
        {39, K::ShownText, Number(4111111111111111, "0"), {}, "4111111111111111", "", "", "",
         "4111111111111110"},
        {40, K::ShownText, Number(4111111111111111, "0000000000000000"), {}, "4111111111111111",
         "", "", "", "4111111111111110"},
        {41, K::ShownText, Number(1234567890123456, "#,##0"), {}, "1,234,567,890,123,456", "",
         "", "", "1,234,567,890,123,460"},
        // Clocks cut, as Calc cuts them.
        {42, K::ShownText, Number(45662.999995, "mm/dd/yyyy"), {}, "01/05/2025", ""},
        {43, K::ShownText, Number(0.0001, "h:mm:ss"), {}, "0:00:08", ""},
        {44, K::ShownText, Number(0.9999999, "h:mm:ss"), {}, "23:59:59", ""},
        {45, K::ShownText, Number(0.9999999, "mm:ss.0"), {}, "59:59.9", ""},
        // An East Asian built-in date; a currency sign the document cannot hold; powers of ten.
        {46, K::ShownText, Number(kJanuary5, "built-in 27"), {}, "1/5/2025", ""},
        {47, K::ShownText, Number(12.5, "[$\u20B9-4009] #,##0.00"), {}, "? 12.50",
         "holds letters the document cannot hold; read as \"? 12.50\"."},
        {48, K::ShownText, Number(1e20), {}, "1E+020", "holds 1E+020" + powerOfTen},
        {49, K::ShownText, Number(1e-10), {}, "1E-10", "holds 1E-10" + powerOfTen},
        // Years: none, one after those a box takes or before them, and no year at all.
        {50, K::Year, Text("0000"), {}, "0000", "holds \"0000\"" + kept},
        {51, K::Year, Number(2110), {}, "2110", "holds 2110" + kept, "", "", "", 2110},
        {52, K::Year, Text("2026"), {}, "2026", "holds \"2026\"" + kept, "", "", "", 2026},
        {53, K::Year, Number(2024), {}, "2024", "holds 2024" + kept, "", "", "", 2024},
        {54, K::Year, Text("2014"), {}, "2014", "holds \"2014\"" + kept, "", "", "", 2014},
        {55, K::Year, Number(2005), {}, "2005", "holds 2005" + kept, "", "", "", 2005},
        {56, K::Year, Number(1799), {}, "1799", "holds 1799" + kept, "", "", "", 1799},
        {57, K::Year, Text("-1.5"), {}, "-1.5", "holds \"-1.5\"" + kept},
        {58, K::Year, Text("19"), {}, "19", "holds \"19\"" + kept},
        {59, K::Year, Text("2024.0"), {}, "2024.0", "holds \"2024.0\"" + kept},
    };
    // clang-format on
    // shares are read as every other count but where a case says otherwise
    for (Case& c : cases)
        if (c.storedByShares.empty()) {
            c.storedByShares = c.stored;
            c.lineByShares = c.line;
        }
    return cases;
}

std::vector<const XlColumnSpec*> ColumnsOfKind(const XlFormLayout& layout, ColumnKind kind) {
    std::vector<const XlColumnSpec*> columns;
    for (const XlColumnSpec& def : layout.columns) {
        if (def.field < 0)
            continue;
        bool of = false;
        switch (kind) {
        case ColumnKind::PostalCode:
            of = def.reader == XlReader::Zip;
            break;
        case ColumnKind::State:
            of = def.reader == XlReader::State;
            break;
        case ColumnKind::Date:
            of = def.reader == XlReader::Date;
            break;
        case ColumnKind::Code:
            of = IsCodeKind(def) && StoresAsRead(def);
            break;
        case ColumnKind::Count:
            of = def.judged && IsCountKind(def.judged->kind) && StoresAsRead(def);
            break;
        case ColumnKind::ShownText:
            of = !def.judged && def.step == XlFieldStep::None &&
                 (def.reader == XlReader::Text || def.reader == XlReader::Code ||
                  def.reader == XlReader::DescriptionLines);
            break;
        case ColumnKind::Year:
            of = def.judged && def.judged->kind == FireFieldKind::Year && StoresAsRead(def);
            break;
        }
        if (of)
            columns.push_back(&def);
    }
    return columns;
}

std::string SheetName(FormId form) {
    return GetFormName(form);
}

} // namespace cell_checks
