/*
 * Gives the form tests a live document with attached views, runners that answer modal dialogs in
 * place of a user, and helpers that write a workbook or split output into lines to compare. The
 * fixture makes its document the current one for its whole lifetime, so code that looks up the
 * current document finds it. The dialog helpers tell dialogs apart by dynamic type and return a
 * dialog result code to whoever opened the dialog.
 */
#include "FormsTestSupport.h"

#include "forms/FormViews.h"
#include "forms/SimplexOrDuplexDlg.h"
#include "import/ImportDlg.h"
#include "import/XlBook.h"

#include <QComboBox>
#include <QLineEdit>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace forms_test {

DocumentFixture::DocumentFixture() {
    m_doc.OnNewDocument();
    SetCurrentDocument(&m_doc);
}

DocumentFixture::~DocumentFixture() {
    // The views are destroyed first, while the document they are attached to still exists and is
    // still current.
    m_views.clear();
    SetCurrentDocument(nullptr);
}

CFormOptions* DocumentFixture::AddView(int viewNumber) {
    m_views.emplace_back(CreateFormView(viewNumber, nullptr));
    CFormOptions* view = m_views.back().get();
    m_doc.AddView(view);
    view->OnInitialUpdate();
    return view;
}

void DocumentFixture::AdoptView(CFormOptions* view) {
    // Ownership is taken before anything else runs, and the view is attached before its initial
    // update so that the update can reach the document.
    m_views.emplace_back(view);
    m_doc.AddView(view);
    view->OnInitialUpdate();
}

QStringList DocumentFixture::MessageTexts() {
    QStringList texts;
    for (const auto& message : m_ui.ui().messages)
        texts << message.text;
    return texts;
}

QString WriteSheet(const QString& name, const std::vector<std::vector<std::string>>& rows) {
    xl::BookPtr book(xl::xlCreateXMLBookA());
    xl::Sheet* sheet = book->addSheet("Sheet1");
    sheet->writeStr(0, 0, "Header");
    // Data starts below the header: rows[0][2] lands in row 1, column 2, which is cell C2. Rows
    // may differ in length.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty())
                sheet->writeStr(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c].c_str());
    const QString path =
        testing_support::NewTempFolder(QStringLiteral("sheets")) + QLatin1Char('/') + name;
    EXPECT_TRUE(book->save(path));
    return path;
}

// The handler captures this to count notices, so the object must stay at its address while the
// runner is active.
ImportSheetRunner::ImportSheetRunner(const QString& path)
    : m_runner([this, path](QDialog& dialog) {
          CImportPanel* panel = nullptr;
          if (auto* import = dynamic_cast<CImportDialog*>(&dialog))
              panel = import->Panel();
          else if (auto* importA = dynamic_cast<CImportA*>(&dialog))
              panel = importA->Panel();
          if (!panel) {
              ++notices;
              return static_cast<int>(QDialog::Accepted);
          }
          panel->PathEdit()->setText(path);
          // The path has to be set first, because the sheet list is filled from that edit.
          FillSheetNameCombo(panel->PathEdit(), panel->SheetCombo());
          panel->ImportButton()->click();
          return dialog.result();
      }) {}

bool LibreOfficeCsvLines(const QString& workbook, QStringList* lines) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return false;
    const QString folder = testing_support::NewTempFolder(QStringLiteral("lo-csv"));
    QProcess process;
    // A profile inside the new folder keeps the conversion apart from a LibreOffice already
    // running under the user's own profile.
    process.start(soffice, {QStringLiteral("-env:UserInstallation=") +
                                QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString(),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                            QStringLiteral("csv"), QStringLiteral("--outdir"), folder, workbook});
    EXPECT_TRUE(process.waitForFinished(300000));
    QString csv = QString::fromLatin1(
        testing_support::ReadAll(folder + QLatin1Char('/') +
                                 QFileInfo(workbook).completeBaseName() + QStringLiteral(".csv")));
    csv.remove(QLatin1Char('\r'));
    *lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return true;
}

std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        // For "A\r\nB\r\n" the finds stop at 1 and 4, giving "A" and "B", and start ends at 6, the
        // text size. Empty lines are kept; an unterminated tail fails the test and is not
        // returned.
        const size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "text does not end in CR LF";
        if (end == std::string::npos)
            break;
        const std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line end in: " << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

std::optional<int> AnswerSimplex(QDialog& dialog) {
    auto* question = dynamic_cast<CSimplexOrDuplexDlg*>(&dialog);
    if (!question)
        return std::nullopt;
    question->SimplexButton()->click();
    return question->result();
}

int SimplexThenRun(QDialog& dialog) {
    // This tests whether an answer exists, not its value, so a result of 0 is returned too.
    if (const std::optional<int> answer = AnswerSimplex(dialog))
        return *answer;
    return dialog.exec();
}

} // namespace forms_test
