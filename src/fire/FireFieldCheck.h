#pragma once

#include "fire/FireFileWriter.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The payee of a B record as a finding names it: "Ann Lee (TIN 412345678)".
std::string FirePayeeText(const std::string& bRecord);
// The box of the form behind a record field, as the form's face names it ("box 7
// Distribution code(s)"); empty for none.
std::string FireFieldBox(FormId form, int field);
// "Record 3 (B), positions 545-546, payee Ann Lee (TIN 412345678), box 7 Distribution
// code(s)": where a finding in a form's own field of a B record is.
std::string FireFieldPlace(int record, int first, int last, const std::string& payee,
                           const std::string& box);

// The box of the form at positions first..last of a B record (an amount or a form's own field),
// as FireFieldBox names it; empty for none.
std::string FireBoxAt(const FireFormDescriptor& form, int first, int last);

// What the review says of a TIN that holds another character than a digit, after its name ("the
// payee TIN may hold digits only"); the view's checks say it in the same words.
inline constexpr const char* kTinNotDigitsProblem = " may hold digits only";

// A TIN field as the review reads it from the file: kTinBlank for blanks only, or by the one TIN
// rule (ClassifyTin). The view's checks class the field FileFireTin files by it.
int ClassifyFiledTin(std::string_view field);

// What the review and the view's checks say of a payment amount other than zero beside a mark
// that asks zeros of it (FireZeroBesideMark), naming both boxes: a warning.
std::string FireZeroBesideMarkProblem(const FireFormDescriptor& form,
                                      const FireZeroBesideMark& rule);

// The field rules of Publication 1220 that the IRS rejects a file or a return for, read from
// the written records: printable ASCII, required fields, every TIN by the program's one TIN
// rule, the ZIP codes of US addresses, payment years, amount codes, amounts and their signs,
// telephone digits, originals and corrections, and the payer runs. Every finding names the
// record number, its type, the positions and the value, and a B record's finding its payee
// (name and TIN).
class FireFieldCheck {
public:
    struct Finding {
        std::string text; // ends with "** Error **" or "** Warning **"
        bool warning = false;
        // A form's own field of a B record (544-750): where it is, so the review can leave out
        // what a writer's error already says there.
        int record = 0;
        int first = 0; // every finding in a record: its positions
        int last = 0;
        // Its parts, for a report of its own: the record type, the problem, the value as filed
        // and, in a form's own field or amount, the box.
        char type = ' ';
        std::string problem = {};
        std::string value = {};
        std::string box = {};
    };

    // form: the descriptor whose signs are checked; null checks no signs.
    // currentYear: the tax year of current-year data ("2025"); a file of an earlier year sets
    // the prior year data indicator.
    FireFieldCheck(const FireFormDescriptor* form, std::string currentYear);

    // Every line in file order; lines of another length than 750 are checked for their
    // characters only.
    void AddLine(int recordNumber, const std::string& line);
    void Finish();
    const std::vector<Finding>& Findings() const { return m_findings; }

    // The errors the review finds in the A and B records the writer files for one record (see
    // WriteFireRecordPair): what the writer reported as errors and what the field rules find,
    // a field the writer reported on said once, as the writer said it. Each is given by its
    // parts, its text left empty. FireRecordReview gives the same of one record after another.
    static std::vector<Finding> RecordErrors(const FireFormDescriptor& form,
                                             const FormRecords& records, int row);

private:
    friend class FireRecordReview;

    void Add(int record, char type, int first, int last, std::string_view value,
             const std::string& problem, bool warning = false);
    // Before a record is checked on its own: what earlier records left is forgotten, but for
    // the payment year and amount codes of the last A record, which its B record is read by.
    void StartRecordAlone();
    // The rules of a B record over the form's own fields (544-750) and the payee's foreign
    // country indicator (287) alone, as CheckB applies them; of the fields `only` marks where
    // given (one entry per field of the form).
    void CheckFormFieldsOf(int record, const std::string& line,
                           const std::vector<char>* only = nullptr);
    // FirePayeeText of the B record being checked, read once it is needed.
    const std::string& Payee();
    void CheckCharacters(int record, const std::string& line);
    void CheckT(int record, const std::string& line);
    void CheckA(int record, const std::string& line);
    void CheckB(int record, const std::string& line);
    void Required(int record, const std::string& line, int first, int last, const char* what);
    void Digits(int record, const std::string& line, int first, int last, const char* what);
    void Tin(int record, const std::string& line, int first, int last, const char* what,
             bool blankIsWarning);
    // A US address's ZIP field: required, and laid out as a US ZIP.
    void Zip(int record, const std::string& line, int first, int last, const char* what);
    void Year(int record, const std::string& line);
    // A 28-45: the codes the form has in the A record's payment year, each once.
    void AmountCodes(int record, const std::string& line);
    // The form's indicator positions of a B record hold only their listed values.
    void Indicators(int record, const std::string& line, const std::vector<char>* only = nullptr);
    void CheckSigns(int record, const std::string& line, const std::vector<char>* only = nullptr);
    void CheckZeroBesideMarks(int record, const std::string& line);
    void CheckFormFields(int record, const std::string& line,
                         const std::vector<char>* only = nullptr);
    // A name still holding the starting text a new record's name box is given.
    void StartingName(int record, const std::string& line, int first, const char* startingText,
                      const char* what);
    void AddFormField(int record, const std::string& line, int first, int last,
                      const std::string& box, const std::string& problem);

    const FireFormDescriptor* m_form;
    std::string m_currentYear;
    std::string m_fileYear; // the T record's, or the first A record's
    std::string m_payerYear;
    std::string m_codes; // amount codes of the current A record
    int m_aRecords = 0;
    int m_originals = 0;
    int m_corrections = 0;
    int m_firstCorrection = 0;
    int m_firstOriginal = 0;
    // Per payer TIN in order of appearance: its name, and per run its A record and the
    // first and last of its B records.
    struct Run {
        int a = 0;
        int firstB = 0;
        int lastB = 0;
    };
    struct Payer {
        std::string tin;
        std::string name;
        std::vector<Run> runs;
    };
    std::vector<Payer> m_payers;
    std::unordered_map<std::string, size_t> m_payerIndex; // TIN to its entry of m_payers
    int m_currentPayer = -1;
    std::vector<Finding> m_findings;
    // The B record being checked, and its payee as FirePayeeText names it.
    const std::string* m_bLine = nullptr;
    std::string m_payee;
    bool m_payeeKnown = false;
    // Whether a finding's text is put together (FireRecordReview's are said from their parts).
    bool m_withTexts = true;
    // Whether the rule of required form fields filed blank is left to the caller.
    bool m_requiredSaid = false;
    // The starting texts of a new record's name boxes (null: none).
    const char* m_startingPayer = nullptr;
    const char* m_startingPayee = nullptr;
};

// What a caller of FireRecordReview says itself, in its own words, of the records it has
// reviewed: no B record is put together for an error of these alone.
struct FireReviewSaid {
    bool tins = false;           // anything wrong with a TIN (positions 12-20)
    bool requiredFields = false; // a required form field the writer files blank
    bool addresses = false;      // a street, city, state or ZIP code left blank
    // Amounts (record fields) whose cell is no amount, too large for the file, or negative
    // where the box takes none.
    std::vector<int> amounts = {};
    // Amounts (record fields) of which the caller says whatever the review would.
    std::vector<int> wholeAmounts = {};
};

// The errors of FireFieldCheck::RecordErrors for one record after another, as the view's checks
// ask for them chunk by chunk: the writer and the field rules are set up once and their buffers
// reused; a run of records alike in the fields their A record is written from has that record
// put together and checked once; and a B record is put together only for a record whose cells
// could make an error in it that the caller does not say itself (BCannotFail). `gated` false puts
// both records together for every record, as RecordErrors does. The errors leave out those of
// the TINs and of required form fields filed blank where the caller says those, and may leave
// out the others it says.
class FireRecordReview final {
public:
    explicit FireRecordReview(const FireFormDescriptor& form, bool gated = true,
                              FireReviewSaid said = {});
    FireRecordReview(const FireRecordReview&) = delete;
    FireRecordReview& operator=(const FireRecordReview&) = delete;

    // Good until the next call. `changed`, where given, marks the record fields (one entry per
    // field) whose cells may differ from those of the record of the last call: what is read of
    // the others again is as it was.
    // `textsAsTyped`: the caller found each of the record's text fields filed as typed
    // (FireTextFiledAsTyped).
    const std::vector<FireFieldCheck::Finding>& Errors(const FormRecords& records, int row,
                                                       const std::vector<char>* changed = nullptr,
                                                       bool textsAsTyped = false);
    // The record fields an A record is written from (FireRecordWriter::PayerFields).
    const std::vector<int>& PayerFields() const { return m_payerFields; }

    // Whether the B record the writer files for the record can hold no error of the review but
    // those the caller says: read from its cells by the rules of the form's tables (the payee's
    // TIN, the text fields' room, the address, the amounts and their signs), and from its own
    // fields as the writer files them and the review reads them.
    bool BCannotFail(const FormRecords& records, int row,
                     const std::vector<char>* changed = nullptr, bool textsAsTyped = false);

private:
    // The errors of one record's A or B record: what the writer reported and then what the
    // rules found that it did not.
    struct Part {
        std::vector<FireFieldCheck::Finding> reported;
        std::vector<FireFieldCheck::Finding> found;
        void Clear() {
            reported.clear();
            found.clear();
        }
    };
    void ReviewA(const FormRecords& records, int row);
    void ReviewB(const FormRecords& records, int row);
    bool SamePayer(const FormRecords& records, int row) const;
    void KeepPayer(const FormRecords& records, int row);
    // The writer's errors of `issues` into `part`, and the rules' findings of `type` it did
    // not report.
    void Sort(Part& part, char type);

    const FireFormDescriptor& m_form;
    const bool m_gated;
    const FireReviewSaid m_said;
    int m_year = 0; // the payment year the writer files
    FireRecordWriter m_writer;
    const std::vector<int>& m_payerFields;
    FireFieldCheck m_check;
    std::vector<FireIssue> m_issues;
    Part m_a;
    Part m_b;
    bool m_haveA = false;
    std::vector<std::string> m_payer; // the cells of PayerFields the A record was written from
    std::vector<FireFieldCheck::Finding> m_errors;
    // Read once from the form's tables.
    struct Text {
        int field;
        FireTextRoom room;
    };
    std::vector<Text> m_texts; // the B record's own text fields before the form's (1-543)
    std::vector<bool> m_inYear;      // per amount: filed in the payment year
    std::vector<bool> m_notNegative; // per amount: the sign rule refuses a negative one
    std::vector<bool> m_amountSaid;  // per amount: the caller says all it could hold
    bool m_textsPassed = false;      // the last call's texts could hold no error
    bool m_addressPassed = false;    // nor its payee's state and ZIP code
    // Per form field, values the review takes in it: the cells (or for a field of a rule, what
    // the rule makes of them) and the field as the writer files them. A new record's and empty
    // cells, where the review takes those, and the last record's it took.
    struct Known {
        bool valid = false;
        std::string cells[3];
        std::string rule;
        std::string bytes;
    };
    std::vector<std::vector<Known>> m_known;
    // Whether the form field `d` of a record of the form's own fields put together (`line`) is
    // one the review takes whatever the other fields hold: not required, with no error of the
    // writer (m_issues) or the rules (m_check) at its positions.
    bool CleanIn(size_t d, const std::string& line) const;
    Known KnownOf(size_t d, const FormRecords& records, int row, const std::string& line) const;
    static std::string RuleOf(const FireFieldSpec& def, const FormRecords& records, int row);
    // Whether the record's own fields can hold no error: as those of the record of the last call
    // that could not, each as one known clean, or as the writer files it and the review reads it.
    bool FormFieldsCannotFail(const FormRecords& records, int row,
                              const std::vector<char>* changed);
    bool m_fieldsPassed = false; // the last call's form fields could hold no error
    bool m_choicesPassed = false; // nor had it boxes of one choice checked together
    std::vector<int> m_choiceFields; // the boxes of the form's choices
    // Per form field of a rule: what it made of the record of the call `m_ruleCall` counts, and
    // the cells it read there. A rule is a function of the cells it reads.
    std::vector<std::string> m_rules;
    std::vector<std::vector<int>> m_ruleReads;
    std::vector<unsigned long long> m_ruleCall;
    unsigned long long m_call = 0;           // BCannotFail's calls
    const std::vector<char>* m_changed = nullptr; // this call's
    // Makes m_rules[d] what the rule makes of the record; false where that was already so.
    bool MakeRule(size_t d, const FormRecords& records, int row);
    std::vector<char> m_put;
    std::vector<const Known*> m_match;
    std::string m_base; // the form's own fields the writer puts the others over
    std::string m_rule;
    std::string m_state, m_zip; // the payee's state and ZIP fields as filed
    int m_payeeTin = -1, m_payeeName = -1, m_payeeStreet = -1, m_payeeCity = -1,
        m_payeeState = -1, m_payeeZip = -1;
    const char* m_startingPayee = nullptr;
};
