#include "platform/Profile.h"

namespace platform {

std::unique_ptr<QSettings> OpenProfile() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Osrand"), QStringLiteral("Tallyrex"));
}

} // namespace platform
