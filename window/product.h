#pragma once

#include <QString>

#include "velkaro/version.h"

namespace velkaro {

// The product's name, which is also the window caption and the default title of message
// boxes, and its version; both come from the CMake project.
inline QString ProductName() { return QString::fromUtf8(kProductName); }
inline QString ProductVersion() { return QString::fromUtf8(kVersionText); }

}  // namespace velkaro
