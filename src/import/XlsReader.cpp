// Reading .xls books through FreeXL.
#include "import/XlBookData.h"

#include <QFile>
#include <QFileInfo>

#include <freexl.h>

#include <cstdio>
#include <cstring>

namespace xl::detail {

namespace {

// FreeXL gives dates as "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS"; we hand them on as
// the serials of the 1900 system, as a number cell with a date format.
double SerialFromDateText(unsigned char type, const char* text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (type == FREEXL_CELL_TIME) {
        std::sscanf(text, "%d:%d:%d", &hour, &minute, &second);
        return (hour * 3600 + minute * 60 + second) / 86400.0;
    }
    if (type == FREEXL_CELL_DATETIME)
        std::sscanf(text, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    else
        std::sscanf(text, "%d-%d-%d", &year, &month, &day);
    return SerialFromDate(year, month, day) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

class XlsSource final : public SheetSource {
public:
    explicit XlsSource(const void* handle) : m_handle(handle) {}
    ~XlsSource() override { freexl_close(m_handle); }

    std::vector<std::string> SheetNames() override {
        std::vector<std::string> names;
        unsigned int count = 0;
        if (freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
            return names;
        for (unsigned int i = 0; i < count; ++i) {
            const char* name = nullptr;
            if (freexl_get_worksheet_name(m_handle, static_cast<unsigned short>(i), &name) !=
                    FREEXL_OK ||
                !name)
                name = "";
            names.push_back(Utf8ToWin1252(name, std::strlen(name)));
        }
        return names;
    }

    bool LoadSheet(int index, SheetData& sheet) override {
        if (freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(index)) !=
            FREEXL_OK)
            return false;
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_worksheet_dimensions(m_handle, &rows, &cols) != FREEXL_OK)
            return false;
        sheet.rows.assign(rows, {});
        for (unsigned int r = 0; r < rows; ++r) {
            auto& cells = sheet.rows[r];
            int used = 0;
            cells.resize(cols);
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(m_handle, r, c, &value) != FREEXL_OK)
                    continue;
                CellData& cell = cells[c];
                switch (value.type) {
                case FREEXL_CELL_INT:
                    cell.type = CELLTYPE_NUMBER;
                    cell.number = value.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell.type = CELLTYPE_NUMBER;
                    cell.number = value.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT: {
                    const char* text = value.value.text_value ? value.value.text_value : "";
                    cell.type = CELLTYPE_STRING;
                    cell.text = static_cast<std::uint32_t>(sheet.strings.size());
                    sheet.strings.push_back(Utf8ToWin1252(text, std::strlen(text)));
                    break;
                }
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    cell.type = CELLTYPE_NUMBER;
                    cell.date = true;
                    cell.number = SerialFromDateText(
                        value.type, value.value.text_value ? value.value.text_value : "");
                    break;
                default:
                    continue;
                }
                used = c + 1;
            }
            cells.resize(used);
            cells.shrink_to_fit();
        }
        return true;
    }

private:
    const void* m_handle;
};

} // namespace

std::unique_ptr<SheetSource> OpenXls(const QString& path, LoadError& error, std::string& message) {
    if (!QFileInfo(path).isFile()) {
        error = LoadError::NotFound;
        message = "the file does not exist";
        return nullptr;
    }
    const void* handle = nullptr;
    const QByteArray local = QFile::encodeName(path);
    if (freexl_open(local.constData(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        error = LoadError::Unreadable;
        message = "the file is damaged or is no .xls workbook";
        return nullptr;
    }
    unsigned int sheets = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) {
        freexl_close(handle);
        error = LoadError::Unreadable;
        message = "the file is damaged or is no .xls workbook";
        return nullptr;
    }
    unsigned int password = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED) {
        freexl_close(handle);
        error = LoadError::Password;
        message = "the workbook is protected by a password";
        return nullptr;
    }
    return std::make_unique<XlsSource>(handle);
}

} // namespace xl::detail
