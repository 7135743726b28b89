/*
 * Draws group-box frames with the caption on the border line rather than above it. subControlRect
 * places the border half a caption height down, the contents below the whole caption and the
 * caption indented from the left. drawComplexControl uses those rectangles to draw the base frame
 * clipped around the caption, then the text. Other controls go to QProxyStyle.
 */
#include "frame_caption_style.h"

#include <QPainter>
#include <QStyleOption>

namespace velkaro {
namespace {

// The caption starts this far in from the frame's left edge, with a little room either
// side where the border line is left out.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

// No base style given: QProxyStyle takes the application's default one.
FrameCaptionStyle::FrameCaptionStyle() = default;

QRect FrameCaptionStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                        SubControl part, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || frame == nullptr) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    const QRect& whole = frame->rect;
    // With no caption the height is 0, so the border and contents fill the frame, less its line
    // width.
    const int caption_height = frame->text.isEmpty() ? 0 : frame->fontMetrics.height();
    const QRect border = whole.adjusted(0, caption_height / 2, 0, 0);
    switch (part) {
        case SC_GroupBoxFrame:
            return border;
        case SC_GroupBoxContents: {
            const int line = proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget);
            // Adding the caption's lower half puts the contents below the caption: with a height
            // of 13, the border starts 6 down and the contents 13 plus the line width down.
            return border.adjusted(line, caption_height - caption_height / 2 + line, -line, -line);
        }
        case SC_GroupBoxLabel: {
            // The padding on both sides is the gap cut from the border line. The width is clamped
            // so the caption never runs past the indent at the right.
            const int width =
                frame->fontMetrics.horizontalAdvance(frame->text) + 2 * kCaptionPadding;
            const QRect caption(whole.left() + kCaptionIndent, whole.top(),
                                qMin(width, whole.width() - 2 * kCaptionIndent), caption_height);
            return visualRect(frame->direction, whole, caption);
        }
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void FrameCaptionStyle::drawComplexControl(ComplexControl control,
                                           const QStyleOptionComplex* option, QPainter* painter,
                                           const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || frame == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect caption = subControlRect(CC_GroupBox, frame, SC_GroupBoxLabel, widget);

    // The base style's plain frame line, left out behind the caption.
    QStyleOptionFrame border;
    border.QStyleOption::operator=(*frame);
    border.features = frame->features;
    border.lineWidth = frame->lineWidth;
    border.midLineWidth = frame->midLineWidth;
    border.rect = subControlRect(CC_GroupBox, frame, SC_GroupBoxFrame, widget);
    painter->save();
    QRegion around(frame->rect);
    if (!frame->text.isEmpty()) around -= caption;
    painter->setClipRegion(around);
    proxy()->drawPrimitive(PE_Frame, &border, painter, widget);
    painter->restore();

    if (frame->text.isEmpty()) return;
    // An explicit caption colour becomes the pen and the palette role drops to NoRole, so
    // drawItemText keeps that pen; otherwise the palette's WindowText is used.
    if (frame->textColor.isValid()) {
        painter->save();
        painter->setPen(frame->textColor);
    }
    proxy()->drawItemText(painter, caption, Qt::AlignCenter | Qt::TextHideMnemonic, frame->palette,
                          frame->state.testFlag(State_Enabled), frame->text,
                          frame->textColor.isValid() ? QPalette::NoRole : QPalette::WindowText);
    if (frame->textColor.isValid()) painter->restore();
}

}  // namespace velkaro
