#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace testing_support {

// A name that reaches its file through symbolic links, laid out in a fresh folder. A write
// to the name must replace the file that opening the name reads, as the system resolves it;
// a loop of links must be refused with the system's cause and leave every link as it was.
struct LinkCase {
    const char* name;
    // Lays the links out under `root`, with an older file holding "older" where the name leads
    // to one, and gives the name to write to.
    std::function<QString(const QString& root)> lay;
    // The file the name opens, under `root`; empty for a loop.
    const char* opens;
};

const std::vector<LinkCase>& LinkCases();

// The cause a loop of links is refused with.
inline constexpr char kLinkLoop[] = "too many levels of symbolic links";

// Every entry under `root`, files and links, each with its link's target or its bytes: a picture
// of the tree to compare before and after a write.
QStringList TreeOf(const QString& root);

// After a write of `bytes` to the case's name, `wrote` being what the write said and `error` its
// cause: empty when all holds, else what went wrong. `before` is TreeOf(root) before the write.
// `wroteFile` gives the bytes of a written file as the test compares them (a PDF's page count,
// a book's cells), or the file's bytes when not given.
QString CheckWriteThrough(const LinkCase& link, const QString& root, const QStringList& before,
                          bool wrote, const QString& error, const QByteArray& bytes,
                          const std::function<QByteArray(const QString&)>& wroteFile = {});

// Runs `write(name, &error)` over every case in fresh folders named after `area`; "" when every
// case holds, else each failure on its own line.
QString WriteThroughEveryLink(
    const QString& area, const QByteArray& bytes,
    const std::function<bool(const QString& name, QString* error)>& write,
    const std::function<QByteArray(const QString&)>& wroteFile = {});

} // namespace testing_support
