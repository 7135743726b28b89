#include "app_assets.h"

// The files are embedded into the program by velkaro_add_assets() (assets/CMakeLists.txt);
// the schematics were rendered to PNG at build time, so loading them only decodes them.
namespace velkaro {

QPixmap SchematicPicture(Topology topology) {
    return QPixmap(topology == Topology::StepUp ? QStringLiteral(":/velkaro/step-up.png")
                                                : QStringLiteral(":/velkaro/step-down.png"));
}

QIcon WindowIcon() { return QIcon(QPixmap(QStringLiteral(":/velkaro/window-icon.xpm"))); }

QCursor LinkCursor() { return QCursor(QPixmap(QStringLiteral(":/velkaro/link-cursor.xpm")), 5, 0); }

}  // namespace velkaro
