#pragma once

#include "formdefs/FormDefinition.h"
#include "print/FormPrintRun.h"

#include <QString>

#include <functional>
#include <optional>

#include <string>
#include <vector>

class CPanelwrightDoc;
class CPage;
struct CopyRowDef;
struct PaperModule;

namespace print_test {

// Renders the run's pages 1 .. pageCount to a PDF (full letter page, no margins) in a temporary
// folder, copies it to the print artifacts as <name>.pdf with a PNG of page 1, and returns its
// path.
QString RenderRun(const PrintChoices& choices, const QString& name);

// Renders one page drawn by `draw` on a fresh page object (as the print routine builds it) and
// copies it to the print artifacts.
QString RenderPage(const QString& name, const std::function<void(CPage*)>& draw);

// A 1099-NEC record with the usual test values.
std::vector<std::string> NecRecord(const std::string& recipient, const std::string& tin,
                                   const std::string& box1);
// Stores the records in the form's store of the document.
void StoreRecords(CPanelwrightDoc& doc, FormId formId,
                  const std::vector<std::vector<std::string>>& records);

// Whether a row of the form's print list prints the form's copies with this module (not Form
// 1096, not a row without pages, not a copy the module does not draw).
bool PrintsCopies(const PaperModule& module, const CopyRowDef& row);

// The choices of a print of that row as the dialog makes them for tax year 2025, from the data
// offsets as the dialog holds them (left, then one top per face; a missing top repeats the
// first). The records to print (`entries`) are the caller's.
PrintChoices RowChoices(std::optional<FormId> formId, const CopyRowDef& row,
                        const std::vector<double>& offsets);

// The choices of a Form 1096 page as its print dialog makes them for tax year 2025, at its
// usual offsets.
PrintChoices Form1096Choices();

// `name` with every character but letters, digits and "-" made "_", for an artifact's name.
std::string SafeName(std::string name);

// Every form of the registry with printed copies.
std::vector<const FormDefinition*> FormsWithPaperCopies();

} // namespace print_test
