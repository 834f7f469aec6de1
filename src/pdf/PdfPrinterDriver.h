#pragma once

#include <QString>

#include <functional>
#include <string>

class QPainter;

// Our stand-in for the PDF printer driver: it reads the driver's settings file
// ("pdf995.ini"), prints the pages it is given as a PDF to the path the settings name and
// encrypts that PDF with the settings' passwords.

// The owner password the settings file carries; a setting of the profile, with the driver's
// fixed value as its default.
QString Pdf995OwnerPassword();
void SetPdf995OwnerPassword(const QString& password);

struct Pdf995Settings {
    bool read = false;
    QString outputPath;        // after "Output File="
    std::string ownerPassword; // "-sOwnerPassword=" of the conversion parameters
    std::string userPassword;  // "-sUserPassword=", empty when the line has none
};
Pdf995Settings ReadPdf995Settings(const QString& iniPath);

// Draws `pageCount` letter pages through `drawPage` (0-based page, painter measured in device
// pixels of the painter's device) into the PDF the settings name, encrypted with 128-bit RC4
// (revision 3) when an owner password is set. Afterwards the settings file keeps no password.
// False with a reason when the settings cannot be read or the PDF cannot be written.
bool PrintToPdf995(const QString& iniPath, int pageCount,
                   const std::function<void(QPainter& painter, int page)>& drawPage,
                   QString* error);

// Encrypts a PDF file in place: revision 3, 128-bit key, every permission granted.
bool EncryptPdfFile(const QString& path, const std::string& ownerPassword,
                    const std::string& userPassword, QString* error);
