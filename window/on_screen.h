#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace velkaro {

// The least move that brings `frame` inside `available`: none where it already fits. A
// frame wider or taller than `available` lines up with its left or top edge, so that the
// title bar stays within reach.
QPoint LeastMoveInside(const QRect& frame, const QRect& available);

// Keeps a top-level window, placed but not yet shown, on the screen it opens on: where its
// frame at its place would reach past that screen's available geometry, the window moves
// by the least that brings it inside; where it fits, it stays exactly where it is.
void KeepOnScreen(QWidget& window);

}  // namespace velkaro
