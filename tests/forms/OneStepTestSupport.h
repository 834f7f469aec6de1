#pragma once

#include "FormsTestSupport.h"

#include "formdefs/FormDefinition.h"
#include "forms/OneStepRun.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class CRecordView;

namespace onestep_test {

// One row of a test workbook, by the form's roles; the layout's columns decide where each goes.
struct PayeeRow {
    std::string payerName = "ACME CORPORATION OF AMERICA";
    std::string payerTin = "27-1234567";
    std::string payerZip = "62701";
    std::string payerPhone = "2175550100";
    std::string recipientName = "JANE DOE";
    std::string recipientTin = "401-22-3344";
    std::string recipientStreet = "5 ELM ST";
    std::string recipientCity = "ALBANY";
    std::string recipientState = "NY";
    std::string recipientZip = "12207";
    std::string corrected;
    std::string voidMark;
};

// The rows of two payers (ACME with JANE DOE, then BETA with JOHN ROE).
std::vector<PayeeRow> TwoPayers();

// A workbook of the form's import layout: a header row, then one row per payee with every
// amount column "100.00" and every date column 15 January 2025.
// A cell text for a field the publication requires in the form's electronic file (its first
// code, a checked mark, a date); empty for any other field.
std::string RequiredText(const FormDefinition& def, int field);

QString WriteFormWorkbook(const FormDefinition& def, const QString& name,
                          const std::vector<PayeeRow>& rows);

// Complete transmitter data, the clock in January 2026 (tax year 2025) and a scripted run:
// the fixture's document, one view of the form and the scripted answers.
class OneStepFixture {
public:
    explicit OneStepFixture(const FormDefinition& def);
    ~OneStepFixture();

    CRecordView& View() { return *m_view; }
    ScriptedOneStepUi& Ui() { return *m_ui; }
    forms_test::DocumentFixture& Doc() { return m_doc; }
    QStringList Messages() { return m_doc.MessageTexts(); }
    // The payer folder "<FIRE root>/<form>/[<title>] <payer>".
    QString PayerFolder(const QString& title, const QString& payer) const;

private:
    const FormDefinition& m_def;
    forms_test::DocumentFixture m_doc;
    std::unique_ptr<struct ClockHolder> m_clock;
    ScriptedOneStepUi* m_ui = nullptr;
    CRecordView* m_view = nullptr;
};

// Complete transmitter data beside the program, payment year 2025.
void SaveCompleteTransmitter();

// The files directly in a folder, sorted.
QStringList FileNames(const QString& folder);

} // namespace onestep_test
