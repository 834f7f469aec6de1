#pragma once

#include <QString>

#include <memory>

// Writes the pages of PDF files, in the order they are added, as one PDF file. Each file's pages
// are written as it is added and the file is then let go, so memory stays that of one file
// whatever the number of files. Page content streams are copied as they are (not decoded and
// compressed again); a font, colour space or other resource that several files embed alike
// (the same font subset, whatever its subset tag) is written once and shared. The catalog and
// document information come from the first file; the joined file's version is the highest of
// the files'.
class PdfJoin {
public:
    // Nothing appears at `output`, and a file already there stays as it was, until Finish
    // succeeds.
    explicit PdfJoin(const QString& output);
    ~PdfJoin();
    PdfJoin(const PdfJoin&) = delete;
    PdfJoin& operator=(const PdfJoin&) = delete;

    // Writes the pages of the PDF file `file`; the file is not needed afterwards. False, with
    // the reason in `error`, when it cannot be read or the joined file cannot be written.
    bool Add(const QString& file, QString* error);
    // Completes the joined file and puts it in place of any file at `output`. False, with the
    // reason in `error`, when no file was added or it cannot be written; `output` is then left
    // as it was, as it is by a join dropped without Finish.
    bool Finish(QString* error);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// The pages of the PDF file `file` read back as a whole file: its end marker at its end, its
// cross-reference table found there, every object it lists starting where the table says, and the count of its page
// tree. -1 when the file cannot be read so, such as a file cut short.
int WholePdfPageCount(const QString& file);
