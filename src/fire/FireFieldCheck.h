#pragma once

#include "fire/FireFileWriter.h"

#include <string>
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
    // a field the writer reported on said once, as the writer said it.
    static std::vector<Finding> RecordErrors(const FireFormDescriptor& form,
                                             const FormRecords& records, int row);

private:
    void Add(int record, char type, int first, int last, const std::string& value,
             const std::string& problem, bool warning = false);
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
    int m_currentPayer = -1;
    std::vector<Finding> m_findings;
    std::string m_payee; // of the B record being checked, as FirePayeeText names it
};
