#pragma once

#include "document/RecordTable.h"
#include "formdefs/FormRecords.h"

#include <QString>

#include <string>
#include <vector>

// Note and warning files that a one-step run leaves beside its electronic file. A note's name
// is its message; warnings begin with "x0" to "x6" or "z" and say "DO NOT FILE". Every note is
// written anew with CR LF line ends. The Check… twins return the warning as text instead.
// Every writer returns false when its file could not be written.

// The "Created On" note is pdfout::WriteCreatedOnNote (pdf/OneStepOutput.h).
// The year the run's copies print, and the payment year of its electronic file.
bool WriteTaxYearPrintNote(const QString& folder, const std::string& printYear);
bool WriteTaxYearEfileNote(const QString& folder, const std::string& efileYear);
// Writes "x0" only when the two years differ.
bool WriteTaxYearMismatchNote(const QString& folder, const std::string& efileYear,
                              const std::string& printYear);

// With an empty folder the note goes beside the program and is opened for the user.
bool WritePayerCountNote(const QString& folder, int payers, const std::string& payerText);
bool WriteRecipientCountNote(const QString& folder, int recipients,
                             const std::string& recipientText);

// A corrected field (field 1 where none is given) the file files as a correction ("G", "C", "2",
// "X", "YES", "1" …) marks one.
void CountOriginalsAndCorrections(const RecordTable& records, int& originals, int& corrections);
void CountOriginalsAndCorrections(const FormRecords& records, int correctedField, int& originals,
                                  int& corrections);
// The two count notes, counted alike, and "x1" when both counts are above 0.
bool WriteOriginalsCorrectionsNotes(const RecordTable& records, const QString& folder);
bool WriteOriginalsCorrectionsNotes(const FormRecords& records, int correctedField,
                                    const QString& folder);
std::string CheckOriginalsAndCorrections(const RecordTable& records);
std::string CheckOriginalsAndCorrections(const FormRecords& records, int correctedField);

bool WriteNoForeignPayeesNote(const QString& folder);
bool WriteForeignPayeesNote(const std::vector<std::string>& lines, const QString& folder);

// Payer data counting up by one from the first record to the second (three records at least).
bool WritePayerIncrementNote(const RecordTable& records, const QString& folder);
std::string CheckPayerIncrement(const RecordTable& records);
// The variant of 3921 and 3922, whose records have no payer phone.
bool WriteStockPayerIncrementNote(const RecordTable& records, const QString& folder);
std::string CheckStockPayerIncrement(const RecordTable& records);
// The same over the form's own payer fields; a phone field below 0 is the stock variant.
struct PayerIncrementFields {
    int tin;
    int phone;
    int zip;
};
bool WritePayerIncrementNote(const FormRecords& records, const PayerIncrementFields& fields,
                             const QString& folder);
std::string CheckPayerIncrement(const FormRecords& records, const PayerIncrementFields& fields);

// One "z" note per pair of equal payer EINs in the payer list (three entries at least).
bool WritePayerEinGroupingNote(const QString& folder, const std::vector<int>& indexes,
                               const std::vector<std::string>& names,
                               const std::vector<std::string>& eins);

// Reads the electronic file and writes "x3" to "x6" for shifted, mis-sized and bad-amount
// records.
bool WriteShiftedRecordNotes(const QString& folder, const QString& firePath);
std::string CheckShiftedRecords(const QString& firePath);
