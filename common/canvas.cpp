// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include "vector_state.h"

#include <QFontMetrics>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdint>

struct DrawingSurface::Impl {
    QPainter painter;
    bool fontDirty = true;
    // The open image's pixels, valid while the painter is active (the image is unshared then).
    uint32_t* bits = nullptr;
    qsizetype stride = 0; // in pixels
    bool directStrokes = true;
    // The same for the image at the device's resolution, when there is one, and its ratio.
    QPainter devicePainter;
    uint32_t* deviceBits = nullptr;
    qsizetype deviceStride = 0;
    qreal ratio = 1;

    std::function<void()> repaintHook;
    int intervalMs = 40;
    QElapsedTimer clock;
    uint32_t calls = 0;
    std::function<void()> updateHook;
    bool updateSent = false;

    void Begin(QImage& image, QImage& device, bool& penDirty);
    void AfterDrawing();
    void RepaintIfDue();
    bool DirectStroke(
        const QImage& image, uint32_t pixel, int width, int x1, int y1, int x2, int y2);
    // Fills the picture pixels [left, right) x [top, bottom) in the device image.
    void FillDevice(const QImage& device, uint32_t pixel, int64_t left, int64_t top, int64_t right,
        int64_t bottom);
};

namespace {
// Widest coordinate passed on to QPainter for rectangles and text: its rasteriser works in
// fixed point. Lines are clipped geometrically instead.
constexpr int64_t CoordLimit = int64_t(1) << 22;
} // namespace

DrawingSurface::DrawingSurface(QSize size)
    : impl_(std::make_unique<Impl>())
{
    Resize(size);
}

DrawingSurface::~DrawingSurface()
{
    Flush();
}

void DrawingSurface::Resize(QSize size, qreal devicePixelRatio)
{
    Flush();
    image_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image_.fill(Qt::white);
    width_ = image_.width();
    height_ = image_.height();
    device_ = QImage();
    impl_->ratio = 1;
    if (devicePixelRatio != std::floor(devicePixelRatio)) {
        device_ = QImage(qCeil(width_ * devicePixelRatio), qCeil(height_ * devicePixelRatio),
            QImage::Format_RGB32);
        device_.setDevicePixelRatio(devicePixelRatio);
        device_.fill(Qt::white);
        impl_->ratio = devicePixelRatio;
    }
}

void DrawingSurface::ChangePenColor(const QColor& color)
{
    penColor_ = color;
    penRgb_ = color.rgb();
    penDirty_ = true;
}

void DrawingSurface::SetBrushColor(QColor color)
{
    brushColor_ = color;
}

void DrawingSurface::SetFont(const QFont& font)
{
    font_ = font;
    impl_->fontDirty = true;
}

void DrawingSurface::SetRepaintHook(std::function<void()> hook, int intervalMs)
{
    impl_->repaintHook = std::move(hook);
    impl_->intervalMs = intervalMs;
    impl_->clock.start();
    impl_->calls = 0;
}

void DrawingSurface::SetUpdateHook(std::function<void()> hook)
{
    impl_->updateHook = std::move(hook);
    impl_->updateSent = false;
}

void DrawingSurface::SetDirectStrokes(bool enabled)
{
    impl_->directStrokes = enabled;
}

void DrawingSurface::Flush()
{
    if (impl_->painter.isActive())
        impl_->painter.end();
    if (impl_->devicePainter.isActive())
        impl_->devicePainter.end();
    impl_->bits = nullptr;
    impl_->deviceBits = nullptr;
    impl_->updateSent = false;
}

void DrawingSurface::Shown()
{
    impl_->updateSent = false;
}

// Opens the painter on first use; afterwards it stays open for the whole run.
void DrawingSurface::Impl::Begin(QImage& image, QImage& device, bool& penDirty)
{
    if (bits)
        return;
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // begin() has unshared the image, so its pixels can be written directly from now on.
    bits = reinterpret_cast<uint32_t*>(image.bits());
    stride = image.bytesPerLine() / 4;
    if (!device.isNull()) {
        // Drawn in the picture's coordinates, which the painter scales to the device's.
        devicePainter.begin(&device);
        devicePainter.setRenderHint(QPainter::Antialiasing, false);
        devicePainter.setBrush(Qt::NoBrush);
        deviceBits = reinterpret_cast<uint32_t*>(device.bits());
        deviceStride = device.bytesPerLine() / 4;
    }
    penDirty = fontDirty = true;
}

void DrawingSurface::ApplyPen()
{
    if (!penDirty_)
        return;
    const QPen pen(QBrush(penColor_), penWidth_, penStyle_, penCap_, Qt::MiterJoin);
    impl_->painter.setPen(pen);
    if (impl_->deviceBits)
        impl_->devicePainter.setPen(pen);
    penDirty_ = false;
}

// After every drawing call: tell the window there is something new to show, and during a long
// run let it show the picture so far. The clock is read only every 256 calls.
inline void DrawingSurface::Impl::AfterDrawing()
{
    if (!updateSent) {
        updateSent = true;
        if (updateHook)
            updateHook();
    }
    if (repaintHook && (++calls & 255u) == 0)
        RepaintIfDue();
}

// Out of line: the drawing calls stay short, and this runs only every 256th call.
Q_NEVER_INLINE void DrawingSurface::Impl::RepaintIfDue()
{
    if (clock.elapsed() < intervalMs)
        return;
    repaintHook();
    ClearUpperVectorState();
    clock.restart();
}

// An axis-aligned stroke with flat ends and a pen of at least 2 pixels covers a rectangle:
// along the stroke from the smaller end up to (not including) the larger one, across it from
// centre − width / 2, width pixels. That is exactly the set QPainter fills for it, so it is
// written straight into the image; any other stroke goes through QPainter.
bool DrawingSurface::Impl::DirectStroke(
    const QImage& image, uint32_t pixel, int width, int x1, int y1, int x2, int y2)
{
    int64_t left, right, top, bottom; // half-open
    if (x1 == x2 && y1 != y2) {
        left = int64_t(x1) - width / 2;
        right = left + width;
        top = std::min(y1, y2);
        bottom = std::max(y1, y2);
    } else if (y1 == y2 && x1 != x2) {
        top = int64_t(y1) - width / 2;
        bottom = top + width;
        left = std::min(x1, x2);
        right = std::max(x1, x2);
    } else {
        return false;
    }
    left = std::max<int64_t>(left, 0);
    top = std::max<int64_t>(top, 0);
    right = std::min<int64_t>(right, image.width());
    bottom = std::min<int64_t>(bottom, image.height());
    for (int64_t y = top; y < bottom; ++y) {
        uint32_t* row = bits + y * stride;
        for (int64_t x = left; x < right; ++x)
            row[x] = pixel;
    }
    if (deviceBits && left < right && top < bottom)
        FillDevice(image, pixel, left, top, right, bottom);
    return true;
}

void DrawingSurface::Impl::FillDevice(
    const QImage& image, uint32_t pixel, int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    // Picture pixel x covers the device pixels from round(x * ratio) up to round((x + 1) *
    // ratio): neighbouring pixels tile the device image without a gap or an overlap.
    const auto edge = [this](int64_t v) { return int64_t(std::llround(double(v) * ratio)); };
    const int64_t deviceWidth = qCeil(image.width() * ratio);
    const int64_t deviceHeight = qCeil(image.height() * ratio);
    const int64_t x0 = std::max<int64_t>(edge(left), 0);
    const int64_t x1 = std::min(edge(right), deviceWidth);
    const int64_t y1 = std::min(edge(bottom), deviceHeight);
    for (int64_t y = std::max<int64_t>(edge(top), 0); y < y1; ++y) {
        uint32_t* row = deviceBits + y * deviceStride;
        for (int64_t x = x0; x < x1; ++x)
            row[x] = pixel;
    }
}

static inline int Clamp(int v)
{
    return int(std::clamp<int64_t>(v, -CoordLimit, CoordLimit));
}

// A stroke with an end far outside the image is cut geometrically where it leaves a margin
// around the image, so the visible part keeps the slope of the whole line; moving the far end
// instead would tilt it. Strokes that lie inside are passed on unchanged.
void DrawingSurface::DrawClipped(QPainter& painter, int x1, int y1, int x2, int y2)
{
    const double margin = penWidth_ + 2;
    const double lo[2] = { -margin, -margin };
    const double hi[2] = { width_ + margin, height_ + margin };
    const double p[2] = { double(x1), double(y1) };
    const double delta[2] = { double(x2) - x1, double(y2) - y1 };
    auto inside
        = [&](double a, double b) { return a >= lo[0] && a <= hi[0] && b >= lo[1] && b <= hi[1]; };
    if (inside(x1, y1) && inside(x2, y2)) {
        painter.drawLine(x1, y1, x2, y2);
        return;
    }
    // Liang-Barsky: the part of the segment p + t * delta, 0 <= t <= 1, inside the margin box.
    double t0 = 0, t1 = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (delta[axis] == 0) {
            if (p[axis] < lo[axis] || p[axis] > hi[axis])
                return;
            continue;
        }
        double ta = (lo[axis] - p[axis]) / delta[axis];
        double tb = (hi[axis] - p[axis]) / delta[axis];
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1)
            return;
    }
    painter.drawLine(QLineF(
        p[0] + t0 * delta[0], p[1] + t0 * delta[1], p[0] + t1 * delta[0], p[1] + t1 * delta[1]));
}

void DrawingSurface::Line(int x1, int y1, int x2, int y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void DrawingSurface::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void DrawingSurface::LineTo(int x, int y)
{
    Impl& d = *impl_;
    d.Begin(image_, device_, penDirty_);
    const bool direct = d.directStrokes && penStyle_ == Qt::SolidLine && penCap_ == Qt::FlatCap
        && penWidth_ >= 2
        && d.DirectStroke(image_, 0xff000000u | penRgb_, penWidth_, penX_, penY_, x, y);
    if (!direct) {
        ApplyPen();
        DrawClipped(d.painter, penX_, penY_, x, y);
        if (d.deviceBits)
            DrawClipped(d.devicePainter, penX_, penY_, x, y);
    }
    penX_ = x;
    penY_ = y;
    d.AfterDrawing();
}

void DrawingSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    Impl& d = *impl_;
    d.Begin(image_, device_, penDirty_);
    // The corners bound the area as half-open ranges: (0, 0, W, H) is the whole image.
    const QRect area = QRect(QPoint(Clamp(std::min(x1, x2)), Clamp(std::min(y1, y2))),
        QPoint(Clamp(std::max(x1, x2)) - 1, Clamp(std::max(y1, y2)) - 1));
    if (penStyle_ != Qt::NoPen)
        ApplyPen();
    for (QPainter* painter : { &d.painter, &d.devicePainter }) {
        if (!painter->isActive())
            continue;
        painter->fillRect(area, brushColor_);
        if (penStyle_ != Qt::NoPen)
            painter->drawRect(area.adjusted(0, 0, -1, -1));
    }
    d.AfterDrawing();
}

void DrawingSurface::TextOut(int x, int y, const QString& text)
{
    Impl& d = *impl_;
    d.Begin(image_, device_, penDirty_);
    if (d.fontDirty) {
        d.painter.setFont(font_);
        if (d.deviceBits)
            d.devicePainter.setFont(font_);
        d.fontDirty = false;
    }
    // The baseline where the picture's own metrics put it, in both images.
    const int baseline = Clamp(y) + d.painter.fontMetrics().ascent();
    for (QPainter* painter : { &d.painter, &d.devicePainter }) {
        if (!painter->isActive())
            continue;
        // Text takes the font's colour (black), not the pen's, on the brush colour.
        painter->setPen(QColor(Qt::black));
        painter->setBackgroundMode(Qt::OpaqueMode);
        painter->setBackground(brushColor_);
        painter->drawText(QPoint(Clamp(x), baseline), text);
        painter->setBackgroundMode(Qt::TransparentMode);
    }
    penDirty_ = true;
    ClearUpperVectorState();
    d.AfterDrawing();
}

QRect DrawingSurface::TextRect(int x, int y, const QString& text) const
{
    // The metrics TextOut's painter uses: the font on this image.
    const QFontMetrics metrics(font_, &image_);
    const QPoint origin(Clamp(x), Clamp(y) + metrics.ascent());
    // The opaque background spans the advance and the line height; glyphs may reach beyond
    // it, and a pixel of smoothing beyond them.
    const QRect background(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
    return background.united(metrics.boundingRect(text)).adjusted(-1, -1, 1, 1).translated(origin);
}

void DrawingSurface::SetPixel(int x, int y, QColor color)
{
    Impl& d = *impl_;
    d.Begin(image_, device_, penDirty_);
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) {
        d.bits[qsizetype(y) * d.stride + x] = 0xff000000u | color.rgb();
        if (d.deviceBits)
            d.FillDevice(image_, 0xff000000u | color.rgb(), x, y, x + 1, y + 1);
    }
    d.AfterDrawing();
}
