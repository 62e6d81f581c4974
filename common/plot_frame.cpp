#include "plot_frame.h"

#include "canvas.h"
#include "numtext.h"

#include <algorithm>
#include <cmath>

double XMin = 0, XSpan = 0, YMin = 0, YSpan = 0;

namespace {
// Columns and rows far outside the window are cut to a range that every caller's integer
// arithmetic (± a few pixels) and the painter can take; inside it the value is exact.
constexpr double PixelLimit = 1 << 22;

int TruncToPixel(double v)
{
    if (std::isnan(v))
        return int(PixelLimit);
    return int(std::clamp(v, -PixelLimit, PixelLimit)); // the conversion truncates toward zero
}

QString Label(double v)
{
    return QString::fromStdString(RealToText(v));
}
} // namespace

int MapPixelX(int w, double x)
{
    const int width = w - 65;
    return TruncToPixel(double(width) * (x - XMin) / XSpan + 20);
}

int MapPixelY(int h, double y)
{
    const int bottom = h - 55;
    const int height = h - 120;
    return TruncToPixel(double(bottom) - double(height) * (y - YMin) / YSpan);
}

PlotFrame::PlotFrame(DrawingSurface& surface, PlotFamily family)
    : surface_(surface)
    , family_(family)
{
}

int PlotFrame::PixelX(double x) const
{
    return MapPixelX(surface_.Width(), x);
}

int PlotFrame::PixelY(double y) const
{
    return MapPixelY(surface_.Height(), y);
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
    if (family_.bandMode && *family_.bandMode)
        return YMin;
    return BaseLevel(family_.xTickBase, YMin, YSpan);
}

double PlotFrame::YTickBase() const
{
    return BaseLevel(family_.yTickBase, XMin, XSpan);
}

void PlotFrame::DrawXAxis()
{
    AxisPen(surface_);
    surface_.Line(PixelX(XMin), PixelY(0), PixelX(XMin + XSpan), PixelY(0));
}

void PlotFrame::DrawYAxis()
{
    AxisPen(surface_);
    const double x0 = family_.yAxisAtXMin ? XMin : 0;
    surface_.Line(PixelX(x0), PixelY(YMin), PixelX(x0), PixelY(YMin + YSpan));
}

void PlotFrame::DrawXTick(double x)
{
    TickPen(surface_);
    const double y0 = XTickBase();
    surface_.Line(PixelX(x), PixelY(y0) - 5, PixelX(x), PixelY(y0) + 5);
    surface_.TextOut(PixelX(x), PixelY(y0) + 5, Label(x));
}

void PlotFrame::DrawYTick(double y)
{
    TickPen(surface_);
    const double x0 = YTickBase();
    surface_.Line(PixelX(x0) - 5, PixelY(y), PixelX(x0) + 5, PixelY(y));
    surface_.TextOut(PixelX(x0) + 5, PixelY(y), Label(y));
}

void PlotFrame::DrawXLabel(double x)
{
    const double y0 = XTickBase();
    surface_.TextOut(PixelX(x), PixelY(y0) + 5, Label(x));
}

void PlotFrame::PlotPoint(double x, double y)
{
    surface_.SetPenWidth(3);
    surface_.SetPenCap(Qt::FlatCap);
    surface_.SetPenRgb(qRgb(255, 0, 0));
    if (YMin <= y && y <= YMin + YSpan) {
        // The mapping is a pure function of (x, size): each end's column and row once.
        const int px = PixelX(x), py = PixelY(y);
        surface_.Line(px, py - 1, px, py + 2);
    }
}
