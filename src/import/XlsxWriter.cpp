// Writing .xlsx books through libxlsxwriter.
#include "import/XlBookData.h"
#include "platform/FileFailure.h"
#include "platform/SafeFile.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

namespace xl::detail {

namespace {

// The default palette entries our formats use.
lxw_color_t PaletteColor(int index) {
    switch (index) {
    case 41:
        return 0xCCFFFF; // light turquoise
    case 8:
        return 0x000000;
    case 9:
        return 0xFFFFFF;
    default:
        return LXW_COLOR_WHITE;
    }
}

} // namespace

bool SaveXlsx(const QString& path, const std::vector<const SheetData*>& sheets,
              const BookFormats& formats, std::string& message) {
    // The library writes only by name: it writes the safe file's own temporary through a name
    // that leads to that very file, which then takes the older file's place as every file
    // written over another does.
    platform::SafeFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        message = file.Reason().toStdString();
        return false;
    }
    const QByteArray local = QFile::encodeName(file.HandlePath());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const QByteArray tmpdir = QFile::encodeName(QDir::tempPath());
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    lxw_workbook* workbook = workbook_new_opt(local.constData(), &options);
    if (!workbook) {
        file.Cancel();
        message = "the file could not be created";
        return false;
    }
    std::vector<lxw_format*> cellFormats;
    for (const FormatData& data : formats.formats) {
        lxw_format* format = workbook_add_format(workbook);
        if (data.font >= 0 && data.font < static_cast<int>(formats.fonts.size()) &&
            formats.fonts[data.font].bold)
            format_set_bold(format);
        if (data.borderBottom)
            format_set_bottom(format, static_cast<uint8_t>(data.borderBottom));
        if (data.fillPattern) {
            format_set_pattern(format, static_cast<uint8_t>(data.fillPattern));
            format_set_bg_color(format, PaletteColor(data.patternColor));
        }
        if (data.numFormat)
            format_set_num_format_index(format, static_cast<uint8_t>(data.numFormat));
        cellFormats.push_back(format);
    }
    bool ok = true;
    int unnamed = 0;
    for (const SheetData* sheet : sheets) {
        std::string name = Win1252ToUtf8(sheet->name);
        if (name.empty())
            name = "Sheet" + std::to_string(++unnamed);
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, name.c_str());
        if (!worksheet) {
            ok = false;
            break;
        }
        for (const ColumnWidth& width : sheet->widths)
            worksheet_set_column(worksheet, static_cast<lxw_col_t>(width.first),
                                 static_cast<lxw_col_t>(width.last), width.width, nullptr);
        for (std::size_t r = 0; r < sheet->rows.size(); ++r) {
            const auto& cells = sheet->rows[r];
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const CellData& cell = cells[c];
                lxw_format* format = cell.format ? cellFormats[cell.format - 1] : nullptr;
                if (cell.type == CELLTYPE_STRING) {
                    const std::string text = Win1252ToUtf8(sheet->strings[cell.text]);
                    worksheet_write_string(worksheet, static_cast<lxw_row_t>(r),
                                           static_cast<lxw_col_t>(c), text.c_str(), format);
                } else if (cell.type == CELLTYPE_NUMBER) {
                    worksheet_write_number(worksheet, static_cast<lxw_row_t>(r),
                                           static_cast<lxw_col_t>(c), cell.number, format);
                }
            }
        }
    }
    platform::ClearSystemError();
    const lxw_error result = workbook_close(workbook);
    if (!ok || result != LXW_NO_ERROR) {
        // The library names its own step; the system's cause, when there is one, says more.
        const QString cause = platform::LastFileFailureText();
        file.Cancel();
        message = !ok               ? "a sheet could not be added"
                  : cause.isEmpty() ? lxw_strerror(result)
                                    : cause.toStdString();
        return false;
    }
    if (!file.Commit()) {
        message = file.Reason().toStdString();
        return false;
    }
    return true;
}

} // namespace xl::detail
