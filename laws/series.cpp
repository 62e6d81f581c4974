// SPDX-License-Identifier: GPL-3.0-or-later
#include "series.h"

#include <QCoreApplication>

#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Green = qRgb(0, 128, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);

// Sets width, solid style and colour but leaves the cap alone, so callers that need flat ends set
// the cap themselves after this call.
void SetPen(DrawingSurface& s, int width, QRgb colour)
{
    s.SetPenWidth(width);
    s.SetPenStyle(Qt::SolidLine);
    s.SetPenRgb(colour);
}

// The run view leaves 30 % of the width right of x = n for the sideways tally.
double RunViewWidth(int32_t n)
{
    // Puts x = n at 70 % of the world width: for n = 100 the span is 100 / 0.7 ≈ 142.86, so the
    // band from 100 to 142.86 is left for the tally bars.
    return static_cast<double>(static_cast<long double>(n) / 0.7L);
}
} // namespace

SeriesDemo::SeriesDemo(SeriesRules rules)
    : rules_(rules)
{
}

// Example: c = 60 after m = 100 trials with p = 0.5 gives (60 − 50) / √25 = 2. The count is taken
// relative to m, so the same c has a different z after a different number of trials.
double SeriesDemo::Standardise(int32_t c, int32_t m, double p)
{
    const double md = m;
    return (c - md * p) / std::sqrt(md * ((1 - p) * p));
}

// At x = 0 this is 1/√(2π) ≈ 0.3989, the curve's peak, which bounds the heights the standardised
// view's curve reaches.
double SeriesDemo::NormalDensity(double x)
{
    const long double pi = std::numbers::pi_v<long double>;
    return static_cast<double>(
        std::exp(-std::pow(static_cast<long double>(x), 2.0L) * 0.5L) / std::sqrt(pi * 2));
}

// Builds the coefficient C(n, i) as a running product of (n − i + m) / m for m = i down to 1. For
// i = 0 or i = n the loop is skipped and c stays 1. Example n = 5, i = 2: m = 2 gives 5·1/2 = 2.5,
// then m = 1 gives 4·2.5/1 = 10.
double SeriesDemo::BinomialProbability(int32_t n, int32_t successes, double p)
{
    const int32_t i = successes;
    double c = 1;
    if (i != 0 && i != n) {
        for (int32_t m = i; m >= 1; --m)
            c = static_cast<double>((n - i) + m) * c / m;
    }
    // In extended precision p^i cannot underflow to 0 before it meets the huge coefficient.
    const double q = 1 - p;
    // p^i is multiplied by the coefficient before q^(n − i) comes in, so the small and large
    // factors meet first and the product stays in range.
    const long double probability = (std::pow(static_cast<long double>(p), i) * c)
        * std::pow(static_cast<long double>(q), n - i);
    return static_cast<double>(probability);
}

// With m the trials so far, each dot of a standardised run shows z after j trials rather than
// after all n, so the band −5 … 5 fits every column.
double SeriesDemo::DotY(int32_t v, int32_t m) const
{
    if (rules_.law == SeriesRules::Law::Standardised)
        return Standardise(v, m, SuccessProbability);
    return v;
}

// SeriesCount and MaxTally are zeroed here and not by Setup, while the tally array is cleared only
// by Setup, so a full restart needs both calls. MinCount and MaxCount are left as they are;
// TallySeries reseeds them when SeriesCount comes back to 1.
void SeriesDemo::Reset()
{
    SeriesCount = 0;
    MaxTally = 0;
    TalliedCount = 0;
    FinalSum = 0;
    FinalSquareSum = 0;
    course_.Clear();
}

// Sets the world before any axis or tick is drawn, since those calls map through it. The y range
// depends on the law: 0 … n successes, −n … n walk positions, or a fixed −5 … 5 band of z values;
// x always runs from 0 to n/0.7. Clearing showsDistribution_ ends the distribution view.
void SeriesDemo::Setup(double p, int32_t n)
{
    WorldRect& w = Frame().World();
    showsDistribution_ = false;
    SuccessProbability = p;
    tally_.fill(0);
    TalliedCount = 0;
    FinalSum = 0;
    FinalSquareSum = 0;
    course_.Clear();
    trials_ = n;
    PlotFrame& f = Frame();
    w.XSpan = RunViewWidth(n);
    w.XMin = 0;
    switch (rules_.law) {
    case SeriesRules::Law::Frequency:
        w.YSpan = n;
        w.YMin = 0;
        f.DrawXAxis();
        f.DrawYAxis();
        f.DrawXLabel(n);
        f.DrawYTick(n);
        DrawBoundary(rules_.setupBoundaryWidth);
        break;
    case SeriesRules::Law::Walk:
        w.YSpan = 2 * n;
        // Centres the band on 0: with YSpan = 2n this makes YMin = −n.
        w.YMin = -w.YSpan * 0.5;
        f.DrawXAxis();
        f.DrawYAxis();
        f.DrawYTick(n);
        f.DrawYTick(-n);
        DrawBoundary(rules_.setupBoundaryWidth);
        f.DrawXTick(n);
        break;
    case SeriesRules::Law::Standardised:
        w.YSpan = 10;
        w.YMin = -5;
        f.DrawXAxis();
        f.DrawYAxis();
        f.DrawYTick(5);
        f.DrawYTick(-5);
        DrawBoundary(rules_.setupBoundaryWidth);
        f.DrawXTick(n);
        break;
    }
}

// The green line at x = n over the whole run view: 0 … n, −n … n, or the band −5 … 5.
void SeriesDemo::DrawBoundary(int width)
{
    WorldRect& w = Frame().World();
    DrawingSurface& s = Frame().Surface();
    SetPen(s, width, Green);
    // The boundary sits at x = trials_, so it moves with each setup's n.
    const int x = Frame().PixelX(trials_);
    s.Line(x, Frame().PixelY(w.YMin), x, Frame().PixelY(w.YMin + w.YSpan));
}

// Redraws only the stretch 0 … n of the x axis, the part that column erases can cut; the tally
// area to the right is not touched.
void SeriesDemo::RedrawXAxisToN()
{
    DrawingSurface& s = Frame().Surface();
    SetPen(s, 2, Black);
    const int y = Frame().PixelY(0);
    s.Line(Frame().PixelX(0), y, Frame().PixelX(trials_), y);
}

// Removes the dot an earlier series left at trial j: over the values j trials can reach, or over
// the whole band for standardised values. Where columns lie closer than the pen is wide, this
// also takes part of the neighbouring trials' dots.
void SeriesDemo::EraseColumn(int32_t j)
{
    PlotFrame& f = Frame();
    DrawingSurface& s = f.Surface();
    SetPen(s, 3, White);
    const int x = f.PixelX(j);
    switch (rules_.law) {
    case SeriesRules::Law::Frequency:
        s.Line(x, f.PixelY(0) + 2, x, f.PixelY(j) - 1);
        break;
    case SeriesRules::Law::Walk:
        s.Line(x, f.PixelY(-j) + 2, x, f.PixelY(j) - 2);
        break;
    case SeriesRules::Law::Standardised:
        s.Line(x, f.PixelY(5) - 2, x, f.PixelY(-5) + 2);
        break;
    }
}

// A 3-pixel flat-capped segment from y − 1 to y + 2, so the dot is about 3 pixels square; pen
// style is whatever the last call left.
void SeriesDemo::DrawDot(double a, double b, QRgb colour)
{
    DrawingSurface& s = Frame().Surface();
    s.SetPenWidth(3);
    s.SetPenCap(Qt::FlatCap);
    s.SetPenRgb(colour);
    const int x = Frame().PixelX(a);
    const int y = Frame().PixelY(b);
    s.Line(x, y - 1, x, y + 2);
}

// Per trial: draw a uniform number, move the count (walk: ±1, otherwise +1 on success), wipe the
// previous series' dot in column j, restore what the wipe cut, then draw the new red dot. The
// order matters: drawing the dot before the erase would wipe it at once.
void SeriesDemo::RunOneSeries()
{
    SuccessCount = 0;
    ++SeriesCount;
    const int32_t n = trials_;
    const double p = SuccessProbability;
    const bool walk = rules_.law == SeriesRules::Law::Walk;
    const bool standardised = rules_.law == SeriesRules::Law::Standardised;
    PlotFrame& f = Frame();
    for (int32_t j = 1; j <= n; ++j) {
        const bool success = random_->Uniform() < p;
        SuccessCount += walk ? (success ? 1 : -1) : (success ? 1 : 0);
        EraseColumn(j);
        // Whichever of the axis and the boundary is drawn later lies on top where they cross at
        // (n, 0): the axis in the frequency view, the green boundary in the other two.
        if (rules_.law == SeriesRules::Law::Frequency) {
            DrawBoundary(2);
            RedrawXAxisToN();
        } else {
            RedrawXAxisToN();
            DrawBoundary(2);
        }
        if (standardised) {
            // The erase of the band reaches the tick and, in the first columns, the y axis.
            f.DrawXTick(n);
            // Only the first 19 columns lie close enough to the y axis for the erase to reach it;
            // later columns skip the redraw.
            if (j < 20) {
                f.DrawYAxis();
                f.DrawYTick(5);
                f.DrawYTick(-5);
            }
        }
        DrawDot(j, DotY(SuccessCount, j), Red);
    }
    // Tallies only after all n trials, so the tally and the sums see final values alone.
    TallySeries();
}

// Bookkeeping of the finished series and one more pixel on its sideways bar. The bar's length
// is counted in pixels: it is neither rescaled nor cut at the window's edge.
void SeriesDemo::TallySeries()
{
    // The first series since the reset seeds MinCount and MaxCount with its own value; later
    // series only widen the range.
    const int32_t c = SuccessCount;
    if (SeriesCount == 1) {
        MinCount = c;
        MaxCount = c;
    }
    if (c > MaxCount)
        MaxCount = c;
    if (c < MinCount)
        MinCount = c;
    ++TalliedCount;
    FinalSum += c;
    // A final value is at most 1000 in size, so each square is at most 10^6 and the sums stay
    // exact in 64 bits.
    FinalSquareSum += int64_t(c) * c;
    LastFinal = c;
    // Only the steps the course record asks for are kept as points; CourseChart adds the current
    // step separately when it was not kept.
    if (course_.Wants(TalliedCount))
        course_.Add(CourseNow());
    // The walk's offset of 1000 maps final positions −1000 … 1000 onto indices 0 … 2000; for
    // example a walk ending at −4 counts in index 996.
    int32_t& t = tally_[c + TallyOffset()];
    ++t;
    if (t > MaxTally)
        MaxTally = t;
    DrawingSurface& s = Frame().Surface();
    SetPen(s, 2, Red);
    s.SetPenCap(Qt::FlatCap);
    const int x = Frame().PixelX(trials_);
    const int y = Frame().PixelY(DotY(c, trials_));
    // The bar starts 2 pixels right of the boundary and grows one pixel per series: after the
    // first series at this value it spans x + 2 … x + 5.
    s.Line(x + 2, y, x + 4 + t, y);
}

// The view counter is read before the loop; if the callback's event pass made a distribution view,
// the counter has moved and the run stops before drawing anything over it.
bool SeriesDemo::RunSeries(int32_t k, const std::function<bool()>& afterEachSeries)
{
    const uint64_t views = distributionViews_;
    for (int32_t done = 0; done < k; ++done) {
        RunOneSeries();
        // A missing callback counts as "go on", so all k series run.
        const bool goOn = !afterEachSeries || afterEachSeries();
        // The distribution view made inside the event pass owns the picture now. (A setup made
        // there has set trials_ and the world to its own; the next series draws into its view.)
        if (distributionViews_ != views)
            return false;
        if (rules_.law == SeriesRules::Law::Walk)
            Frame().DrawXTick(trials_);
        // Stopping here still falls through to the standardised x tick below and returns true,
        // unlike the distribution-view exit above.
        if (!goOn)
            break;
    }
    if (rules_.law == SeriesRules::Law::Standardised)
        Frame().DrawXTick(trials_);
    return true;
}

// The counter is raised before the empty check, so even a call that draws nothing ends a run in
// progress.
bool SeriesDemo::ShowDistribution()
{
    showsDistribution_ = true;
    ++distributionViews_;
    if (SeriesCount <= 0)
        return false; // no frequencies to show (0 / 0)
    Frame().ClearPlot();
    if (rules_.law == SeriesRules::Law::Standardised)
        ShowStandardisedDistribution();
    else
        ShowCountDistribution();
    return true;
}

// The x range covers the observed final values only, widened to 1 when all series ended alike; the
// y range is 1.2 times the largest relative frequency, so with MaxTally = 10 of 50 series YSpan is
// 0.24.
void SeriesDemo::ShowCountDistribution()
{
    WorldRect& w = Frame().World();
    PlotFrame& f = Frame();
    DrawingSurface& s = f.Surface();
    const int32_t n = trials_;
    w.XSpan = MaxCount - MinCount;
    if (w.XSpan == 0)
        w.XSpan = 1;
    w.YSpan = static_cast<double>(1.2L * MaxTally / SeriesCount);
    w.XMin = MinCount;
    w.YMin = 0;
    f.DrawXAxis();
    // Along the left edge, with the pen the x axis left.
    s.Line(f.PixelX(w.XMin), f.PixelY(w.YMin), f.PixelX(w.XMin), f.PixelY(w.YMin + w.YSpan));
    if (rules_.law == SeriesRules::Law::Walk) {
        f.DrawXTick(MinCount);
        f.DrawXTick(MaxCount);
    } else {
        f.DrawXLabel(MinCount);
        f.DrawXLabel(MaxCount);
    }
    // The largest relative frequency cut (not rounded) to 4 decimals.
    const int64_t scaled = int64_t(MaxTally) * 10000;
    // Example: MaxTally = 7 of 30 series gives 70000 / 30 = 2333.33…, cut to 2333, so the tick
    // reads 0.2333.
    f.DrawYTick(std::trunc(static_cast<double>(scaled) / SeriesCount) / 10000);
    for (int32_t i = MinCount; i <= MaxCount; ++i) {
        SetPen(s, 5, Red);
        s.SetPenCap(Qt::FlatCap);
        const int x = f.PixelX(i);
        s.Line(x, f.PixelY(0), x, f.PixelY(static_cast<double>(Tally(i)) / SeriesCount));
        // A walk of n steps ends only at positions of n's parity.
        if (rules_.law != SeriesRules::Law::Walk || (n + i) % 2 == 0)
            DrawBinomialBar(i);
    }
}

// Turns a walk position into the count of up steps: for n = 10 the position 4 means (10 + 4)/2 = 7
// successes. The parity check in the caller keeps n + i even, so the halving is exact. The blue
// bar sits 6 pixels right of the red one.
void SeriesDemo::DrawBinomialBar(int32_t i)
{
    const int32_t n = trials_;
    const int32_t successes
        = rules_.law == SeriesRules::Law::Walk ? static_cast<int32_t>((n + i) * 0.5) : i;
    const double probability = BinomialProbability(n, successes, SuccessProbability);
    PlotFrame& f = Frame();
    DrawingSurface& s = f.Surface();
    SetPen(s, 5, Blue);
    s.SetPenCap(Qt::FlatCap);
    const int x = f.PixelX(i) + 6;
    s.Line(x, f.PixelY(0), x, f.PixelY(probability));
}

// Puts the histogram on the z axis and scales each bar to a density, Tally / (SeriesCount · h), so
// it can be set against the normal curve. Example: counts 40 … 60 with n = 100, p = 0.5 give σ =
// 5, z from −2 to 2, and h = 4/21 ≈ 0.19.
void SeriesDemo::ShowStandardisedDistribution()
{
    WorldRect& w = Frame().World();
    PlotFrame& f = Frame();
    DrawingSurface& s = f.Surface();
    const int32_t n = trials_;
    const double p = SuccessProbability;
    const double zmax = Standardise(MaxCount, n, p);
    const double zmin = Standardise(MinCount, n, p);
    w.XSpan = zmax - zmin;
    if (w.XSpan == 0)
        w.XSpan = 1;
    // The class width: the z range over the number of counts in it.
    const double h = w.XSpan / static_cast<double>(MaxCount - MinCount + 1);
    const double perSeries = SeriesCount * h;
    w.YSpan = static_cast<double>((1.2L * MaxTally) / perSeries);
    w.XMin = zmin;
    w.YMin = 0;
    f.DrawXAxis();
    f.DrawYAxis();
    // Ticks are cut toward zero at three decimals, so −2.0004 shows as −2.
    f.DrawXTick(std::trunc(zmin * 1000) / 1000);
    f.DrawXTick(std::trunc(zmax * 1000) / 1000);
    const int64_t scaled = int64_t(MaxTally) * 1000;
    f.DrawYTick(std::trunc(static_cast<double>(scaled) / perSeries) / 1000);
    for (int32_t i = MinCount; i <= MaxCount; ++i) {
        SetPen(s, 5, Red);
        s.SetPenCap(Qt::FlatCap);
        const int x = f.PixelX(Standardise(i, n, p));
        s.Line(x, f.PixelY(0), x, f.PixelY(Tally(i) / perSeries));
    }
    DrawNormalCurve();
}

// One blue dot per pixel column over the histogram's range, no lines between them.
void SeriesDemo::DrawNormalCurve()
{
    WorldRect& w = Frame().World();
    PlotFrame& f = Frame();
    const int32_t n = trials_;
    const int hi = f.PixelX(Standardise(MaxCount, n, SuccessProbability));
    const int lo = f.PixelX(Standardise(MinCount, n, SuccessProbability));
    const int width = f.Surface().Width() - 65;
    for (int col = lo; col <= hi; ++col) {
        const double x = (col - 20) * w.XSpan / width + w.XMin;
        DrawDot(x, NormalDensity(x), Blue);
    }
}

// NaN rather than 0 before any series, so the readout does not show a mean that was never
// measured.
double SeriesDemo::FinalMean() const
{
    if (TalliedCount <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(FinalSum) / TalliedCount;
}

// Example: final values 3 and 5 give N = 2, sum 8, square sum 34, so 2·34 − 8² = 4 and √4 / 2 = 1.
double SeriesDemo::FinalDeviation() const
{
    if (TalliedCount <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    // N² times the variance, exact in 128 bits: series that all ended alike give exactly 0.
    const __int128 n = TalliedCount;
    const __int128 scaled = n * FinalSquareSum - __int128(FinalSum) * FinalSum;
    const double count = TalliedCount;
    return std::sqrt(static_cast<double>(scaled)) / count;
}

// A count's share times σ is its density height: with 100 series, σ = 5 and a tally of 8 at the
// mean, the height is 0.4 against φ(0) ≈ 0.3989. Counts between MinCount and MaxCount with no
// series are compared too, at height 0.
double SeriesDemo::HistogramGap() const
{
    if (TalliedCount <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    const double p = SuccessProbability;
    const double sigma = std::sqrt(trials_ * ((1 - p) * p));
    double gap = 0;
    for (int32_t c = MinCount; c <= MaxCount; ++c) {
        const double height = Tally(c) * sigma / TalliedCount;
        gap = std::max(gap, std::fabs(height - NormalDensity(Standardise(c, trials_, p))));
    }
    return gap;
}

// The limits follow the law: np and σ for successes; n(2p − 1) and 2σ for the walk, since a
// position is 2S − n; 0 and 1 for standardised values, whose mean and deviation are derived
// linearly from those of the counts.
Readout SeriesDemo::ReadoutLines(NumberFormat numbers) const
{
    const double n = trials_, p = SuccessProbability;
    const double sigma = std::sqrt(n * ((1 - p) * p));
    const double mean = FinalMean(), deviation = FinalDeviation();
    Readout lines { { QCoreApplication::translate("SeriesDemo", "Sorozatok száma: %1"),
        { ReadoutCount(TalliedCount) } } };
    switch (rules_.law) {
    case SeriesRules::Law::Frequency:
        lines.push_back({ QCoreApplication::translate(
                              "SeriesDemo", "A sikerek számának átlaga: %1 (elméleti: %2)"),
            { ReadoutNumber(mean, numbers), ReadoutNumber(n * p, numbers) } });
        lines.push_back({ QCoreApplication::translate(
                              "SeriesDemo", "A sikerek számának szórása: %1 (elméleti: %2)"),
            { ReadoutNumber(deviation, numbers), ReadoutNumber(sigma, numbers) } });
        break;
    case SeriesRules::Law::Walk:
        lines.push_back({ QCoreApplication::translate(
                              "SeriesDemo", "A végső helyzetek átlaga: %1 (elméleti: %2)"),
            { ReadoutNumber(mean, numbers), ReadoutNumber(n * (2 * p - 1), numbers) } });
        lines.push_back({ QCoreApplication::translate(
                              "SeriesDemo", "A végső helyzetek szórása: %1 (elméleti: %2)"),
            { ReadoutNumber(deviation, numbers), ReadoutNumber(2 * sigma, numbers) } });
        break;
    case SeriesRules::Law::Standardised:
        lines.push_back({ QCoreApplication::translate(
                              "SeriesDemo", "A standardizált értékek átlaga: %1 (elméleti: %2)"),
            { ReadoutNumber((mean - n * p) / sigma, numbers), ReadoutNumber(0, numbers) } });
        lines.push_back({ QCoreApplication::translate(
                              "SeriesDemo", "A standardizált értékek szórása: %1 (elméleti: %2)"),
            { ReadoutNumber(deviation / sigma, numbers), ReadoutNumber(1, numbers) } });
        lines.push_back({ QCoreApplication::translate(
                              "SeriesDemo", "Legnagyobb eltérés a normális sűrűségtől: %1"),
            { ReadoutNumber(HistogramGap(), numbers) } });
        break;
    }
    if (trials_ <= 0) // no setup yet
        for (ReadoutLine& line : lines)
            line.values.fill(NoValue);
    return lines;
}

// Picks one of three sentences: the distribution view once shown with series behind it, a "no
// series yet" sentence, or a summary of the run so far. Every case of each switch returns.
QString SeriesDemo::Description(NumberFormat numbers) const
{
    if (trials_ <= 0)
        return QCoreApplication::translate("SeriesDemo", "Még nincs ábra.");
    const QString p = ReadoutNumber(SuccessProbability, numbers);
    const QString n = ReadoutCount(trials_);
    const QString count = ReadoutCount(TalliedCount);
    using Law = SeriesRules::Law;
    if (showsDistribution_ && TalliedCount > 0) {
        switch (rules_.law) {
        case Law::Frequency:
            return QCoreApplication::translate("SeriesDemo",
                "Sikerek száma, p = %1, n = %2: %3 sorozat sikerszámainak relatív "
                "gyakoriságai a binomiális eloszlás valószínűségei mellett.")
                .arg(p, n, count);
        case Law::Walk:
            return QCoreApplication::translate("SeriesDemo",
                "Bolyongás, p = %1, n = %2: %3 bolyongás végső helyzeteinek relatív "
                "gyakoriságai az elméleti eloszlás valószínűségei mellett.")
                .arg(p, n, count);
        case Law::Standardised:
            return QCoreApplication::translate("SeriesDemo",
                "Standardizált sikerszám, p = %1, n = %2: %3 sorozat standardizált "
                "értékeinek hisztogramja a standard normális sűrűségfüggvény mellett.")
                .arg(p, n, count);
        }
    }
    if (TalliedCount <= 0) {
        switch (rules_.law) {
        case Law::Frequency:
            return QCoreApplication::translate(
                "SeriesDemo", "Sikerek száma, p = %1, n = %2: még nincs sorozat.")
                .arg(p, n);
        case Law::Walk:
            return QCoreApplication::translate(
                "SeriesDemo", "Bolyongás, p = %1, n = %2: még nincs bolyongás.")
                .arg(p, n);
        case Law::Standardised:
            return QCoreApplication::translate(
                "SeriesDemo", "Standardizált sikerszám, p = %1, n = %2: még nincs sorozat.")
                .arg(p, n);
        }
    }
    const auto value = [&](double v) { return ReadoutNumber(v, numbers); };
    const double mean = FinalMean();
    switch (rules_.law) {
    case Law::Frequency:
        return QCoreApplication::translate("SeriesDemo",
            "Sikerek száma, p = %1, n = %2: eddig %3 sorozat; a sikerek száma %4 és %5 "
            "között, átlaga %6; az utolsó sorozat sikereinek száma %7.")
            .arg(p, n, count, ReadoutCount(MinCount), ReadoutCount(MaxCount), value(mean),
                ReadoutCount(LastFinal));
    case Law::Walk:
        return QCoreApplication::translate("SeriesDemo",
            "Bolyongás, p = %1, n = %2: eddig %3 bolyongás; a végső helyzetek %4 és %5 "
            "között, átlaguk %6; az utolsó bolyongás végső helyzete %7.")
            .arg(p, n, count, ReadoutCount(MinCount), ReadoutCount(MaxCount), value(mean),
                ReadoutCount(LastFinal));
    case Law::Standardised: {
        const double q = SuccessProbability;
        return QCoreApplication::translate("SeriesDemo",
            "Standardizált sikerszám, p = %1, n = %2: eddig %3 sorozat; a standardizált "
            "értékek %4 és %5 között, átlaguk %6; az utolsó sorozat standardizált értéke "
            "%7.")
            .arg(p, n, count, value(Standardise(MinCount, trials_, q)),
                value(Standardise(MaxCount, trials_, q)),
                value((mean - trials_ * q) / std::sqrt(trials_ * ((1 - q) * q))),
                value(Standardise(LastFinal, trials_, q)));
    }
    }
    return {};
}

// The band is the limit ± two standard errors: with n = 100, p = 0.5 and 25 series the variance is
// 25, half = 2·√(25/25) = 2, and the band is 48 … 52. The standardised course carries no band; low
// and high keep their defaults.
CoursePoint SeriesDemo::CourseNow() const
{
    CoursePoint point;
    point.step = TalliedCount;
    if (TalliedCount <= 0)
        return point;
    const double n = trials_, p = SuccessProbability;
    const double variance = n * ((1 - p) * p);
    // Two standard errors of the mean of N final values.
    const double half = 2 * std::sqrt(variance / TalliedCount);
    switch (rules_.law) {
    case SeriesRules::Law::Frequency:
        point.value = FinalMean();
        point.low = n * p - half;
        point.high = n * p + half;
        break;
    case SeriesRules::Law::Walk:
        // A final position is 2S − n: twice the spread of the count.
        point.value = FinalMean();
        point.low = n * (2 * p - 1) - 2 * half;
        point.high = n * (2 * p - 1) + 2 * half;
        break;
    case SeriesRules::Law::Standardised:
        point.value = FinalDeviation() / std::sqrt(variance);
        break;
    }
    return point;
}

// The live point is added only when the record did not keep the current step, so the chart does
// not show the same step twice.
CourseView SeriesDemo::CourseChart() const
{
    CourseView view;
    const double n = trials_, p = SuccessProbability;
    switch (rules_.law) {
    case SeriesRules::Law::Frequency:
        view.title = QCoreApplication::translate("SeriesDemo", "A sikerek számának átlaga");
        view.limit = n * p;
        break;
    case SeriesRules::Law::Walk:
        view.title = QCoreApplication::translate("SeriesDemo", "A végső helyzetek átlaga");
        view.limit = n * (2 * p - 1);
        break;
    case SeriesRules::Law::Standardised:
        view.title = QCoreApplication::translate("SeriesDemo", "A standardizált értékek szórása");
        view.limit = 1;
        break;
    }
    // Without a setup n and p are meaningless, so the limit line is hidden with NaN.
    if (trials_ <= 0) // no setup yet
        view.limit = CourseNaN;
    view.points = course_.Points();
    if (TalliedCount > 0 && (view.points.empty() || view.points.back().step < TalliedCount))
        view.now = CourseNow();
    return view;
}

QString SeriesCountText(int32_t count)
{
    // Formats the count with a plain integer argument rather than through the readout's number
    // formatting.
    return QCoreApplication::translate("SeriesDemo", "Kísérletsorozatok száma: %1").arg(count);
}
