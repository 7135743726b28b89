// The assets as the program gets them: embedded by the library velkaro_assets and loaded
// through app_assets.h.
#include <QFile>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>

#include "app_assets.h"
#include "schematic_source.h"
#include "velkaro/version.h"

using velkaro::Topology;
using velkaro::testing::SchematicSource;

namespace {

constexpr QRgb kWire = qRgb(0x00, 0x3D, 0x00);
constexpr QRgb kBlue = qRgb(0x00, 0x00, 0xFF);

// The chip icon, stroke by stroke; everything else is transparent.
bool IconIsBlueAt(int column, int row) {
    const bool outline = ((row == 2 || row == 13) && column <= 14) ||
                         ((column == 0 || column == 14) && row >= 2 && row <= 13);
    const bool pins = (row <= 1 || row >= 14) && column % 2 == 0 && column <= 14;
    const bool lines = (row == 4 || row == 7) && column >= 2 && column <= 12;
    const bool square = column >= 2 && column <= 4 && row >= 9 && row <= 11;
    return outline || pins || lines || square;
}

}  // namespace

class AppAssetsTest : public QObject {
    Q_OBJECT

  private slots:
    // First: a later test reads the ICO file through Qt's ICO plugin.
    void loads_no_image_plugin();
    void schematic_data();
    void schematic();
    void window_icon();
    void program_file_icon();
    void link_cursor();
    void program_font();
    void version();
};

// Each asset is read with its format given, by Qt's own readers: with detection, loading
// any of them would load every image plugin to ask whether it can read it.
void AppAssetsTest::loads_no_image_plugin() {
    QVERIFY(!velkaro::SchematicPicture(Topology::StepDown).isNull());
    QVERIFY(!velkaro::SchematicPicture(Topology::StepUp).isNull());
    QVERIFY(!velkaro::WindowIcon().isNull());
    QVERIFY(!velkaro::LinkCursor().pixmap().isNull());
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(!mapped.isEmpty());
    QVERIFY2(!mapped.contains("/imageformats/"), mapped.constData());
}

void AppAssetsTest::schematic_data() {
    QTest::addColumn<Topology>("topology");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("size");
    QTest::newRow("step-down") << Topology::StepDown
                               << QStringLiteral(VELKARO_ASSETS_SOURCE_DIR "/step-down.svg")
                               << QSize(600, 177);
    QTest::newRow("step-up") << Topology::StepUp
                             << QStringLiteral(VELKARO_ASSETS_SOURCE_DIR "/step-up.svg")
                             << QSize(600, 228);
}

// Each picture loads at exactly its size, opaque, and shows what its source places: the
// dots and the ground bars are there in the wires' colour, on white.
void AppAssetsTest::schematic() {
    QFETCH(Topology, topology);
    QFETCH(QString, source);
    QFETCH(QSize, size);
    const QPixmap picture = velkaro::SchematicPicture(topology);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);
    QVERIFY(!picture.hasAlphaChannel());

    const QImage image = picture.toImage();
    const SchematicSource drawing = SchematicSource::Read(source);
    QVERIFY2(drawing.error.isEmpty(), qPrintable(drawing.error));
    QCOMPARE(image.pixel(0, 0), qRgb(0xFF, 0xFF, 0xFF));
    const QList<QPointF> dots = drawing.PlacedAt(QStringLiteral("dot"));
    const QList<QPointF> grounds = drawing.PlacedAt(QStringLiteral("ground"));
    QVERIFY(!dots.isEmpty() && !grounds.isEmpty());
    for (QPointF dot : dots) {
        // The dot is 5 px across, so it reaches two pixels beyond the 2 px wires in each
        // direction; at a junction's open side only the dot can colour them.
        for (QPoint off : {QPoint(0, -2), QPoint(0, 1), QPoint(-2, 0), QPoint(1, 0)}) {
            QCOMPARE(image.pixel(dot.toPoint() + off), kWire);
        }
    }
    for (QPointF ground : grounds) {
        // The longest bar, 7 px to the side of the lead.
        QCOMPARE(image.pixel(ground.toPoint() + QPoint(-7, 0)), kWire);
        QCOMPARE(image.pixel(ground.toPoint() + QPoint(6, 1)), kWire);
    }
}

void AppAssetsTest::window_icon() {
    const QIcon icon = velkaro::WindowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    const QImage image =
        icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(16, 16));
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            const QRgb pixel = image.pixel(column, row);
            if (IconIsBlueAt(column, row)) {
                QVERIFY2(pixel == kBlue, qPrintable(QStringLiteral("%1,%2").arg(column).arg(row)));
            } else {
                QVERIFY2(qAlpha(pixel) == 0,
                         qPrintable(QStringLiteral("%1,%2").arg(column).arg(row)));
            }
        }
    }
}

// The icon of the program file, converted at build time, is the window icon.
void AppAssetsTest::program_file_icon() {
    const QImage ico =
        QImage(QStringLiteral(VELKARO_ICO_FILE), "ICO").convertToFormat(QImage::Format_ARGB32);
    const QImage window = velkaro::WindowIcon()
                              .pixmap(QSize(16, 16))
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(ico.size(), QSize(16, 16));
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            const QRgb a = ico.pixel(column, row);
            const QRgb b = window.pixel(column, row);
            QVERIFY2(qAlpha(a) == 0 ? qAlpha(b) == 0 : a == b,
                     qPrintable(QStringLiteral("%1,%2").arg(column).arg(row)));
        }
    }
}

// A white hand with a closed one-pixel black outline, hotspot on the index finger's tip.
void AppAssetsTest::link_cursor() {
    const QCursor cursor = velkaro::LinkCursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(5, 0));
    const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(32, 32));
    QVERIFY(qAlpha(image.pixel(5, 0)) == 255);

    auto transparent = [&image](int x, int y) {
        return !image.rect().contains(x, y) || qAlpha(image.pixel(x, y)) == 0;
    };
    QRect drawn;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) continue;
            drawn |= QRect(x, y, 1, 1);
            const QString at = QStringLiteral("%1,%2").arg(x).arg(y);
            QVERIFY2(pixel == qRgb(0, 0, 0) || pixel == qRgb(0xFF, 0xFF, 0xFF), qPrintable(at));
            if (pixel == qRgb(0xFF, 0xFF, 0xFF)) {
                const bool enclosed = !transparent(x - 1, y) && !transparent(x + 1, y) &&
                                      !transparent(x, y - 1) && !transparent(x, y + 1);
                QVERIFY2(enclosed, qPrintable(at));
            } else {
                bool by_white = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        by_white =
                            by_white || (!transparent(x + dx, y + dy) &&
                                         image.pixel(x + dx, y + dy) == qRgb(0xFF, 0xFF, 0xFF));
                    }
                }
                QVERIFY2(by_white, qPrintable(at));  // the outline is one pixel thick
            }
        }
    }
    QCOMPARE(drawn, QRect(QPoint(0, 0), QPoint(16, 21)));
}

// The regular face of Liberation Sans, byte for byte the file the build took it from.
void AppAssetsTest::program_font() {
    const QByteArray carried = velkaro::ProgramFontData();
    QFile source(QStringLiteral(VELKARO_FONT_REGULAR));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(carried == source.readAll());
    const QRawFont face(carried, 11);
    QVERIFY(face.isValid());
    QCOMPARE(face.familyName(), QStringLiteral("Liberation Sans"));
    QCOMPARE(face.weight(), int(QFont::Normal));
    QCOMPARE(face.style(), QFont::StyleNormal);
    QVERIFY(face.supportsCharacter(QChar(0x0416)));  // Cyrillic Zhe
}

void AppAssetsTest::version() {
    QCOMPARE(QString::fromUtf8(velkaro::kProductName), QStringLiteral("Velkaro"));
    QCOMPARE(QString::fromUtf8(velkaro::kVersionText), QStringLiteral("1.00"));
}

QTEST_MAIN(AppAssetsTest)
#include "app_assets_test.moc"
