#pragma once

#include <string>

class CPage;

// Form 1099-INT Copy B printed straight from row `row` (from 0) of the first sheet of an .xls
// or .xlsx workbook in the import layout: the face, the row's values from the origins and the
// recipient instructions, with `taxYear` on the face. No command calls it. A workbook that
// cannot be read draws nothing, tells the user which file, and gives false.
bool Print1099IntFromWorkbookRow(CPage* page, const std::string& path, int row,
                                 double rowOrigin, double columnOrigin,
                                 const std::string& taxYear);
// The duplex mailing page of the same row.
bool Print1099IntMailingPageFromWorkbookRow(CPage* page, const std::string& path, int row);
