#include "clickable_label.h"

#include <QMouseEvent>

namespace velkaro {

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Released elsewhere, the press is abandoned, as with a button.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

// Qt would take the second press of a double click as a new press.
void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace velkaro
