#pragma once

#include <QByteArray>
#include <QString>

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

// Lets every user reach `folder` (search permission on the test's own folders above it) and
// gives it `mode` (0777, or 01777 for a shared folder).
void OpenToEveryUser(const QString& folder, mode_t mode);

// An owner, group and mode of a file, "41001:41100 640".
QString OwnerOf(const QString& path);

// Someone writes over a file of someone's: the new file keeps the older one's owner and group
// where the writer may keep them, as a write in place would; where the group cannot be kept the
// new file gives its group nothing the older file did not give it.
struct OwnerCase {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    // The writer; user 0 is root.
    uid_t writer;
    gid_t writerGroup;
    std::vector<gid_t> writerGroups;
    const char* expected; // as OwnerOf gives it
};

const std::vector<OwnerCase>& OwnerCases();

// Runs `write(name, &error)` as each case's writer over each case's file (named with `suffix`)
// in fresh folders named after `area`; "" when every case holds, else each failure on its own
// line. The file must then hold `bytes` (as `wroteFile` reads it, or its bytes) with the case's
// owner, group and mode, and nothing else may be left in its folder. Fails with a line of its
// own where this process cannot act as another user (not root).
QString KeepsOwnerThroughEveryCase(
    const QString& area, const QByteArray& bytes,
    const std::function<bool(const QString& name, QString* error)>& write,
    const std::function<QByteArray(const QString&)>& wroteFile = {},
    const QString& suffix = {});

// Whether this process may act as other users (ScopedUser), for a test to skip where not.
bool CanActAsOtherUsers();

} // namespace testing_support
