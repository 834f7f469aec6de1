// Two runs of the program on one document: a save never replaces, unasked, what the other run
// saved since this one opened or last saved the file.
#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "document/ViewData.h"

#include "support/NecRecords.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

using testing_support::AddRecord;
using testing_support::kNecColumns;
using testing_support::NecRecords;
using testing_support::NewTempFolder;
using testing_support::ReadAll;
using testing_support::Recipients;
using testing_support::RecipientsInFile;
using testing_support::SeasonDocument;
using testing_support::SetModified;
using testing_support::WaitUntilTheClockPasses;
using testing_support::WriteAll;

namespace {

// A new document of 6,000 1099-NEC records: some 4 MB saved.
void FillSeveralMegabytes(CPanelwrightDoc& doc) {
    doc.OnNewDocument();
    RecordTable records;
    for (int r = 0; r < 6000; ++r) {
        RecordRow row(kNecColumns, "R" + std::to_string(r));
        row[10] = "RECIPIENT " + std::to_string(r);
        records.push_back(row);
    }
    int index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, records, kNecColumns);
}

const char kRefusal[] =
    "Unable to save the document \"taxes.ten\": it has been changed on disk since it was opened "
    "or last saved, by another program or another window.";

} // namespace

// A and B open one document; A adds a record and saves; B adds another: B's save is refused
// with the reason, leaving A's file and B's work as they are, until B replaces the file. Then
// A, whose file B replaced, is refused in turn, and saves under another name.
TEST(ChangedOnDisk, TheSecondRunsSaveIsRefusedUntilItReplacesOrSavesElsewhere) {
    const QString folder = NewTempFolder(QStringLiteral("tworuns"));
    const QString path = SeasonDocument(folder, "FIRST");
    CPanelwrightDoc a;
    CPanelwrightDoc b;
    QString error;
    ASSERT_TRUE(a.OpenDocument(path, &error)) << error.toStdString();
    ASSERT_TRUE(b.OpenDocument(path, &error)) << error.toStdString();

    AddRecord(a, "ADDED BY A");
    ASSERT_TRUE(a.SaveDocument(path, &error)) << error.toStdString();
    const QByteArray savedByA = ReadAll(path);
    AddRecord(b, "ADDED BY B");
    EXPECT_TRUE(b.IsChangedOnDisk(path));
    EXPECT_FALSE(a.IsChangedOnDisk(path));

    EXPECT_EQ(b.Save(path, CPanelwrightDoc::IfChangedOnDisk::Refuse, &error),
              CPanelwrightDoc::SaveResult::ChangedOnDisk);
    EXPECT_EQ(error.toStdString(), kRefusal);
    EXPECT_FALSE(b.SaveDocument(path, &error));
    EXPECT_EQ(error.toStdString(), kRefusal);
    EXPECT_EQ(ReadAll(path), savedByA);
    EXPECT_TRUE(b.IsModified());
    EXPECT_EQ(b.GetPathName(), path);
    EXPECT_EQ(Recipients(NecRecords(b)), (std::vector<std::string>{"FIRST", "ADDED BY B"}));

    // Replaced: B's records are the file's.
    ASSERT_EQ(b.Save(path, CPanelwrightDoc::IfChangedOnDisk::Replace, &error),
              CPanelwrightDoc::SaveResult::Saved)
        << error.toStdString();
    EXPECT_EQ(RecipientsInFile(path), (std::vector<std::string>{"FIRST", "ADDED BY B"}));
    EXPECT_FALSE(b.IsModified());
    EXPECT_EQ(b.GetPathName(), path);

    // Now A's save is refused; saved under another name, that file is written and B's is left.
    AddRecord(a, "ADDED BY A AGAIN");
    const QByteArray savedByB = ReadAll(path);
    EXPECT_FALSE(a.SaveDocument(path, &error));
    EXPECT_EQ(error.toStdString(), kRefusal);
    EXPECT_EQ(ReadAll(path), savedByB);
    EXPECT_TRUE(a.IsModified());
    const QString other = folder + QStringLiteral("/taxes-a.ten");
    ASSERT_TRUE(a.SaveDocument(other, &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(path), savedByB);
    EXPECT_EQ(RecipientsInFile(other),
              (std::vector<std::string>{"FIRST", "ADDED BY A", "ADDED BY A AGAIN"}));
    EXPECT_EQ(a.GetPathName(), other);
    EXPECT_FALSE(a.IsModified());
}

// Saves over a file that only this run has written since it opened it pass unasked: after the
// open, after its own save, after a Save As to a new name, and where the file has since been
// removed (it is written again, as an editor writes it). A Save As over a file this run never
// opened is not its to check: the file dialog has asked.
TEST(ChangedOnDisk, SavesOverOnlyThisRunsOwnChangesPassUnasked) {
    const QString folder = NewTempFolder(QStringLiteral("ownsaves"));
    const QString path = SeasonDocument(folder, "FIRST");
    CPanelwrightDoc doc;
    QString error;
    ASSERT_TRUE(doc.OpenDocument(path, &error)) << error.toStdString();
    AddRecord(doc, "AFTER OPEN");
    EXPECT_FALSE(doc.IsChangedOnDisk(path));
    ASSERT_TRUE(doc.SaveDocument(path, &error)) << error.toStdString();
    AddRecord(doc, "AFTER ITS SAVE");
    ASSERT_TRUE(doc.SaveDocument(path, &error)) << error.toStdString();

    const QString renamed = folder + QStringLiteral("/renamed.ten");
    AddRecord(doc, "SAVED AS");
    ASSERT_TRUE(doc.SaveDocument(renamed, &error)) << error.toStdString();
    AddRecord(doc, "AFTER SAVE AS");
    ASSERT_TRUE(doc.SaveDocument(renamed, &error)) << error.toStdString();

    const QString elsewhere = SeasonDocument(NewTempFolder(QStringLiteral("elsewhere")), "THEIRS");
    ASSERT_TRUE(doc.SaveDocument(elsewhere, &error)) << error.toStdString();

    ASSERT_TRUE(doc.OpenDocument(renamed, &error)) << error.toStdString();
    ASSERT_TRUE(QFile::remove(renamed));
    AddRecord(doc, "AFTER REMOVAL");
    EXPECT_FALSE(doc.IsChangedOnDisk(renamed));
    ASSERT_TRUE(doc.SaveDocument(renamed, &error)) << error.toStdString();
    const std::vector<std::string> all{"FIRST",    "AFTER OPEN",    "AFTER ITS SAVE",
                                       "SAVED AS", "AFTER SAVE AS", "AFTER REMOVAL"};
    EXPECT_EQ(RecipientsInFile(renamed), all);
    EXPECT_EQ(RecipientsInFile(elsewhere), std::vector<std::string>(all.begin(), all.end() - 1));
    EXPECT_EQ(RecipientsInFile(path), std::vector<std::string>(all.begin(), all.begin() + 3));
}

// What counts as a change on disk: another file under the name, another size or time, or other
// bytes where a rewrite in place within one step of the file system's clock kept size and time
// (here the time is put back, as a copy that keeps times leaves it). The document of several
// megabytes has bytes after its end that the open does not need; they count too. A new mode
// alone is no change.
TEST(ChangedOnDisk, AnotherFileSizeTimeOrContentsAreAChange) {
    const QDateTime stamped = QDateTime::fromSecsSinceEpoch(1767225600); // 2026-01-01
    const struct Case {
        const char* name;
        std::function<void(const QString& path, const QByteArray& bytes)> change;
        bool changed;
    } cases[] = {
        {"nothing", [](const QString&, const QByteArray&) {}, false},
        {"a record's byte rewritten in place, time put back",
         [&](const QString& path, const QByteArray& bytes) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             const qint64 at = bytes.indexOf("R4000");
             ASSERT_GT(at, 1 << 20); // beyond the first buffer read
             file.seek(at);
             file.write("S");
             file.flush();
             ASSERT_TRUE(file.setFileTime(stamped, QFileDevice::FileModificationTime));
         },
         true},
        {"a byte after the document's end rewritten in place, time put back",
         [&](const QString& path, const QByteArray& bytes) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(bytes.size() - 1);
             file.write("?");
             file.flush();
             ASSERT_TRUE(file.setFileTime(stamped, QFileDevice::FileModificationTime));
         },
         true},
        {"the same bytes in another file under the name, time put back",
         [&](const QString& path, const QByteArray& bytes) {
             WriteAll(path + QStringLiteral(".new"), bytes);
             SetModified(path + QStringLiteral(".new"), stamped);
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::rename(path + QStringLiteral(".new"), path));
         },
         true},
        {"only the time moved",
         [&](const QString& path, const QByteArray&) { SetModified(path, stamped.addSecs(2)); },
         true},
        {"the file removed", [](const QString& path, const QByteArray&) { QFile::remove(path); },
         false},
        {"only its mode changed",
         [](const QString& path, const QByteArray&) {
             ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
         },
         false},
    };
    CPanelwrightDoc source;
    FillSeveralMegabytes(source);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path =
            NewTempFolder(QStringLiteral("changes")) + QStringLiteral("/taxes.ten");
        QString error;
        ASSERT_TRUE(source.SaveDocument(path, &error)) << error.toStdString();
        WriteAll(path, ReadAll(path) + "END");
        SetModified(path, stamped);
        const QByteArray bytes = ReadAll(path);
        ASSERT_GT(bytes.size(), 3 << 20);
        // Opened once the file system's clock has passed the file: the open's stamp is one that
        // every later change shows in, and an unchanged file is trusted unread.
        ASSERT_TRUE(WaitUntilTheClockPasses(path));

        CPanelwrightDoc doc;
        ASSERT_TRUE(doc.OpenDocument(path, &error)) << error.toStdString();
        c.change(path, bytes);
        const QByteArray changed = ReadAll(path);
        AddRecord(doc, "MINE");
        EXPECT_EQ(doc.IsChangedOnDisk(path), c.changed);
        EXPECT_EQ(doc.SaveDocument(path, &error), !c.changed) << error.toStdString();
        if (c.changed) {
            EXPECT_EQ(error.toStdString(), kRefusal);
            EXPECT_TRUE(ReadAll(path) == changed);
            EXPECT_TRUE(doc.IsModified());
        } else {
            EXPECT_EQ(RecipientsInFile(path).back(), "MINE");
        }
    }
}

// The file a save has just written is trusted as this run left it, its bytes' digest taken as
// they were written: a new mode alone is no change, a byte rewritten in place with the time of
// the bytes put back is one. The document spans several of the writer's buffers.
TEST(ChangedOnDisk, AFileThisRunSavedIsAsItWroteItUntilAnotherProgramChangesIt) {
    CPanelwrightDoc doc;
    FillSeveralMegabytes(doc);
    for (const bool rewrite : {false, true}) {
        SCOPED_TRACE(rewrite ? "a byte rewritten, time put back" : "only its mode changed");
        const QString path = NewTempFolder(QStringLiteral("saved")) + QStringLiteral("/taxes.ten");
        QString error;
        ASSERT_TRUE(doc.SaveDocument(path, &error)) << error.toStdString();
        ASSERT_TRUE(doc.SaveDocument(path, &error)) << error.toStdString();
        const QByteArray bytes = ReadAll(path);
        ASSERT_GT(bytes.size(), 3 << 20);
        struct stat saved {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &saved), 0);
        if (rewrite) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            const qint64 at = bytes.indexOf("R5000");
            ASSERT_GT(at, 2 << 20);
            file.seek(at);
            file.write("S");
            file.close();
            const timespec times[2] = {{0, UTIME_OMIT}, saved.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        } else {
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        }
        struct stat changed {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &changed), 0);
        ASSERT_EQ(changed.st_size, saved.st_size);
        ASSERT_EQ(changed.st_mtim.tv_nsec, saved.st_mtim.tv_nsec);
        ASSERT_EQ(changed.st_mtim.tv_sec, saved.st_mtim.tv_sec);
        EXPECT_EQ(doc.IsChangedOnDisk(path), rewrite);
    }
}
