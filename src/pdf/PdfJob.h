#pragma once

#include "print/PrintRunSettings.h"

#include <QString>

#include <string>
#include <utility>

// The request for one PDF run: the run's settings (the recipient copies of a form, or Form 1096
// pages when the copy is Form 1096) and the file to write. A plain value; the generator keeps its
// own copy for the whole run. The generator reads the form, tax year, copy, duplex layout, page
// count, entries and the left and first top offsets; the rest travels with the request.
struct PdfJob : PrintRunSettings {
    PdfJob() = default;
    PdfJob(PrintRunSettings run, QString path)
        : PrintRunSettings(std::move(run)), outputPath(std::move(path)) {}

    QString outputPath;        // the file to write; the base of the names of a split run
    std::string ownerPassword; // the file is encrypted only when both passwords are set
    std::string userPassword;
};
