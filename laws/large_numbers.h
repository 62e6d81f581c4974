// SPDX-License-Identifier: GPL-3.0-or-later
// The two law-of-large-numbers demonstrations: the running relative frequency of an event
// (Bernoulli window) and the running mean of a sample (weak-law window). Both walk one main
// trajectory interval by interval, can zoom into a band around the centre value and can add
// further trajectories over the current interval. The stepping and drawing live here once;
// each law supplies its samples, its centre and its first picture.
#pragma once

#include "common/readout.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>

class PlotFrame;
class RandomStream;
struct WorldRect;

class LargeNumbersDemo {
public:
    // `lineIndent`: the band lines and the redrawn centre line start this many pixels right of
    // the left edge of the plot (0 in the Bernoulli window, 5 in the weak-law window).
    explicit LargeNumbersDemo(int lineIndent);
    virtual ~LargeNumbersDemo();

    // The window's plot to draw on; its family's band flag must point at BandMode, so the x
    // ticks stand on the bottom edge in the band view.
    // The window's plot and the program's random stream, which the core draws on and from.
    void Attach(PlotFrame& frame, RandomStream& random)
    {
        frame_ = &frame;
        random_ = &random;
    }

    // Trajectories on show in the current interval; 1 means the main trajectory alone.
    int32_t TrajectoryCount = 0;
    // The zoomed band view is active.
    bool BandMode = false;
    // Half-width of the band, read at each zoom.
    double Epsilon = 0;
    // The settings' ε, set before the first picture: the readout counts the trajectories whose
    // value at the interval's end lies at least this far from the centre.
    double Tolerance = 0;
    // The last trial or sample of the interval on show (0: no picture since the setup), and how
    // many of the trajectories on show end at least Tolerance away from the centre (from 0 where
    // the law has none).
    int64_t IntervalEnd = 0;
    int32_t OutsideCount = 0;

    // "Következő int.": the main trajectory over the next interval.
    void NextInterval();
    // "Nagyítás" (after the window let pending events in): band of half-width `epsilon` around
    // the centre, and the main trajectory over the next interval in it.
    void Zoom(double epsilon);

    // How many trajectories a "k trajektória" run with k adds: k in all are to be on show.
    int32_t TrajectoriesToAdd(int32_t k) const { return TrajectoryCount == 1 ? k - 1 : k; }
    // Adds up to `count` further trajectories, each simulated from sample 1 and shown in the
    // current interval only. After each one `afterEach` runs (the window lets events in and
    // shows the count); the run ends early when it returns false. Then the band and the centre
    // line are drawn again over the trajectories. Returns how many were added.
    int32_t RunTrajectories(int32_t count, const std::function<bool()>& afterEach);

    // The centre line as the window's own button draws it: from 5 pixels right of the left edge
    // (sparing the y tick), in `colour` (white erases it and whatever lies under it).
    void DrawCentreLine(QColor colour);

    // The readout: trials at the interval's end, the share of the trajectories on show outside
    // the band, and beside it Chebyshev's bound and the normal approximation of that chance.
    Readout ReadoutLines(NumberFormat numbers) const;

protected:
    // One trial or sample, consuming exactly its draws, in order.
    virtual double NextValue() = 0;
    // Adds a value to the main trajectory; returns its running sum.
    virtual double AddToMain(double value) = 0;
    // Whether the law has a centre value at all (the Cauchy distribution has none).
    virtual bool HasCentre() const = 0;
    virtual double Centre() const = 0;
    // The centre line has been drawn since the setup and is to be drawn again with new views.
    virtual bool CentreLineShown() const = 0;
    // The variance of one value (NaN where it does not exist), and the readout's lines for the
    // count m ("... (m): %1") and for the share outside the band ("... %1 / %2 = %3").
    virtual double Variance() const = 0;
    virtual QString CountLine() const = 0;
    virtual QString OutsideLine() const = 0;
    // Whether a trajectory whose values sum to `sum` after m of them ends outside the band,
    // at least Tolerance away from the centre (on the edge is outside).
    virtual bool EndsOutside(double sum, int64_t m) const = 0;
    // Clears the readout's counts (at the setup, and while a new interval is drawn).
    void ResetReadout();

    // The first interval's world x range 0..n, the axes and the x tick at n.
    void BeginFirstInterval(int32_t n);
    // The main trajectory over the samples trunc(XMin) + 1 .. trunc(XMin + XSpan).
    void PlotMainInterval();
    // Ticks at the centre and centre ± ε, the blue centre line and the green band lines.
    void DrawBand();
    // Tick at the centre and the blue centre line from `lineIndent` pixels right of the edge.
    void DrawShownCentreLine();

    PlotFrame& Frame() { return *frame_; }
    WorldRect& World();
    RandomStream& Random() { return *random_; }

private:
    PlotFrame* frame_ = nullptr;
    RandomStream* random_ = nullptr;
    // Counts a trajectory whose values sum to `sum` at the interval's end, the m-th value.
    void CountEnd(double sum, int64_t m);
    void HorizontalLine(double y, int indent, QColor colour);
    int lineIndent_;
};

// Whether k successes in m trials lie at least epsilon away from p: |k/m - p| >= epsilon, with
// p and epsilon taken as the shortest decimals that read back to them (the numbers typed) and
// compared exactly, so a frequency on the band's edge is outside on both sides.
bool OutsideDecimalBand(int64_t k, int64_t m, double p, double epsilon);

// Bernoulli trials with success probability p; the running relative frequency.
class BernoulliDemo : public LargeNumbersDemo {
public:
    // What the picture shows now, in a sentence for whoever cannot see it.
    QString Description(NumberFormat numbers) const;
    BernoulliDemo();

    double SuccessProbability = 0;
    // Successes of the main trajectory since the last setup.
    int32_t SuccessCount = 0;
    // The blue probability line is on show.
    bool LevelLineShown = false;

    // Resets the counters and flags at the start of "Beállítás".
    void Reset();
    // The first interval of n trials with success probability p.
    void Setup(double p, int32_t n);
    // "Val. szint": draws the blue probability line, or erases it with white.
    void ToggleLevelLine();

protected:
    double NextValue() override;
    double AddToMain(double value) override;
    bool HasCentre() const override { return true; }
    double Centre() const override { return SuccessProbability; }
    bool CentreLineShown() const override { return LevelLineShown; }
    double Variance() const override;
    QString CountLine() const override;
    QString OutsideLine() const override;
    // Decided on p and ε as the decimals typed, exactly.
    bool EndsOutside(double successes, int64_t m) const override;
};

// The distributions the weak-law window offers, with their parameters as the dialog accepted
// them (only the chosen distribution's are read).
struct WeakLawSettings {
    enum class Law { Binomial, Uniform, Exponential, Normal, Cauchy };
    Law law = Law::Binomial;
    int32_t r = 0; // binomial order
    double p = 0; // binomial parameter
    double a = 0, b = 0; // uniform interval
    double lambda = 0; // exponential rate
    double m = 0, sigma = 0; // normal mean and deviation
    double h = 0; // Cauchy: y axis from -h to h
};

// One sample of the chosen distribution. An exponential sample never takes the logarithm of a
// uniform draw of exactly 0, and a Cauchy quotient never divides by a normal draw of exactly 0:
// such a draw is discarded and made again, so one unlucky draw cannot turn every later mean into
// an infinity.
double WeakLawSample(const WeakLawSettings& settings, RandomStream& random);

// Running means of samples of a chosen distribution.
class WeakLawDemo : public LargeNumbersDemo {
public:
    WeakLawDemo();

    // Kept from the last distribution that has one (the Cauchy setup leaves it).
    double ExpectedValue = 0;
    double SampleValue = 0;
    double SampleSum = 0;
    bool ExpectedLineShown = false;
    WeakLawSettings Settings;

    // What the picture shows now, in a sentence or two, for a student who cannot see it.
    QString Description(NumberFormat numbers) const;
    bool IsCauchy() const { return Settings.law == WeakLawSettings::Law::Cauchy; }
    // Resets the sum and flags at the start of "Beállítás".
    void Reset();
    // The expected value and the y range for the chosen distribution.
    void SetupDistributionView();
    // The first interval of n samples.
    void Setup(const WeakLawSettings& settings, int32_t n);
    // "Várható érték": the blue line at the expected value (not a toggle; nothing for Cauchy).
    void ShowExpectedLine();

protected:
    double NextValue() override;
    double AddToMain(double value) override;
    bool HasCentre() const override { return !IsCauchy(); }
    double Centre() const override { return ExpectedValue; }
    bool CentreLineShown() const override { return ExpectedLineShown; }
    double Variance() const override;
    QString CountLine() const override;
    QString OutsideLine() const override;
    // The mean against the centre with a few units of rounding to spare.
    bool EndsOutside(double sum, int64_t m) const override;
};

// "Trajektóriák száma: %1" with the count, the text of the count panel.
QString TrajectoryCountText(int32_t count);
