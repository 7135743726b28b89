#include "default_font.h"

#include <QApplication>

namespace velkaro {

QFont DefaultFont() {
    // Liberation Sans (Arial's metrics) fits every caption of the window at this size.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    return font;
}

void UseDefaultFont() { QApplication::setFont(DefaultFont()); }

}  // namespace velkaro
