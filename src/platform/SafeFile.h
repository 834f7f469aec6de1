#pragma once

#include "platform/FileFailure.h"

#include <QByteArrayView>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <vector>

namespace platform {

// A file written over an older one. The bytes go to a temporary file beside it, and only when
// every write, the flush to disk and the close have succeeded does the temporary take the older
// file's place; any failure leaves the older file as it was and keeps its cause. Small writes
// are gathered in a buffer whose every flush to the system, the last one in Commit included,
// is checked; a write may so succeed and its failure show at Commit.
class SafeFile : public QIODevice {
public:
    explicit SafeFile(const QString& path);
    // Gives up a file not yet committed.
    ~SafeFile() override;
    Q_DISABLE_COPY_MOVE(SafeFile)

    // Creates the temporary; WriteOnly is the only mode (with Unbuffered, every write goes to the
    // system at once). False, with the cause, when it cannot.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return false; }
    bool seek(qint64 pos) override;
    qint64 size() const override { return m_size; }

    // Puts the written file in place of the older one: false, and the older file kept, when any
    // write failed or the flush to disk, the close or the replacing does.
    bool Commit();
    // Gives the new file up; the older one stays.
    void Cancel();

    const QString& Path() const { return m_path; }
    bool Failed() const { return m_failed; }
    FileFailure Failure() const { return m_failure; }
    // Why it failed, in words that follow "could not be written: " ("the disk is full", or the
    // system's own text).
    QString Reason() const;
    // The system's handle of the open temporary (a file descriptor, or a HANDLE on Windows);
    // -1 when none is open.
    qintptr Handle() const { return m_handle; }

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
    virtual bool ReplaceTarget(const QString& temporary, const QString& target);

private:
    // Keeps the cause of the system call that just failed; the first failure is the one told.
    void Fail();
    void Discard();
    void CloseFolder();
    // Hands the gathered bytes to the system; false (and failed) when it refused them.
    bool FlushBuffer();
    bool WriteAll(const char* data, qint64 size);

    QString m_path;
    // The file that opening m_path reads, its links followed; the one replaced.
    QString m_target;
    // Where it lies: the folder's handle (POSIX), kept from open to Commit so the temporary is
    // made and renamed where the name was resolved, and the file's name in it.
    qintptr m_folder = -1;
    QString m_name;
    QString m_temporary;
    qintptr m_handle = -1;
    qint64 m_size = 0;
    std::vector<char> m_buffer;
    bool m_buffered = true;
    bool m_failed = false;
    FileFailure m_failure = FileFailure::Other;
    QString m_systemText;
};

// Puts a file that a library wrote whole (its writes and close checked by the library) in place
// of the one at `target`: given the older file's permissions (a new file the ordinary ones),
// flushed to disk and renamed over it (a symbolic link's target takes it, the link stays; from
// another file system it is copied beside the place first). On failure, a loop of links among
// them, the written file is removed, the target kept and, when asked, the cause given.
bool PutWrittenFileInPlace(const QString& written, const QString& target, QString* error = nullptr);

// Writes `bytes` whole into a file another writer created and puts in place itself (a library's
// own temporary), every write checked as SafeFile's are, and flushes it to disk. False, with the
// cause in words when asked, when the system refused any of it.
bool WriteWholeAndSync(QFileDevice& file, QByteArrayView bytes, QString* error = nullptr);

// Creates a new empty file beside the file that opening `target` reads (its links followed as
// the system follows them), exclusively and readable by its owner alone, for a library to write
// into before PutWrittenFileInPlace puts it in place. Empty, with the cause in words when asked,
// when it cannot be made (a loop of links among the causes).
QString CreateTemporaryBeside(const QString& target, QString* error = nullptr);

} // namespace platform
