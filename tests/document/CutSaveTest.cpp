#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "document/ViewData.h"
#include "platform/SafeFile.h"

#include "support/OwnerCases.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing_support::kColleague;
using testing_support::kFiler;
using testing_support::kOffice;
using testing_support::NewTempFolder;
using testing_support::ReadAll;
using testing_support::ScopedFiler;
using testing_support::ScopedUser;
using testing_support::TheFiler;
using testing_support::WriteAll;

namespace {

// A save that the system stops, as a kill does, before the `stopAt`th system call by which it
// changes what is on disk.
class StoppedFile final : public platform::SafeFile {
public:
    StoppedFile(const QString& path, int stopAt) : SafeFile(path), m_stopAt(stopAt) {}

protected:
    void BeforeStep(platform::SaveStep) override {
        if (++m_steps == m_stopAt)
            ::kill(::getpid(), SIGKILL);
    }

private:
    int m_stopAt;
    int m_steps = 0;
};

// A save that finds a file planted under its journal's name (another save's journal, another
// user's file) at the moment it gives its journal that name.
class PlantingFile final : public platform::SafeFile {
public:
    PlantingFile(const QString& path, const QString& journal)
        : SafeFile(path), m_journal(journal) {}

protected:
    void BeforeStep(platform::SaveStep step) override {
        if (step != platform::SaveStep::Rename || m_planted)
            return;
        m_planted = true;
        QFile planted(m_journal);
        if (planted.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            planted.write("planted");
    }

private:
    QString m_journal;
    bool m_planted = false;
};

// A 1099-NEC document of `rows` records, each of its 30 fields its own text.
QByteArray DocumentOf(int rows, const char* prefix, const QString& scratch) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    RecordTable table;
    for (int r = 0; r < rows; ++r) {
        RecordRow row;
        for (int c = 0; c < 30; ++c)
            row.push_back(prefix + std::to_string(r) + "." + std::to_string(c));
        table.push_back(row);
    }
    int index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, table, 30);
    QString error;
    EXPECT_TRUE(doc.SaveDocument(scratch, &error)) << error.toStdString();
    return ReadAll(scratch);
}

struct Layout {
    const char* name;
    // The filer over their own file, in their own folder: runs for whoever runs the tests, and
    // `writer`, `owner` and `group` are the filer's.
    bool byTheFiler;
    uid_t writer;
    std::vector<gid_t> writerGroups;
    // The older file: its owner and group, mode, and whether it has a second name.
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool twoNames;
};

// Acts as the writer or the owner `user` of `layout`: the filer where it is the filer's.
void ActAs(const Layout& layout, uid_t user, const std::vector<gid_t>& groups,
           std::optional<ScopedFiler>* filer, std::optional<ScopedUser>* other) {
    if (layout.byTheFiler)
        filer->emplace();
    else
        other->emplace(user, user, groups);
}

struct Sizes {
    const char* name;
    int olderRows;
    int newerRows;
};

} // namespace

// A save that rewrites a file in place is killed at each of its system calls in turn (every
// write, cut, sync, rename and removal), larger over smaller and smaller over larger, on a file
// with two names and on another member's shared file (and, replaced by a rename, on the owner's
// own file); a journal it left gives no one more than the file gave. The document is then opened
// as File Open opens it, by the file's owner: every name holds the whole older document or the
// whole newer one, the user is told where a save was cut short and the file is as it was before
// it, and nothing of the program's is left beside it.
// The owner's own files are saved by whoever runs the tests; another member's needs root.
TEST(CutSave, ASaveKilledAtAnyStepLosesNothing) {
    const bool root = testing_support::CanActAsOtherUsers();
    const testing_support::Filer& filer = TheFiler();
    const Layout layouts[] = {
        {"its owner over a file of two names", true, filer.user, {}, filer.user, filer.group,
         0644, true},
        {"a member over another member's shared file", false, kColleague, {kOffice}, kFiler,
         kOffice, 0664, false},
        // Replaced by a rename: no journal, and nothing to put back.
        {"its owner over its own file", true, filer.user, {}, filer.user, filer.group, 0644,
         false},
    };
    // About 4 KB and about 140 KB: the larger one takes more than one write.
    const Sizes sizes[] = {
        {"larger over smaller", 3, 165},
        {"smaller over larger", 165, 3},
    };
    const QString scratch = NewTempFolder(QStringLiteral("cutdocs"));
    for (const Layout& layout : layouts) {
        if (!layout.byTheFiler && !root) {
            std::cout << "[  SKIPPED ] " << layout.name << ": needs root to act as its users"
                      << std::endl;
            continue;
        }
        for (const Sizes& size : sizes) {
            const QByteArray older =
                DocumentOf(size.olderRows, "older ", scratch + QStringLiteral("/older.ten"));
            CPanelwrightDoc newer;
            newer.OnNewDocument();
            const QByteArray newerBytes =
                DocumentOf(size.newerRows, "newer ", scratch + QStringLiteral("/newer.ten"));
            QString error;
            ASSERT_TRUE(newer.OpenDocument(scratch + QStringLiteral("/newer.ten"), &error));
            bool finished = false;
            for (int stopAt = 1; !finished && stopAt < 200; ++stopAt) {
                SCOPED_TRACE(testing::Message() << layout.name << ", " << size.name
                                                << ", killed at step " << stopAt);
                const QString folder = NewTempFolder(QStringLiteral("cutsave"));
                testing_support::OpenToEveryUser(folder, 02775);
                ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), layout.owner,
                                  layout.byTheFiler ? filer.group : kOffice),
                          0);
                const QString path = folder + QStringLiteral("/taxes.ten");
                const QString second = folder + QStringLiteral("/taxes copy.ten");
                WriteAll(path, older);
                const QByteArray local = QFile::encodeName(path);
                ASSERT_EQ(::chown(local.constData(), layout.owner, layout.group), 0);
                ASSERT_EQ(::chmod(local.constData(), layout.mode), 0);
                QStringList names{QStringLiteral("taxes.ten")};
                if (layout.twoNames) {
                    ASSERT_EQ(::link(local.constData(), QFile::encodeName(second).constData()), 0);
                    names.prepend(QStringLiteral("taxes copy.ten"));
                }
                const QString before = testing_support::OwnerOf(path);

                const pid_t writer = ::fork();
                ASSERT_GE(writer, 0);
                if (writer == 0) {
                    std::optional<ScopedFiler> asFiler;
                    std::optional<ScopedUser> as;
                    ActAs(layout, layout.writer, layout.writerGroups, &asFiler, &as);
                    CPanelwrightDoc::SetSaveFileFactory([stopAt](const QString& target) {
                        return std::make_unique<StoppedFile>(target, stopAt);
                    });
                    QString refused;
                    const bool acting = asFiler ? asFiler->Active() : as->Active();
                    ::_exit(acting && newer.SaveDocument(path, &refused) ? 0 : 1);
                }
                int status = 0;
                ASSERT_EQ(::waitpid(writer, &status, 0), writer);
                finished = WIFEXITED(status);
                ASSERT_TRUE(finished ? WEXITSTATUS(status) == 0
                                     : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
                const QString journalPath = folder + QStringLiteral("/.taxes.ten.journal");
                const bool journal = QFileInfo::exists(journalPath);
                // The journal gives no one more than the file gave: all the file has where the
                // writer owns it, else the file's group and what it gives its group and others.
                if (journal) {
                    EXPECT_EQ(testing_support::OwnerOf(journalPath).toStdString(),
                              (layout.writer == layout.owner
                                   ? before
                                   : QStringLiteral("%1:%2 %3")
                                         .arg(layout.writer)
                                         .arg(layout.group)
                                         .arg((layout.mode & 0077) | 0600, 0, 8))
                                  .toStdString());
                }

                CPanelwrightDoc opened;
                opened.OnNewDocument();
                QStringList notices;
                bool read = false;
                {
                    std::optional<ScopedFiler> asFiler;
                    std::optional<ScopedUser> as;
                    ActAs(layout, layout.owner, {kOffice}, &asFiler, &as);
                    ASSERT_TRUE(asFiler ? asFiler->Active() : as->Active());
                    read = opened.OpenDocument(path, &error, &notices);
                }
                EXPECT_TRUE(read) << error.toStdString();
                const QByteArray now = ReadAll(path);
                EXPECT_TRUE(now == older || now == newerBytes) << now.size() << " bytes";
                if (layout.twoNames) {
                    EXPECT_TRUE(ReadAll(second) == now);
                }
                // Cut short after the older contents were kept: put back, and said.
                if (journal) {
                    EXPECT_TRUE(now == older);
                    EXPECT_EQ(notices.join(QLatin1Char('|')).toStdString(),
                              "The last save of \"taxes.ten\" did not finish; it is as it was "
                              "before that save.");
                } else {
                    EXPECT_EQ(notices.join(QLatin1Char('|')).toStdString(), "");
                }
                if (finished) {
                    EXPECT_TRUE(now == newerBytes);
                }
                EXPECT_EQ(testing_support::OwnerOf(path), before);
                EXPECT_EQ(QDir(folder)
                              .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot)
                              .join(QLatin1Char('|'))
                              .toStdString(),
                          names.join(QLatin1Char('|')).toStdString());
            }
            EXPECT_TRUE(finished);
        }
    }
}

namespace {

struct FoundJournal {
    const char* name;
    // The filer's own file, folder and journal: runs for whoever runs the tests, and `owner` and
    // `group` are the filer's.
    bool byTheFiler;
    mode_t folderMode;
    // The journal beside the file: its owner, group and mode; held by a save under way.
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool held;
    // What the owner of the file is told on opening it ("%1": the journal's path), and whether
    // the file then holds the journal's contents.
    const char* notice;
    bool putBack;
};

} // namespace

// What an open finds beside a document: its owner's journal is put back; one she may not read
// (another member's, or her own) is named, and a save over the file is refused while it is
// there; one that a
// third user planted in a shared folder, or that a save under way still holds, is left alone.
// The owner's own journal is found by whoever runs the tests; another user's needs root.
TEST(CutSave, AJournalFoundBesideADocumentIsPutBackOrNamed) {
    const bool root = testing_support::CanActAsOtherUsers();
    const testing_support::Filer& filer = TheFiler();
    const FoundJournal cases[] = {
        {"the owner's own", true, 0775, filer.user, filer.group, 0600, false,
         "The last save of \"taxes.ten\" did not finish; it is as it was before that save.", true},
        {"a member's, readable by the group", false, 0775, kColleague, kOffice, 0640, false,
         "The last save of \"taxes.ten\" did not finish; it is as it was before that save.", true},
        {"the owner's own that the owner may not read", true, 0775, filer.user, filer.group, 0000,
         false,
         "The last save of \"taxes.ten\" did not finish, and it could not be put back as it was "
         "before that save (permission denied): its older contents are in \"%1\".",
         false},
        {"a member's private one", false, 0775, kColleague, kOffice, 0600, false,
         "The last save of \"taxes.ten\" did not finish, and it could not be put back as it was "
         "before that save (permission denied): its older contents are in \"%1\".",
         false},
        {"a third user's in a shared folder", false, 01777, testing_support::kThirdUser,
         testing_support::kThirdUser, 0644, false, "", false},
        {"the owner's own, held by a save under way", true, 0775, filer.user, filer.group, 0600,
         true, "", false},
    };
    const QString scratch = NewTempFolder(QStringLiteral("founddocs"));
    const QByteArray older = DocumentOf(3, "older ", scratch + QStringLiteral("/older.ten"));
    const QByteArray half = DocumentOf(200, "newer ", scratch + QStringLiteral("/newer.ten")).left(65536);
    for (const FoundJournal& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.byTheFiler && !root) {
            std::cout << "[  SKIPPED ] " << c.name << ": needs root to act as its users"
                      << std::endl;
            continue;
        }
        // The file's owner, and the group of the file and its folder.
        const uid_t owner = c.byTheFiler ? filer.user : kFiler;
        const gid_t group = c.byTheFiler ? filer.group : kOffice;
        const QString folder = NewTempFolder(QStringLiteral("found"));
        testing_support::OpenToEveryUser(folder, c.folderMode);
        ASSERT_EQ(
            ::chown(QFile::encodeName(folder).constData(), c.byTheFiler ? filer.user : 0, group),
            0);
        const QString path = folder + QStringLiteral("/taxes.ten");
        const QString journal = folder + QStringLiteral("/.taxes.ten.journal");
        WriteAll(path, half);
        WriteAll(journal, older);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
        ASSERT_EQ(::chown(QFile::encodeName(journal).constData(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(journal).constData(), c.mode), 0);
        const int held = c.held ? ::open(QFile::encodeName(journal).constData(), O_RDONLY) : -1;
        if (c.held) {
            ASSERT_EQ(::flock(held, LOCK_EX), 0);
        }

        CPanelwrightDoc doc;
        doc.OnNewDocument();
        QString error;
        QStringList notices;
        QString refused;
        bool saved = true;
        {
            std::optional<ScopedFiler> asFiler;
            std::optional<ScopedUser> as;
            if (c.byTheFiler)
                asFiler.emplace();
            else
                as.emplace(kFiler, kFiler, std::vector<gid_t>{kOffice});
            ASSERT_TRUE(asFiler ? asFiler->Active() : as->Active());
            (void)doc.OpenDocument(path, &error, &notices);
            if (!c.putBack && !QString::fromLatin1(c.notice).isEmpty())
                saved = doc.SaveDocument(path, &refused);
        }
        if (held >= 0)
            ::close(held);
        EXPECT_EQ(notices.join(QLatin1Char('|')).toStdString(),
                  QString::fromLatin1(c.notice).arg(journal).toStdString());
        EXPECT_TRUE(ReadAll(path) == (c.putBack ? older : half));
        EXPECT_EQ(QFileInfo::exists(journal), !c.putBack);
        if (!c.putBack && !QString::fromLatin1(c.notice).isEmpty()) {
            // Written over now, the file would lose the only way back to its older contents.
            EXPECT_FALSE(saved);
            EXPECT_EQ(refused.toStdString(),
                      QStringLiteral("Unable to save the document \"taxes.ten\": its last save did "
                                     "not finish, and its older contents, kept in \"%1\", could "
                                     "not be put back (permission denied).")
                          .arg(journal)
                          .toStdString());
        }
    }
}

// A save that rewrites a file in place gives its journal the journal's name only where nothing
// stands: a file planted there at that moment is left as it is, and the save is refused with
// where it stands, the document under both its names as it was and nothing else left beside it.
TEST(CutSave, AJournalsNameTakenMeanwhileRefusesTheSave) {
    const QString scratch = NewTempFolder(QStringLiteral("planteddocs"));
    const QByteArray older = DocumentOf(3, "older ", scratch + QStringLiteral("/older.ten"));
    (void)DocumentOf(5, "newer ", scratch + QStringLiteral("/newer.ten"));
    CPanelwrightDoc newer;
    newer.OnNewDocument();
    QString error;
    ASSERT_TRUE(newer.OpenDocument(scratch + QStringLiteral("/newer.ten"), &error));
    const QString folder = QFileInfo(NewTempFolder(QStringLiteral("planted"))).canonicalFilePath();
    const QString path = folder + QStringLiteral("/taxes.ten");
    const QString second = folder + QStringLiteral("/taxes copy.ten");
    const QString journal = folder + QStringLiteral("/.taxes.ten.journal");
    WriteAll(path, older);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()),
              0);

    CPanelwrightDoc::SetSaveFileFactory([&journal](const QString& target) {
        return std::make_unique<PlantingFile>(target, journal);
    });
    QString refused;
    const bool saved = newer.SaveDocument(path, &refused);
    CPanelwrightDoc::SetSaveFileFactory({});

    EXPECT_FALSE(saved);
    EXPECT_EQ(refused.toStdString(),
              QStringLiteral("Unable to save the document \"taxes.ten\": its older contents could "
                             "not be kept beside it: \"%1\" is there already.")
                  .arg(journal)
                  .toStdString());
    EXPECT_EQ(ReadAll(journal), QByteArray("planted"));
    EXPECT_TRUE(ReadAll(path) == older);
    EXPECT_TRUE(ReadAll(second) == older);
    EXPECT_EQ(QDir(folder)
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .join(QLatin1Char('|'))
                  .toStdString(),
              ".taxes.ten.journal|taxes copy.ten|taxes.ten");
}
