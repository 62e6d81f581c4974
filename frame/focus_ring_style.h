// SPDX-License-Identifier: GPL-3.0-or-later
// The focus ring: every control with the keyboard focus shows a ring two pixels wide along its
// edge, in a colour that stands 3:1 against the control and the window (Look::FocusRing), from
// the moment its window opens, not only after Tab was pressed; so has the entry of a menu that
// the keys or the mouse have reached. In the desktop's colours the buttons, fields and radio
// buttons are outlined in the text's colour, where the base style's shades of a black window
// would leave them unseen. Everything else is drawn by the style it wraps, unchanged. Installed
// once for the application, so Qt's own dialogs and message boxes have the ring too.
#pragma once

#include "frame/look.h"

#include <QProxyStyle>

class FocusRingStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps `base` (the application's style) and takes it over.
    FocusRingStyle(QStyle* base, Look look);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    // A radio button's and check box's ring goes round its caption, with room to spare.
    QRect subElementRect(
        SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget) const override;
    // A text box's frame holds its ring inside the outline, clear of the text.
    int pixelMetric(
        PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

    // The ring's colour for a control whose face is `face`, drawn with `option`'s palette.
    QColor RingColour(const QStyleOption& option, QPalette::ColorRole face) const;

private:
    // A frame `width` pixels wide along the inside of `rect`.
    void DrawRing(QPainter* painter, const QRect& rect, const QColor& colour, int width) const;
    // The ring of a focused control; in the desktop's colours, a plain edge otherwise.
    void DrawMark(QPainter* painter, const QStyleOption& option, const QRect& rect,
        QPalette::ColorRole face) const;

    Look look_;
};
