// SPDX-License-Identifier: GPL-3.0-or-later
// The world rectangle of the law windows, its mapping to pixels and the axes, ticks and dots
// drawn through it. One implementation, configured per window.
#pragma once

#include "common/numtext.h"

#include <QRect>
#include <QString>

class DrawingSurface;

// The visible world: x from XMin to XMin + XSpan, y from YMin to YMin + YSpan.
struct WorldRect {
    double XMin = 0, XSpan = 0, YMin = 0, YSpan = 0;
};

// How a window's copies of the shared drawing operations differ.
struct PlotFamily {
    enum class Base { ZeroOrMin, FixedZero, FixedMin };
    bool yAxisAtXMin = false; // y axis along x = XMin instead of x = 0 (the Galton window, the
                              // Moivre–Laplace window)
    Base xTickBase = Base::ZeroOrMin; // base row of x ticks and x labels
    Base yTickBase = Base::ZeroOrMin; // base column of y ticks
    const bool* bandMode = nullptr; // when *bandMode, x ticks stand on YMin (the Bernoulli window,
                                    // the weak-law window)
};

class PlotFrame {
public:
    // `world`: the rectangle the law windows share (each setup overwrites it before drawing,
    // and only one law window is open at a time). `numbers`: the program's number format, which
    // the labels follow as it changes.
    PlotFrame(DrawingSurface& surface, PlotFamily family, WorldRect& world,
        const NumberFormat& numbers = HungarianNumbers);

    WorldRect& World() { return world_; }
    const WorldRect& World() const { return world_; }

    // World to pixel, truncating toward zero, from the surface's current size. Not clipped:
    // a point outside the world maps outside the plot area (lines are clipped when drawn).
    int PixelX(double x) const;
    int PixelY(double y) const;

    void ClearPlot();
    void DrawXAxis();
    void DrawYAxis();
    void DrawXTick(double x);
    // Every pixel DrawXTick(x) can change lies in this rectangle.
    QRect XTickRect(double x) const;
    void DrawYTick(double y);
    void DrawXLabel(double x);
    // The red 3 x 3 dot of the law-of-large-numbers windows, drawn only when y is visible.
    void PlotPoint(double x, double y);

    // The number format of the labels, and of the law's texts drawn through this frame.
    const NumberFormat& Numbers() const { return numbers_; }

    DrawingSurface& Surface() { return surface_; }
    const PlotFamily& Family() const { return family_; }
    void SetFamily(const PlotFamily& family) { family_ = family; }

private:
    double XTickBase() const;
    double YTickBase() const;

    DrawingSurface& surface_;
    PlotFamily family_;
    WorldRect& world_;
    const NumberFormat& numbers_;
};

// The mapping alone, for a window of width w and height h. Columns and rows beyond ±2^30 (far
// outside any screen) are held there, so callers' integer arithmetic cannot overflow.
int MapPixelX(int w, const WorldRect& world, double x);
int MapPixelY(int h, const WorldRect& world, double y);
