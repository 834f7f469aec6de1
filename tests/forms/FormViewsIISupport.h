#pragma once

#include "formdefs/FormId.h"
#include "forms/ModalRunner.h"

#include <QString>
#include <QStringList>

#include <set>
#include <string>
#include <utility>
#include <vector>

// Workbooks and import answers for the tests of the 1099-R, 1099-S, 1099-SA, W-2G, 3921 and
// 3922 views.
namespace forms_ii_test {

// A sheet cell by column name: plain text, "#" a number, "@" a date serial in a date format.
// The writer puts names in the form's payer and recipient columns unless the row starts
// with "!".
using SheetRow = std::vector<std::pair<const char*, std::string>>;

// Row 0 a header, then the rows from sheet row 1, passing over the rows listed blank.
QString WriteTypedSheet(const QString& name, FormId formId, const std::vector<SheetRow>& rows,
                        const std::set<int>& blankRows = {});

// Answers the import dialog with the workbook (and 3921's decimals) and records the texts of
// the empty-rows notices; any other dialog is accepted.
class ImportAnswers {
public:
    ImportAnswers(const QString& path, bool fourDecimals);
    QStringList emptyRows; // the notices' texts as handed over

private:
    forms::ScopedDialogRunner m_runner;
};

} // namespace forms_ii_test
