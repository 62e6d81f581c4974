// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface of a law window: an off-screen image with a persistent pen and brush,
// so the window can show the picture again whenever the desktop repaints it. On a screen whose
// device pixels are not a whole number of the window's (1.5 of them, say), every drawing also
// goes into a second image at the device's resolution, which the window shows: a copy of the
// picture scaled by a fraction could only be smoothed or uneven.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

class DrawingSurface {
public:
    explicit DrawingSurface(QSize size = QSize(1, 1));
    ~DrawingSurface();

    // A new white image of the given size (the window's size), and one at the device's
    // resolution where `devicePixelRatio` is a fraction; the drawing state is kept.
    void Resize(QSize size, qreal devicePixelRatio = 1);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The picture in the window's pixels: what is copied, saved and tested.
    const QImage& Image() const { return image_; }
    // The same picture drawn at the device's resolution (null where the ratio is whole: there
    // each picture pixel is shown as a block of device pixels).
    const QImage& DeviceImage() const { return device_; }

    // Drawing state: each persists until set again. A new surface has a black, solid,
    // 1-pixel pen with round ends and a white brush.
    // (Inline and cheap when nothing changes: a run sets the pen before every dot.)
    void SetPenColor(const QColor& color)
    {
        if (color != penColor_)
            ChangePenColor(color);
    }
    // The same for an opaque colour given as RGB, with no call into Qt when it is unchanged.
    void SetPenRgb(QRgb rgb)
    {
        if (rgb != penRgb_)
            ChangePenColor(QColor(rgb));
    }
    void SetPenWidth(int width)
    {
        if (width != penWidth_)
            penWidth_ = width, penDirty_ = true;
    }
    void SetPenStyle(Qt::PenStyle style)
    {
        if (style != penStyle_)
            penStyle_ = style, penDirty_ = true;
    }
    void SetPenCap(Qt::PenCapStyle cap)
    {
        if (cap != penCap_)
            penCap_ = cap, penDirty_ = true;
    }
    void SetBrushColor(QColor color);
    void SetFont(const QFont& font);
    QColor PenColor() const { return penColor_; }
    int PenWidth() const { return penWidth_; }
    Qt::PenStyle PenStyle() const { return penStyle_; }
    Qt::PenCapStyle PenCap() const { return penCap_; }
    QColor BrushColor() const { return brushColor_; }

    void Line(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Outlined with the pen and filled with the brush, corners (x1, y1) and (x2, y2).
    void Rectangle(int x1, int y1, int x2, int y2);
    // Text with its top-left corner at (x, y), on the brush colour.
    void TextOut(int x, int y, const QString& text);
    // Every pixel TextOut(x, y, text) can change lies in this rectangle.
    QRect TextRect(int x, int y, const QString& text) const;
    void SetPixel(int x, int y, QColor color);

    // Live view during long runs: `hook` (the window's immediate repaint) is called from inside
    // the drawing at most every `intervalMs` milliseconds. An empty hook switches it off.
    void SetRepaintHook(std::function<void()> hook, int intervalMs = 40);
    // Called once at the first drawing after each Flush (the window schedules a paint), so the
    // last strokes of a run are shown when the handler returns.
    void SetUpdateHook(std::function<void()> hook);
    // Ends the open painter (before the image is read from outside or resized).
    void Flush();
    // The window has just shown the picture: the next drawing asks it for a paint again.
    void Shown();
    // The picture as QPainter alone draws it: strokes never take the direct path into the
    // image (the reference for the pixel comparison).
    void SetDirectStrokes(bool enabled);

private:
    void ChangePenColor(const QColor& color);
    void ApplyPen(); // brings the painter's QPen up to date
    void DrawClipped(QPainter& painter, int x1, int y1, int x2, int y2);
    QImage image_;
    QImage device_;
    int width_ = 0, height_ = 0;
    QColor penColor_ { Qt::black };
    QRgb penRgb_ = qRgb(0, 0, 0);
    bool penDirty_ = true; // the painter's QPen is out of date
    int penWidth_ = 1;
    Qt::PenStyle penStyle_ = Qt::SolidLine;
    Qt::PenCapStyle penCap_ = Qt::RoundCap;
    QColor brushColor_ { Qt::white };
    QFont font_;
    int penX_ = 0, penY_ = 0;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
