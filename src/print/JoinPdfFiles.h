#pragma once

#include <QString>
#include <QStringList>

// Writes the pages of `parts`, in order, as one PDF file at `output`, the document information
// taken from the first part. Page content streams are copied as they are (not decoded and
// compressed again). False, with the reason in `error`, when a part cannot be read or the file
// cannot be written; nothing is left at `output` then.
bool JoinPdfFiles(const QStringList& parts, const QString& output, QString* error);
