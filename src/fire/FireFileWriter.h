#pragma once

#include "fire/FireRecord.h"
#include "formdefs/FireDescriptor.h"
#include "formdefs/FormRecords.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

// The writer of the electronic file: one frame (T, per payer A, B…, C, K…, then F) driven by
// a form descriptor, reading the wizard's choices from FireOptions and the records from a
// FormRecords view (by default the open document's store). No widget is involved, so every
// byte can be written headless.

// The transmitter block of the wizard.
struct FireTransmitter {
    std::string ein;
    std::string tcc;
    std::string name;
    std::string nameContinuation;
    std::string companyName;
    std::string companyContinuation;
    std::string address;
    std::string city;
    int stateSelection = 0; // state choice: entry number minus one
    std::string zip;
    std::string contactName;
    std::string contactPhone;
    std::string contactEmail;
};

// The payment year choice of no place in the wizard's list: the default tax year.
inline constexpr int kDefaultPaymentYear = -1;

// What the wizard's controls hold. Two-way choices are "No" 0 and "Yes" 1.
struct FireOptions {
    int paymentYear = 0; // 0 "2025", 1 "2024" … 5 "2020"; kDefaultPaymentYear: DefaultTaxYear()
    int priorYear = 0;
    int testFile = 0;
    int foreignEntity = 0;
    int lastFiling = 0;
    int fileType = 0; // 0 "Original", 1 "1-Step Correction", 2 "2-Step Correction"
    int combinedFiling = 0;
    FireTransmitter transmitter;
    // The reporting states of combined filing, as names ("Rhode Island"), in list order.
    std::vector<std::string> reportingStates;
    // Records to write from the top of the store; -1 (or more than it holds) for all.
    int recordCount = -1;
    // The file to write; empty for the form's default under the FIRE root.
    QString outputPath;
    // "Are you efiling through the Wisconsin FIRE transmission program?" (1099-MISC).
    int wisconsin = 0;
};

// What the review of a written file found (FireReview): its report and counts.
struct FireReviewOutcome {
    std::string report;
    int errors = 0;
    int warnings = 0;
};

struct FireWriteResult {
    bool ok = false;
    QString path;
    QString error; // why the file was not written
    int records = 0;
    int payers = 0;
    int payees = 0;
    int voidRecords = 0; // records marked void, left out of the file
    std::string paymentYear;
    std::vector<FireIssue> issues;
    // The review of the file written, the writer's findings included; what the run is kept as
    // having passed or not, and what Create & Review and the one-step run show.
    FireReviewOutcome review;
    // When a rewrite failed the review and the earlier file at the path had passed the review of
    // its own run, the new file is written beside it (path) and the earlier one kept (keptPath);
    // notice says so.
    QString keptPath;
    QString notice;
};

namespace layout {
struct RecordRoles;
}

// The A and B records the writer files for one record under its own payer, the wizard's
// questions unanswered, and what it reported putting them together.
struct FireRecordPair {
    std::string a;
    std::string b;
    std::vector<FireIssue> issues;
};
FireRecordPair WriteFireRecordPair(const FireFormDescriptor& form, const FormRecords& records,
                                   int row);

// The same records of one record after another, the writer set up once for a run of records
// (the view's checks review them chunk by chunk). Each record comes with what the writer reported
// putting it together appended to `issues`, and is good until the next call; a row outside the
// records, or a form without a record layout, has none.
class FireRecordWriter final {
public:
    explicit FireRecordWriter(const FireFormDescriptor& form);
    ~FireRecordWriter();
    FireRecordWriter(const FireRecordWriter&) = delete;
    FireRecordWriter& operator=(const FireRecordWriter&) = delete;

    const std::string& A(const FormRecords& records, int row, std::vector<FireIssue>& issues);
    const std::string& B(const FormRecords& records, int row, std::vector<FireIssue>& issues);
    // A B record as far as the payee's foreign country indicator (287) and the form's own fields
    // (544-750) go, the rest blank, as FireFormFieldsRecord puts it together. Over `base` (such a
    // record put together before), only the fields `only` marks are put together again.
    const std::string& FormFields(const FormRecords& records, int row,
                                  std::vector<FireIssue>& issues, const std::string* base = nullptr,
                                  const std::vector<char>* only = nullptr);
    // The record fields an A record is written from: records alike in these have one A record,
    // and the writer reports the same of it.
    const std::vector<int>& PayerFields() const;
    // The payment year the records are written for ("2025").
    const std::string& PaymentYear() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// Whether two records name one payer: its name and address as typed, blanks around them and
// line breaks aside. The file carries one A record for a run of records of one payer TIN,
// written from the first of them; a record naming another payer in the run is warned about.
bool SameFirePayer(const layout::RecordRoles& roles, const FormRecords& records, int row,
                   int other);
// The same of a record of `others`.
bool SameFirePayer(const layout::RecordRoles& roles, const FormRecords& records, int row,
                   const FormRecords& others, int other);

// The folder of the form's files under the FIRE root ("1099-NEC", "1099-W2G").
QString FireFolderName(const FireFormDescriptor& form);

// The amount codes in slot order; a code's index is its slot in B 55-270 and C/K 16-339.
constexpr const char* kFireAmountCodeOrder = "123456789ABCDEFGHJ";
constexpr int kFireAmountSlots = 18;
int FireAmountSlot(char code);
// Whether the amount's code exists in the payment year (four digits; 0 or less: any year).
bool FireAmountInYear(const FireAmountSpec& amount, int year);
// The form's amount codes for A 28-45 in a payment year ("134"); all of them for year 0.
std::string FireAmountCodes(const FireFormDescriptor& form, int year = 0);

// Writes the whole file (replacing the old one only once it is complete). On failure the
// result says why, and any older file at the path is left as it was. An older file that passed
// the review of the run that wrote it, and is unchanged since, is replaced only by a new file
// that passes it too. Every file written is reviewed with the writer's findings, and the outcome
// kept for the next run (FireReviewRecord).
FireWriteResult WriteFireFile(const FireFormDescriptor& form, const FireOptions& options);
// The same over records the caller passes (the open document's store, a test's table).
FireWriteResult WriteFireFile(const FireFormDescriptor& form, const FireOptions& options,
                              const FormRecords& records);

// How much of a record field the electronic file keeps where it writes the field as text, by
// the writer's own field widths, and the one rule of a longer text (`fit`): cut at a word with a
// warning, or refused. The writer, the review, the view's checks, the import and the help pages
// read it here. `lines` lines (two for a name, each line the filer typed in its own field, one
// for any other text) of `width` characters, digits only where `digits` (a telephone number),
// from position `first` of the `record` ('A' or 'B'). No lines for a field it writes otherwise
// (an amount, a date, a code, a mark), only on a wizard question's Yes, or not at all. A foreign
// address's city line (`foreignWidth`) also takes the state and ZIP fields, for its province,
// postal code and country; two lines the file joins (TwoLines) share one field.
struct FireTextRoom {
    int lines = 0;
    int width = 0;
    bool digits = false;
    FireFit fit = FireFit::Cut;
    char record = 'B';
    int first = 0;
    int foreignWidth = 0;
    // The review refuses the field blank (a name, a street, a city).
    bool required = false;
    // The writer files the text's lines on one line, each break a blank (a street).
    bool joinsLines = false;
};
FireTextRoom GetFireTextRoom(const FireFormDescriptor& form, int field);
// Whether the writer files `text` in the room as it stands, its lines joined where the room
// joins them and blanks before it aside (dropped without a word): of printable ASCII and no
// longer than the field, so nothing is cut or folded.
// `blank`, where given, tells whether it is filed blank.
bool FireTextFiledAsTyped(std::string_view text, const FireTextRoom& room, bool* blank = nullptr);
// The lines of a street that are not blank. The file holds them on the one line of its field, a
// blank for each break; the copies print each on its own.
int FireStreetLineCount(std::string_view street);
// What the file and the copies hold of a street of more lines than the two its box shows, in the
// words the writer's warning, the view's checks, the import and the popup say it: "has 3 lines;
// the electronic file holds them on one line, and the copies print each line on its own where
// the box has room".
std::string FireStreetLinesText(int lines);
// Whether the record has boxes of one choice checked together, which the writer reports.
bool FireChoicesCheckedTogether(const FireFormDescriptor& form, const FormRecords& rows, int row);
// What the writer reports of a record's text fields of that table, as the A and B records it
// would file take them: the view's checks say it before the file is written.
std::vector<FireIssue> FireTextIssues(const FireFormDescriptor& form, const FormRecords& rows,
                                      int row);

// The vendor block of the T record (positions 519-704).
struct FireVendor {
    const char* name;
    const char* address;
    const char* city;
    const char* state;
    const char* zip;
    const char* contact;
    const char* phone;
};
const FireVendor& GetFireVendor();
