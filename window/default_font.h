#pragma once

#include <QFont>

namespace velkaro {

// The toolkit's default font for the whole program: a Cyrillic sans serif 11 pixels high,
// given in pixels so that every caption keeps fitting its fixed-size label at any dot
// density.
QFont DefaultFont();
// Makes DefaultFont() the application's font; call once, before any window is created.
void UseDefaultFont();

}  // namespace velkaro
