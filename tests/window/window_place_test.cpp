#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app_setup.h"
#include "on_screen.h"
#include "window_driver.h"

// Where the window opens when its stored place would put part of it off the screen. The
// test's screen is 1920 x 1080 pixels at 200 %: 960 x 540 to the window.
namespace velkaro::testing {

class WindowPlaceTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { SetUpApplication(); }

    void opensMovedJustInsideTheScreen() {
        WindowDriver driver;
        const Form1& form = driver.form();
        const QRect available = form.screen()->availableGeometry();
        QCOMPARE(available, QRect(0, 0, 960, 540));
        const QRect frame = form.frameGeometry();
        QVERIFY(frame.size() != form.size());  // the platform draws a frame here
        QVERIFY(available.contains(frame));
        // Moved up and left by the least that makes it fit: its frame meets both edges.
        QCOMPARE(frame.right(), available.right());
        QCOMPARE(frame.bottom(), available.bottom());
        QCOMPARE(form.size(), QSize(886, 300));
        const auto* button = driver.control<QPushButton>("Command1");
        QVERIFY(available.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
    }

    void leastMoveInside_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("move");
        // Inside a 1000 x 500 area at 100, 50.
        QTest::newRow("fits") << QRect(100, 50, 1000, 500) << QPoint(0, 0);
        QTest::newRow("past the right edge") << QRect(300, 60, 890, 300) << QPoint(-90, 0);
        QTest::newRow("past the foot") << QRect(200, 400, 890, 300) << QPoint(0, -150);
        QTest::newRow("past the corner") << QRect(400, 300, 890, 304) << QPoint(-190, -54);
        QTest::newRow("before the left and top edges") << QRect(90, 20, 890, 304) << QPoint(10, 30);
        // Too big: the left and top edges win, so the title bar stays within reach.
        QTest::newRow("wider and taller") << QRect(0, 0, 1200, 600) << QPoint(100, 50);
        QTest::newRow("wider, off to the right") << QRect(400, 100, 1200, 300) << QPoint(-300, 0);
    }

    void leastMoveInside() {
        QFETCH(QRect, frame);
        QFETCH(QPoint, move);
        QCOMPARE(LeastMoveInside(frame, QRect(100, 50, 1000, 500)), move);
    }
};

}  // namespace velkaro::testing

QTEST_MAIN(velkaro::testing::WindowPlaceTest)
#include "window_place_test.moc"
