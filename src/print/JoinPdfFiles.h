#pragma once

#include <QString>

#include <memory>

// The pages of one PDF file, read and ready to be joined. It may be read in any thread and then
// handed to the thread that joins; the file stays in place until the joined file is written.
class PdfPartPages {
public:
    PdfPartPages();
    ~PdfPartPages();
    PdfPartPages(const PdfPartPages&) = delete;
    PdfPartPages& operator=(const PdfPartPages&) = delete;

    // False, with the reason in `error`, when the file cannot be read or is not a PDF file.
    bool Read(const QString& file, QString* error);

private:
    friend class PdfJoin;
    struct Data;
    std::unique_ptr<Data> d;
};

// Writes the pages of parts, in the order they are added, as one PDF file, the document
// information taken from the first part. Page content streams are copied as they are (not
// decoded and compressed again).
class PdfJoin {
public:
    PdfJoin();
    ~PdfJoin();
    PdfJoin(const PdfJoin&) = delete;
    PdfJoin& operator=(const PdfJoin&) = delete;

    // Takes a part that was read; false, with the reason in `error`, when its pages cannot be
    // copied.
    bool Add(std::unique_ptr<PdfPartPages> part, QString* error);
    // False, with the reason in `error`, when the file cannot be written; nothing is left at
    // `output` then.
    bool Write(const QString& output, QString* error);

private:
    struct Data;
    std::unique_ptr<Data> d;
};
