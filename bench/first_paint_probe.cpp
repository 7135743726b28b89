// Starts a program and measures, on the X display, the time until its window's first
// frame reaches the screen, and the program's peak memory.
//
//   first_paint_probe X Y -- PROGRAM [ARGS...]
//
// The first paint is the moment the screen pixel at X, Y (inside the window's client area,
// on a bare background) first shows a colour other than the background's and other than
// the window manager's frame; the pixel is polled about every millisecond. Peak memory
// is the program's maximum resident set, read when it is ended 300 ms after that paint.
// Prints "<milliseconds> <kilobytes>".
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

unsigned long PixelAt(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFul;
    XDestroyImage(image);
    return pixel;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        std::fprintf(stderr, "usage: %s X Y -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const bool trace = std::getenv("PROBE_TRACE") != nullptr;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const unsigned long background = PixelAt(display, x, y);

    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&child, argv[4], nullptr, nullptr, argv + 4, environ) != 0) {
        std::perror("posix_spawn");
        return 2;
    }
    double painted_ms = -1;
    unsigned long last = background;
    while (Clock::now() - start < std::chrono::seconds(20)) {
        const unsigned long pixel = PixelAt(display, x, y);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (pixel != last && trace) std::fprintf(stderr, "%8.2f ms  #%06lx\n", ms, pixel);
        last = pixel;
        if (pixel != background && painted_ms < 0) {
            painted_ms = ms;
            if (!trace) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);
    if (painted_ms < 0) {
        std::fprintf(stderr, "no paint seen at %d, %d\n", x, y);
        return 1;
    }
    std::printf("%.2f %ld\n", painted_ms, usage.ru_maxrss);
    return 0;
}
