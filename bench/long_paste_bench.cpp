// Long pastes into the real window: how long the paste takes, how long a keystroke after
// it takes to answer, what the idle window costs in processor time while the box has the
// focus, and the memory in use. Run under Xvfb or with QT_QPA_PLATFORM=offscreen.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "app_setup.h"
#include "form1.h"

namespace {

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// VmRSS or VmHWM of this process in megabytes.
double Megabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(line.find(':') + 1)) / 1024.0;
    }
    return 0.0;
}

// Runs every pending event, the repaint that a change asks for among them.
void Settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
    }
}

double MillisecondsOf(const auto& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    Settle();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Share of one core that the window takes while it only waits, over `seconds`.
double IdleCorePercent(int seconds) {
    const double cpu_before = ProcessSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (ProcessSeconds() - cpu_before) / (static_cast<double>(wall.elapsed()) / 1e3);
}

void Measure(QWidget* box, const char* name, qsizetype length, const QString& text) {
    box->setFocus(Qt::OtherFocusReason);
    Settle();
    QApplication::clipboard()->setText(text);
    const double paste =
        MillisecondsOf([&] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); });
    double slowest_key = 0.0;
    double total = 0.0;
    constexpr int kKeys = 5;
    for (int key = 0; key < kKeys; ++key) {
        const double ms = MillisecondsOf([&] { QTest::keyClick(box, Qt::Key_A); });
        total += ms;
        if (ms > slowest_key) slowest_key = ms;
    }
    const double end_key =
        MillisecondsOf([&] { QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier); });
    const double idle = IdleCorePercent(3);
    std::printf(
        "%-8s %9lld chars: paste %9.1f ms, keystroke mean %7.2f ms, slowest %7.2f ms, "
        "Ctrl+End %7.2f ms, idle %5.1f %% of a core, RSS %6.1f MB (peak %6.1f MB)\n",
        name, static_cast<long long>(length), paste, total / kKeys, slowest_key, end_key, idle,
        Megabytes("VmRSS"), Megabytes("VmHWM"));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velkaro::SetUpApplication();
    velkaro::Form1 window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) std::puts("the window did not become active");
    Settle();

    const qsizetype result_length = argc > 1 ? std::stoll(argv[1]) : 1 << 20;
    const qsizetype entry_length = argc > 2 ? std::stoll(argv[2]) : 10 << 20;
    auto* result = window.findChild<QPlainTextEdit*>(QStringLiteral("Result"));
    auto* vin = window.findChild<QLineEdit*>(QStringLiteral("VinT"));

    std::printf("before   idle %5.1f %% of a core, RSS %6.1f MB\n", IdleCorePercent(2),
                Megabytes("VmRSS"));
    Measure(result, "Result", result_length, QString(result_length, QLatin1Char('x')));
    Measure(vin, "VinT", entry_length, QString(entry_length, QLatin1Char('7')));
    return 0;
}
