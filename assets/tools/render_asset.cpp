// Build-time tool: turns the drawn sources of the assets into what the program embeds.
//   render_asset png <picture.svg> <out.png> <width> <height> <font.ttf>...
//   render_asset ico <icon.xpm> <out.ico>
// The picture is rendered once here, so the program pays no SVG parsing or font loading
// at start-up; a picture whose declared size differs from the expected one is an error.
// The fonts given are registered first: the pictures name them, so their text comes out
// the same whatever fonts the build machine has.
#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int Fail(const char* what, const char* path) {
    std::fprintf(stderr, "render_asset: %s: %s\n", what, path);
    return 1;
}

int RegisterFonts(char** paths, int count) {
    for (int i = 0; i < count; ++i) {
        if (QFontDatabase::addApplicationFont(QString::fromLocal8Bit(paths[i])) < 0) {
            return Fail("not a usable font", paths[i]);
        }
    }
    return 0;
}

int RenderPicture(const char* svg_path, const char* png_path, int width, int height) {
    QSvgRenderer renderer(QString::fromLocal8Bit(svg_path));
    if (!renderer.isValid()) return Fail("not a valid SVG", svg_path);
    if (renderer.defaultSize() != QSize(width, height)) return Fail("wrong size", svg_path);
    // 24-bit colour, no alpha channel: the picture is opaque.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    if (!picture.save(QString::fromLocal8Bit(png_path), "PNG")) {
        return Fail("cannot write", png_path);
    }
    return 0;
}

// Appends the low `bytes` bytes of value, 1 to 4 of them.
void AppendLittleEndian(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// One 32-bit image in an ICO file, written here rather than by Qt's ICO plugin so that
// the padding of the transparency mask is zero and the file is the same on every build.
QByteArray IcoFile(const QImage& icon) {
    const int size = icon.width();
    const int mask_row_bytes = ((size + 31) / 32) * 4;
    const auto image_bytes = static_cast<quint32>(40 + size * size * 4 + size * mask_row_bytes);
    QByteArray out;
    AppendLittleEndian(out, 0, 2);  // reserved
    AppendLittleEndian(out, 1, 2);  // an icon
    AppendLittleEndian(out, 1, 2);  // one image
    AppendLittleEndian(out, static_cast<quint32>(size), 1);
    AppendLittleEndian(out, static_cast<quint32>(size), 1);
    AppendLittleEndian(out, 0, 2);   // no palette, reserved
    AppendLittleEndian(out, 1, 2);   // planes
    AppendLittleEndian(out, 32, 2);  // bits per pixel
    AppendLittleEndian(out, image_bytes, 4);
    AppendLittleEndian(out, 6 + 16, 4);  // offset of the image
    // Bitmap header; the height counts the colour rows and the mask rows.
    AppendLittleEndian(out, 40, 4);
    AppendLittleEndian(out, static_cast<quint32>(size), 4);
    AppendLittleEndian(out, static_cast<quint32>(2 * size), 4);
    AppendLittleEndian(out, 1, 2);
    AppendLittleEndian(out, 32, 2);
    AppendLittleEndian(out, 0, 4);  // uncompressed
    AppendLittleEndian(out, image_bytes - 40, 4);
    AppendLittleEndian(out, 0, 4);  // horizontal resolution: none
    AppendLittleEndian(out, 0, 4);  // vertical resolution: none
    AppendLittleEndian(out, 0, 4);  // colours used: no palette
    AppendLittleEndian(out, 0, 4);  // important colours: all
    // Rows run bottom-up: first the colours as B, G, R, A, then the mask, 1 = transparent.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) AppendLittleEndian(out, icon.pixel(x, y), 4);
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(mask_row_bytes, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(icon.pixel(x, y)) == 0) {
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    return out;
}

int ConvertIcon(const char* xpm_path, const char* ico_path) {
    const QImage icon(QString::fromLocal8Bit(xpm_path), "XPM");
    if (icon.isNull()) return Fail("not a valid XPM", xpm_path);
    if (icon.size() != QSize(16, 16)) return Fail("icon is not 16 x 16", xpm_path);
    QFile file(QString::fromLocal8Bit(ico_path));
    const QByteArray bytes = IcoFile(icon.convertToFormat(QImage::Format_ARGB32));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return Fail("cannot write", ico_path);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Text in the pictures needs fonts, and fonts need a GUI application; no window opens.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "png" && argc >= 6) {
        bool width_ok = false;
        bool height_ok = false;
        const int width = QByteArray(argv[4]).toInt(&width_ok);
        const int height = QByteArray(argv[5]).toInt(&height_ok);
        if (width_ok && height_ok) {
            const int failed = RegisterFonts(argv + 6, argc - 6);
            return failed != 0 ? failed : RenderPicture(argv[2], argv[3], width, height);
        }
    } else if (mode == "ico" && argc == 4) {
        return ConvertIcon(argv[2], argv[3]);
    }
    std::fprintf(stderr,
                 "usage: render_asset png <picture.svg> <out.png> <width> <height> <font.ttf>...\n"
                 "       render_asset ico <icon.xpm> <out.ico>\n");
    return 2;
}
