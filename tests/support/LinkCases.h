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
    // to one, and gives the name to write to; files are named with `suffix` (".xls"), as
    // readers that go by it need.
    std::function<QString(const QString& root, const QString& suffix)> lay;
    // The file the name opens, under `root`, less the suffix; empty for a loop.
    const char* opens;
};

const std::vector<LinkCase>& LinkCases();

// The cause a loop of links is refused with.
inline constexpr char kLinkLoop[] = "too many levels of symbolic links";

// Every entry under `root`, files and links, each with its link's target or its bytes: a picture
// of the tree to compare before and after a write.
QStringList TreeOf(const QString& root);

// Runs `write(name, &error)` over every case in fresh folders named after `area`; "" when every
// case holds, else each failure on its own line. A write that lands must leave `bytes` in the
// file the name opens and change nothing else; a loop must be refused with kLinkLoop and change
// nothing. `wroteFile` gives a written file as the test compares it (a PDF's page count, a
// book's first cell), or its bytes when not given.
QString WriteThroughEveryLink(
    const QString& area, const QByteArray& bytes,
    const std::function<bool(const QString& name, QString* error)>& write,
    const std::function<QByteArray(const QString&)>& wroteFile = {},
    const QString& suffix = {});

} // namespace testing_support
