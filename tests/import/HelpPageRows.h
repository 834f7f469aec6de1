#pragma once

#include "formdefs/FormId.h"

#include <QString>

#include <string>
#include <vector>

namespace import_test {

// An HTML text's entities as a browser shows them.
std::string Unescaped(std::string text);

// A help page's file as the build wrote it, by its path under the help folder.
QString BuiltFile(const std::string& path);

// A row of a page's column table: the column's letter, its caption and what it takes.
struct PageRow {
    std::string letter, caption, takes;
};

// The rows of a page's column table, read from the HTML as a browser shows them.
std::vector<PageRow> ColumnRows(const QString& page);

// The rows of the column table of a form's page, as the build wrote it.
std::vector<PageRow> FormPageRows(FormId form);

} // namespace import_test
