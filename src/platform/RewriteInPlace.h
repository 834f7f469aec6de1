#pragma once

// Writing new contents into the older file itself, its older contents kept whole beside it
// meanwhile as a journal that the next open puts back if the save is cut short (POSIX).

#ifndef _WIN32

#include "platform/FileCarrying.h"
#include "platform/SaveStep.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace platform::safe_write {

// Writes the whole of `from` over `to` from its start and cuts `to` to that length; false,
// errno set, when the system refused any of it.
bool CopyBytes(int from, int to, const SaveStepHook& step = {});
// Writes the whole of `from` into `to` where `to` stands (a device or FIFO); false, errno set,
// when the system refused any of it.
bool StreamBytes(int from, int to, const SaveStepHook& step);

// Installs the file `from` in `folder` as `to` where no file has that name; false, errno set
// (EEXIST where one has).
bool RenameWithoutReplacing(int folder, const QByteArray& from, const QByteArray& to);

// The older contents of a file while it is rewritten in place, under the name the program finds
// again from the file's own name. It is made under a temporary name, written whole, given no
// more access than the file gave, synced, and only then renamed to its name and the folder
// synced: a journal under its name is always whole, and one left under its temporary name is
// never used. No checksum is added: the name already tells a whole journal from a cut one, a
// planted file could carry a right checksum as easily (the open trusts a journal by its owner
// instead), and the journal stays a plain copy of the file that the user can open where the
// message points to it. It stays locked while the save that made it runs.
class SaveJournal {
public:
    SaveJournal(int folder, const QByteArray& folderPath, const QByteArray& stem,
                const SaveStepHook& step);
    ~SaveJournal();
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    // Keeps the contents of `older` under the journal's name; false, errno set, when it cannot
    // (nothing of it then left).
    bool Keep(const OlderFile& older);
    // Puts the kept contents back into `older`, on disk, and removes the journal; false, the
    // journal kept, where even that fails.
    bool PutBack(const OlderFile& older);
    // Removes the journal: the save's last step.
    void Remove();
    QString Path() const;

private:
    void Step(SaveStep step) const;
    void Close();

    int m_folder;
    QByteArray m_folderPath;
    QByteArray m_stem;
    QByteArray m_name;
    SaveStepHook m_step;
    int m_handle = -1;
    struct stat m_made {};
    bool m_kept = false;
};

// Reserves in `older` the room the whole of `source` needs, where the file system can, its
// length kept: a full disk fails here, before anything of the file changes. False, errno set,
// when the system refused it.
bool ReserveRoom(int source, const OlderFile& older, const SaveStepHook& step);
// Writes the whole of `source` into `older`, cuts it to that length and syncs it. False, errno
// set, when the system refused any of it.
bool Rewrite(int source, const OlderFile& older, const SaveStepHook& step);

} // namespace platform::safe_write

#endif
