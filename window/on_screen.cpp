#include "on_screen.h"

#include <algorithm>

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace velkaro {
namespace {

// The shift along one axis that brings [low, high] inside [first, last].
int LeastShift(int low, int high, int first, int last) {
    if (low < first) return first - low;
    if (high > last) return std::max(last - high, first - low);
    return 0;
}

}  // namespace

QPoint LeastMoveInside(const QRect& frame, const QRect& available) {
    return {LeastShift(frame.left(), frame.right(), available.left(), available.right()),
            LeastShift(frame.top(), frame.bottom(), available.top(), available.bottom())};
}

void KeepOnScreen(QWidget& window) {
    // Made now, so that the platform can tell the screen and the frame it will put around
    // the window. A window manager that adds its frame only once the window is mapped
    // reports none here; the client area is kept on the screen then.
    static_cast<void>(window.winId());
    const QWindow* handle = window.windowHandle();
    const QScreen* screen = window.screen();
    if (handle == nullptr || screen == nullptr) return;
    const QRect place = window.geometry();
    const QPoint move =
        LeastMoveInside(place.marginsAdded(handle->frameMargins()), screen->availableGeometry());
    // The geometry, not the frame position, so that the client area lands where computed
    // whether or not the frame is known yet.
    if (!move.isNull()) window.setGeometry(place.translated(move));
}

}  // namespace velkaro
