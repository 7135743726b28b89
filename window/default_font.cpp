/*
 * Builds the program-wide font: Liberation Sans, sans-serif fallback, 11 pixels, normal weight.
 */
#include "default_font.h"

namespace velkaro {

QFont DefaultFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace velkaro
