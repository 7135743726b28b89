#pragma once

#include <QFont>

namespace velkaro {

// The toolkit's default font for the whole program: Liberation Sans (Arial's metrics),
// which the program carries, 11 pixels high. Given in pixels so that every caption keeps
// fitting its fixed-size label at any dot density.
QFont DefaultFont();

}  // namespace velkaro
