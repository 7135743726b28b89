#pragma once

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include "velkaro/design_types.h"

namespace velkaro {

// The schematic of a topology, at its fixed size: 600 x 177 step-down, 600 x 228 step-up.
QPixmap SchematicPicture(Topology topology);
// The chip icon of the window and of the program file.
QIcon WindowIcon();
// The hand over the website link, hotspot at the tip of the index finger.
QCursor LinkCursor();
// The program's font file, the regular face of Liberation Sans, as embedded: the bytes
// stay in the program's own image and are not copied.
QByteArray ProgramFontData();

}  // namespace velkaro
