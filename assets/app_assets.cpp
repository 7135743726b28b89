#include "app_assets.h"

#include <QImage>
#include <QImageReader>
#include <QResource>

// The files are embedded by the library velkaro_assets (assets/CMakeLists.txt); the
// schematics were rendered to PNG at build time, so loading them only decodes them.
namespace velkaro {
namespace {

// With its format given and detection off, a reader goes straight to Qt's built-in PNG
// or XPM reader; detection would load every image plugin to ask whether it can read it.
QPixmap Embedded(const char* file, const char* format) {
    QImageReader reader(QStringLiteral(":/velkaro/") + QLatin1StringView(file), format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QPixmap SchematicPicture(Topology topology) {
    return topology == Topology::StepUp ? Embedded("step-up.png", "png")
                                        : Embedded("step-down.png", "png");
}

QIcon WindowIcon() { return QIcon(Embedded("window-icon.xpm", "xpm")); }

QCursor LinkCursor() { return QCursor(Embedded("link-cursor.xpm", "xpm"), 5, 0); }

QByteArray ProgramFontData() {
    const QResource font(QStringLiteral(":/velkaro/LiberationSans-Regular.ttf"));
    if (font.compressionAlgorithm() != QResource::NoCompression) return font.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()),
                                   static_cast<qsizetype>(font.size()));
}

}  // namespace velkaro
