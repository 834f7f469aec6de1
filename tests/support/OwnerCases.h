#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <functional>
#include <vector>

namespace testing_support {

// While it lives, the process acts as another user: its effective user, group and
// supplementary groups are those given, as when that user runs the program. Root alone can do
// this; elsewhere Active() is false and nothing changes.
class ScopedUser {
public:
    ScopedUser(uid_t user, gid_t group, std::vector<gid_t> groups = {});
    ~ScopedUser();
    ScopedUser(const ScopedUser&) = delete;
    ScopedUser& operator=(const ScopedUser&) = delete;
    bool Active() const { return m_active; }

private:
    bool m_active = false;
    gid_t m_group = 0;
    std::vector<gid_t> m_groups;
};

// Users and a group no account of the machine has: two filers, a third user and "office".
inline constexpr uid_t kFiler = 41001;
inline constexpr uid_t kColleague = 41002;
inline constexpr uid_t kThirdUser = 41003;
inline constexpr gid_t kOffice = 41100;

// Who saves their own files in a case that any user runs: root acts as kFiler, a member of
// kOffice too; anyone else is themselves, with the groups they have.
struct Filer {
    uid_t user;
    gid_t group;
    // Given to a ScopedUser: the filer's groups beside its own (none where it is not root).
    std::vector<gid_t> groups;
    // A group the filer belongs to beside its own; 0 where there is none.
    gid_t secondGroup;
    // "<user>:<group>", as OwnerOf shows a file of the filer's own group.
    QString Ids() const;
};
const Filer& TheFiler();

// While it lives, the process acts as the filer (nothing changes where it already is one).
// Active() is false where it should but cannot.
class ScopedFiler {
public:
    ScopedFiler();
    bool Active() const { return m_active; }

private:
    ScopedUser m_as;
    bool m_active;
};

// Gives `path` (not followed through a link) to the filer and its own group; false where that
// cannot be done.
bool GiveToTheFiler(const QString& path);

// Runs `test` in a child process that is the filer alone in a user namespace of its own, as a
// sandbox runs a program: the filer's own user and group are all it knows, so a file of another
// group has a group it may not give, and it may give its own files capabilities. The child's
// result is `test`'s: 0 for passed, any other number names the check that failed; -1 when the
// child did not end normally. kNoSandbox where the system lets no process here have a user
// namespace (skip then).
constexpr int kNoSandbox = 77;
int RunAsASandboxedFiler(const std::function<int()>& test);

// Lets every user reach `folder` (search permission on the test's own folders above it) and
// gives it `mode` (0777, or 01777 for a shared folder).
void OpenToEveryUser(const QString& folder, mode_t mode);

// An owner, group and mode of a file, "41001:41100 640".
QString OwnerOf(const QString& path);

// Someone writes over a file of someone's: the file ends as writing it in place would leave it.
// Where a rename can carry everything the older file had, the new file takes its place with its
// owner, group, mode and ACL; otherwise (an owner or group the writer may not give, a second name,
// a setuid or setgid program) the file itself is rewritten. A file the writer may not write is
// refused with "permission denied" and stays as it was.
struct OwnerCase {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    // The writer; user 0 is root.
    uid_t writer;
    gid_t writerGroup;
    std::vector<gid_t> writerGroups;
    const char* expected; // as OwnerOf gives it, or kRefused
    // Entries of the older file's ACL beside its mode, as "setfacl -m" takes them; null: none.
    // The user an entry "u:<user>:---" keeps out still cannot read the file afterwards.
    const char* acl = nullptr;
    // The older file has a second name in its folder, "second<suffix>".
    bool twoNames = false;
    // No older file: the folder has this default ACL ("setfacl -d -m"), and the new file must
    // have what opening a new name there with mode 0666 gives (`owner` to `mode` are unused).
    const char* folderDefaultAcl = nullptr;
};

inline constexpr const char* kRefused = "refused";

const std::vector<OwnerCase>& OwnerCases();

// Runs `write(name, &error)` as each case's writer over each case's file (named with `suffix`)
// in fresh folders named after `area`; "" when every case holds, else each failure on its own
// line. The file must then hold `bytes` (as `wroteFile` reads it, or its bytes) under each of
// its names, with the case's owner, group, mode and ACL, and nothing else may be left in its
// folder; a refused write leaves the file's bytes, owner and mode as they were. Fails with a
// line of its own where this process cannot act as another user (not root).
QString KeepsOwnerThroughEveryCase(
    const QString& area, const QByteArray& bytes,
    const std::function<bool(const QString& name, QString* error)>& write,
    const std::function<QByteArray(const QString&)>& wroteFile = {},
    const QString& suffix = {});

// Whether this process may act as other users (ScopedUser), for a test to skip where not.
bool CanActAsOtherUsers();

// Runs "setfacl <arguments> <path>"; false when it failed or is not installed.
bool SetAcl(const QString& path, const QStringList& arguments);
// A file's access ACL as the system keeps it (empty: none beyond its mode).
QByteArray AclOf(const QString& path);

} // namespace testing_support
