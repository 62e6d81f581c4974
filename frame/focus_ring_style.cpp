// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_ring_style.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOption>

FocusRingStyle::FocusRingStyle(QStyle* base, Look look)
    : QProxyStyle(base)
    , look_(std::move(look))
{
}

QColor FocusRingStyle::RingColour(const QStyleOption& option, QPalette::ColorRole face) const
{
    return look_.FocusRing(option.palette, option.palette.color(face));
}

void FocusRingStyle::DrawRing(
    QPainter* painter, const QRect& rect, const QColor& colour, int width) const
{
    // Four bands inside the rectangle: sharp at any scale, and nothing outside the control's
    // own area is touched.
    const int w = std::min({ width, rect.width() / 2, rect.height() / 2 });
    if (w <= 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), w), colour);
    painter->fillRect(QRect(rect.left(), rect.bottom() + 1 - w, rect.width(), w), colour);
    painter->fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), colour);
    painter->fillRect(
        QRect(rect.right() + 1 - w, rect.top() + w, w, rect.height() - 2 * w), colour);
    painter->restore();
}

void FocusRingStyle::DrawMark(QPainter* painter, const QStyleOption& option, const QRect& rect,
    QPalette::ColorRole face) const
{
    // The base style outlines controls in a shade of the window's colour, which a black window
    // leaves black: in the desktop's colours the edge is drawn in the text's.
    if (look_.DesktopColours())
        DrawRing(painter, rect, option.palette.color(QPalette::WindowText), 1);
    // Inside the control's outline, over its face: every pixel of the ring changes by 3:1 when
    // the focus comes.
    if (option.state & State_HasFocus)
        DrawRing(painter, rect.adjusted(1, 1, -1, -1), RingColour(option, face), Look::RingWidth);
}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        // In place of the base style's faint line, shown only after Tab. A push button has its
        // ring along its edge instead (drawControl), clear of the caption.
        if (!qobject_cast<const QPushButton*>(widget))
            DrawRing(painter, option->rect, RingColour(*option, QPalette::Window), Look::RingWidth);
        return;
    case PE_PanelLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        DrawMark(painter, *option, option->rect, QPalette::Base);
        return;
    case PE_IndicatorRadioButton:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (look_.DesktopColours()) {
            // The circle where the base style draws it, in the text's colour.
            const QRect r = option->rect;
            const double radius = (r.width() + (r.width() + 1) % 2) / 2.0 - 1;
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(option->palette.color(QPalette::WindowText));
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(QPointF(r.center() + QPoint(1, 1)), radius, radius);
            painter->restore();
        }
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton)
        DrawMark(painter, *option, option->rect, QPalette::Button);
    // The menu's entry the keys have reached: the ring round its highlight, against the menu.
    else if (element == CE_MenuItem && (option->state & State_Selected)
        && (option->state & State_Enabled))
        DrawRing(painter, option->rect, RingColour(*option, QPalette::Window), Look::RingWidth);
    // A text box's frame: the ring where the frame is, around the text.
    else if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea*>(widget))
        DrawMark(painter, *option, option->rect, QPalette::Base);
}

QRect FocusRingStyle::subElementRect(
    SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_RadioButtonFocusRect && element != SE_CheckBoxFocusRect)
        return rect;
    // The base style leaves three pixels beside the caption: the ring keeps one more.
    return rect.adjusted(-1, -1, 1, 1).intersected(option->rect);
}

int FocusRingStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea*>(widget))
        return std::max(pixels, 1 + Look::RingWidth);
    return pixels;
}

QSize FocusRingStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const
{
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    // Room right of the caption for the ring and the pixels that keep it clear.
    if (type == CT_RadioButton || type == CT_CheckBox)
        s.rwidth() += Look::RingWidth + 2;
    return s;
}
