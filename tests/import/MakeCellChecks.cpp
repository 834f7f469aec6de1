// Writes the source workbook of tests/fixtures/import/cell-checks.xlsx and .xls (CellChecks.h):
// one sheet per importable form, a header row of its captions and a row per case, the case's
// cell in every column of its kind. LibreOffice Calc then saves it in both formats
// (make_cell_checks.sh beside the fixtures). Usage: make_cell_checks <source.xlsx>
#include "CellChecks.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace cell_checks;

// One format per format text of the cases, made as the workbook needs them.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : m_book(book) {}
    lxw_format* Of(const std::string& format) {
        if (format.empty())
            return nullptr;
        auto found = m_formats.find(format);
        if (found != m_formats.end())
            return found->second;
        lxw_format* made = workbook_add_format(m_book);
        if (format.rfind("built-in ", 0) == 0)
            format_set_num_format_index(made, static_cast<uint8_t>(std::stoi(format.substr(9))));
        else
            format_set_num_format(made, format.c_str());
        m_formats.emplace(format, made);
        return made;
    }

private:
    lxw_workbook* m_book;
    std::map<std::string, lxw_format*> m_formats;
};

void Write(lxw_worksheet* sheet, Formats& formats, int row, int column, const Cell& cell) {
    const auto r = static_cast<lxw_row_t>(row);
    const auto c = static_cast<lxw_col_t>(column);
    switch (cell.kind) {
    case Cell::Empty:
        break;
    case Cell::Text:
        worksheet_write_string(sheet, r, c, cell.text.c_str(), nullptr);
        break;
    case Cell::Number:
        worksheet_write_number(sheet, r, c, cell.number, formats.Of(cell.format));
        break;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cell_checks <source.xlsx>\n");
        return 2;
    }
    lxw_workbook* book = workbook_new(argv[1]);
    if (!book)
        return 1;
    Formats formats(book);
    const std::vector<Case> cases = Cases();
    for (const FormId form : GetImportableForms()) {
        const XlFormLayout& layout = *GetXlFormLayout(form);
        lxw_worksheet* sheet = workbook_add_worksheet(book, SheetName(form).c_str());
        for (const XlColumnSpec& def : layout.columns)
            worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(def.column),
                                   def.caption.c_str(), nullptr);
        for (const Case& c : cases)
            for (const XlColumnSpec* def : ColumnsOfKind(layout, c.kind)) {
                Write(sheet, formats, c.row - 1, def->column, c.cell);
                if (c.kind == ColumnKind::PostalCode)
                    Write(sheet, formats, c.row - 1, def->stateColumn, c.state);
            }
    }
    return workbook_close(book) == LXW_NO_ERROR ? 0 : 1;
}
