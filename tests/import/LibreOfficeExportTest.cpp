// Exports as another spreadsheet program sees them: LibreOffice, headless, turns one .xls and
// one .xlsx written by the layer into CSV without error, cell for cell.
#include "app/FunctionsCommon.h"
#include "import/FunctionsImport.h"
#include "import/XlExport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

SpreadsheetExport SmallExport(const QString& fileName) {
    SpreadsheetExport data;
    data.fileName = fileName;
    data.headers = {"Void",          "Corrected",  "Payer Name",
                    "Payer Address", "Payer City", "Payer State"};
    data.rows = {{"0", "1", "Acme", "1 Main St", "Boston", "0"},
                 {"1", "0", "Beta", "2 Elm St", "Salem", "-1"}};
    return data;
}

// The same book as the export writes, as .xlsx: header format, one sheet, text cells.
QString WriteXlsxExport(const SpreadsheetExport& data) {
    const QString path = GetProgramFilePath(data.fileName);
    xl::BookPtr book(xl::xlCreateXMLBookA());
    xl::Format* header = XlCreateHeaderFormat(book.get());
    xl::Sheet* sheet = book->addSheet("Sheet1");
    EXPECT_TRUE(sheet);
    if (!sheet)
        return QString();
    for (std::size_t c = 0; c < data.headers.size(); ++c)
        sheet->writeStr(0, static_cast<int>(c), data.headers[c].c_str(), header);
    for (std::size_t r = 0; r < data.rows.size(); ++r) {
        for (std::size_t c = 0; c < data.rows[r].size(); ++c) {
            std::string text = data.rows[r][c];
            if (c < 2)
                text = XlBlankZero(text);
            else if (c == 5)
                text = StateIndexToCode(text);
            sheet->writeStr(static_cast<int>(r) + 1, static_cast<int>(c), text.c_str());
        }
    }
    sheet->setCol(2, 4, data.nameColumnWidth);
    EXPECT_TRUE(book->save(path)) << book->errorMessage();
    return path;
}

// Converts the books to CSV in one run with a private profile; true when soffice ended well.
bool ConvertToCsv(const QString& soffice, const QStringList& books, const QString& folder) {
    QProcess process;
    const QString profile =
        QUrl::fromLocalFile(folder + QStringLiteral("/lo-profile")).toString(QUrl::FullyEncoded);
    process.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=") + profile,
                                       QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                       QStringLiteral("csv"), QStringLiteral("--outdir"), folder} +
                               books);
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "soffice did not finish";
        return false;
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

TEST(LibreOfficeExport, XlsAndXlsxOpenAndConvertCellForCell) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    const QString folder = testing_support::NewTempFolder(QStringLiteral("libreoffice"));

    const SpreadsheetExport xls = SmallExport(QStringLiteral("lo export.xls"));
    ASSERT_TRUE(WriteSpreadsheetExport(xls));
    const QString xlsx = WriteXlsxExport(SmallExport(QStringLiteral("lo export x.xlsx")));
    ASSERT_FALSE(xlsx.isEmpty());
    const QStringList books = {GetProgramFilePath(xls.fileName), xlsx};
    ASSERT_TRUE(ConvertToCsv(soffice, books, folder));

    const QString expected = QStringLiteral("Void,Corrected,Payer Name,Payer Address,Payer City,"
                                            "Payer State\n"
                                            ",1,Acme,1 Main St,Boston,AL\n"
                                            "1,,Beta,2 Elm St,Salem,  \n");
    for (const QString& book : books) {
        const QString csvPath =
            folder + QLatin1Char('/') + QFileInfo(book).completeBaseName() + QStringLiteral(".csv");
        ASSERT_TRUE(QFileInfo::exists(csvPath)) << csvPath.toStdString();
        QString csv = QString::fromLatin1(testing_support::ReadAll(csvPath));
        csv.remove(QLatin1Char('\r'));
        EXPECT_EQ(csv, expected) << book.toStdString();
    }
}
