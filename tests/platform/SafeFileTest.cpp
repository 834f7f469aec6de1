#include "platform/InterruptedSave.h"
#include "platform/SafeFile.h"
#include "platform/TextFile.h"

#include "support/FileLimits.h"
#include "support/LinkCases.h"
#include "support/OpenWatch.h"
#include "support/OwnerCases.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

using testing_support::NewTempFolder;
using testing_support::ReadAll;
using testing_support::WriteAll;

namespace {

const char kTooLarge[] = "the file is too large for the disk or the system's file size limit";

QByteArray Pattern(qsizetype size, char first) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(first + i % 23);
    return bytes;
}

// A mode as "chmod" takes it: "600".
std::string Octal(unsigned mode) {
    return QString::number(mode, 8).toStdString();
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// Written whole, the new file takes the older one's place and keeps its permissions; a file
// that is written in many small pieces and moved about in is whole too.
TEST(SafeFile, ReplacesTheOlderFileWhenWhole) {
    const QString folder = NewTempFolder(QStringLiteral("whole"));
    const QString path = folder + QStringLiteral("/notes.txt");
    WriteAll(path, "older");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    platform::SafeFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = Pattern(200000, 'a');
    for (qsizetype at = 0; at < bytes.size(); at += 7)
        ASSERT_EQ(file.write(bytes.mid(at, 7)), bytes.mid(at, 7).size());
    EXPECT_EQ(ReadAll(path), QByteArray("older")); // nothing replaced before Commit
    ASSERT_TRUE(file.seek(3));
    ASSERT_EQ(file.write("XYZ"), 3);
    EXPECT_EQ(file.size(), bytes.size());
    ASSERT_TRUE(file.Commit()) << file.Reason().toStdString();

    QByteArray expected = bytes;
    expected.replace(3, 3, "XYZ");
    EXPECT_EQ(ReadAll(path), expected);
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                               QFileDevice::ReadGroup | QFileDevice::WriteGroup),
              QFileDevice::Permissions());
    EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("notes.txt")});

    // Given up, or dropped unfinished, it leaves the older file and nothing beside it.
    {
        platform::SafeFile cancelled(path);
        ASSERT_TRUE(cancelled.open(QIODevice::WriteOnly));
        cancelled.write("new");
        cancelled.Cancel();
        EXPECT_FALSE(cancelled.Commit());
        platform::SafeFile dropped(path);
        ASSERT_TRUE(dropped.open(QIODevice::WriteOnly));
        dropped.write("new");
    }
    EXPECT_EQ(ReadAll(path), expected);
    EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("notes.txt")});

#ifndef _WIN32
    // A link is written through: the file it points at is replaced, the link stays a link.
    const QString link = folder + QStringLiteral("/link.txt");
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(platform::WriteFileAtomic(link, "through the link"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(path), QByteArray("through the link"));
    QFile::remove(link);
#endif

    // A missing folder is named as the cause.
    QString error;
    EXPECT_FALSE(platform::WriteFileAtomic(folder + QStringLiteral("/missing/a.txt"), "x", &error));
    EXPECT_EQ(error.toStdString(), "its folder does not exist");
}

#ifndef _WIN32
// As under "ulimit -f 1": the system takes 1,024 bytes of a file and refuses the rest. Whether
// the file goes out in one piece, in small pieces that wait in the buffer until Commit, or in
// pieces larger than the buffer, the older file stays byte for byte and the cause is named.
TEST(SafeFile, KeepsTheOlderFileUnderAFileSizeLimit) {
    struct Case {
        const char* name;
        qsizetype size;
        qsizetype piece; // 0: all in one write through WriteFileAtomic
    };
    const Case cases[] = {
        {"4.6 KB at once", 4700, 0},
        {"8.7 KB at once", 8900, 0},
        {"193 KB at once", 197000, 0},
        {"4.6 KB in small pieces", 4700, 10},
        {"193 KB in large pieces", 197000, 70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = NewTempFolder(QStringLiteral("limit"));
        const QString path = folder + QStringLiteral("/book.xls");
        const QByteArray older = Pattern(c.size + 100, 'A');
        WriteAll(path, older);
        const QByteArray bytes = Pattern(c.size, 'a');
        bool written = true;
        QString error;
        {
            const testing_support::ScopedFileSizeLimit limit(1024);
            ASSERT_TRUE(limit.Active());
            if (c.piece == 0) {
                written = platform::WriteFileAtomic(path, bytes, &error);
            } else {
                platform::SafeFile file(path);
                written = file.open(QIODevice::WriteOnly);
                for (qsizetype at = 0; written && at < bytes.size(); at += c.piece)
                    written = file.write(bytes.mid(at, c.piece)) == bytes.mid(at, c.piece).size();
                written = written && file.Commit();
                error = file.Reason();
            }
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(error.toStdString(), kTooLarge);
        EXPECT_EQ(ReadAll(path), older);
        EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("book.xls")});
    }
}
#endif

namespace {

// On a full disk, a 4.6 KB file written over an older one of its size fails and keeps it.
int SaveOnAFullDisk(const QString& disk) {
    const QString path = disk + QStringLiteral("/payroll.ten");
    const QByteArray older = Pattern(4700, 'A');
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(older) != older.size() || !file.flush())
            return 10;
    }
    if (!testing_support::FillDisk(disk))
        return 11;
    QString error;
    if (platform::WriteFileAtomic(path, Pattern(4700, 'a'), &error))
        return 12;
    if (error != QStringLiteral("the disk is full"))
        return 13;
    QByteArray now;
    if (!platform::ReadFileBytes(path, &now) || now != older)
        return 14;
    if (QDir(disk).entryList(QDir::Files | QDir::Hidden).size() != 2)
        return 15;
    return 0;
}

} // namespace

// A real full disk, no stand-in: the write itself or the flush before the close is refused.
TEST(SafeFile, KeepsTheOlderFileOnAFullDisk) {
    const QString disk = NewTempFolder(QStringLiteral("disk"));
    const int result = testing_support::RunOnASmallDisk(disk, SaveOnAFullDisk);
    if (result == testing_support::kNoSmallDisk)
        GTEST_SKIP() << "no memory disk can be mounted here";
    EXPECT_EQ(result, 0);
}

#ifndef _WIN32
namespace {

using testing_support::FileMode;
constexpr QFileDevice::Permissions kPrivate = testing_support::kOwnerOnly;

// The two ways a file is written over another: through SafeFile, and a whole file another
// writer made in a temporary beside it, put in place.
struct Writer {
    const char* name;
    std::function<bool(const QString& path, const QByteArray& bytes, QString* error)> write;
};

const Writer kWriters[] = {
    {"SafeFile", [](const QString& path, const QByteArray& bytes,
                    QString* error) { return platform::WriteFileAtomic(path, bytes, error); }},
    // A library that writes only by name, given the name that leads to the temporary itself.
    {"by name",
     [](const QString& path, const QByteArray& bytes, QString* error) {
         platform::SafeFile file(path);
         if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
             QFile byName(file.HandlePath());
             if (!byName.open(QIODevice::WriteOnly) || byName.write(bytes) != bytes.size())
                 return false;
             byName.close();
             if (file.Commit())
                 return true;
         }
         *error = file.Reason();
         return false;
     }},
};

} // namespace

// A file the user made private stays private when a new one replaces it, whichever way it is
// written; a new file gets the ordinary mode.
TEST(SafeFile, AReplacedFileKeepsTheOlderFilesMode) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        const QString folder = NewTempFolder(QStringLiteral("mode"));
        const QString path = folder + QStringLiteral("/copies.pdf");
        WriteAll(path, "older");
        ASSERT_TRUE(QFile::setPermissions(path, kPrivate));
        QString error;
        ASSERT_TRUE(writer.write(path, "newer", &error)) << error.toStdString();
        EXPECT_EQ(ReadAll(path), QByteArray("newer"));
        EXPECT_EQ(FileMode(path), kPrivate);

        const QFileDevice::Permissions group =
            kPrivate | QFileDevice::ReadGroup | QFileDevice::ExeOwner;
        ASSERT_TRUE(QFile::setPermissions(path, group));
        ASSERT_TRUE(writer.write(path, "again", &error)) << error.toStdString();
        EXPECT_EQ(FileMode(path), group);
        EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("copies.pdf")});
    }
}

// A name reached through links is written where opening it reads, whichever way it is
// written: a relative link inside a linked folder resolves from the folder it really lies in,
// and a loop of links is refused with its cause, every link left as it was.
TEST(SafeFile, WritesWhereTheNameOpensThroughLinks) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        EXPECT_EQ(testing_support::WriteThroughEveryLink(
                      QStringLiteral("links"), "newer",
                      [&writer](const QString& name, QString* error) {
                          return writer.write(name, "newer", error);
                      })
                      .toStdString(),
                  "");
    }
}

// Whoever writes over whose file, the new file keeps the older one's owner and group where the
// writer may keep them (root both, a member of the group the group) and its mode; a setuid or
// setgid bit goes along only with the owner (and group), and a group that is not the older
// file's gets nothing more than every other user had.
TEST(SafeFile, AReplacedFileKeepsItsOwnerAndGroup) {
    if (!testing_support::CanActAsOtherUsers())
        GTEST_SKIP() << "needs root to act as the users of the cases";
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        EXPECT_EQ(testing_support::KeepsOwnerThroughEveryCase(
                      QStringLiteral("owner"), "newer",
                      [&writer](const QString& name, QString* error) {
                          return writer.write(name, "newer", error);
                      })
                      .toStdString(),
                  "");
    }
}

namespace {

void Link(const QString& link, const QString& target, uid_t owner) {
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), owner, owner), 0);
}

} // namespace

// In a sticky folder anyone may write to (the system's shared temporary folder), another user's
// link is never followed: not by root, not by a third user, whether its target exists or not,
// and whatever the machine's own protection is set to. Nothing is written and the link stays.
// A link of the writer's own, or of the folder's owner, is followed.
TEST(SafeFile, AnotherUsersLinkInASharedFolderIsRefused) {
    using testing_support::kFiler;
    using testing_support::kThirdUser;
    if (!testing_support::CanActAsOtherUsers())
        GTEST_SKIP() << "needs root to plant another user's link";
    struct Case {
        const char* name;
        uid_t linkOwner;
        uid_t writer; // 0: root
        bool targetExists;
        bool followed;
    };
    const Case cases[] = {
        {"root follows a filer's link to its file", kFiler, 0, true, false},
        {"root follows a filer's dangling link", kFiler, 0, false, false},
        {"a third user follows a filer's link to its file", kFiler, kThirdUser, true, false},
        {"a third user follows a filer's dangling link", kFiler, kThirdUser, false, false},
        {"root follows its own link", 0, 0, true, true},
        {"a third user follows the folder owner's link", 0, kThirdUser, true, true},
        {"a third user follows its own dangling link", kThirdUser, kThirdUser, false, true},
    };
    for (const Writer& writer : kWriters) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << writer.name << ": " << c.name);
            const QString shared = NewTempFolder(QStringLiteral("shared"));
            testing_support::OpenToEveryUser(shared, 01777);
            // The file the link leads to is one the writer may write: its own, in its folder.
            const QString home = NewTempFolder(QStringLiteral("home"));
            testing_support::OpenToEveryUser(home, 0755);
            ASSERT_EQ(::chown(QFile::encodeName(home).constData(), c.writer, c.writer), 0);
            const QString target = home + QStringLiteral("/return.ten");
            if (c.targetExists) {
                WriteAll(target, "older");
                ASSERT_EQ(::chown(QFile::encodeName(target).constData(), c.writer, c.writer), 0);
            }
            const QString link = shared + QStringLiteral("/report.pdf");
            Link(link, target, c.linkOwner);
            const auto trees = [&shared, &home] {
                return (testing_support::TreeOf(shared) + testing_support::TreeOf(home))
                    .join(QLatin1Char('\n'))
                    .toStdString();
            };
            const std::string before = trees();
            bool wrote = false;
            QString error;
            {
                const testing_support::ScopedUser as(c.writer, c.writer);
                ASSERT_TRUE(c.writer == 0 || as.Active());
                wrote = writer.write(link, "newer", &error);
            }
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            if (c.followed) {
                EXPECT_TRUE(wrote) << error.toStdString();
                EXPECT_EQ(ReadAll(target), QByteArray("newer"));
            } else {
                EXPECT_FALSE(wrote);
                EXPECT_EQ(error.toStdString(), "permission denied");
                EXPECT_EQ(trees(), before);
            }
        }
    }
}

// Links are counted over the whole name as the system counts them: a folder reached through a
// link and then a chain of links is written exactly where the system's own open reads it, and
// refused with its cause where that open is.
TEST(SafeFile, LinksAreCountedOverTheWholeName) {
    for (const Writer& writer : kWriters) {
        for (const int chain : {38, 39, 40}) {
            SCOPED_TRACE(testing::Message() << writer.name << ": a folder link and " << chain
                                            << " links");
            const QString root = NewTempFolder(QStringLiteral("count"));
            ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("real")));
            ASSERT_TRUE(QFile::link(QStringLiteral("real"), root + QStringLiteral("/dirlink")));
            for (int i = 0; i < chain; ++i)
                ASSERT_TRUE(QFile::link(i + 1 < chain ? QStringLiteral("c%1").arg(i + 1)
                                                      : QStringLiteral("target"),
                                        root + QStringLiteral("/real/c%1").arg(i)));
            WriteAll(root + QStringLiteral("/real/target"), "older");
            const QString name = root + QStringLiteral("/dirlink/c0");
            const int opened = ::open(QFile::encodeName(name).constData(), O_RDONLY);
            const bool systemOpens = opened >= 0;
            if (systemOpens)
                ::close(opened);
            const auto tree = [&root] {
                return testing_support::TreeOf(root).join(QLatin1Char('\n')).toStdString();
            };
            const std::string before = tree();
            QString error;
            const bool wrote = writer.write(name, "newer", &error);
            EXPECT_EQ(wrote, systemOpens) << error.toStdString();
            if (systemOpens) {
                EXPECT_EQ(ReadAll(root + QStringLiteral("/real/target")), QByteArray("newer"));
            } else {
                EXPECT_EQ(error.toStdString(), testing_support::kLinkLoop);
                EXPECT_EQ(tree(), before);
            }
        }
    }
}

// The temporary that takes a file's place is private whenever it is opened, from its first byte
// on, whatever the older file's mode (one everybody may read, a setuid program); only once in
// place does it have that mode. A new file, with no older one, gets the mode every new file gets.
TEST(SafeFile, TheTemporaryIsPrivateFromItsFirstByte) {
    for (const Writer& writer : kWriters) {
        for (const mode_t older : {0600u, 0644u, 06755u}) {
            SCOPED_TRACE(testing::Message() << writer.name << " over " << std::oct << older);
            const QString folder = NewTempFolder(QStringLiteral("private"));
            const QString path = folder + QStringLiteral("/tins.txt");
            WriteAll(path, "older");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), older), 0);
            testing_support::OpenWatch watch(folder);
            if (!watch.Unavailable().isEmpty())
                GTEST_SKIP() << watch.Unavailable().toStdString();
            QString error;
            ASSERT_TRUE(writer.write(path, "newer", &error)) << error.toStdString();
            auto opens = watch.Stop();
            // The older file itself is opened as writing it in place opens it.
            const QString itself = QFileInfo(path).canonicalFilePath();
            std::erase_if(opens, [&itself](const auto& open) { return open.path == itself; });
            EXPECT_FALSE(opens.empty());
            EXPECT_EQ(testing_support::OpenWatch::NotPrivate(opens), "");
            struct stat now {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &now), 0);
            EXPECT_EQ(Octal(now.st_mode & 07777), Octal(older));
        }
        const QString folder = NewTempFolder(QStringLiteral("private"));
        const mode_t mask = ::umask(022);
        const QString fresh = folder + QStringLiteral("/new.txt");
        QString error;
        ASSERT_TRUE(writer.write(fresh, "new", &error)) << error.toStdString();
        ::umask(mask);
        struct stat made {};
        ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &made), 0);
        EXPECT_EQ(Octal(made.st_mode & 07777), "644");
    }
}

namespace {

// A SafeFile that notes its temporary's mode as each piece goes to the system and once the
// whole is on disk, calling on to the real writes.
class ModeNotingFile final : public platform::SafeFile {
public:
    using SafeFile::SafeFile;
    std::vector<std::string> modes;

protected:
    qint64 WriteSome(const char* data, qint64 size) override {
        Note();
        return SafeFile::WriteSome(data, size);
    }
    bool SyncToDisk() override {
        const bool synced = SafeFile::SyncToDisk();
        Note();
        return synced;
    }

private:
    void Note() {
        struct stat now {};
        modes.push_back(::fstat(static_cast<int>(Handle()), &now) == 0 ? Octal(now.st_mode & 07777)
                                                                        : "unknown");
    }
};

} // namespace

// The safe file's own temporary stays private while it is written, piece by piece, and after
// its last byte is flushed; a setuid bit never appears on it before it is in place. The file
// then has the mode a write in place leaves: root keeps a program's setuid and setgid bits, and
// the program's own owner loses them, as the system takes them from a program its owner writes.
TEST(SafeFile, ItsOwnTemporaryStaysPrivateUntilItsLastByte) {
    for (const mode_t older : {0644u, 06755u}) {
        SCOPED_TRACE(testing::Message() << "over " << std::oct << older);
        const QString path = NewTempFolder(QStringLiteral("pieces")) + QStringLiteral("/book.xls");
        WriteAll(path, "older");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), older), 0);
        ModeNotingFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray bytes = Pattern(300000, 'a');
        for (qsizetype at = 0; at < bytes.size(); at += 100000)
            ASSERT_EQ(file.write(bytes.mid(at, 100000)), 100000);
        ASSERT_TRUE(file.Commit()) << file.Reason().toStdString();
        EXPECT_EQ(file.modes, std::vector<std::string>(4, "600"));
        EXPECT_EQ(ReadAll(path), bytes);
        struct stat now {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &now), 0);
        const mode_t left = ::geteuid() == 0 ? older : older & ~(S_ISUID | S_ISGID);
        EXPECT_EQ(Octal(now.st_mode & 07777), Octal(left));
    }
}

namespace {

// A link in an ordinary folder to a file on another file system (the memory disk), written
// through whichever way, before its target exists and over it: the target takes each new
// file with the older one's mode, the link stays, and nothing is left on either side.
int WriteThroughALinkToAnotherDisk(const QString& disk) {
    const QString folder = NewTempFolder(QStringLiteral("links"));
    int check = 10;
    for (const Writer& writer : kWriters) {
        const QString target = disk + QStringLiteral("/") + QLatin1String(writer.name);
        const QString link = folder + QStringLiteral("/") + QLatin1String(writer.name);
        if (!QFile::link(target, link))
            return check + 1;
        QString error;
        if (!writer.write(link, "first", &error))
            return check + 2;
        if (ReadAll(target) != "first" || !QFileInfo(link).isSymLink())
            return check + 3;
        if (!QFile::setPermissions(target, kPrivate))
            return check + 4;
        if (!writer.write(link, "second", &error))
            return check + 5;
        if (ReadAll(target) != "second" || !QFileInfo(link).isSymLink() ||
            FileMode(target) != kPrivate)
            return check + 6;
        check += 10;
    }
    const QStringList both{QStringLiteral("by name"), QStringLiteral("SafeFile")};
    if (FilesIn(disk) != both || FilesIn(folder) != both)
        return 40;

    // A file written on the disk and put in place of a name on the other file system is copied
    // across.
    const QString across = folder + QStringLiteral("/across.txt");
    WriteAll(across, "older");
    if (!QFile::setPermissions(across, kPrivate))
        return 41;
    platform::SafeFile written(disk + QStringLiteral("/written"));
    if (!written.open(QIODevice::WriteOnly) || written.write("from the disk") != 13 ||
        !written.CommitAs(across))
        return 42;
    if (ReadAll(across) != "from the disk" || FileMode(across) != kPrivate ||
        FilesIn(disk).size() != 2)
        return 43;
    return 0;
}

} // namespace

TEST(SafeFile, WritesThroughALinkToAFileOnAnotherDisk) {
    const int result = testing_support::RunOnASmallDisk(NewTempFolder(QStringLiteral("disk")),
                                                        WriteThroughALinkToAnotherDisk);
    if (result == testing_support::kNoSmallDisk)
        GTEST_SKIP() << "no memory disk can be mounted here";
    EXPECT_EQ(result, 0);
}
namespace {

// A file of two names, `older` bytes, written over with `newer` on a disk that has `room` bytes
// left: the write fails ("the disk is full") and the older bytes stay under both names, with
// nothing left beside them. With room for the new file and the copy of the older one but not for
// the older file to grow, the room it needs cannot be reserved, and the save is refused before
// the file changes at all: its time of last change stays as it was.
int WriteTwoNamesOnADiskThatFills(const QString& disk, qsizetype older, qsizetype newer,
                                  qsizetype room) {
    int check = 10;
    for (const Writer& writer : kWriters) {
        const QString path = disk + QStringLiteral("/payers.ten");
        const QString second = disk + QStringLiteral("/payers copy.ten");
        const QByteArray before = Pattern(older, 'A');
        WriteAll(path, before);
        if (::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()) != 0)
            return check + 1;
        const QString reserve = disk + QStringLiteral("/reserve");
        if (room > 0)
            WriteAll(reserve, QByteArray(room, 'r'));
        if (!testing_support::FillDisk(disk) || (room > 0 && !QFile::remove(reserve)))
            return check + 2;
        struct stat untouched {};
        if (::stat(QFile::encodeName(path).constData(), &untouched) != 0)
            return check + 2;
        QString error;
        if (writer.write(path, Pattern(newer, 'a'), &error))
            return check + 3;
        if (error != QStringLiteral("the disk is full"))
            return check + 4;
        if (ReadAll(path) != before || ReadAll(second) != before)
            return check + 5;
        if (FilesIn(disk) !=
            QStringList({QStringLiteral("filler"), QStringLiteral("payers copy.ten"),
                         QStringLiteral("payers.ten")}))
            return check + 6;
        struct stat now {};
        if (::stat(QFile::encodeName(path).constData(), &now) != 0 ||
            now.st_mtim.tv_sec != untouched.st_mtim.tv_sec ||
            now.st_mtim.tv_nsec != untouched.st_mtim.tv_nsec)
            return check + 7;
        QFile::remove(path);
        QFile::remove(second);
        QFile::remove(disk + QStringLiteral("/filler"));
        check += 10;
    }
    return 0;
}

} // namespace

// A file of two names is rewritten where it is; whatever stops the rewrite, the older contents
// stay under both names.
TEST(SafeFile, AFileOfTwoNamesKeepsItsOlderBytesWhenTheDiskFills) {
    const auto fillsHalfWay = [](const QString& disk) {
        return WriteTwoNamesOnADiskThatFills(disk, 4000, 8000, 3 * 4096);
    };
    const auto full = [](const QString& disk) {
        return WriteTwoNamesOnADiskThatFills(disk, 4700, 4700, 0);
    };
    for (const std::function<int(const QString&)>& test :
         std::vector<std::function<int(const QString&)>>{fillsHalfWay, full}) {
        const int result =
            testing_support::RunOnASmallDisk(NewTempFolder(QStringLiteral("disk")), test);
        if (result == testing_support::kNoSmallDisk)
            GTEST_SKIP() << "no memory disk can be mounted here";
        EXPECT_EQ(result, 0);
    }
}

namespace {

// A save that may write files of at most `limit` bytes once it has reserved the room its rewrite
// in place needs, as under "ulimit -f" set just then: the rewrite stops half way.
class LimitedOnceReserved final : public platform::SafeFile {
public:
    LimitedOnceReserved(const QString& path, std::uint64_t limit)
        : SafeFile(path), m_limit(limit) {}
    bool Limited() const { return m_limited && m_limited->Active(); }

protected:
    void BeforeStep(platform::SaveStep step) override {
        if (step == platform::SaveStep::Reserve && !m_limited)
            m_limited.emplace(m_limit);
    }

private:
    std::uint64_t m_limit;
    std::optional<testing_support::ScopedFileSizeLimit> m_limited;
};

} // namespace

// A file of two names whose rewrite stops half way, its room reserved: the older contents are
// put back under both names, the journal goes, and the cause is named.
TEST(SafeFile, ARewriteStoppedHalfWayPutsTheOlderContentsBack) {
    const QString folder = NewTempFolder(QStringLiteral("halfway"));
    const QString path = folder + QStringLiteral("/payers.ten");
    const QString second = folder + QStringLiteral("/payers copy.ten");
    const QByteArray older = Pattern(100000, 'A');
    WriteAll(path, older);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()),
              0);
    const QByteArray newer = Pattern(300000, 'a');
    bool committed = true;
    bool limited = false;
    QString reason;
    {
        LimitedOnceReserved file(path, 150000);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(newer), newer.size());
        committed = file.Commit();
        limited = file.Limited();
        reason = file.Reason();
    }
    ASSERT_TRUE(limited);
    EXPECT_FALSE(committed);
    EXPECT_EQ(reason.toStdString(), kTooLarge);
    EXPECT_TRUE(ReadAll(path) == older);
    EXPECT_TRUE(ReadAll(second) == older);
    EXPECT_EQ(FilesIn(folder),
              QStringList({QStringLiteral("payers copy.ten"), QStringLiteral("payers.ten")}));
}

// The owner of the folder swaps the temporary for a link to a file only root may read, before
// the bytes are written or after the last of them, over an older file and on a new name. The
// file behind the link keeps its owner, mode and bytes, the name written never becomes that
// link, and the write is refused with its cause or has put the new bytes there.
TEST(SafeFile, ATemporarySwappedForALinkTakesNoOtherFileWithIt) {
    using testing_support::kFiler;
    if (!testing_support::CanActAsOtherUsers())
        GTEST_SKIP() << "needs root to act as the folder's owner";
    const QString vault = NewTempFolder(QStringLiteral("vault"));
    const QString secret = vault + QStringLiteral("/shadow");
    for (const Writer& writer : kWriters) {
        for (const bool olderExists : {true, false}) {
            for (const bool beforeWriting : {true, false}) {
                SCOPED_TRACE(
                    testing::Message()
                    << writer.name << (olderExists ? ", over a file" : ", a new name")
                    << (beforeWriting ? ", swapped before writing" : ", swapped at the end"));
                WriteAll(secret, "root's own");
                ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
                const QString folder = NewTempFolder(QStringLiteral("swap"));
                testing_support::OpenToEveryUser(folder, 0755);
                ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kFiler, kFiler), 0);
                const QString path = folder + QStringLiteral("/copies.pdf");
                if (olderExists) {
                    WriteAll(path, "older");
                    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kFiler, kFiler), 0);
                }
                // Root writes; the folder's owner swaps whatever else is in the folder.
                const auto swap = [&] {
                    const testing_support::ScopedUser as(kFiler, kFiler);
                    ASSERT_TRUE(as.Active());
                    for (const QString& name : FilesIn(folder)) {
                        if (name == QLatin1String("copies.pdf"))
                            continue;
                        const QString temporary = folder + QLatin1Char('/') + name;
                        ASSERT_TRUE(QFile::rename(temporary, folder + QStringLiteral("/moved")));
                        ASSERT_TRUE(QFile::link(secret, temporary));
                    }
                };
                const QByteArray bytes = "the new copies";
                platform::SafeFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
                if (beforeWriting)
                    swap();
                if (QLatin1String(writer.name) == QLatin1String("by name")) {
                    QFile byName(file.HandlePath());
                    ASSERT_TRUE(byName.open(QIODevice::WriteOnly));
                    ASSERT_EQ(byName.write(bytes), bytes.size());
                } else {
                    ASSERT_EQ(file.write(bytes), bytes.size());
                }
                if (!beforeWriting)
                    swap();
                const bool committed = file.Commit();

                EXPECT_EQ(testing_support::OwnerOf(secret).toStdString(), "0:0 600");
                EXPECT_EQ(ReadAll(secret), QByteArray("root's own"));
                EXPECT_FALSE(QFileInfo(path).isSymLink());
                if (committed) {
                    EXPECT_EQ(ReadAll(path), bytes);
                } else {
                    EXPECT_EQ(file.Reason().toStdString(),
                              "the temporary was replaced while it was written");
                    EXPECT_EQ(QFileInfo::exists(path), olderExists);
                    if (olderExists) {
                        EXPECT_EQ(ReadAll(path), QByteArray("older"));
                    }
                }
            }
        }
    }
}
#endif

#ifndef _WIN32
namespace {

using testing_support::kColleague;
using testing_support::kFiler;
using testing_support::kOffice;
using testing_support::OwnerOf;

// The two ways a file is written in the table below, with what happens between the opening and
// the writing (the folder's owner at work, say).
struct TableWriter {
    const char* name;
    bool byName; // a library that writes only by name, through HandlePath()
};

const TableWriter kTableWriters[] = {{"SafeFile", false}, {"by name", true}};

bool WriteWith(const TableWriter& writer, const QString& path, const QByteArray& bytes,
               const std::function<void()>& between, QString* error) {
    platform::SafeFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.Reason();
        return false;
    }
    if (between)
        between();
    if (writer.byName) {
        const QString name = file.HandlePath();
        QFile byName(name);
        if (name.isEmpty() || !byName.open(QIODevice::WriteOnly) || byName.write(bytes) != bytes.size())
            *error = QStringLiteral("the library could not write \"%1\"").arg(name);
    } else if (file.write(bytes) != bytes.size()) {
        *error = file.Reason();
    }
    if (error->isEmpty() && file.Commit())
        return true;
    if (error->isEmpty())
        *error = file.Reason();
    file.Cancel();
    return false;
}

// The entries of a folder, hidden ones too, "|" between them.
QString EntriesOf(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .join(QLatin1Char('|'));
}

QString Describe(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    const char* type = S_ISREG(st.st_mode)    ? "file"
                       : S_ISCHR(st.st_mode)  ? "character device"
                       : S_ISFIFO(st.st_mode) ? "FIFO"
                       : S_ISSOCK(st.st_mode) ? "socket"
                                              : "other";
    const QString size = S_ISCHR(st.st_mode)
                             ? QStringLiteral("%1,%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev))
                         : S_ISREG(st.st_mode) ? QString::number(st.st_size)
                                               : QStringLiteral("0");
    return QString::fromLatin1(type) + QLatin1Char(' ') + size + QLatin1Char(' ') +
           QString::number(st.st_uid) + QLatin1Char(':') + QString::number(st.st_gid) +
           QLatin1Char(' ') + QString::number(st.st_mode & 07777, 8);
}

// A file "older" laid out at `name` in `folder` with an owner, group and mode.
QString OlderFileAt(const QString& folder, const QString& name, uid_t owner, gid_t group,
                    mode_t mode) {
    const QString path = folder + QLatin1Char('/') + name;
    WriteAll(path, "older");
    const QByteArray local = QFile::encodeName(path);
    if (::chown(local.constData(), owner, group) != 0 || ::chmod(local.constData(), mode) != 0)
        return QString();
    return path;
}

// A file "older" of the one laying the case out, at `name` in `folder`, with `mode`.
QString OwnFileAt(const QString& folder, const QString& name, mode_t mode) {
    const QString path = folder + QLatin1Char('/') + name;
    WriteAll(path, "older");
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0 ? path : QString();
}

// What opening a new name in `folder` with mode 0666 makes, as Describe gives a file of five
// bytes, and its ACL in `acl`; the file is removed again.
QString NewFileThere(const QString& folder, QByteArray* acl) {
    const QString path = folder + QStringLiteral("/made by open");
    const QByteArray local = QFile::encodeName(path);
    const int handle = ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    struct stat made {};
    if (handle < 0 || ::fstat(handle, &made) != 0)
        return QStringLiteral("none");
    ::close(handle);
    *acl = testing_support::AclOf(path);
    ::unlink(local.constData());
    return QStringLiteral("file 5 %1:%2 %3")
        .arg(made.st_uid)
        .arg(made.st_gid)
        .arg(made.st_mode & 07777, 0, 8);
}

// What a case of the filer's expects of a file, "%1" standing for the filer's user and group:
// "file 5 %1 644".
QString Filers(const char* description) {
    return QString::fromLatin1(description).arg(testing_support::TheFiler().Ids());
}

// File capabilities "cap_net_raw=ep", as setcap writes them.
QByteArray NetRawCapability() {
    QByteArray value;
    const quint32 words[] = {0x02000001u, 1u << 13, 0, 0, 0};
    for (const quint32 word : words)
        for (int i = 0; i < 4; ++i)
            value.append(static_cast<char>((word >> (8 * i)) & 0xff));
    return value;
}

QByteArray AttributeOf(const QString& path, const char* name) {
    QByteArray value(256, '\0');
    const ssize_t size =
        ::lgetxattr(QFile::encodeName(path).constData(), name, value.data(), value.size());
    return size < 0 ? QByteArray("none") : value.left(size);
}

// Read end of the FIFO a case writes into, and the root-only file a case's swap links to.
int g_reader = -1;
QString g_secret;
// What a case laid out and checks afterwards: the older file's number, its ACL, and what a new
// file gets in the folder.
ino_t g_older = 0;
QByteArray g_acl;
QString g_newFile;

struct WritePathCase {
    const char* name;
    // Lays the case out in `folder` (as root) and gives the name written.
    std::function<QString(const QString& folder)> lay;
    uid_t writer = 0;
    gid_t writerGroup = 0;
    std::vector<gid_t> writerGroups = {};
    // The cause the write is refused with; null where it is written.
    const char* refused = nullptr;
    // What must hold afterwards, "" when it does; `wrote` tells whether the write succeeded.
    std::function<QString(const QString& folder, const QString& path, bool wrote,
                          const QString& error)>
        check;
    // Done between the opening and the writing.
    std::function<void(const QString& folder)> between = {};
    // Where it runs; none: here.
    std::optional<testing_support::Surroundings> surroundings = {};
    // The filer over their own files in their own folder, laid out and written as the filer:
    // runs for whoever runs the tests. Every other case needs root.
    bool byTheFiler = false;
    // The filer's file is of a second group the filer belongs to.
    bool secondGroup = false;
};

// "" where `path` is `expected`, as Describe gives it.
QString Expect(const QString& path, const QString& expected) {
    const QString now = Describe(path);
    return now == expected ? QString() : now + QStringLiteral(", not ") + expected + QLatin1Char('\n');
}

QString ExpectEntries(const QString& folder, const QString& expected) {
    const QString now = EntriesOf(folder);
    return now == expected ? QString()
                           : QStringLiteral("left ") + now + QStringLiteral(", not ") + expected +
                                 QLatin1Char('\n');
}

// A new file written in `folder` is what opening a new name there gives, and nothing else is left.
QString EndsAsANewFile(const QString& folder, const QString& path, bool, const QString&) {
    return Expect(path, g_newFile) + ExpectEntries(folder, QStringLiteral("new.ten")) +
           (testing_support::AclOf(path) == g_acl
                ? QString()
                : QStringLiteral("its ACL is not a new file's\n"));
}

const std::vector<WritePathCase>& WritePathCases() {
    const auto nothingElse = [](const QString& expected) {
        return [expected](const QString& folder, const QString&, bool, const QString&) {
            return ExpectEntries(folder, expected);
        };
    };
    static const std::vector<WritePathCase> kCases = {
        // Its older contents could not be kept while it is rewritten.
        {"a member over another member's shared file it may write but not read",
         [](const QString& folder) {
             testing_support::OpenToEveryUser(folder, 0777);
             return OlderFileAt(folder, QStringLiteral("team.ten"), kFiler, kOffice, 0620);
         },
         kColleague, kColleague, {kOffice},
         "it may be written but not read, and a file is never rewritten without its older "
         "contents kept beside it",
         [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             return Expect(path, QStringLiteral("file 5 41001:41100 620")) +
                    ExpectEntries(folder, QStringLiteral("team.ten"));
         }},
        {"a member over another member's shared file in a folder the member may not write",
         [](const QString& folder) {
             testing_support::OpenToEveryUser(folder, 0755);
             (void)::chown(QFile::encodeName(folder).constData(), kFiler, kOffice);
             return OlderFileAt(folder, QStringLiteral("team.ten"), kFiler, kOffice, 0664);
         },
         kColleague, kColleague, {kOffice},
         "its folder may not be written, and a file is never rewritten without its older "
         "contents kept beside it",
         [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             return Expect(path, QStringLiteral("file 5 41001:41100 664")) +
                    ExpectEntries(folder, QStringLiteral("team.ten"));
         }},
        // Rewritten in place, its setuid bit goes as the system takes it from a program its
        // owner writes.
        {.name = "its owner over its own setuid program",
         .lay = [](const QString& folder) {
             return OwnFileAt(folder, QStringLiteral("tool"), 04755);
         },
         .check = [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             return Expect(path, Filers("file 5 %1 755")) +
                    ExpectEntries(folder, QStringLiteral("tool"));
         },
         .byTheFiler = true},
        // The filer's own files, each where a decision of the write path shows.
        {.name = "the filer over its own file of two names that it may write but not read",
         .lay = [](const QString& folder) {
             const QString path = OwnFileAt(folder, QStringLiteral("team.ten"), 0200);
             return ::link(QFile::encodeName(path).constData(),
                           QFile::encodeName(folder + QStringLiteral("/second")).constData()) == 0
                        ? path
                        : QString();
         },
         .refused = "it may be written but not read, and a file is never rewritten without its "
                    "older contents kept beside it",
         .check = [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             return Expect(path, Filers("file 5 %1 200")) +
                    ExpectEntries(folder, QStringLiteral("second|team.ten"));
         },
         .byTheFiler = true},
        {.name = "the filer over its own file in its own folder that it may not write",
         .lay = [](const QString& folder) {
             const QString path = OwnFileAt(folder, QStringLiteral("team.ten"), 0644);
             return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0 ? path : QString();
         },
         .refused = "its folder may not be written, and a file is never rewritten without its "
                    "older contents kept beside it",
         .check = [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             const QString failures = Expect(path, Filers("file 5 %1 644")) +
                                      ExpectEntries(folder, QStringLiteral("team.ten"));
             (void)::chmod(QFile::encodeName(folder).constData(), 0755);
             return failures;
         },
         .byTheFiler = true},
        {.name = "the filer over its own read-only file",
         .lay = [](const QString& folder) {
             return OwnFileAt(folder, QStringLiteral("taxes.ten"), 0444);
         },
         .refused = "permission denied",
         .check = [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             return Expect(path, Filers("file 5 %1 444")) +
                    ExpectEntries(folder, QStringLiteral("taxes.ten")) +
                    (ReadAll(path) == "older" ? QString() : QStringLiteral("the file changed\n"));
         },
         .byTheFiler = true},
        // Replaced by a rename: a new file, with the older one's group, mode, ACL and attributes.
        {.name = "the filer over its own 640 file of a second group it belongs to",
         .lay = [](const QString& folder) {
             const QString path = OwnFileAt(folder, QStringLiteral("team.ten"), 0640);
             const QByteArray local = QFile::encodeName(path);
             struct stat older {};
             if (::chown(local.constData(), static_cast<uid_t>(-1),
                         testing_support::TheFiler().secondGroup) != 0 ||
                 ::chmod(local.constData(), 0640) != 0 || ::stat(local.constData(), &older) != 0)
                 return QString();
             g_older = older.st_ino;
             return path;
         },
         .check = [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             const testing_support::Filer& filer = testing_support::TheFiler();
             struct stat now {};
             (void)::stat(QFile::encodeName(path).constData(), &now);
             return Expect(path, QStringLiteral("file 5 %1:%2 640")
                                     .arg(filer.user)
                                     .arg(filer.secondGroup)) +
                    ExpectEntries(folder, QStringLiteral("team.ten")) +
                    (now.st_ino != g_older ? QString()
                                           : QStringLiteral("rewritten in place, not replaced\n"));
         },
         .byTheFiler = true,
         .secondGroup = true},
        {.name = "the filer over its own private file whose ACL lets a colleague read, with an "
                 "attribute",
         .lay = [](const QString& folder) {
             const QString path = OwnFileAt(folder, QStringLiteral("team.ten"), 0600);
             const QByteArray local = QFile::encodeName(path);
             struct stat older {};
             if (!testing_support::SetAcl(path,
                                          {QStringLiteral("-m"), QStringLiteral("u:41002:r--")}) ||
                 ::setxattr(local.constData(), "user.note", "kept", 4, 0) != 0 ||
                 ::stat(local.constData(), &older) != 0)
                 return QString();
             g_older = older.st_ino;
             g_acl = testing_support::AclOf(path);
             return path;
         },
         .check = [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             QString failures = Expect(path, Filers("file 5 %1 640")) +
                                ExpectEntries(folder, QStringLiteral("team.ten"));
             if (testing_support::AclOf(path) != g_acl)
                 failures += QStringLiteral("its ACL changed\n");
             if (AttributeOf(path, "user.note") != "kept")
                 failures += QStringLiteral("user.note is %1\n")
                                 .arg(QString::fromLatin1(AttributeOf(path, "user.note")));
             struct stat now {};
             (void)::stat(QFile::encodeName(path).constData(), &now);
             if (now.st_ino == g_older)
                 failures += QStringLiteral("rewritten in place, not replaced\n");
             return failures;
         },
         .byTheFiler = true},
        // A new file gets what opening a new name there gives: the umask's mode, or the folder's
        // default ACL and the mode it makes.
        {.name = "the filer's new file in its own folder",
         .lay = [](const QString& folder) -> QString {
             g_newFile = NewFileThere(folder, &g_acl);
             return folder + QStringLiteral("/new.ten");
         },
         .check = EndsAsANewFile,
         .byTheFiler = true},
        {.name = "the filer's new file in its own folder whose default ACL gives others nothing",
         .lay = [](const QString& folder) -> QString {
             if (!testing_support::SetAcl(
                     folder, {QStringLiteral("-d"), QStringLiteral("-m"),
                              QStringLiteral("u::rwx,g::rwx,o::---,u:41002:rw-")}))
                 return QString();
             g_newFile = NewFileThere(folder, &g_acl);
             return folder + QStringLiteral("/new.ten");
         },
         .check = EndsAsANewFile,
         .byTheFiler = true},
        // The filer swaps its own temporary for a link to another of its files: that file keeps
        // its bytes, and the name written never becomes the link.
        {.name = "the filer swaps its own temporary for a link to another of its files",
         .lay = [](const QString& folder) {
             WriteAll(folder + QStringLiteral("/other.ten"), "other's own");
             return OwnFileAt(folder, QStringLiteral("taxes.ten"), 0644);
         },
         .refused = "the temporary was replaced while it was written",
         .check = [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             QString failures;
             if (ReadAll(folder + QStringLiteral("/other.ten")) != "other's own")
                 failures += QStringLiteral("the other file changed\n");
             if (QFileInfo(path).isSymLink())
                 failures += QStringLiteral("the name became a link\n");
             if (ReadAll(path) != "older")
                 failures += QStringLiteral("the file holds ") +
                             QString::fromLatin1(ReadAll(path)) + QLatin1Char('\n');
             return failures;
         },
         .between = [](const QString& folder) {
             for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
                 if (!name.startsWith(QLatin1String(".taxes.ten.new~")))
                     continue;
                 const QString temporary = folder + QLatin1Char('/') + name;
                 QFile::rename(temporary, folder + QStringLiteral("/moved"));
                 QFile::link(folder + QStringLiteral("/other.ten"), temporary);
             }
         },
         .byTheFiler = true},
        {"a character device (1,3, as /dev/null)",
         [](const QString& folder) {
             const QString path = folder + QStringLiteral("/null");
             const QByteArray local = QFile::encodeName(path);
             (void)::mknod(local.constData(), S_IFCHR | 0666, makedev(1, 3));
             (void)::chmod(local.constData(), 0666);
             return path;
         },
         0, 0, {}, nullptr,
         [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             return Expect(path, QStringLiteral("character device 1,3 0:0 666")) +
                    ExpectEntries(folder, QStringLiteral("null"));
         }},
        // The filer's link to the system's own /dev/null is written through, into the device.
        {.name = "the filer through its own link to /dev/null",
         .lay = [](const QString& folder) {
             const QString path = folder + QStringLiteral("/null");
             return QFile::link(QStringLiteral("/dev/null"), path) ? path : QString();
         },
         .check = [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             return (QFileInfo(path).isSymLink() ? QString() : QStringLiteral("the link went\n")) +
                    Expect(QStringLiteral("/dev/null"),
                           QStringLiteral("character device 1,3 0:0 666")) +
                    ExpectEntries(folder, QStringLiteral("null"));
         },
         .byTheFiler = true},
        {.name = "a FIFO a program reads from",
         .lay = [](const QString& folder) {
             const QString path = folder + QStringLiteral("/fifo");
             const QByteArray local = QFile::encodeName(path);
             (void)::mkfifo(local.constData(), 0644);
             g_reader = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
             return path;
         },
         .check = [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             char got[64] = {};
             const ssize_t size = ::read(g_reader, got, sizeof got);
             ::close(g_reader);
             const QString read = QString::fromLatin1(got, std::max<ssize_t>(size, 0));
             return (read == QLatin1String("newer") ? QString()
                                                    : QStringLiteral("the reader got \"%1\"\n").arg(read)) +
                    Expect(path, Filers("FIFO 0 %1 644")) +
                    ExpectEntries(folder, QStringLiteral("fifo"));
         },
         .byTheFiler = true},
        {.name = "a FIFO no program reads from, refused at once",
         .lay = [](const QString& folder) {
             const QString path = folder + QStringLiteral("/fifo");
             (void)::mkfifo(QFile::encodeName(path).constData(), 0644);
             return path;
         },
         .refused = "no program is reading from the FIFO",
         .check = [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             return Expect(path, Filers("FIFO 0 %1 644")) +
                    ExpectEntries(folder, QStringLiteral("fifo"));
         },
         .byTheFiler = true},
        {.name = "a socket",
         .lay = [](const QString& folder) {
             const QString path = folder + QStringLiteral("/socket");
             (void)::mknod(QFile::encodeName(path).constData(), S_IFSOCK | 0644, 0);
             return path;
         },
         .refused = "it is not a regular file, a character device or a FIFO",
         .check = [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             return Expect(path, Filers("socket 0 %1 644")) +
                    ExpectEntries(folder, QStringLiteral("socket"));
         },
         .byTheFiler = true},
        // The system takes names of up to 255 bytes; so do the program's own names beside them.
        {.name = "a new file of a 255-byte name",
         .lay = [](const QString& folder) -> QString {
             return folder + QLatin1Char('/') + QString(251, QLatin1Char('n')) +
                    QStringLiteral(".ten");
         },
         .check = nothingElse(QString(251, QLatin1Char('n')) + QStringLiteral(".ten")),
         .byTheFiler = true},
        {.name = "over a file of a 254-byte name of accented letters",
         .lay = [](const QString& folder) {
             return OwnFileAt(folder, QString(125, QChar(0xe9)) + QStringLiteral(".ten"), 0644);
         },
         .check = nothingElse(QString(125, QChar(0xe9)) + QStringLiteral(".ten")),
         .byTheFiler = true},
        {.name = "over a file of a 255-byte name and two names, rewritten in place",
         .lay = [](const QString& folder) {
             const QString path =
                 OwnFileAt(folder, QString(251, QLatin1Char('t')) + QStringLiteral(".ten"), 0644);
             struct stat older {};
             if (::link(QFile::encodeName(path).constData(),
                        QFile::encodeName(folder + QStringLiteral("/second")).constData()) != 0 ||
                 ::stat(QFile::encodeName(path).constData(), &older) != 0)
                 return QString();
             g_older = older.st_ino;
             return path;
         },
         .check = [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             struct stat now {};
             (void)::stat(QFile::encodeName(path).constData(), &now);
             return ExpectEntries(folder, QStringLiteral("second|") + QString(251, QLatin1Char('t')) +
                                              QStringLiteral(".ten")) +
                    Expect(path, Filers("file 5 %1 644")) +
                    (ReadAll(folder + QStringLiteral("/second")) == "newer"
                         ? QString()
                         : QStringLiteral("the second name holds the older bytes\n")) +
                    (now.st_ino == g_older
                         ? QString()
                         : QStringLiteral("replaced, not rewritten in place\n"));
         },
         .byTheFiler = true},
        // New contents never keep the capabilities given for older ones; every other attribute
        // goes along.
        {"root over a file with capabilities and an attribute of its own",
         [](const QString& folder) {
             const QString path = OlderFileAt(folder, QStringLiteral("tool"), 0, 0, 0755);
             const QByteArray local = QFile::encodeName(path);
             const QByteArray capability = NetRawCapability();
             (void)::setxattr(local.constData(), "security.capability", capability.constData(),
                              static_cast<size_t>(capability.size()), 0);
             (void)::setxattr(local.constData(), "user.note", "kept", 4, 0);
             return AttributeOf(path, "security.capability") == capability ? path : QString();
         },
         0, 0, {}, nullptr,
         [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             QString failures = ExpectEntries(folder, QStringLiteral("tool"));
             if (AttributeOf(path, "security.capability") != "none")
                 failures += QStringLiteral("the capabilities were kept\n");
             if (AttributeOf(path, "user.note") != "kept")
                 failures += QStringLiteral("user.note is ") + QString::fromLatin1(AttributeOf(path, "user.note")) + QLatin1Char('\n');
             return failures + Expect(path, QStringLiteral("file 5 0:0 755"));
         }},
        // A file system that keeps no owners or modes: the new file takes the older one's place.
        {"over a file on FAT through FUSE",
         [](const QString& folder) -> QString {
             // A file system that keeps no owners and modes takes none.
             WriteAll(folder + QStringLiteral("/copies.pdf"), "older");
             return folder + QStringLiteral("/copies.pdf");
         },
         0, 0, {}, nullptr, nothingElse(QStringLiteral("copies.pdf")), {},
         testing_support::Surroundings::OnFat},
        {"a new file on FAT through FUSE",
         [](const QString& folder) -> QString { return folder + QStringLiteral("/copies.pdf"); },
         0, 0, {}, nullptr, nothingElse(QStringLiteral("copies.pdf")), {},
         testing_support::Surroundings::OnFat},
        // With /proc hidden, a library that writes by name writes into a private copy.
        {"without /proc, over a file",
         [](const QString& folder) { return OlderFileAt(folder, QStringLiteral("book.xlsx"), 0, 0, 0640); },
         0, 0, {}, nullptr,
         [](const QString& folder, const QString& path, bool, const QString&) -> QString {
             return ExpectEntries(folder, QStringLiteral("book.xlsx")) +
                    Expect(path, QStringLiteral("file 5 0:0 640"));
         },
         {}, testing_support::Surroundings::WithoutProc},
        // The folder's owner swaps the temporary for a link to a file only root may read, once
        // it is made: that file keeps its bytes, owner and mode.
        {"without /proc, root into a filer's folder whose owner swaps the temporary",
         [](const QString& folder) {
             g_secret = NewTempFolder(QStringLiteral("vault")) + QStringLiteral("/shadow");
             WriteAll(g_secret, "root's own");
             (void)::chmod(QFile::encodeName(g_secret).constData(), 0600);
             testing_support::OpenToEveryUser(folder, 0755);
             (void)::chown(QFile::encodeName(folder).constData(), kFiler, kFiler);
             return OlderFileAt(folder, QStringLiteral("book.xlsx"), kFiler, kFiler, 0644);
         },
         0, 0, {}, nullptr,
         [](const QString&, const QString& path, bool wrote, const QString& error) -> QString {
             QString failures;
             if (OwnerOf(g_secret) != QLatin1String("0:0 600") || ReadAll(g_secret) != "root's own")
                 failures += QStringLiteral("the root-only file changed: ") + OwnerOf(g_secret) + QLatin1Char('\n');
             if (QFileInfo(path).isSymLink())
                 failures += QStringLiteral("the name became a link\n");
             if (!wrote && error != QLatin1String("the temporary was replaced while it was written"))
                 failures += QStringLiteral("refused with ") + error + QLatin1Char('\n');
             if (ReadAll(path) != (wrote ? "newer" : "older"))
                 failures += QStringLiteral("the file holds ") + QString::fromLatin1(ReadAll(path)) + QLatin1Char('\n');
             return failures;
         },
         [](const QString& folder) {
             const testing_support::ScopedUser as(kFiler, kFiler);
             for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
                 if (name == QLatin1String("book.xlsx"))
                     continue;
                 const QString temporary = folder + QLatin1Char('/') + name;
                 QFile::rename(temporary, folder + QStringLiteral("/moved"));
                 QFile::link(g_secret, temporary);
             }
         },
         testing_support::Surroundings::WithoutProc},
    };
    return kCases;
}

// Runs one case with one writer in `folder`; its failures, "" when none.
QString RunWritePathCase(const WritePathCase& c, const TableWriter& writer, const QString& folder) {
    QString path;
    if (c.byTheFiler) {
        // The filer's own folder, where the filer lays the case out.
        testing_support::OpenToEveryUser(folder, 0755);
        if (!testing_support::GiveToTheFiler(folder))
            return QStringLiteral("the folder could not be given to the filer\n");
        const testing_support::ScopedFiler as;
        if (!as.Active())
            return QStringLiteral("could not act as the filer\n");
        path = c.lay(folder);
    } else {
        path = c.lay(folder);
    }
    if (path.isEmpty())
        return QStringLiteral("the case could not be laid out\n");
    QString error;
    bool wrote = false;
    {
        std::optional<testing_support::ScopedFiler> filer;
        std::optional<testing_support::ScopedUser> other;
        if (c.byTheFiler)
            filer.emplace();
        else
            other.emplace(c.writer, c.writerGroup, c.writerGroups);
        if ((filer && !filer->Active()) || (other && c.writer != 0 && !other->Active()))
            return QStringLiteral("could not act as the writer\n");
        wrote = WriteWith(writer, path, "newer", c.between ? std::function<void()>([&] { c.between(folder); }) : std::function<void()>(), &error);
    }
    QString failures;
    if (c.refused) {
        if (wrote)
            failures += QStringLiteral("the write was not refused\n");
        else if (error != QLatin1String(c.refused))
            failures += QStringLiteral("refused with \"%1\"\n").arg(error);
    } else if (!wrote && !c.between) {
        failures += QStringLiteral("the write failed: %1\n").arg(error);
    } else if (wrote && !c.between && Describe(path).startsWith(QLatin1String("file")) &&
               ReadAll(path) != "newer") {
        failures += QStringLiteral("it holds %1\n").arg(QString::fromLatin1(ReadAll(path)));
    }
    return failures + c.check(folder, path, wrote, error);
}

} // namespace

// Every kind of file a write may meet, each with both ways of writing it: the write ends as the
// case says, and what the case checks holds. The filer's cases run for whoever runs the tests;
// a case that needs root or another group, or whose surroundings cannot be set up here, is
// skipped, and said.
TEST(SafeFile, EveryKindOfFileWrittenOverEndsAsItsCaseSays) {
    const bool root = testing_support::CanActAsOtherUsers();
    for (const WritePathCase& c : WritePathCases()) {
        const char* skipped = !c.byTheFiler && !root ? "needs root to lay the case out"
                              : c.secondGroup && testing_support::TheFiler().secondGroup == 0
                                  ? "the user running the tests belongs to no second group"
                                  : nullptr;
        if (skipped) {
            std::cout << "[  SKIPPED ] " << c.name << ": " << skipped << std::endl;
            continue;
        }
        for (const TableWriter& writer : kTableWriters) {
            SCOPED_TRACE(testing::Message() << writer.name << ": " << c.name);
            const QString folder = NewTempFolder(QStringLiteral("kinds"));
            if (!c.surroundings) {
                EXPECT_EQ(RunWritePathCase(c, writer, folder).toStdString(), "");
                continue;
            }
            QString unavailable;
            const QString failures = testing_support::RunInChild(
                *c.surroundings, folder,
                [&c, &writer](const QString& at) { return RunWritePathCase(c, writer, at); },
                &unavailable);
            if (!unavailable.isEmpty()) {
                std::cout << "[  SKIPPED ] " << writer.name << ": " << c.name << ": "
                          << unavailable.toStdString() << std::endl;
                continue;
            }
            EXPECT_EQ(failures.toStdString(), "");
        }
    }
}
#endif

#ifndef _WIN32
// Seen from a sandbox (a user namespace that knows no group but the filer's own), a file of the
// filer's second group has a group the writer may not give: it is rewritten where it is, and
// keeps its group and mode. A program of the filer's own that the sandbox gave capabilities
// takes the new contents by a rename without them, as writing it in place would clear them; its
// other attributes go along.
TEST(SafeFile, InASandboxAGroupItMayNotGiveStaysAndCapabilitiesGo) {
    const testing_support::Filer& filer = testing_support::TheFiler();
    const QString folder = NewTempFolder(QStringLiteral("sandbox"));
    testing_support::OpenToEveryUser(folder, 0755);
    ASSERT_TRUE(testing_support::GiveToTheFiler(folder));
    const QString shared = folder + QStringLiteral("/team.ten");
    const QString tool = folder + QStringLiteral("/tool");
    struct stat older {};
    if (filer.secondGroup != 0) {
        const testing_support::ScopedFiler as;
        ASSERT_TRUE(as.Active());
        WriteAll(shared, "older");
        const QByteArray local = QFile::encodeName(shared);
        ASSERT_EQ(::chown(local.constData(), static_cast<uid_t>(-1), filer.secondGroup), 0);
        ASSERT_EQ(::chmod(local.constData(), 0640), 0);
        ASSERT_EQ(::stat(local.constData(), &older), 0);
    } else {
        std::cout << "[  SKIPPED ] a file of a second group: the user running the tests belongs "
                     "to no second group"
                  << std::endl;
    }
    const int result = testing_support::RunAsASandboxedFiler([&] {
        if (older.st_ino != 0) {
            QString error;
            if (!platform::WriteFileAtomic(shared, "newer", &error))
                return 10;
            struct stat now {};
            if (::stat(QFile::encodeName(shared).constData(), &now) != 0 ||
                ReadAll(shared) != "newer")
                return 11;
            // Its group, unknown here, is looked at from outside.
            if (now.st_ino != older.st_ino || (now.st_mode & 07777) != 0640)
                return 12;
        }
        WriteAll(tool, "older");
        const QByteArray local = QFile::encodeName(tool);
        const QByteArray capability = NetRawCapability();
        if (::chmod(local.constData(), 0755) != 0 ||
            ::setxattr(local.constData(), "security.capability", capability.constData(),
                       static_cast<size_t>(capability.size()), 0) != 0 ||
            ::setxattr(local.constData(), "user.note", "kept", 4, 0) != 0)
            return 20;
        QString error;
        if (!platform::WriteFileAtomic(tool, "newer", &error) || ReadAll(tool) != "newer")
            return 21;
        if (AttributeOf(tool, "security.capability") != "none")
            return 22;
        // The sandbox's own ids: the filer's.
        if (AttributeOf(tool, "user.note") != "kept" ||
            testing_support::OwnerOf(tool) != QStringLiteral("0:0 755"))
            return 23;
        return EntriesOf(folder) == QStringLiteral("team.ten|tool") ||
                       (older.st_ino == 0 && EntriesOf(folder) == QStringLiteral("tool"))
                   ? 0
                   : 24;
    });
    if (result == testing_support::kNoSandbox)
        GTEST_SKIP() << "no user namespace can be had here";
    EXPECT_EQ(result, 0);
    if (older.st_ino != 0) {
        EXPECT_EQ(testing_support::OwnerOf(shared).toStdString(),
                  QStringLiteral("%1:%2 640").arg(filer.user).arg(filer.secondGroup).toStdString());
    }
}

namespace {

// A save during which the file is opened again (another window, say) before each system call
// by which the save changes what is on disk: what each open finds beside the file is noted.
class OpenedAtEachStep final : public platform::SafeFile {
public:
    using SafeFile::SafeFile;
    QStringList found;

protected:
    void BeforeStep(platform::SaveStep) override {
        const platform::InterruptedSave cut = platform::RecoverInterruptedSave(Path());
        if (cut.outcome != platform::InterruptedSave::Outcome::None)
            found << platform::InterruptedSaveNotice(cut, QFileInfo(Path()).fileName());
    }
};

} // namespace

// A file opened while a save of it runs finds no save cut short: the temporary and the journal
// the save holds are left to it, and it finishes, whether it replaces the file by a rename or
// rewrites it where it is.
TEST(SafeFile, AnOpenWhileASaveRunsLeavesItsTemporaryAndJournalAlone) {
    const QByteArray bytes = Pattern(200000, 'a');
    for (const bool twoNames : {false, true}) {
        SCOPED_TRACE(twoNames ? "rewritten where it is" : "replaced by a rename");
        const QString folder = NewTempFolder(QStringLiteral("meanwhile"));
        const QString path = folder + QStringLiteral("/doc.ten");
        const QString second = folder + QStringLiteral("/second.ten");
        WriteAll(path, "older");
        QStringList names{QStringLiteral("doc.ten")};
        if (twoNames) {
            ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                             QFile::encodeName(second).constData()),
                      0);
            names << QStringLiteral("second.ten");
        }
        OpenedAtEachStep file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        EXPECT_TRUE(file.Commit()) << file.Reason().toStdString();
        EXPECT_EQ(file.found.join(QLatin1Char('|')).toStdString(), "");
        EXPECT_TRUE(ReadAll(path) == bytes);
        if (twoNames) {
            EXPECT_TRUE(ReadAll(second) == bytes);
        }
        EXPECT_EQ(FilesIn(folder), names);
    }
}

// What saves cut short left beside a file goes at its next save: its temporaries and unfinished
// journals, another user's private one too (where root can lay that out). One that a save under
// way still holds stays, and so does a file of the user's that only looks like one.
TEST(SafeFile, WhatCutSavesLeftGoesAtTheNextSave) {
    const bool root = testing_support::CanActAsOtherUsers();
    const QString folder = NewTempFolder(QStringLiteral("leftovers"));
    testing_support::OpenToEveryUser(folder, 0777);
    const QString path = folder + QStringLiteral("/doc.ten");
    WriteAll(path, "older");
    QStringList left{QStringLiteral(".doc.ten.new~abc123"),
                     QStringLiteral(".doc.ten.journal~Xy9Zq0")};
    if (root)
        left << QStringLiteral(".doc.ten.new~other1");
    else
        std::cout << "[  SKIPPED ] another user's left-over: needs root to lay it out" << std::endl;
    const QStringList kept{QStringLiteral(".doc.ten.new~held01"), QStringLiteral(".doc.ten.new~longer12"),
                           QStringLiteral(".doc.ten.jour~abc123")};
    for (const QString& name : left + kept)
        WriteAll(folder + QLatin1Char('/') + name, "left");
    ASSERT_TRUE(testing_support::GiveToTheFiler(path));
    if (root) {
        const QByteArray other = QFile::encodeName(folder + QStringLiteral("/.doc.ten.new~other1"));
        ASSERT_EQ(::chown(other.constData(), testing_support::kColleague, testing_support::kColleague), 0);
        ASSERT_EQ(::chmod(other.constData(), 0600), 0);
    }
    const int held = ::open(QFile::encodeName(folder + QStringLiteral("/.doc.ten.new~held01")).constData(),
                            O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    QString error;
    {
        const testing_support::ScopedFiler as;
        ASSERT_TRUE(as.Active());
        ASSERT_TRUE(platform::WriteFileAtomic(path, "newer", &error)) << error.toStdString();
    }
    ::close(held);
    QStringList expected = kept;
    expected << QStringLiteral("doc.ten");
    expected.sort();
    EXPECT_EQ(FilesIn(folder).join(QLatin1Char('|')).toStdString(),
              expected.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(ReadAll(path), QByteArray("newer"));
}
#endif
