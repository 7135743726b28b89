/*
 * Checks the single line printed when no display can be opened, using a table of platform, DISPLAY
 * and WAYLAND_DISPLAY values. It also checks how messages logged around start-up are delivered.
 * main installs a recording handler and calls ExitCleanlyWithoutDisplay. It then logs a warning
 * and keeps a copy of what was recorded at that point. Finally it builds the application object
 * and restores Qt's default handler before the slots run and compare the two lists.
 */
#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include "no_display.h"

// The one line printed when no display opens names the display that was asked for; when a
// display opens, what Qt said while starting still reaches the usual handler.
namespace velkaro::testing {
namespace {

// Every text the recording handler received, in order. It is shared because main fills it before
// the slots read it.
QStringList recorded;
// What the recorder held when the application object was about to be made.
QStringList recorded_before_application;

// Type and context are ignored, so the comparisons see the message text alone.
void Record(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
    recorded.append(text);
}

}  // namespace

class NoDisplayTest : public QObject {
    Q_OBJECT

  private slots:
    void namesTheDisplayThatWasAskedFor_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("line");
        const auto row = [](const char* name, const char* platform, const char* display,
                            const char* wayland, const char* line) {
            QTest::newRow(name) << QString::fromUtf8(platform) << QString::fromUtf8(display)
                                << QString::fromUtf8(wayland) << QString::fromUtf8(line);
        };
        // With no platform named, DISPLAY and WAYLAND_DISPLAY decide the line. With xcb or
        // wayland, even with options after a colon, only that platform's variable counts. Any
        // other platform is named as given.
        row("nothing set", "", "", "",
            "Velkaro: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
        row("X display", "", ":7", "", "Velkaro: cannot open the X display \":7\".");
        row("Wayland display", "", "", "wayland-1",
            "Velkaro: cannot open the Wayland display \"wayland-1\".");
        row("both", "", "host:0.0", "wayland-0",
            "Velkaro: cannot open the X display \"host:0.0\" nor the Wayland display "
            "\"wayland-0\".");
        row("xcb asked, X display", "xcb", ":nonexistent", "wayland-0",
            "Velkaro: cannot open the X display \":nonexistent\".");
        row("xcb with options", "xcb:nograb", ":3", "",
            "Velkaro: cannot open the X display \":3\".");
        row("xcb asked, no DISPLAY", "xcb", "", "wayland-0",
            "Velkaro: cannot open a display: DISPLAY is not set.");
        row("wayland asked", "wayland", ":0", "wayland-2",
            "Velkaro: cannot open the Wayland display \"wayland-2\".");
        row("wayland asked, none set", "wayland-egl", ":0", "",
            "Velkaro: cannot open a display: WAYLAND_DISPLAY is not set.");
        row("another platform", "eglfs", ":0", "wayland-0",
            "Velkaro: cannot open a display through the Qt platform \"eglfs\".");
        row("unknown platform", "no-such", "", "",
            "Velkaro: cannot open a display through the Qt platform \"no-such\".");
    }
    void namesTheDisplayThatWasAskedFor() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, line);
        QCOMPARE(NoDisplayLine(platform, display, wayland), line);
    }

    void startUpMessagesReachTheUsualHandlerOnceTheApplicationStands() {
        // Empty means the warning had not reached Record when main took its copy, even though
        // Record was already installed.
        QCOMPARE(recorded_before_application, QStringList());
        // Once the application object exists, the same warning has arrived exactly once.
        QCOMPARE(recorded, QStringList{QStringLiteral("said before the application")});
    }
};

}  // namespace velkaro::testing

int main(int argc, char** argv) {
    using namespace velkaro::testing;
    qInstallMessageHandler(&Record);
    // Called with Record already installed and before any application object exists. This lets the
    // test observe what happens to messages logged in between.
    velkaro::ExitCleanlyWithoutDisplay(argc, argv);
    qWarning("said before the application");
    recorded_before_application = recorded;
    const QCoreApplication application(argc, argv);
    // Puts back Qt's default handler, so the recorded list stays fixed while the slots compare it.
    qInstallMessageHandler(nullptr);
    NoDisplayTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "no_display_test.moc"
