#pragma once

#include "PdfText.h"
#include "../pdf/TextBoxInk.h"

#include "document/PanelwrightDoc.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/FaceTypes.h"
#include "support/FaceRules.h"
#include "print/PrintChoices.h"

#include <QString>

class CutValues;

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace paper_test {

using testing_support::FaceCell;

// The PDF page has no margins: a form laid out for 8 inches is centred by this much.
constexpr double kCentring = 29 * 8.5 / 1000;

// A fixture over an open document.
class PaperCopies : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Stores `count` records that fill every printed field of the form (see FixtureRecords).
    void StoreFixture(const FormDefinition& definition, int count);
    // Stores `records` as the form's and prints `run` of them to a PDF named `prefix` and the
    // form's short code; its path.
    QString PrintRecords(const FormDefinition& definition, const PrintChoices& run,
                         const std::vector<std::vector<std::string>>& records,
                         const std::string& prefix);

    CPanelwrightDoc m_doc;
};

// Records that fill every field the form's face prints: names and streets with "|", dates of
// eight digits and others, marks "1", "2", "-1" and "0" in turn, SSN, nine-digit and EIN-form
// TINs, and amounts unique to their field.
std::vector<std::vector<std::string>> FixtureRecords(const FormDefinition& definition, int count);

// A run of the copy row at the form's default offsets, every selected record's pages.
PrintChoices DefaultChoices(const FormDefinition& definition, const CopyRowDef& row,
                            int records);

// "<form>-<row>" for artifacts ("W-2G-copy-b-duplex") and the same as a test name.
QString CaseName(const FormDefinition& definition, const std::string& rowText);
std::string TestName(const FormDefinition& definition, const std::string& rowText);

// One face of a printed page and the record it carries (-1: none).
struct SlotOnPage {
    int record;
    double faceTop;
    double dataTop;
    std::string copy;
    bool masked;
};
std::vector<SlotOnPage> SlotsOf(const FormDefinition& definition, const PrintChoices& c,
                                int page, int records);

// What the faces of a printed page of TextBoxRecords show (pdf_test::TextsOnCopy): each text as
// often as the copies of its records on the page show it; record i carries `percentages[i]` and
// `names[i]`.
std::map<std::string, pdf_test::TextShown>
TextsOnPage(const FormDefinition& definition, const PrintChoices& c, int page, int records,
            const std::vector<std::string>& percentages,
            const std::vector<pdf_test::LongNames>& names);

// The face's first caption at its place, and every value of the slot's record inside the cell
// of the face's rules that holds it at the default offsets.
void ExpectCopyOnPage(const FormDefinition& definition, const PrintChoices& c,
                      const SlotOnPage& slot, const std::vector<print_test::PdfWord>& words,
                      const QString& name);

// The cell of the face's rules that holds a fill item's value at the form's default offsets,
// in the face's coordinates.
FaceCell ValueCell(const FormDefinition& definition, const FillItem& item,
                   const std::string& copy);

// The text a fill item shows for a record of the fixture (the first line of a block).
std::string ShownText(const FillItem& item, const std::vector<std::vector<std::string>>& records,
                      int record, bool masked, bool dashPayerTin);

// The zeros a filer types, a record each, and a record with its amounts empty: the records of
// a zero check (face_test::ZeroRecord).
inline constexpr const char* kTypedZeros[] = {"0.00", "0", ""};

// Prints `run` as a user prints it to a PDF printer, into the file `pdf`; the values the pages
// could not show whole in their boxes are told to `cut`. Fails the test fatally where the run is
// not printed.
void PrintThroughPdfPrinter(const PrintChoices& run, const QString& pdf, CutValues* cut);

// A print of the form's Copy B at its default offsets, one copy of each of `records` records:
// its row with instructions where it has one, else its first Copy B row; none for a form
// without a printed Copy B.
std::optional<PrintChoices> CopyBRun(const FormDefinition& definition, int records);
// That print of one copy of each record of kTypedZeros.
std::optional<PrintChoices> ZeroRun(const FormDefinition& definition);

// Each face of that run on the pages of `pdf`, its amount boxes as
// face_test::ExpectZerosAsTheLayoutSays; (dx, dy) moves the page from where a full-page PDF
// of the run puts it.
void ExpectZerosOnPages(const FormDefinition& definition, const PrintChoices& c,
                        const QString& pdf, double dx, double dy, const std::string& what);

// Each face of a run of `shown.size()` records on the pages of `pdf`: record i shows the texts of
// shown[i] in the boxes of their fields (face_test::ExpectTextsInTheirBoxes); (dx, dy) as
// ExpectZerosOnPages.
void ExpectTextsOnPages(const FormDefinition& definition, const PrintChoices& c, const QString& pdf,
                        double dx, double dy, const std::vector<std::map<int, std::string>>& shown,
                        const std::string& what);

// That print of one copy of each record of testing_support::kTypedDates (face_test::DateRecord).
std::optional<PrintChoices> DateRun(const FormDefinition& definition);

// Each face of that run on the pages of `pdf`, its date boxes as
// face_test::ExpectDatesInTheirBoxes; (dx, dy) as ExpectZerosOnPages.
void ExpectDatesOnPages(const FormDefinition& definition, const PrintChoices& c, const QString& pdf,
                        double dx, double dy, const std::string& what);

} // namespace paper_test
