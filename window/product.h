#pragma once

#include <QString>

namespace velkaro {

// The product's name, which is also the window caption and the default title of message
// boxes, and its version; both come from the CMake project.
inline QString ProductName() { return QStringLiteral(VELKARO_PRODUCT_NAME); }
inline QString ProductVersion() { return QStringLiteral(VELKARO_PRODUCT_VERSION); }

}  // namespace velkaro
