#include "app_assets.h"

// Placeholders of the right sizes until the drawn assets land.
namespace velkaro {

QPixmap SchematicPicture(Topology topology) {
    QPixmap picture(600, topology == Topology::StepUp ? 228 : 177);
    picture.fill(Qt::white);
    return picture;
}

QIcon WindowIcon() { return QIcon(); }

QCursor LinkCursor() { return QCursor(Qt::PointingHandCursor); }

}  // namespace velkaro
