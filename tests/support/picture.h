// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the law windows' pictures in tests: colours, pixels, tick marks and lines, written
// once for every window test.
#pragma once

#include "common/canvas.h"
#include "common/plot_frame.h"
#include "support/test_state.h"

#include <QImage>
#include <utility>

namespace picture {
inline const QRgb White = qRgb(255, 255, 255);
inline const QRgb Black = qRgb(0, 0, 0);
inline const QRgb Red = qRgb(255, 0, 0);
inline const QRgb Blue = qRgb(0, 0, 255);
inline const QRgb Green = qRgb(0, 128, 0);

// The surface's picture with everything drawn so far.
inline QImage Of(DrawingSurface& surface)
{
    surface.Flush();
    return surface.Image();
}

// The opaque colour at (x, y).
inline QRgb At(const QImage& image, int x, int y)
{
    return (image.pixel(x, y) & 0xFFFFFFu) | 0xFF000000u;
}

inline int CountColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += At(image, x, y) == (colour | 0xFF000000u);
    return n;
}

inline bool AllWhite(const QImage& image)
{
    return CountColour(image, White) == image.width() * image.height();
}

// A y tick's mark while its base column is 20 (columns 15..24): black on rows y-1 and y.
inline bool YTickAt(const QImage& image, double y)
{
    const int row = MapPixelY(image.height(), World(), y);
    return row > 0 && row < image.height() && At(image, 16, row) == Black
        && At(image, 16, row - 1) == Black;
}

// A horizontal 2-pixel line of `colour` at world y from column `from` to the plot's right edge,
// where only red dots (drawn later) may cover it: its pixel count, or -1 when anything else is
// on it.
inline int LinePixels(const QImage& image, double y, QRgb colour, int from)
{
    const int row = MapPixelY(image.height(), World(), y);
    const int to = MapPixelX(image.width(), World(), World().XMin + World().XSpan);
    int count = 0;
    for (int x = from; x < to; ++x)
        for (int r : { row - 1, row }) {
            const QRgb c = At(image, x, r);
            if (c != colour && c != Red)
                return -1;
            count += c == colour;
        }
    return count;
}
// A law core drawing on a white surface of its own, without a window.
// `args` make the core.
template <typename Demo> struct CoreScene {
    template <typename... Args>
    explicit CoreScene(QSize size, PlotFamily family = {}, Args&&... args)
        : surface(size)
        , frame(surface, family, World())
        , demo(std::forward<Args>(args)...)
    {
        demo.Attach(frame, Random());
    }
    // The colour at (x, y) without its alpha.
    QRgb Pixel(int x, int y) { return At(Of(surface), x, y) & 0xFFFFFFu; }
    bool AllWhite() { return picture::AllWhite(Of(surface)); }

    DrawingSurface surface;
    PlotFrame frame;
    Demo demo;
};
} // namespace picture
