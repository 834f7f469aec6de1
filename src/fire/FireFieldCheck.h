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
        // what the writer already reported there.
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
    // a field the writer reported on said once, as the writer said it. FireRecordReview gives
    // the same of one record after another.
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
    // country indicator (287) alone, as CheckB applies them.
    void CheckFormFieldsOf(int record, const std::string& line);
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
    void Indicators(int record, const std::string& line);
    void CheckSigns(int record, const std::string& line);
    void CheckFormFields(int record, const std::string& line);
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
    // The starting texts of a new record's name boxes (null: none).
    const char* m_startingPayer = nullptr;
    const char* m_startingPayee = nullptr;
};

// The errors of FireFieldCheck::RecordErrors for one record after another, as the view's checks
// ask for them chunk by chunk: the writer and the field rules are set up once and their buffers
// reused; a run of records alike in the fields their A record is written from has that record
// put together and checked once; and a B record is put together only for a record whose cells
// could make an error in it (BCannotFail). `gated` false puts both records together for every
// record, as RecordErrors does. `tinsSaid`: the caller names what is wrong with a TIN itself, so
// the errors leave out those of the records' TIN fields (positions 12-20), and no B record is
// put together for its TIN alone.
class FireRecordReview final {
public:
    explicit FireRecordReview(const FireFormDescriptor& form, bool gated = true,
                              bool tinsSaid = false);
    FireRecordReview(const FireRecordReview&) = delete;
    FireRecordReview& operator=(const FireRecordReview&) = delete;

    // Good until the next call. `payerAsLast`: the record's fields of PayerFields hold what
    // they held in the record of the last call, so its A record is that one's.
    const std::vector<FireFieldCheck::Finding>& Errors(const FormRecords& records, int row,
                                                       bool payerAsLast = false);
    // The record fields an A record is written from (FireRecordWriter::PayerFields).
    const std::vector<int>& PayerFields() const { return m_writer.PayerFields(); }

    // Whether the B record the writer files for the record can hold no error of the review:
    // read from its cells by the rules of the form's tables (the payee's TIN, the text fields'
    // room, the address, the amounts and their signs), and from its own fields as the writer
    // files them and the review reads them.
    bool BCannotFail(const FormRecords& records, int row);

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
    const bool m_tinsSaid;
    int m_year = 0; // the payment year the writer files
    FireRecordWriter m_writer;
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
    // The cells a record starts with (a new record's, and empty ones), and per form field
    // whether the review takes what the writer files from them and, for a field of a rule,
    // what the rule makes of them.
    struct Start {
        std::vector<std::string> cells;
        std::vector<bool> clean;
        std::vector<std::string> rules;
    };
    std::vector<Start> m_starts;
    // Every form field is clean as a new record has it and read from these cells alone.
    bool m_asNew = false;
    std::vector<int> m_newCells;
    std::string m_state, m_zip; // the payee's state and ZIP fields as filed
    // Whether every form field of the record stands as in a start where the review takes it.
    bool FieldsAsStarted(const FormRecords& records, int row) const;
    int m_payeeTin = -1, m_payeeName = -1, m_payeeCity = -1, m_payeeState = -1, m_payeeZip = -1;
    const char* m_startingPayee = nullptr;
};
