// SPDX-License-Identifier: GPL-3.0-or-later
// The three series demonstrations: the number of successes in n Bernoulli trials (frequency
// window), the final position of an n-step random walk (Galton board) and the standardised
// number of successes (Moivre–Laplace window). Each runs k series of n trials, draws the running
// value of the current series as dots, adds one pixel per series to a sideways tally bar at the
// series' final value, and finally shows the relative frequencies beside the distribution they
// approach. The run, the tally and the distribution view live here once; the rules say where
// the three differ.
#pragma once

#include "common/course.h"
#include "common/readout.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class PlotFrame;
class RandomStream;

struct SeriesRules {
    enum class Law { Frequency, Walk, Standardised };
    Law law;
    // Pen width of the boundary line drawn by the setup (runs redraw it 2 pixels wide).
    int setupBoundaryWidth;

    static SeriesRules Frequency() { return { Law::Frequency, 3 }; }
    static SeriesRules Walk() { return { Law::Walk, 2 }; }
    static SeriesRules Standardised() { return { Law::Standardised, 2 }; }
};

class SeriesDemo {
public:
    explicit SeriesDemo(SeriesRules rules);

    // The window's plot to draw on (its family: the frequency window's axes at 0, the other
    // two windows' y axis and y ticks at the left edge).
    // The window's plot and the program's random stream, which the core draws on and from.
    void Attach(PlotFrame& frame, RandomStream& random)
    {
        frame_ = &frame;
        random_ = &random;
    }
    const SeriesRules& Rules() const { return rules_; }

    // p of a trial (in the walk the probability of a step up).
    double SuccessProbability = 0;
    // The running value of the current series: successes, or the walker's position.
    int32_t SuccessCount = 0;
    // Series run since the last setup.
    int32_t SeriesCount = 0;
    // Smallest and largest final value of those series (valid once SeriesCount > 0).
    int32_t MinCount = 0, MaxCount = 0;
    // The largest tally.
    int32_t MaxTally = 0;
    // Series tallied since the setup (SeriesCount already counts the series in progress), and
    // the sums of their final values and of their squares, exact in 64 bits.
    int32_t TalliedCount = 0;
    int64_t FinalSum = 0, FinalSquareSum = 0;
    // The final value of the last tallied series (valid once TalliedCount > 0).
    int32_t LastFinal = 0;

    // Number of series that ended with `value` (−1000 … 1000 in the walk, 0 … 1000 otherwise).
    int32_t Tally(int32_t value) const { return tally_[value + TallyOffset()]; }
    // Trials per series of the current settings.
    int32_t Trials() const { return trials_; }

    // Step 1 of "Beállítás": no series yet.
    void Reset();
    // The run view for p and n (5 ≤ n ≤ 1000): empty tallies, world, axes, ticks, boundary.
    void Setup(double p, int32_t n);

    // Runs up to k series. After each series (drawn and tallied) `afterEachSeries` runs: the
    // window lets events in there and shows the count; false stops the run. A setup made from
    // inside it does not end the run: the remaining series count into the new, empty tallies
    // with the new p and n. The distribution view made from inside it ends the run at once,
    // drawing nothing more, so its picture stays as it is. Returns false when the run ended that
    // way.
    bool RunSeries(int32_t k, const std::function<bool()>& afterEachSeries);

    // "Eloszlás": the relative frequencies beside the distribution they approach. Needs at least
    // one series since the setup (returns false and draws nothing otherwise).
    bool ShowDistribution();
    // Mean and standard deviation (divisor: the number of series) of the final values of the
    // series since the setup; NaN without a series.
    double FinalMean() const;
    double FinalDeviation() const;
    // The largest gap, over the final values MinCount … MaxCount, between the density histogram
    // of the standardised values (each value's share times √(np(1 − p)), the inverse of the
    // class width) and the normal density at the value; NaN without a series.
    double HistogramGap() const;
    // The readout: series, mean and standard deviation beside their limits, and for standardised
    // values the histogram's gap from the normal density.
    Readout ReadoutLines(NumberFormat numbers) const;
    // What the picture shows now, in a sentence or two for whoever cannot see it.
    QString Description(NumberFormat numbers) const;
    // The course over the series since the setup: the mean of the final values with its limit
    // np (the walk: n(2p − 1)) and the band of two standard errors, or the standard deviation of
    // the standardised values with its limit 1.
    CourseView CourseChart() const;
    const CourseRecord& Course() const { return course_; }
    // The course's point after the series tallied so far.
    CoursePoint CourseNow() const;

    // Whether the distribution view is shown (from "Eloszlás" until the next setup).
    bool ShowsDistribution() const { return showsDistribution_; }

    // The binomial probability of `successes` successes in n trials with success probability p:
    // the coefficient as a product of factors in double, powers and products in extended
    // precision.
    static double BinomialProbability(int32_t n, int32_t successes, double p);
    // (c − m·p) / √(m·((1 − p)·p)): the standardised count c after m trials.
    static double Standardise(int32_t c, int32_t m, double p);
    // e^(−x²/2) / √(2π) in extended precision, stored as a double.
    static double NormalDensity(double x);

private:
    PlotFrame& Frame() { return *frame_; }
    int32_t TallyOffset() const { return rules_.law == SeriesRules::Law::Walk ? 1000 : 0; }
    // Where the value v after m trials is drawn: v itself, or z(v, m).
    double DotY(int32_t v, int32_t m) const;
    void RunOneSeries();
    void EraseColumn(int32_t j);
    void DrawBoundary(int width);
    void RedrawXAxisToN();
    void TallySeries();
    void DrawDot(double a, double b, QRgb colour);
    void ShowCountDistribution();
    void ShowStandardisedDistribution();
    void DrawBinomialBar(int32_t i);
    void DrawNormalCurve();

    SeriesRules rules_;
    PlotFrame* frame_ = nullptr;
    RandomStream* random_ = nullptr;
    int32_t trials_ = 0;
    bool showsDistribution_ = false;
    // Distribution views made so far: a run compares it before and after the window's event pass.
    uint64_t distributionViews_ = 0;
    std::array<int32_t, 2001> tally_ {};
    CourseRecord course_;
};

// "Kísérletsorozatok száma: %1" with the count, the text of the series label.
QString SeriesCountText(int32_t count);
