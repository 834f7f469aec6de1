#pragma once

#include "document/FunctionsDate.h"

#include <QString>

#include <functional>
#include <string>

// The transmitter data that fills the T record of every electronic file: one set for all
// forms, kept in "fire basics.txt" beside the program (18 lines, CR LF ends: the seventeen that
// earlier versions read and write, then the payment year itself). Texts are single-byte
// Windows-1252 as the file holds them.
struct TransmitterData {
    // The place of the payment year among today's choices: 0 the newest tax year … 5.
    int paymentYear = 0;
    std::string ein;
    std::string tcc;
    int testFile = 0;
    int foreignEntity = 0;
    std::string name;
    std::string nameContinuation;
    std::string companyName;
    std::string companyContinuation;
    std::string address;
    std::string city;
    int state = -1; // state-table entry number minus one; -1 when none was chosen
    std::string zip;
    std::string contactName;
    std::string contactPhone;
    std::string contactEmail;

    bool operator==(const TransmitterData&) const = default;
};

inline const QString kStatusComplete = QStringLiteral("complete");
inline const QString kStatusIncomplete = QStringLiteral("incomplete");

// Reads the file whole; a missing file or missing lines give empty texts and choice 0.
TransmitterData LoadTransmitterData();
TransmitterData ParseTransmitterData(const QByteArray& bytes);
// The 18 lines as the file holds them ("\n" ends; CR LF on disk).
std::string FormatTransmitterData(const TransmitterData& data);
// Replaces the file atomically; false with the reason when it could not be written.
bool SaveTransmitterData(const TransmitterData& data, QString* error = nullptr);
// Called after every successful save, so status shown elsewhere can follow.
void SetTransmitterSavedListener(std::function<void()> listener);

// "complete" when the EIN is nine digits (hyphens aside), the TCC five characters, the names,
// address, city, ZIP and contact lines are filled and, for a transmitter that is not a foreign
// entity, a state is chosen; else "incomplete".
QString TransmitterStatusOf(const TransmitterData& data);
// The status of the saved data.
QString GetTransmitterDataStatus();
// One line per failed rule, each ended by CR LF; empty when the data is complete.
QString ListTransmitterProblems(const TransmitterData& data);
