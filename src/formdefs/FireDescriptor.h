#pragma once

#include "formdefs/FormId.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What differs between the forms' electronic files and FIRE wizards, as data a form's
// definition holds; the writer and the wizard live in src/fire.

// What a form fills into B positions 544-746.
enum class FireFieldKind {
    Literal,      // the literal text
    YesNo,        // "1" for yes, y or 1, else a blank
    Mark,         // "1" when the field's integer value is not 0, else a blank
    TwoMarks,     // "1" when field is marked, "2" when field2 is (field2 wins), else a blank
    TextCut,      // the text, line breaks made blanks, cut to the width
    TextCutRight, // the same, right-justified in blanks
    Date,         // YYYYMMDD of a stored date, blank when empty
    Amount,       // cents zero-filled, not totalled
    Text,         // the text, line breaks made blanks; a longer one is cut and reported
    TextRight,    // the same, right-justified in blanks
    TextNoHyphens, // the same as Text without "-"
    Tin,          // hyphens and blanks removed
    State,        // two-letter abbreviation of a stored state index
    Zip,          // a US ZIP's digits, anything else without hyphens (FireZipField)
    Count,        // a whole number zero-filled ("3.00" and "1,250" read as numbers)
    Year,         // four digits of a year of `years`; anything else is reported
    DateParts,    // YYYYMMDD of month (field), day (field2) and year (field3); blank when empty
    Choice,       // the code of the stored text in the field's choices, else a blank
    IndexCode,    // the literal's character at the field's integer value; blank when none
    Shares,       // a number of shares rounded half to even, zero-filled
    Percent,      // a whole percentage 1-99 zero-filled; blanks for 100 or none
    Rule,         // what the field's rule makes of the record's cells; field, field2 and
                  // field3 name the check boxes it reads of a choice (exclusiveChecks)
    Code,         // the codes typed, upper case, blanks and commas dropped; one of `codes`
    Months,       // a number of months 1-12, right-justified in blanks (" 3")
    MarkAs,       // the literal when the field is marked, else a blank
    TwoLines,     // field and field2 joined by a blank, line breaks made blanks
    DigitCode,    // digits right-justified and zero-filled; zeros when empty
};

// A question of the FIRE wizard whose "Yes" a field can wait for.
enum class FireWizardQuestion {
    None,
    Wisconsin, // "Are you efiling through the Wisconsin FIRE transmission program?"
};

// One stored value of a choice field and the code the file carries for it.
struct FireChoice {
    const char* stored;
    const char* code;
};

// Reads a cell of the record being written.
using FireCellReader = std::function<const std::string&(int field)>;
// A rule of one form's field over several cells of its record.
using FireFieldRule = std::string (*)(const FireCellReader& cell);

// The years a Year field takes, around the payment year of the file: from the year `first`, or
// where `yearsBefore` is set from that many years before the payment year, to the payment year
// plus `lastAfter` (-1 the year before it, 1 the year after).
struct FireYears {
    int first = 1;
    int yearsBefore = 0;
    int lastAfter = 0;
};

struct FireFieldSpec {
    int first;
    int last;
    FireFieldKind kind;
    int field = -1;
    int field2 = -1;
    const char* literal = "";
    const char* what = "";
    std::vector<FireChoice> choices = {};
    FireFieldRule rule = nullptr;
    int field3 = -1;
    // Publication 1220 requires a value: the field may not be filed blank
    // (IsRequiredFireFieldBlank).
    bool required = false;
    // Required, but a foreign payee's record may leave it blank: the publication lets a foreign
    // address run its city, province and postal code together.
    bool blankForForeignPayee = false;
    // Required only where the B record holds one of these codes at this position (0: always).
    int requiredWhenAt = 0;
    const char* requiredWhenCodes = "";
    // Written only when this wizard question was answered "Yes", else blanks.
    FireWizardQuestion onlyWhen = FireWizardQuestion::None;
    // The values the publication allows (Code, Choice): the whole field is one of them, or
    // with `eachCode` every character is one of them and none comes twice.
    std::vector<std::string> codes = {};
    bool eachCode = false;
    // Codes of `codes` that exist only from this payment year on (0: none such).
    std::vector<std::string> codesFromYear = {};
    int fromYear = 0;
    // The years a Year field takes (FireYearsOf).
    FireYears years = {};
};

// A per-state sum of a B field that the form's K records carry (state and local tax withheld).
struct FireStateSum {
    int field;
    int kFirst;
    int kLast;
    const char* what;
};

// One payment amount of the form: its code (1-9, A-H, J) and the record field behind it.
struct FireAmountSpec {
    char code;
    int field;
    // Only boxes that report a loss may be negative.
    bool negativeAllowed = false;
    // The amount is filed only when this check field is marked (1099-R code A: an IRA's gross).
    int whenMarked = -1;
    // The payment years the code exists in; 0 leaves that end open.
    int fromYear = 0;
    int untilYear = 0;
    // Why an amount held for a year without the code is not filed, and where it goes instead.
    const char* outsideYears = nullptr;
};

// A payment amount the publication asks zeros of where a mark of the record is checked, but
// where another mark is checked too: 1099-R's box 2a beside box 2b's "taxable amount not
// determined", unless box 7's IRA/SEP/SIMPLE. The fields are record fields: the amount one of the
// form's payment amounts, the marks Mark fields of its own. The view's checks and the review of
// the file warn of an amount other than zero there.
struct FireZeroBesideMark {
    int amount;
    int mark;
    int exceptMark = -1;
};

// Whether a record field may hold a negative amount in the electronic file.
enum class FireAmountSign {
    NotFiled,    // the file does not carry the field as an amount
    MayBeNegative, // a payment amount of a box that reports a loss
    NotNegative, // every other amount the file carries
};

// When the per-state counts and totals of combined filing start again from zero.
enum class FireStateTotalsReset {
    PerPayer, // after each payer's C and K records
    PerFile,  // never within a file
};

// The payer and recipient fields every record has (names, addresses, TINs, states, TIN type,
// corrected mark) come from the form's record layout.
// Built by FireOf (formdefs/FormParts.h), which names the form.
struct FireFormDescriptor {
    FormId formId{};
    const char* formName = nullptr; // "1099-NEC"; also the folder and default file, unless folderName
    std::vector<FireAmountSpec> amounts = {};
    bool writesAccountNumber = true; // B 21-40, else blanks
    bool combinedFiling = false;
    FireStateTotalsReset stateTotalsReset = FireStateTotalsReset::PerPayer;
    std::vector<FireFieldSpec> formFields = {}; // B 544-746
    // Optional differences of the frame's own fields.
    bool payerPhoneBlank = false;          // A 225-239 blank: the record holds no telephone
    std::vector<FireStateSum> stateSums{}; // K 707-742
    std::vector<FireZeroBesideMark> zeroBesideMarks{};
    // The folder of the form's files where it is not the form's name ("1099-W2G"), or null.
    const char* folderName = nullptr;
    // A line written before the T record (a state program's file), or null.
    const char* fileHeader = nullptr;
    // Only payees of this state (two letters) are filed, or all when null.
    const char* onlyRecipientState = nullptr;
    // The state program's own file of the form, written beside the federal file, or null.
    const FireFormDescriptor* stateFile = nullptr;
};

// What tells the FIRE wizards apart.
// Built by FireWizardOf (formdefs/FormParts.h): a name or text left null follows the form's
// names and words.
struct FireWizardForm {
    FormId formId{};
    const char* className; // "CFireNec"
    const char* formName = nullptr; // folder and default file; null: the long name ("1099-NEC")
    int dialogId;
    const char* caption = nullptr; // null: "<long name> FIRE Wizard"
    int outputPathEditId;
    bool orangePathEdit = true; // the light-orange frame; 3921 and 3922 use a plain edit
    // The counts and the record list's columns; null: "Number of <payer word>s", "Number of
    // <recipient word>s", "<payer word>'s Name" and "<recipient word>'s Name".
    const char* payerCountLabel = nullptr;
    const char* recipientCountLabel = nullptr;
    const char* payerColumn = nullptr;
    const char* recipientColumn = nullptr;
    int payerField = 2; // record fields of the list's two columns
    int recipientField = 10;
    bool combinedFiling = false;     // asks the Combined Federal/State Filing question
    bool statesReporting = false;    // the reporting-states list, its button and the CF/SF save button
    bool statesButtonWorks = false;  // the button opens the reporting-states dialog
    bool restoresCfsfChoice = false; // 1099-NEC and 1099-MISC start with the saved answer
    bool wisconsin = false;          // the 1099-MISC Wisconsin question and payee count
    int saveButtonId = 1169;
    int createButtonId = 3593;
    int viewFilesButtonId = 3594;
    // 1099-K: the Illinois, Florida and Alabama state-program questions and payee counts.
    bool stateProgramQuestions = false;
};

// The one rule of signs, read by the view's record checks and the review of a written file:
// only a payment amount whose box reports a loss may be negative.
FireAmountSign GetFireAmountSign(const FireFormDescriptor& form, int field);

// The one rule of required fields, read by the view's record checks (on the B record the writer
// would file) and the review of a written file: whether the B record leaves blank a form field
// the publication requires of it.
bool IsRequiredFireFieldBlank(const FireFieldSpec& def, std::string_view bRecord);
// Whether the form has a field the rule of required fields may ask for.
bool HasRequiredFireFields(const FireFormDescriptor& form);

// Whether a code exists only from a later payment year than `year` (0 or less: none does).
bool IsLaterFireCode(const FireFieldSpec& def, std::string_view code, int year);
// The codes of a Code field as typed: upper case, blanks, commas and line breaks dropped.
std::string FoldFireCodes(std::string_view typed);
// Whether the publication allows this folded code in the field (Code and Choice fields) in a
// payment year (four digits; 0 or less: any year).
bool IsFireCodeAllowed(const FireFieldSpec& def, std::string_view code, int year = 0);
