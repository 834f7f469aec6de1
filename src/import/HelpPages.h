#pragma once

#include "formdefs/FormId.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

// The help pages and sample workbooks that come with the program, made from the tables the
// import and the record layouts hold, so a page says only what the import does. Pages live
// under the program's "help" folder at the paths the program links to ("/software/1099nec.htm"
// is help/software/1099nec.htm); the non-form support pages are written by hand and copied there.
namespace helppages {

// The forms whose record view has a help page, in the order of the list of forms.
std::vector<FormId> HelpPageForms();
// The page of a form ("/software/1099nec.htm") and its sample workbook
// ("/support/import/1099nec.xlsx"), by the path the program links to.
std::string FormPagePath(FormId form);
std::string SampleWorkbookPath(FormId form);
// The page that lists the sample workbooks.
inline constexpr const char* kSamplesIndexPath = "/support/import/index.htm";

// One column of a form's import sheet as its page describes it.
struct ColumnHelp {
    std::string letter;  // "Q"
    std::string caption; // the box or field it fills: "Box 1 nonemployee compensation"
    std::string takes;   // what it takes, as plain text
    std::vector<std::string> codes; // the codes it takes, where it takes a list of them
};
std::vector<ColumnHelp> DescribeColumns(FormId form);

// The addresses in Canada the pages show: the city field the electronic file writes of the
// sample's address in Montreal, QC, and an address in a territory the state columns do not
// take, written with FOREIGN (its city and ZIP columns, and the city field filed).
extern const char* const kCanadianCityField;
extern const char* const kTerritoryCity;
extern const char* const kTerritoryZip;
extern const char* const kTerritoryCityField;

// The spellings the page names, each read by the import as the page says.
std::vector<std::string> CheckedSpellings();
std::vector<std::string> UncheckedSpellings();
std::vector<std::string> DateSpellings(); // one date, 1/5/2025, as typed in a text cell

// One cell of a sample row and what the record holds from it.
struct SampleCell {
    enum class Kind { Empty, Text, Number, Date, Percent };
    Kind kind = Kind::Empty;
    std::string text; // Text
    double number = 0; // Number, Percent (0.5 for 50%), Date (a serial of the 1900 system)
    // The record's fields the column fills and their texts once imported.
    std::vector<std::pair<int, std::string>> stored;
};
// The sample sheet of a form: the header row (one caption per column of the layout, in
// column order) and three example rows, their cells in the order of the layout's columns.
struct SampleSheet {
    std::vector<int> columns; // sheet column of each entry
    std::vector<std::string> header;
    std::vector<std::vector<SampleCell>> rows;
};
SampleSheet BuildSampleSheet(FormId form);
// Writes the form's sample sheet as an .xlsx book; false with the reason otherwise.
bool WriteSampleWorkbook(FormId form, const QString& path, QString* error);

// The pages, as the files hold them (plain ASCII HTML).
std::string FormPageHtml(FormId form);
std::string SamplesIndexHtml();

// Writes every generated page and workbook under `helpFolder` at its path; false with the
// reason at the first that could not be written.
bool WriteGeneratedHelp(const QString& helpFolder, QString* error);

} // namespace helppages
