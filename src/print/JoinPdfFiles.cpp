#include "print/JoinPdfFiles.h"

#include <QFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <vector>

bool JoinPdfFiles(const QStringList& parts, const QString& output, QString* error) {
    try {
        QPDF joined;
        joined.emptyPDF();
        QPDFPageDocumentHelper pages(joined);
        // Copied pages refer to their source until the file is written.
        std::vector<std::unique_ptr<QPDF>> sources;
        for (const QString& part : parts) {
            auto source = std::make_unique<QPDF>();
            source->processFile(QFile::encodeName(part).constData());
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*source).getAllPages())
                pages.addPage(page, false);
            if (sources.empty()) {
                QPDFObjectHandle info = source->getTrailer().getKey("/Info");
                if (info.isIndirect())
                    joined.getTrailer().replaceKey("/Info", joined.copyForeignObject(info));
            }
            sources.push_back(std::move(source));
        }
        QPDFWriter writer(joined, QFile::encodeName(output).constData());
        writer.setStreamDataMode(qpdf_s_preserve);
        writer.setObjectStreamMode(qpdf_o_disable);
        writer.write();
        return true;
    } catch (const std::exception& e) {
        QFile::remove(output);
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return false;
    }
}
