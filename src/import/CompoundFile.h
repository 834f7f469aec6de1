#pragma once

#include <QByteArray>

#include <string>

namespace xl::detail {

// A compound document (512-byte sectors, version 3) holding one stream under the root
// entry. Streams under the 4096-byte cutoff go to the mini stream, as readers expect.
QByteArray WriteCompoundFile(const std::string& streamName, const QByteArray& stream);

} // namespace xl::detail
