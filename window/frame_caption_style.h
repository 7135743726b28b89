#pragma once

#include <QProxyStyle>

namespace velkaro {

// The application's own style, except that a frame draws its caption on its border line,
// which runs through the caption's middle. The window's controls stand 14 to 18 pixels
// below their frame's top, where a caption set above the border would run the border
// across them.
class FrameCaptionStyle : public QProxyStyle {
    Q_OBJECT

  public:
    FrameCaptionStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

}  // namespace velkaro
