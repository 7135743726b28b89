#include "no_display.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QMessageLogContext>

#include "product.h"

namespace velkaro {
namespace {

// Qt's own fatal message when no platform plugin could start: the one failure handled here.
constexpr const char* kNoPlatform = "no Qt platform plugin could be initialized";

struct HeldMessage {
    QtMsgType type;
    std::string file;
    std::string function;
    std::string category;
    int line;
    QString text;
};

// What lives from the call in main() until the application object stands.
struct Start {
    QtMessageHandler previous_handler = nullptr;
    bool holding = false;
    std::vector<HeldMessage> held;
    QString no_display_line;
};

Start& TheStart() {
    static Start start;
    return start;
}

void Pass(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (TheStart().previous_handler) {
        TheStart().previous_handler(type, context, text);
    } else {
        std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
    }
}

// Hands what Qt said while starting to the usual handler, in order.
void ReleaseHeldMessages() {
    Start& start = TheStart();
    if (!start.holding) return;
    start.holding = false;
    qInstallMessageHandler(start.previous_handler);
    for (const HeldMessage& held : start.held) {
        const QMessageLogContext context(held.file.c_str(), held.line, held.function.c_str(),
                                         held.category.c_str());
        Pass(held.type, context, held.text);
    }
    start.held = {};
}

// Until the application object stands, every message is held back: when no display
// opens, Qt's warnings about its plugins would only bury the one line that matters.
void HoldOrReport(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Start& start = TheStart();
    if (type == QtFatalMsg && text.contains(QLatin1String(kNoPlatform))) {
        std::fputs(qPrintable(start.no_display_line + QLatin1Char('\n')), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (type == QtFatalMsg || !start.holding) {
        ReleaseHeldMessages();
        Pass(type, context, text);
        return;
    }
    start.held.push_back({type, context.file ? context.file : "",
                          context.function ? context.function : "",
                          context.category ? context.category : "", context.line, text});
}

// Qt's own option `name value`, given as -name or --name; empty when absent.
QString QtOption(int argc, char** argv, const char* name) {
    const std::string single = std::string("-") + name;
    const std::string twice = "-" + single;
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == single || argv[i] == twice) return QString::fromLocal8Bit(argv[i + 1]);
    }
    return {};
}

QString OptionOr(const QString& option, const char* variable) {
    return option.isEmpty() ? qEnvironmentVariable(variable) : option;
}

}  // namespace

QString NoDisplayLine(const QString& platform, const QString& display,
                      const QString& wayland_display) {
    const QString prefix = ProductName() + QStringLiteral(": ");
    const QString base = platform.section(QLatin1Char(':'), 0, 0);
    const bool x = platform.isEmpty() || base == QLatin1String("xcb");
    const bool wayland = platform.isEmpty() || base.startsWith(QLatin1String("wayland"));
    if (!x && !wayland) {
        return prefix + QStringLiteral("cannot open a display through the Qt platform \"%1\".")
                            .arg(platform);
    }
    const QString x_display = QStringLiteral("the X display \"%1\"").arg(display);
    const QString wayland_name = QStringLiteral("the Wayland display \"%1\"").arg(wayland_display);
    if (x && wayland && !display.isEmpty() && !wayland_display.isEmpty()) {
        return prefix + QStringLiteral("cannot open %1 nor %2.").arg(x_display, wayland_name);
    }
    if (x && !display.isEmpty()) return prefix + QStringLiteral("cannot open %1.").arg(x_display);
    if (wayland && !wayland_display.isEmpty()) {
        return prefix + QStringLiteral("cannot open %1.").arg(wayland_name);
    }
    if (x && wayland) {
        return prefix +
               QStringLiteral("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    }
    return prefix + QStringLiteral("cannot open a display: %1 is not set.")
                        .arg(QLatin1String(x ? "DISPLAY" : "WAYLAND_DISPLAY"));
}

void ExitCleanlyWithoutDisplay(int argc, char** argv) {
    Start& start = TheStart();
    start.no_display_line =
        NoDisplayLine(OptionOr(QtOption(argc, argv, "platform"), "QT_QPA_PLATFORM"),
                      OptionOr(QtOption(argc, argv, "display"), "DISPLAY"),
                      qEnvironmentVariable("WAYLAND_DISPLAY"));
    start.holding = true;
    start.previous_handler = qInstallMessageHandler(&HoldOrReport);
    // Runs inside the application object's constructor, once its platform has started.
    qAddPreRoutine(&ReleaseHeldMessages);
}

}  // namespace velkaro
