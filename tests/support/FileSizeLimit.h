#pragma once

#include <cstdint>

namespace testing_support {

// While it lives, this process may write files of at most `bytes` bytes, as under "ulimit -f";
// a write past that fails with "file too large" instead of ending the process. It binds the
// superuser too. Where the system has no such limit, Active() is false and nothing changes.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(std::uint64_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
    bool Active() const { return m_active; }

private:
    bool m_active = false;
    std::uint64_t m_oldCurrent = 0;
    std::uint64_t m_oldMaximum = 0;
    void (*m_oldSignal)(int) = nullptr;
};

} // namespace testing_support
