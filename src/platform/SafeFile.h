#pragma once

#include "platform/FileFailure.h"
#include "platform/FileIdentity.h"
#include "platform/SaveStep.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace platform {

// A file written over an older one. The bytes go to a private temporary beside it, and only
// when every write, the flush to disk and the close have succeeded does the new file take the
// older file's place, ending as writing in place would leave it; any failure leaves the older
// file as it was and keeps its cause. Small writes are gathered in a buffer whose every flush to
// the system, the last one in Commit included, is checked; a write may so succeed and its
// failure show at Commit. A library that writes only by name writes through HandlePath().
class SafeFile : public QIODevice {
public:
    explicit SafeFile(const QString& path);
    // Gives up a file not yet committed.
    ~SafeFile() override;
    Q_DISABLE_COPY_MOVE(SafeFile)

    // Puts back what a save of the file cut short left (RecoverInterruptedSave), looks at the
    // file as writing it in place would, and creates the temporary; WriteOnly is the only mode
    // (with Unbuffered, every write goes to the system at once). False, with the cause, when the
    // write is refused or the temporary cannot be made.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return false; }
    bool seek(qint64 pos) override;
    qint64 size() const override { return m_size; }

    // Hands every byte written so far to the system, so that a reader of HandlePath() sees them.
    bool Flush();
    // Puts the written file in place of the older one: false, and the older file kept, when any
    // write failed or the flush to disk, the close or the replacing does. It replaces by a
    // rename only where the new file can carry everything the older one has (one name, its
    // owner and group, mode, ACL and extended attributes); otherwise the older file itself is
    // rewritten, its contents kept beside it as a journal until the new ones are on disk. A
    // device or FIFO is written into. A file the writer may not write is refused, as writing it
    // in place would be.
    bool Commit();
    // The same, in place of the file `target` names instead (a name beside the one opened).
    bool CommitAs(const QString& target);
    // Gives the new file up; the older one stays.
    void Cancel();

    const QString& Path() const { return m_path; }
    // A name that opens the new file itself, for a library that writes or reads only by name:
    // whatever is renamed or linked in the file's folder meanwhile, it leads to that file. Where
    // the system has no such name for the temporary (no /proc), and for a device or FIFO, it
    // names a private copy in a folder of the writer's own, whose bytes Commit takes. A SafeFile
    // opened on that name writes straight into it, and this one then puts it in place. Empty
    // when none is open, or when no private copy could be made (Commit then fails with why).
    QString HandlePath();
    bool Failed() const { return m_failed; }
    FileFailure Failure() const { return m_failure; }
    // Why it failed, in words that follow "could not be written: " ("the disk is full", or the
    // system's own text).
    QString Reason() const;
    // The system's handle of the file written now (a file descriptor, or a HANDLE on Windows);
    // -1 when none is open.
    qintptr Handle() const { return m_handle; }
    // After a Commit that put the new file in place by a rename: its facts, read from its
    // handle right after the rename. Empty after any other Commit.
    const std::optional<FileFacts>& WrittenFacts() const { return m_written; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

    // The system's side, a step each. On failure each leaves the system's error set as the
    // failed call did (-1 or false). A test stands in for a disk that refuses by overriding one
    // and calling on to it.
    virtual bool CreateTemporary(const QString& temporary);
    virtual qint64 WriteSome(const char* data, qint64 size);
    virtual bool SyncToDisk();
    virtual bool CloseTemporary();
    // Called before each system call that changes what is on disk, for a test that stops the
    // writer at any one of them.
    virtual void BeforeStep(SaveStep) {}

private:
    // The bytes gathered before they go to the system.
    static constexpr size_t kBufferSize = 64 * 1024;
    // Keeps the cause of the system call that just failed; the first failure is the one told.
    void Fail();
    // Keeps `text` as the cause, unless an earlier failure was kept.
    void FailWith(const QString& text);
    void Discard();
    void CloseFolder();
    // Hands the gathered bytes to the system; false (and failed) when it refused them.
    bool FlushBuffer();
    bool WriteAll(const char* data, qint64 size);
    bool Finish(const QString* elsewhere);
#ifndef _WIN32
    // Looks at the file about to be written over and makes what is written into: false, with
    // the cause, where the write is refused or nothing could be made.
    bool Prepare();
    // Moves what is written so far into a private copy in a folder of the writer's own, and
    // writes there from now on.
    bool Stage();
    void RemoveStaging();
    void RemoveTemporary();
    // Puts the synced temporary in place of `name` in the folder open as `folder`.
    bool PutAt(int folder, const QByteArray& folderPath, const QByteArray& name);
    void FailReplaced();
#endif

    QString m_path;
    // The file that opening m_path reads, its links followed; the one replaced.
    QString m_target;
    // Where it lies: the folder's handle (POSIX), kept from open to Commit so the temporary is
    // made and renamed where the name was resolved, its path, and the file's name in it.
    qintptr m_folder = -1;
    QByteArray m_folderPath;
    QByteArray m_name;
    QString m_temporary;
    // The temporary that was made (device and file number), so that nothing else is taken for it.
    std::pair<quint64, quint64> m_made{0, 0};
    qintptr m_handle = -1;
    // While a private copy is written (m_staged): the temporary beside the file, or the device
    // or FIFO written into.
    qintptr m_beside = -1;
    qintptr m_device = -1;
    QString m_staged;
    qint64 m_size = 0;
    std::vector<char> m_buffer;
    bool m_buffered = true;
    // Opened on another SafeFile's HandlePath(): written into directly, put in place by that one.
    bool m_direct = false;
    bool m_failed = false;
    FileFailure m_failure = FileFailure::Other;
    QString m_systemText;
    std::optional<FileFacts> m_written;
};

// Writes `bytes` whole into a file another writer created and puts in place itself (a library's
// own temporary), every write checked as SafeFile's are, and flushes it to disk. False, with the
// cause in words when asked, when the system refused any of it.
bool WriteWholeAndSync(QFileDevice& file, QByteArrayView bytes, QString* error = nullptr);

} // namespace platform
