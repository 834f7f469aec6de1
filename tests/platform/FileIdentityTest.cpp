// A file's change time against its file system's clock: what lets a document trust a file whose
// facts are all as it left them, without reading the file again.
#include "platform/FileIdentity.h"

#include "support/TestSupport.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using platform::FactsOfPath;
using platform::FileFacts;
using platform::FileSystemNow;
using platform::FileSystemTime;
using platform::LaterChangesShow;
using testing_support::NewTempFolder;
using testing_support::ReadAll;
using testing_support::SetModified;
using testing_support::WaitUntilTheClockPasses;
using testing_support::WriteAll;

// A change made after the clock was read is never dated before it, so a file's facts read then
// say nothing of later changes; once the clock has passed them, every change moves the file's
// change time, even one that keeps its size and puts the time of its bytes back.
TEST(FileIdentity, OnceTheClockHasPassedAFileEveryChangeMovesItsChangeTime) {
    const QString folder = NewTempFolder(QStringLiteral("clock"));
    if (!FileSystemNow(folder))
        GTEST_SKIP() << "the test folder's file system makes no nameless files";
    const QString path = folder + QStringLiteral("/taxes.ten");
    const QDateTime stamped = QDateTime::fromSecsSinceEpoch(1767225600);
    WriteAll(path, "0123456789");
    SetModified(path, stamped);

    const std::optional<FileSystemTime> before = FileSystemNow(folder);
    ASSERT_TRUE(before);
    SetModified(path, stamped);
    const FileFacts justChanged = *FactsOfPath(path);
    EXPECT_EQ(justChanged.device, before->device);
    EXPECT_GE(justChanged.changedNs, before->ns);
    EXPECT_FALSE(LaterChangesShow(*before, justChanged));

    const struct Change {
        const char* name;
        std::function<void()> make;
    } changes[] = {
        {"a byte rewritten in place, time put back",
         [&] {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(4);
             file.write("X");
             file.close();
             SetModified(path, stamped);
         }},
        {"the same bytes written again, time put back",
         [&] {
             WriteAll(path, ReadAll(path));
             SetModified(path, stamped);
         }},
        {"only the mode",
         [&] { ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ASSERT_TRUE(WaitUntilTheClockPasses(path));
        const FileFacts settled = *FactsOfPath(path);
        change.make();
        const FileFacts after = *FactsOfPath(path);
        EXPECT_EQ(after.number, settled.number);
        EXPECT_EQ(after.size, settled.size);
        EXPECT_EQ(after.modifiedNs, settled.modifiedNs);
        EXPECT_NE(after.changedNs, settled.changedNs);
    }
}

// The clock of another file system, or none at all, says nothing of a file.
TEST(FileIdentity, OnlyTheFilesOwnFileSystemsClockCounts) {
    const QString folder = NewTempFolder(QStringLiteral("otherclock"));
    const QString path = folder + QStringLiteral("/taxes.ten");
    WriteAll(path, "0123456789");
    const FileFacts facts = *FactsOfPath(path);
    EXPECT_FALSE(
        LaterChangesShow(FileSystemTime{facts.device + 1, facts.changedNs + 1000000000}, facts));
    EXPECT_TRUE(
        LaterChangesShow(FileSystemTime{facts.device, facts.changedNs + 1000000000}, facts));
    EXPECT_FALSE(FileSystemNow(folder + QStringLiteral("/no such folder")));
}
