#pragma once

#include "pdf/PdfCanvas.h"

#include <QString>

#include <memory>
#include <string>

// The only place that talks to LibHaru: one PDF document and its letter-size pages.
class HaruDocument {
public:
    HaruDocument();
    ~HaruDocument();
    HaruDocument(const HaruDocument&) = delete;
    HaruDocument& operator=(const HaruDocument&) = delete;

    // False when the library gave no document.
    bool IsValid() const;
    // Compression of every stream; false when the library refused it.
    bool CompressAll();
    // Owner and user password, print/edit/copy permissions, 128-bit revision-3 encryption.
    void Encrypt(const std::string& ownerPassword, const std::string& userPassword);
    // Adds a 612 x 792-point page and makes it the page that Canvas() draws on. Its repeated
    // parts (PdfCanvas::BeginRepeatedPart) are drawn once for the whole document.
    PdfCanvas& AddLetterPage();
    // Writes the document over any older file, which a failed write keeps; on failure `detail`
    // names the library's error or the system's cause.
    bool SaveToFile(const QString& path, std::string* detail);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The text the library's error handler writes to the standard output.
std::string FormatHaruError(unsigned long errorNumber, unsigned long detailNumber);
