#pragma once

#include "document/RecordTable.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/FormId.h"
#include "formdefs/face/FaceTypes.h"
#include "support/TestSupport.h"
#include "support/WordBoxes.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class FormRecords;

// What a reader checks on any copy at the offsets a new user has: where each value of the fill
// belongs on the face, and whether the words read back lie inside that box.
namespace face_test {

// The data offsets a form's print options give a new user: left, top 1, top 2, top 3 (in file
// order); empty when the form has no print options.
std::vector<double> DefaultOffsets(FormId formId);

// A record of the form with a plausible value in every field: names and streets of office
// length (the payer's name on two lines), an amount in every amount box, a short code in other edits, every mark set, dates
// and several-line texts where the face reads them so. `n` varies the recipient's name.
RecordRow TypicalRecord(FormId formId, const FormFace& face, int n);

// A record of the form with the longest value each field takes in the electronic file: names of
// two lines of forty characters, a street and a city line of forty, a twelve-digit amount in
// every amount box, a short code in other edits, every mark set, a two-line description where
// the face reads one; `codes` gives the fields that hold a code or text of their own. Every check
// of a copy's sizes and ink reads this one record.
RecordRow LongestRecord(FormId formId, const FormFace& face,
                        const std::vector<std::pair<int, std::string>>& codes = {});

// The box on the face, in the face's coordinates, that a fill item's value belongs in: the box
// the item names, or else the smallest rectangle of the face (check boxes for marks) around the
// place the output puts it. `fillTop`/`fillLeft` are the fill's origin (the data offsets) less
// the face's origin on the page.
std::optional<FaceRect> BoxOfFill(const FormFace& face, FaceMedia media, const std::string& copy,
                                  const FillItem& item, double fillTop, double fillLeft);

// Every value of record `row` that the copy shows on this output inside its box, one point clear
// of its rules (a mark inside its square). `faceTop`/`faceLeft` place the face on the page,
// `fillTop`/`fillLeft` the data offsets (page coordinates, inches); `what` names the copy in
// failures.
void ExpectValuesInTheirBoxes(const std::vector<testing_support::WordBox>& words,
                              const FormFace& face, FaceMedia media, const std::string& copy,
                              const FormRecords& records, int row, double faceTop, double faceLeft,
                              double fillTop, double fillLeft, const std::string& what);

// The amount boxes (first fields) that a form's copy on `media` leaves blank when they hold zero,
// as its layout says, written here and not read from the face: most of 1099-DIV's boxes on its
// PDF copy (none on its printed copy), and box 5 and box 11 of 1099-R on both. Every other
// amount box shows the zero the filer typed.
std::set<int> BlankForZero(FormId formId, FaceMedia media);

// A record of the form with `typed` (a zero as a filer types it) in every amount box of the
// face, the boxes left blank for zero among them, and every other field empty.
RecordRow ZeroRecord(FormId formId, const FormFace& face, const std::string& typed);

// Each amount box of the copy as its form's layout says a zero shows on `media`: with a zero
// typed in every amount box (`zeroTyped`), "0.00" in a box that prints it and no value in a box
// the output leaves blank (BlankForZero); with every amount box empty, no value in any. A value is
// a word inside the box that no caption of the face spells (the year in a caption as `taxYear`).
// Geometry as ExpectValuesInTheirBoxes.
void ExpectZerosAsTheLayoutSays(const std::vector<testing_support::WordBox>& words, FormId formId,
                                const FormFace& face, FaceMedia media, const std::string& copy,
                                const std::string& taxYear, double faceTop, double faceLeft,
                                double fillTop, double fillLeft, bool zeroTyped,
                                const std::string& what);

// What each date box of the form shows for January 5, 2023, by field: "01/05/2023" in a date box
// (a box the face fills as a date, or whose field the sheet reads as one),
// "01", "05" and "2023" in the month, day and year boxes of a date kept in parts (W-2G's date
// won). Empty for a form without dates.
std::map<int, std::string> DatesShown(FormId formId, const FormFace& face);

// Those of `forms` that have a date box (DatesShown).
std::vector<const FormDefinition*> WithDateBoxes(const std::vector<const FormDefinition*>& forms);

// A record of the form with `typed` in every date box (a date kept in parts typed whole into its
// month box, as the popup takes it) and every other field empty.
RecordRow DateRecord(FormId formId, const FormFace& face, const std::string& typed);

// Values typed into one box of a form, each with the text every copy shows for it, and what
// other boxes of the same record hold and show with it (a date's other parts).
struct TypedValues {
    FormId form;
    int field;
    std::vector<std::pair<std::string, std::string>> typedAndShown;
    std::map<int, std::pair<std::string, std::string>> alongside = {};
};
// testing_support::kTypedAmounts in box 1 of 1099-NEC, INT, MISC and R; share counts with a
// fraction in box 5 of 3921 and box 6 of 3922, which the copies show as typed; and
// testing_support::kImpossibleDates, shown as typed, in 1099-B's box 1c and in the three boxes of
// W-2G's date won; a payer TIN with a no-break space, which 1099-MISC shows with its hyphen;
// 1099-R's percentages, shown without their "%" and box 9a whole, as filed; 1099-K's merchant
// category code zero-filled, as filed; 1099-R's distribution code in capitals, as filed.
std::vector<TypedValues> TypedValueCases();

// Each box of the copy whose field `shown` names shows that text, inside its box one point clear
// of its rules; geometry as ExpectValuesInTheirBoxes. Returns how many boxes it checked.
int ExpectTextsInTheirBoxes(const std::vector<testing_support::WordBox>& words,
                            const FormFace& face, FaceMedia media, const std::string& copy,
                            const std::map<int, std::string>& shown, double faceTop,
                            double faceLeft, double fillTop, double fillLeft,
                            const std::string& what);
// The same for the date boxes of the form, as DatesShown says.
int ExpectDatesInTheirBoxes(const std::vector<testing_support::WordBox>& words, FormId formId,
                            const FormFace& face, FaceMedia media, const std::string& copy,
                            double faceTop, double faceLeft, double fillTop, double fillLeft,
                            const std::string& what);

// The recipient's address made Canadian, and with `payerToo` the payer's: Ontario chosen in the
// state list and a postal code; the cities stay.
void MakeCanadian(RecordRow& row, FormId formId, bool payerToo);
// A recipient in Toronto: the city, Ontario chosen in the state list and the postal code.
void SetCanadianRecipient(RecordRow& row, FormId formId);
// A recipient in Paris, FOREIGN chosen and the country typed after the postal code.
void SetForeignRecipient(RecordRow& row, FormId formId);

// SetCanadianRecipient's address on a copy or mailing page read back: "Canada" ends the city
// line "Toronto, ON M5J 2L1" (`ownLine` false) or stands on a line of its own right below it, at
// its left; with `last`, no word of the page below it (the address ends the page's text).
void ExpectCanadaEndsTheAddress(const std::vector<testing_support::WordBox>& words, bool ownLine,
                                bool last, const std::string& what);
// SetForeignRecipient's: "Paris, 75008 France" on one line as typed, and no "Canada" added.
void ExpectTheTypedCountry(const std::vector<testing_support::WordBox>& words,
                           const std::string& what);

// The fill item of the face that shows the recipient's city line (a city line's, or an address
// block's), on the output; null when none does.
const FillItem* RecipientCityItem(FormId formId, const FormFace& face, FaceMedia media);

// A test name for a form's parameter: its short code with "_" for "-" ("1098_C").
std::string FormParamName(const ::testing::TestParamInfo<const FormDefinition*>& info);

} // namespace face_test
