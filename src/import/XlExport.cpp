#include "import/XlExport.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "platform/Numbers.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFileInfo>

xl::Format* XlCreateHeaderFormat(xl::Book* book) {
    xl::Font* font = book->addFont();
    font->setBold(true);
    xl::Format* format = book->addFormat();
    format->setFont(font);
    format->setBorderBottom(xl::BORDERSTYLE_MEDIUM);
    format->setFillPattern(xl::FILLPATTERN_SOLID);
    format->setPatternForegroundColor(xl::COLOR_LIGHTTURQUOISE);
    return format;
}

std::string XlBlankZero(const std::string& text) {
    return text == "0" ? std::string() : text;
}

std::string StateIndexToCode(const std::string& stateText) {
    // No state, or none the table knows, goes out empty: a code there would import as a state.
    const int entry = StateEntryFromIndexText(stateText);
    return entry == 0 ? std::string() : GetStateTableEntry(entry, kStateFieldAbbreviation);
}

bool WriteSpreadsheetExport(const SpreadsheetExport& data, QString* error) {
    xl::BookPtr book(xl::xlCreateBookA());
    xl::Format* header = XlCreateHeaderFormat(book.get());
    if (xl::Sheet* sheet = book->addSheet("Sheet1")) {
        // A column without a header keeps an empty header cell.
        for (std::size_t c = 0; c < data.headers.size(); ++c)
            if (!data.headers[c].empty())
                sheet->writeStr(0, static_cast<int>(c), data.headers[c].c_str(), header);
        for (std::size_t r = 0; r < data.rows.size(); ++r) {
            const RecordRow& row = data.rows[r];
            for (std::size_t c = 0; c < row.size(); ++c) {
                std::string text = row[c];
                if (data.blankMarksAndStateCodes) {
                    if ((c == 0 || c == 1) && !data.keepMarks)
                        text = XlBlankZero(text);
                    else if (c == 5 || c == 13)
                        text = StateIndexToCode(text);
                }
                if (!sheet->writeStr(static_cast<int>(r) + 1, static_cast<int>(c), text.c_str())) {
                    if (error)
                        *error = QStringLiteral("an .xls sheet holds at most 65536 rows");
                    return false;
                }
            }
        }
        sheet->setCol(2, 4, data.nameColumnWidth);
        sheet->setCol(5, 5, 10);
        sheet->setCol(6, 6, 10);
        sheet->setCol(7, 9, 20);
        sheet->setCol(10, 12, 20);
        sheet->setCol(data.accountColumn, data.accountColumn, 20);
    }
    if (!book->save(GetProgramFilePath(data.fileName))) {
        if (error)
            *error = platform::FromWin1252(book->errorMessage());
        return false;
    }
    return true;
}

void TellExportWritten(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    const QString text = QStringLiteral("The export was written to\n%1\n\nOpen its folder now?")
                             .arg(native);
    if (platform::Ui().ShowMessage(text, QStringLiteral("Export"), platform::MessageButtons::YesNo,
                                   platform::MessageIcon::Information) ==
        platform::MessageReply::Yes)
        platform::OpenOrTell(QFileInfo(path).absolutePath(), QStringLiteral("Export"));
}

bool RunSpreadsheetExport(const SpreadsheetExport& data) {
    QString error;
    const QString path = GetProgramFilePath(data.fileName);
    if (!WriteSpreadsheetExport(data, &error)) {
        platform::Ui().ShowMessage(
            QStringLiteral("The export \"%1\" could not be written: %2.").arg(path, error),
            QStringLiteral("Export"), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    TellExportWritten(path);
    return true;
}
