#include "support/FileSizeLimit.h"

#include <csignal>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace testing_support {

ScopedFileSizeLimit::ScopedFileSizeLimit(std::uint64_t bytes) {
#if !defined(_WIN32) && defined(SIGXFSZ)
    struct rlimit old {};
    if (getrlimit(RLIMIT_FSIZE, &old) != 0)
        return;
    m_oldCurrent = old.rlim_cur;
    m_oldMaximum = old.rlim_max;
    m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = old;
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        std::signal(SIGXFSZ, m_oldSignal);
        return;
    }
    m_active = true;
#else
    (void)bytes;
#endif
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
#if !defined(_WIN32) && defined(SIGXFSZ)
    if (!m_active)
        return;
    struct rlimit old {};
    old.rlim_cur = static_cast<rlim_t>(m_oldCurrent);
    old.rlim_max = static_cast<rlim_t>(m_oldMaximum);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, m_oldSignal);
#endif
}

} // namespace testing_support
