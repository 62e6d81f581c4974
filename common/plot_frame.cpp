// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_frame.h"

#include "canvas.h"
#include "numtext.h"

#include <algorithm>
#include <cmath>

namespace {
// Only values beyond any screen by far are held, at a bound that leaves room for the callers'
// integer arithmetic (± a few pixels); everything within it is the exact truncated mapping.
constexpr double PixelLimit = 1 << 30;

// NaN maps to +2^30, off every screen. Other values are clamped to ±2^30 and then truncated.
int TruncToPixel(double v)
{
    if (std::isnan(v))
        return int(PixelLimit);
    return int(std::clamp(v, -PixelLimit, PixelLimit)); // the conversion truncates toward zero
}

QString Label(double v, NumberFormat numbers)
{
    return QString::fromStdString(RealToText(v, numbers));
}
} // namespace

// The plot runs from column 20 to w - 45. Example: w = 665 gives width 600; with world x 0..10, x
// = 2.5 maps to 600 * 0.25 + 20 = 170. A zero XSpan gives an infinite or NaN quotient, which is
// held at the bound.
int MapPixelX(int w, const WorldRect& world, double x)
{
    const int width = w - 65;
    return TruncToPixel(double(width) * (x - world.XMin) / world.XSpan + 20);
}

// YMin maps to row h - 55 and the top of the world to row 65. Example: h = 520 gives bottom 465
// and height 400; y halfway up maps to 465 - 200 = 265.
int MapPixelY(int h, const WorldRect& world, double y)
{
    const int bottom = h - 55;
    const int height = h - 120;
    return TruncToPixel(double(bottom) - double(height) * (y - world.YMin) / world.YSpan);
}

// The surface, world and number format are held by reference and must outlive the frame; the
// family is copied.
PlotFrame::PlotFrame(
    DrawingSurface& surface, PlotFamily family, WorldRect& world, const NumberFormat& numbers)
    : surface_(surface)
    , family_(family)
    , world_(world)
    , numbers_(numbers)
{
}

int PlotFrame::PixelX(double x) const
{
    return MapPixelX(surface_.Width(), world_, x);
}

int PlotFrame::PixelY(double y) const
{
    return MapPixelY(surface_.Height(), world_, y);
}

void PlotFrame::ClearPlot()
{
    surface_.SetPenColor(Qt::white);
    surface_.SetBrushColor(Qt::white);
    surface_.Rectangle(0, 0, surface_.Width(), surface_.Height());
}

static void AxisPen(DrawingSurface& s)
{
    s.SetPenWidth(2);
    s.SetPenStyle(Qt::SolidLine);
    s.SetPenColor(Qt::black);
}

static void TickPen(DrawingSurface& s)
{
    AxisPen(s);
    s.SetPenCap(Qt::FlatCap);
}

// ZeroOrMin gives 0 when 0 lies in [min, min + span], otherwise min. Example: min -1 and span 3
// give 0; min 2 gives 2.
static double BaseLevel(PlotFamily::Base base, double min, double span)
{
    switch (base) {
    case PlotFamily::Base::FixedZero:
        return 0;
    case PlotFamily::Base::FixedMin:
        return min;
    case PlotFamily::Base::ZeroOrMin:
        break;
    }
    return min <= 0 && 0 <= min + span ? 0 : min;
}

double PlotFrame::XTickBase() const
{
    // A null bandMode means no band mode; when it is set and true, it overrides xTickBase.
    if (family_.bandMode && *family_.bandMode)
        return world_.YMin;
    return BaseLevel(family_.xTickBase, world_.YMin, world_.YSpan);
}

double PlotFrame::YTickBase() const
{
    return BaseLevel(family_.yTickBase, world_.XMin, world_.XSpan);
}

void PlotFrame::DrawXAxis()
{
    AxisPen(surface_);
    // Always drawn at y = 0; when 0 lies outside the world, the line falls outside the plot area.
    surface_.Line(PixelX(world_.XMin), PixelY(0), PixelX(world_.XMin + world_.XSpan), PixelY(0));
}

void PlotFrame::DrawYAxis()
{
    AxisPen(surface_);
    const double x0 = family_.yAxisAtXMin ? world_.XMin : 0;
    surface_.Line(PixelX(x0), PixelY(world_.YMin), PixelX(x0), PixelY(world_.YMin + world_.YSpan));
}

void PlotFrame::DrawXTick(double x)
{
    TickPen(surface_);
    const double y0 = XTickBase();
    // The mark spans 10 rows centred on the base row, and the label starts at the mark's lower
    // end, as XTickRect assumes.
    surface_.Line(PixelX(x), PixelY(y0) - 5, PixelX(x), PixelY(y0) + 5);
    surface_.TextOut(PixelX(x), PixelY(y0) + 5, Label(x, numbers_));
}

QRect PlotFrame::XTickRect(double x) const
{
    const int column = PixelX(x), row = PixelY(XTickBase());
    // The mark: 2 wide from row - 5 to row + 5, with a pixel to spare on every side.
    const QRect mark(QPoint(column - 2, row - 6), QPoint(column + 2, row + 6));
    // The text rectangle uses the same anchor as TextOut in DrawXTick, so the union covers the
    // label too.
    return mark.united(surface_.TextRect(column, row + 5, Label(x, numbers_)));
}

void PlotFrame::DrawYTick(double y)
{
    TickPen(surface_);
    const double x0 = YTickBase();
    surface_.Line(PixelX(x0) - 5, PixelY(y), PixelX(x0) + 5, PixelY(y));
    surface_.TextOut(PixelX(x0) + 5, PixelY(y), Label(y, numbers_));
}

void PlotFrame::DrawXLabel(double x)
{
    const double y0 = XTickBase();
    // Sets no pen or font of its own; it draws the label without the mark, in whatever state the
    // surface was left.
    surface_.TextOut(PixelX(x), PixelY(y0) + 5, Label(x, numbers_));
}

void PlotFrame::PlotPoint(double x, double y)
{
    surface_.SetPenWidth(3);
    surface_.SetPenCap(Qt::FlatCap);
    surface_.SetPenRgb(qRgb(255, 0, 0));
    // Only y is tested; an x outside the world still draws off the plot area.
    if (world_.YMin <= y && y <= world_.YMin + world_.YSpan) {
        // The mapping is a pure function of (x, size): each end's column and row once.
        const int px = PixelX(x), py = PixelY(y);
        surface_.Line(px, py - 1, px, py + 2);
    }
}
