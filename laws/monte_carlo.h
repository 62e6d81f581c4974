// SPDX-License-Identifier: GPL-3.0-or-later
// Monte Carlo integration by hit or miss: the graph of a function over [a, b] in the box
// [a, b] x [m, M], random points in the box (red below the graph, blue elsewhere) and the
// integral estimated from all points thrown since the setup.
#pragma once

#include "common/course.h"
#include "common/readout.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

class PlotFrame;
class RandomStream;

enum class McFunction { Exp, Sin, Cos, Ln, Square, Reciprocal };

struct MonteCarloSettings {
    McFunction function = McFunction::Exp;
    double a = 0, b = 1;
};

double Integrand(McFunction f, double x);
double Antiderivative(McFunction f, double x);
// The caption of the function's radio button, "f(x) = exp(x)" and so on.
QString FunctionCaption(McFunction f);

// Cut toward zero to four decimals: trunc(v * 10000) / 10000.
double CutToFourDecimals(double v);

class MonteCarloDemo {
public:
    enum class SetupResult {
        Drawn,
        OutsideDomain, // the function is undefined at a or at a scanned abscissa
        // function values overflow, the estimate or its error could pass 2^63 / 10^4, or the
        // equal-scale world is infinite
        TooLarge,
        FarFromZero, // the scan's pixel columns leave the 32-bit range
        TooLong, // b - a overflows
        TooShort, // the equal-scale world's spans are 0 or subnormal
    };
    // The message a refused setup shows.
    static QString Message(SetupResult result);

    // The window's plot and the program's random stream, which the core draws on and from.
    void Attach(PlotFrame& frame, RandomStream& random)
    {
        frame_ = &frame;
        random_ = &random;
    }

    double LowerEnd = 0, UpperEnd = 0, FunctionMin = 0, FunctionMax = 0;
    McFunction Function = McFunction::Exp;
    // Counted in 64 bits: batches of up to 2^31 - 1 points can follow each other without end.
    int64_t PointCount = 0, HitCount = 0;

    // Counters to zero, at the start of every setup.
    void Reset();
    // Range scan, checks and the first picture (frame, ticks, graph) on a window already white.
    // Anything but Drawn has drawn nothing.
    SetupResult Setup(const MonteCarloSettings& settings);
    // Throws up to k points, calling `afterPoint` after each; stops after the point when it returns
    // false. Returns how many were thrown.
    int64_t ThrowPoints(int64_t k, const std::function<bool()>& afterPoint);

    // From all points since the setup (at least one): the estimate cut to four decimals, and
    // its signed error against the exact integral, cut likewise.
    double Estimate() const;
    double Error() const;
    // "Pontok száma = %1", "Integrálközelítő érték = %1", "Hiba = %1" with their values.
    QString CountText() const;
    QString EstimateText(NumberFormat numbers) const;
    QString ErrorText(NumberFormat numbers) const;

    // From the hit share q = H / N: the estimate (b − a)(m + (M − m) q) before it is cut, its
    // standard error (b − a)(M − m) √(q (1 − q) / N), and the estimate's error against the exact
    // integral. NaN before the first point.
    double RawEstimate() const;
    double StandardError() const;
    double RawError() const;
    // The readout: the standard error beside the actual error, and their ratio.
    Readout ReadoutLines(NumberFormat numbers) const;
    // What the picture shows now, in a sentence or two, for a student who cannot see it.
    QString Description(NumberFormat numbers) const;
    // The course over the points since the setup: the estimate (not cut) beside the exact
    // integral, with the band of two standard errors (b − a)(M − m)√(q(1 − q)/N), q being the
    // chance of a hit, (I − (b − a)m) / ((b − a)(M − m)).
    CourseView CourseChart() const;
    const CourseRecord& Course() const { return course_; }
    CoursePoint CourseNow() const;

    void DrawFunctionGraph();
    void DrawHitDot(double x, double y);
    void DrawMissDot(double x, double y);

private:
    PlotFrame& Frame() { return *frame_; }
    QPoint DrawDot(double x, double y, uint32_t rgb); // returns the dot's pixel
    // Whether x lies on the branch of the function's domain that holds [a, b].
    bool OnBranch(double x) const;
    PlotFrame* frame_ = nullptr;
    RandomStream* random_ = nullptr;
    CourseRecord course_;
    // Of the setup drawn last (none since the last Reset: NaN): the exact integral, and the
    // standard deviation of one point's contribution to the estimate, (b − a)(M − m)√(q(1 − q)).
    double exact_ = CourseNaN;
    double spread_ = CourseNaN;
};
