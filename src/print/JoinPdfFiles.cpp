#include "print/JoinPdfFiles.h"

#include <QFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <stdexcept>
#include <vector>

namespace {

void Tell(QString* error, const std::exception& e) {
    if (error)
        *error = QString::fromLocal8Bit(e.what());
}

} // namespace

struct PdfPartPages::Data {
    QFile file; // mapped and read in place: kept as long as the pages
    QPDF pdf;
    std::vector<QPDFPageObjectHelper> pages;
};

PdfPartPages::PdfPartPages() = default;
PdfPartPages::~PdfPartPages() = default;

bool PdfPartPages::Read(const QString& file, QString* error) {
    try {
        d = std::make_unique<Data>();
        d->file.setFileName(file);
        // Read from the file mapped in memory: through the file the reader seeks and reads for
        // every object. The mapping's pages are the file's own, not a copy.
        const uchar* bytes = nullptr;
        if (d->file.open(QIODevice::ReadOnly))
            bytes = d->file.map(0, d->file.size());
        if (!bytes)
            throw std::runtime_error(d->file.errorString().toStdString());
        d->pdf.processMemoryFile("part", reinterpret_cast<const char*>(bytes),
                                 static_cast<size_t>(d->file.size()));
        d->pages = QPDFPageDocumentHelper(d->pdf).getAllPages();
        return true;
    } catch (const std::exception& e) {
        d.reset();
        Tell(error, e);
        return false;
    }
}

struct PdfJoin::Data {
    QPDF joined;
    // Copied pages refer to their source until the file is written.
    std::vector<std::unique_ptr<PdfPartPages>> sources;
};

PdfJoin::PdfJoin() : d(std::make_unique<Data>()) {
    d->joined.emptyPDF();
}

PdfJoin::~PdfJoin() = default;

bool PdfJoin::Add(std::unique_ptr<PdfPartPages> part, QString* error) {
    try {
        if (!part || !part->d)
            throw std::runtime_error("the part was not read");
        QPDFPageDocumentHelper pages(d->joined);
        for (QPDFPageObjectHelper& page : part->d->pages)
            pages.addPage(page, false);
        if (d->sources.empty()) {
            QPDFObjectHandle info = part->d->pdf.getTrailer().getKey("/Info");
            if (info.isIndirect())
                d->joined.getTrailer().replaceKey("/Info", d->joined.copyForeignObject(info));
        }
        d->sources.push_back(std::move(part));
        return true;
    } catch (const std::exception& e) {
        Tell(error, e);
        return false;
    }
}

bool PdfJoin::Write(const QString& output, QString* error) {
    try {
        QPDFWriter writer(d->joined, QFile::encodeName(output).constData());
        writer.setStreamDataMode(qpdf_s_preserve);
        writer.setObjectStreamMode(qpdf_o_disable);
        writer.write();
        return true;
    } catch (const std::exception& e) {
        QFile::remove(output);
        Tell(error, e);
        return false;
    }
}
