#pragma once

#include <QString>

namespace velkaro {

// Where the platform names neither an X nor a Wayland display, `platform` is the Qt
// platform asked for (by -platform or QT_QPA_PLATFORM), else empty; `display` and
// `wayland_display` are the X display (-display or DISPLAY) and WAYLAND_DISPLAY.
QString NoDisplayLine(const QString& platform, const QString& display,
                      const QString& wayland_display);

// Call first in main(), before the application object exists. When Qt then finds no
// display to open, the program prints NoDisplayLine() alone and exits with status 1 in
// place of Qt's advice to reinstall and its abort; otherwise Qt's start-up messages reach
// the usual handler unchanged, once the application object stands.
void ExitCleanlyWithoutDisplay(int argc, char** argv);

}  // namespace velkaro
