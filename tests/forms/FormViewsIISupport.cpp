#include "FormViewsIISupport.h"

#include "document/FormTables.h"
#include "import/EmptyRowsDlg.h"
#include "import/ImportDlg.h"
#include "import/XlBook.h"
#include "import/XlColumns.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace forms_ii_test {

namespace {

// The names of the sheet's payer and recipient columns, so every row carries text.
const char* PayerColumn(FormId form) {
    return form == FormId::W2G ? "B" : "C";
}
const char* RecipientColumn(FormId form) {
    if (form == FormId::W2G)
        return "I";
    return form == FormId::F3921 || form == FormId::F3922 ? "J" : "K";
}

} // namespace

QString WriteTypedSheet(const QString& name, FormId formId, const std::vector<SheetRow>& rows,
                        const std::set<int>& blankRows) {
    xl::BookPtr book(xl::xlCreateXMLBookA());
    xl::Sheet* sheet = book->addSheet("Sheet1");
    xl::Format* date = book->addFormat();
    date->setNumFormat(xl::NUMFORMAT_DATE);
    sheet->writeStr(0, 0, "Header");
    int at = 1;
    for (const SheetRow& cells : rows) {
        while (blankRows.count(at))
            ++at;
        if (cells.empty() || std::string(cells.front().first) != "!") {
            sheet->writeStr(at, XlColumnIndex(PayerColumn(formId)), "PAYER");
            sheet->writeStr(at, XlColumnIndex(RecipientColumn(formId)), "PAYEE");
        }
        for (const auto& [column, text] : cells) {
            const int c = XlColumnIndex(column);
            if (text.empty() || c < 0)
                continue;
            if (text[0] == '#')
                sheet->writeNum(at, c, std::stod(text.substr(1)));
            else if (text[0] == '@')
                sheet->writeNum(at, c, std::stod(text.substr(1)), date);
            else
                sheet->writeStr(at, c, text.c_str());
        }
        ++at;
    }
    const QString path =
        testing_support::NewTempFolder(QStringLiteral("sheets")) + QLatin1Char('/') + name;
    EXPECT_TRUE(book->save(path));
    return path;
}

ImportAnswers::ImportAnswers(const QString& path, bool fourDecimals)
    : m_runner([this, path, fourDecimals](QDialog& dialog) {
          if (auto* notice = dynamic_cast<CEmptyRowsDlg*>(&dialog)) {
              emptyRows << notice->Text();
              return static_cast<int>(QDialog::Accepted);
          }
          auto* import = dynamic_cast<CImportDialog*>(&dialog);
          if (!import)
              return static_cast<int>(QDialog::Accepted);
          for (int id : {kImport3921Box3DecimalsId, kImport3921Box4DecimalsId})
              if (auto* box = qobject_cast<QCheckBox*>(forms::FindControl(&dialog, id)))
                  box->setChecked(fourDecimals);
          import->Panel()->PathEdit()->setText(path);
          FillSheetNameCombo(import->Panel()->PathEdit(), import->Panel()->SheetCombo());
          import->Panel()->ImportButton()->click();
          return dialog.result();
      }) {}

} // namespace forms_ii_test
