// SPDX-License-Identifier: GPL-3.0-or-later
#include "large_numbers.h"

#include <QCoreApplication>

#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/law_samples.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {
// Blue is used for the centre line and green for the band's edges (see DrawBand).
const QColor Blue(0, 0, 255);
const QColor Green(0, 128, 0);

// A natural number of any size, for comparing decimal fractions exactly: 32-bit limbs, the
// least significant first.
class Natural {
public:
    // A value below 2^32 keeps a zero high limb. Every operation reads zero limbs and missing
    // limbs alike, so leading zeros never change a result.
    explicit Natural(uint64_t value)
        : limbs_ { static_cast<uint32_t>(value), static_cast<uint32_t>(value >> 32) }
    {
    }
    // Built from factors of 10^9, which fits one limb; the remaining factor is at most 10^8. For
    // exponent 20 the result is 10^9 · 10^9 · 100. A negative exponent skips both loops and gives
    // 1.
    static Natural PowerOfTen(int exponent)
    {
        Natural result(1);
        for (; exponent >= 9; exponent -= 9)
            result = result * Natural(1000000000);
        uint64_t rest = 1;
        for (; exponent > 0; --exponent)
            rest *= 10;
        return result * Natural(rest);
    }
    // Schoolbook multiplication. Each t is at most (2^32 − 1)^2 + 2 (2^32 − 1) = 2^64 − 1, so it
    // never overflows uint64_t, and size(a) + size(b) limbs hold any product.
    friend Natural operator*(const Natural& a, const Natural& b)
    {
        Natural product(0);
        product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            uint64_t carry = 0;
            for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
                const uint64_t t = static_cast<uint64_t>(a.limbs_[i]) * b.limbs_[j]
                    + product.limbs_[i + j] + carry;
                product.limbs_[i + j] = static_cast<uint32_t>(t);
                carry = t >> 32;
            }
            // The row's last carry goes to a limb that no earlier row has written.
            product.limbs_[i + b.limbs_.size()] = static_cast<uint32_t>(carry);
        }
        return product;
    }
    friend Natural operator+(const Natural& a, const Natural& b)
    {
        Natural sum(0);
        // One limb more than the longer operand holds the final carry.
        sum.limbs_.assign(std::max(a.limbs_.size(), b.limbs_.size()) + 1, 0);
        uint64_t carry = 0;
        for (std::size_t i = 0; i + 1 < sum.limbs_.size(); ++i) {
            carry += static_cast<uint64_t>(a.Limb(i)) + b.Limb(i);
            sum.limbs_[i] = static_cast<uint32_t>(carry);
            carry >>= 32;
        }
        sum.limbs_.back() = static_cast<uint32_t>(carry);
        return sum;
    }
    friend bool operator>=(const Natural& a, const Natural& b)
    {
        // Compares from the most significant limb down, reading absent limbs as zero; equal
        // numbers give true.
        for (std::size_t i = std::max(a.limbs_.size(), b.limbs_.size()); i-- > 0;)
            if (a.Limb(i) != b.Limb(i))
                return a.Limb(i) > b.Limb(i);
        return true;
    }

private:
    uint32_t Limb(std::size_t i) const { return i < limbs_.size() ? limbs_[i] : 0; }
    std::vector<uint32_t> limbs_;
};

// A positive finite double as the shortest decimal that reads back to it, digits * 10^exponent:
// the number the user typed whenever it had at most 15 significant digits.
struct Decimal {
    uint64_t digits = 0;
    int exponent = 0;
};
// to_chars without a precision writes the shortest digits that read back to the same double. For
// 0,1667 the text is 1.667e-01: the digits give 1667, the three fraction digits give −3, and the
// exponent adds −1, so the result is 1667 · 10^-4.
Decimal ShortestDecimal(double value)
{
    // 32 characters hold any double in scientific form.
    char text[32];
    const char* end
        = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    Decimal d;
    const char* c = text;
    bool fraction = false;
    // A shortest double has at most 17 significant digits, and 10^17 fits in uint64_t.
    for (; c < end && *c != 'e'; ++c) {
        if (*c == '.') {
            fraction = true;
            continue;
        }
        d.digits = d.digits * 10 + static_cast<uint64_t>(*c - '0');
        if (fraction)
            --d.exponent;
    }
    // The value is positive, so the text has no leading minus, and the exponent's sign follows the
    // e.
    if (c < end && *++c == '+')
        ++c; // from_chars takes a minus only
    int exponent = 0;
    std::from_chars(c, end, exponent);
    d.exponent += exponent;
    return d;
}
} // namespace

// Decides |k/m − p| ≥ ε on the decimals that p and ε read back as, so a relative frequency exactly
// on the band's edge counts as outside. Inputs that cannot take this route (a non-positive or
// non-finite p or ε, a negative k, an m ≤ 0) use doubles, where a NaN also counts as outside.
bool OutsideDecimalBand(int64_t k, int64_t m, double p, double epsilon)
{
    if (!(p > 0 && epsilon > 0 && std::isfinite(p) && std::isfinite(epsilon) && k >= 0 && m > 0))
        return !(std::fabs(static_cast<double>(k) / static_cast<double>(m) - p) < epsilon);
    const Decimal P = ShortestDecimal(p), E = ShortestDecimal(epsilon);
    // Times m * 10^s, every term a whole number: |k 10^s - P 10^(s+a) m| >= E 10^(s+b) m.
    const int s = std::max({ 0, -P.exponent, -E.exponent });
    const Natural a = Natural(static_cast<uint64_t>(k)) * Natural::PowerOfTen(s);
    const Natural b = Natural(P.digits) * Natural::PowerOfTen(s + P.exponent)
        * Natural(static_cast<uint64_t>(m));
    const Natural c = Natural(E.digits) * Natural::PowerOfTen(s + E.exponent)
        * Natural(static_cast<uint64_t>(m));
    // Natural has no subtraction, so the larger side is found first and c is added to the smaller
    // one. In the example 5200 ≥ 5000 + 200 holds, so 52 successes in 100 count as outside.
    return a >= b ? a >= b + c : b >= a + c;
}

WorldRect& LargeNumbersDemo::World()
{
    return frame_->World();
}

// lineIndent_ is how many pixels right of the interval's left edge the shown centre line and the
// band start.
LargeNumbersDemo::LargeNumbersDemo(int lineIndent)
    : lineIndent_(lineIndent)
{
}

LargeNumbersDemo::~LargeNumbersDemo() = default;

void LargeNumbersDemo::HorizontalLine(double y, int indent, QColor colour)
{
    DrawingSurface& s = Frame().Surface();
    s.SetPenWidth(2);
    s.SetPenStyle(Qt::SolidLine);
    s.SetPenColor(colour);
    const int row = Frame().PixelY(y);
    // The line runs from the interval's left edge, moved right by indent pixels, to the interval's
    // right edge.
    s.Line(Frame().PixelX(World().XMin) + indent, row, Frame().PixelX(World().XMin + World().XSpan),
        row);
}

void LargeNumbersDemo::DrawCentreLine(QColor colour)
{
    // Always indented by 5, whatever lineIndent_ is; Bernoulli's toggle also draws it in white to
    // hide it.
    HorizontalLine(Centre(), 5, colour);
}

void LargeNumbersDemo::DrawShownCentreLine()
{
    // The centre tick is redrawn with the line, so its label stays visible.
    Frame().DrawYTick(Centre());
    HorizontalLine(Centre(), lineIndent_, Blue);
}

void LargeNumbersDemo::DrawBand()
{
    const double c = Centre();
    Frame().DrawYTick(c);
    Frame().DrawYTick(c + Epsilon);
    Frame().DrawYTick(c - Epsilon);
    HorizontalLine(c, lineIndent_, Blue);
    HorizontalLine(c + Epsilon, lineIndent_, Green);
    HorizontalLine(c - Epsilon, lineIndent_, Green);
}

void LargeNumbersDemo::BeginFirstInterval(int32_t n)
{
    // The first interval covers trials 1 … n from x = 0. Both callers set the y range before this
    // call.
    World().XSpan = n;
    World().XMin = 0;
    Frame().DrawXAxis();
    Frame().DrawYAxis();
    Frame().DrawXTick(World().XSpan);
}

void LargeNumbersDemo::PlotMainInterval()
{
    // The main trajectory continues over trials XMin + 1 … XMin + XSpan. AddToMain keeps the
    // running total across intervals, so the value at trial i is the mean of all i values since
    // the reset.
    const int64_t first = static_cast<int64_t>(World().XMin) + 1;
    const int64_t last = static_cast<int64_t>(World().XMin + World().XSpan);
    // Nothing to count until the main trajectory has reached the interval's end.
    ResetReadout();
    double sum = 0;
    for (int64_t i = first; i <= last; ++i) {
        sum = AddToMain(NextValue());
        Frame().PlotPoint(static_cast<double>(i), sum / static_cast<double>(i));
    }
    // The main trajectory alone is on show now.
    IntervalEnd = last;
    OutsideCount = 0;
    // With an empty interval nothing is counted.
    if (last >= first)
        CountEnd(sum, last);
}

void LargeNumbersDemo::CountEnd(double sum, int64_t m)
{
    // A bool adds 0 or 1.
    OutsideCount += EndsOutside(sum, m);
}

void LargeNumbersDemo::ResetReadout()
{
    IntervalEnd = 0;
    OutsideCount = 0;
}

Readout LargeNumbersDemo::ReadoutLines(NumberFormat numbers) const
{
    // Every value starts as NoValue and is filled in only once an interval has been plotted.
    Readout lines {
        { CountLine(), { NoValue } },
        { OutsideLine(), { NoValue, NoValue, NoValue } },
        { QCoreApplication::translate("LargeNumbersDemo", "Csebisev-korlát: %1"), { NoValue } },
        { QCoreApplication::translate("LargeNumbersDemo", "Normális közelítés: %1"), { NoValue } },
    };
    const double variance = Variance();
    // Variance gives NaN for the Cauchy law; that swaps the texts of the last two lines.
    if (std::isnan(variance)) {
        // The mean of standard Cauchy values is standard Cauchy again, whatever m.
        lines[2] = { QCoreApplication::translate(
                         "LargeNumbersDemo", "Csebisev-korlát: nincs, a várható érték nem létezik"),
            {} };
        lines[3].pattern = QCoreApplication::translate(
            "LargeNumbersDemo", "Valószínűség (az átlag is Cauchy-eloszlású): %1");
    }
    if (IntervalEnd <= 0)
        return lines;
    const double m = static_cast<double>(IntervalEnd);
    // The readout uses Tolerance, the band of the outside count, and not the zoom's Epsilon.
    const double e = Tolerance;
    lines[0].values = { ReadoutCount(IntervalEnd) };
    lines[1].values = { ReadoutCount(OutsideCount), ReadoutCount(TrajectoryCount),
        ReadoutFourDecimals(static_cast<double>(OutsideCount) / TrajectoryCount, numbers) };
    if (std::isnan(variance)) {
        // The probability that a standard Cauchy mean lies outside ±ε. With ε = 1 it is 1 − 2 ·
        // (π/4) / π = 0,5, whatever m is.
        lines[3].values = { ReadoutFourDecimals(1 - 2 * std::atan(e) / std::numbers::pi, numbers) };
    } else {
        // Chebyshev's bound σ² / (m ε²), capped at 1. For Bernoulli with p = 0,5, m = 100 and ε =
        // 0,1 it is 0,25 / (100 · 0,01) = 0,25.
        lines[2].values = { ReadoutFourDecimals(std::min(1.0, variance / (m * (e * e))), numbers) };
        // The band's half-width in standard deviations of the mean; in the same example 0,1 · 10 /
        // 0,5 = 2.
        lines[3].values = { ReadoutFourDecimals(
            NormalTwoSidedTail(e * std::sqrt(m) / std::sqrt(variance)), numbers) };
    }
    return lines;
}

void LargeNumbersDemo::NextInterval()
{
    // The view moves one interval to the right, and a new set of trajectories begins: only the
    // main one is counted and drawn.
    TrajectoryCount = 1;
    World().XMin = World().XMin + World().XSpan;
    Frame().ClearPlot();
    Frame().DrawXAxis();
    Frame().DrawXTick(World().XMin);
    Frame().DrawXTick(World().XMin + World().XSpan);
    // Ticks, lines and the band are drawn before the points, so the trajectory lies over them.
    if (HasCentre())
        Frame().DrawYTick(Centre());
    if (CentreLineShown())
        DrawShownCentreLine();
    if (BandMode)
        DrawBand();
    PlotMainInterval();
}

void LargeNumbersDemo::Zoom(double epsilon)
{
    if (!HasCentre())
        return; // no band around a value that does not exist
    // Zoom also moves on one interval, as NextInterval does, and band mode stays on for the
    // intervals after it.
    BandMode = true;
    Frame().ClearPlot();
    World().XMin = World().XMin + World().XSpan;
    Epsilon = epsilon;
    // The y range is centre ± 3ε, so the band fills its middle third. For ε = 0,05 around 0,5 the
    // range is 0,35 … 0,65.
    World().YSpan = 6 * Epsilon;
    World().YMin = Centre() - 3 * Epsilon;
    // The band view stands the x ticks on the bottom edge; there are no axes.
    Frame().DrawXTick(World().XMin);
    Frame().DrawXTick(World().XMin + World().XSpan);
    Frame().DrawYTick(Centre());
    DrawBand();
    PlotMainInterval();
}

int32_t LargeNumbersDemo::RunTrajectories(int32_t count, const std::function<bool()>& afterEach)
{
    // Each extra trajectory is drawn afresh from trial 1 and summed locally, not through
    // AddToMain, so the main total is untouched. Only points inside the shown interval are
    // plotted. The return value counts the trajectories added, including the one that afterEach
    // stopped after.
    int32_t added = 0;
    while (added < count) {
        // Read at every trajectory: a run started from inside this one has not moved the view,
        // but the interval is what the window shows now.
        const int64_t shownFrom = static_cast<int64_t>(World().XMin);
        const int64_t last = static_cast<int64_t>(World().XMin + World().XSpan);
        double s = 0;
        // The sum starts at trial 1 even when the interval starts later, so each trajectory costs
        // as many draws as its last trial.
        for (int64_t i = 1; i <= last; ++i) {
            s += NextValue();
            if (i > shownFrom)
                Frame().PlotPoint(static_cast<double>(i), s / static_cast<double>(i));
        }
        // The tick label may have been drawn over.
        Frame().DrawYTick(HasCentre() ? Centre() : 0.0);
        // Counted together with the trajectory, so a readout shown from inside the drawing never
        // sees one without the other.
        CountEnd(s, last);
        ++TrajectoryCount;
        ++added;
        if (afterEach && !afterEach())
            break;
    }
    // The band and the centre line are drawn again over the points.
    if (BandMode)
        DrawBand();
    if (CentreLineShown())
        DrawShownCentreLine();
    return added;
}

// --- Bernoulli trials ---

BernoulliDemo::BernoulliDemo()
    : LargeNumbersDemo(0)
{
}

void BernoulliDemo::Reset()
{
    // A TrajectoryCount of 1 counts the main trajectory alone.
    TrajectoryCount = 1;
    SuccessCount = 0;
    LevelLineShown = false;
    BandMode = false;
    ResetReadout();
}

void BernoulliDemo::Setup(double p, int32_t n)
{
    SuccessProbability = p;
    // A relative frequency lies in 0 … 1, so the y range is fixed.
    World().YSpan = 1;
    World().YMin = 0;
    BeginFirstInterval(n);
    Frame().DrawYTick(p);
    Frame().DrawYTick(1);
    PlotMainInterval();
}

void BernoulliDemo::ToggleLevelLine()
{
    // Hiding the line paints the same line in white.
    DrawCentreLine(LevelLineShown ? QColor(Qt::white) : Blue);
    LevelLineShown = !LevelLineShown;
}

double BernoulliDemo::Variance() const
{
    // The variance of one trial; ReadoutLines divides it by m.
    return SuccessProbability * (1 - SuccessProbability);
}

QString BernoulliDemo::Description(NumberFormat numbers) const
{
    if (IntervalEnd <= 0)
        return QCoreApplication::translate("BernoulliDemo", "Még nincs ábra.");
    return QCoreApplication::translate("BernoulliDemo",
        "Relatív gyakoriság, p = %1: %2 trajektória az m = %3. kísérletig; közülük %4 végződik "
        "a p ± %5 sávon kívül.")
        .arg(ReadoutNumber(SuccessProbability, numbers), ReadoutCount(TrajectoryCount),
            ReadoutCount(IntervalEnd), ReadoutCount(OutsideCount),
            ReadoutNumber(Tolerance, numbers));
}

QString WeakLawDemo::Description(NumberFormat numbers) const
{
    if (IntervalEnd <= 0)
        return QCoreApplication::translate("WeakLawDemo", "Még nincs ábra.");
    if (IsCauchy())
        return QCoreApplication::translate("WeakLawDemo",
            "Mintaátlagok Cauchy-eloszlásból, amelynek nincs várható értéke: %1 trajektória az "
            "n = %2. elemig.")
            .arg(ReadoutCount(TrajectoryCount), ReadoutCount(IntervalEnd));
    return QCoreApplication::translate("WeakLawDemo",
        "Mintaátlagok, várható érték %1: %2 trajektória az n = %3. elemig; közülük %4 végződik "
        "a várható érték ± %5 sávon kívül.")
        .arg(ReadoutNumber(ExpectedValue, numbers), ReadoutCount(TrajectoryCount),
            ReadoutCount(IntervalEnd), ReadoutCount(OutsideCount),
            ReadoutNumber(Tolerance, numbers));
}

QString BernoulliDemo::CountLine() const
{
    return QCoreApplication::translate("BernoulliDemo", "Kísérletek száma (m): %1");
}

QString BernoulliDemo::OutsideLine() const
{
    return QCoreApplication::translate(
        "BernoulliDemo", "Sávon kívüli trajektóriák (p ± ε): %1 / %2 = %3");
}

bool BernoulliDemo::EndsOutside(double successes, int64_t m) const
{
    // successes is a count built by adding 0,0 and 1,0, which stays exact in a double, so the cast
    // loses nothing.
    return OutsideDecimalBand(static_cast<int64_t>(successes), m, SuccessProbability, Tolerance);
}

double BernoulliDemo::NextValue()
{
    return Random().Uniform() < SuccessProbability ? 1.0 : 0.0;
}

double BernoulliDemo::AddToMain(double value)
{
    // SuccessCount runs on across intervals, so the return value is the number of successes since
    // Reset.
    SuccessCount += static_cast<int32_t>(value);
    return SuccessCount;
}

// --- running means ---

double WeakLawSample(const WeakLawSettings& d, RandomStream& random)
{
    using Law = WeakLawSettings::Law;
    switch (d.law) {
    case Law::Binomial: {
        int32_t successes = 0;
        // r trials, so the value lies between 0 and r.
        for (int32_t j = 0; j < d.r; ++j)
            successes += random.Uniform() < d.p;
        return successes;
    }
    case Law::Uniform: {
        const long double width = static_cast<long double>(d.b) - d.a;
        return static_cast<double>(d.a + random.Uniform() * width);
    }
    case Law::Exponential: {
        double u;
        // A u of 0 is drawn again, since −ln 0 is infinite. −ln(u) / λ inverts the exponential
        // distribution function: λ = 2 and u = e^-1 give 0,5.
        do
            u = random.Uniform();
        while (u == 0.0);
        return -std::log(u) / d.lambda;
    }
    case Law::Normal:
        return static_cast<double>(random.Gauss(d.m, d.sigma));
    case Law::Cauchy:
        return static_cast<double>(CauchyQuotient(random));
    }
    // Reached only for a law value outside the listed cases.
    return 0;
}

WeakLawDemo::WeakLawDemo()
    : LargeNumbersDemo(5)
{
}

void WeakLawDemo::Reset()
{
    TrajectoryCount = 1;
    SampleSum = 0;
    ExpectedLineShown = false;
    BandMode = false;
    ResetReadout();
}

void WeakLawDemo::SetupDistributionView()
{
    using Law = WeakLawSettings::Law;
    const WeakLawSettings& d = Settings;
    // For Cauchy only the range −h … h is set, and ExpectedValue keeps its previous value.
    switch (d.law) {
    case Law::Binomial:
        // With r = 10 and p = 0,3 the expected value is 3 and the range is 0 … 10.
        ExpectedValue = d.r * d.p;
        World().YMin = 0;
        World().YSpan = d.r;
        break;
    case Law::Uniform:
        ExpectedValue = (d.a + d.b) * 0.5;
        World().YMin = d.a;
        World().YSpan = d.b - d.a;
        break;
    case Law::Exponential:
        ExpectedValue = 1 / d.lambda;
        World().YMin = 0;
        // The range reaches five times the mean.
        World().YSpan = 5 / d.lambda;
        break;
    case Law::Normal:
        ExpectedValue = d.m;
        // The range is m ± 4σ.
        World().YMin = d.m - 4 * d.sigma;
        World().YSpan = 8 * d.sigma;
        break;
    case Law::Cauchy:
        World().YMin = -d.h;
        World().YSpan = 2 * d.h;
        break;
    }
}

void WeakLawDemo::Setup(const WeakLawSettings& settings, int32_t n)
{
    // Stored first, because SetupDistributionView reads Settings.
    Settings = settings;
    SetupDistributionView();
    BeginFirstInterval(n);
    if (Settings.law == WeakLawSettings::Law::Normal) {
        // Ticks at +4σ and −4σ (half of the 8σ span), measured from zero.
        Frame().DrawYTick(World().YSpan * 0.5);
        Frame().DrawYTick(-World().YSpan * 0.5);
    }
    if (IsCauchy()) {
        // Ticks at −h, 0 and h.
        Frame().DrawYTick(World().YMin);
        Frame().DrawYTick(0);
        Frame().DrawYTick(-World().YMin);
    }
    // A tick at the value of the span: r for the binomial law, b − a for the uniform law.
    Frame().DrawYTick(World().YSpan);
    if (!IsCauchy())
        Frame().DrawYTick(ExpectedValue);
    PlotMainInterval();
}

void WeakLawDemo::ShowExpectedLine()
{
    if (IsCauchy())
        return;
    DrawCentreLine(Blue);
    ExpectedLineShown = true;
}

double WeakLawDemo::Variance() const
{
    using Law = WeakLawSettings::Law;
    const WeakLawSettings& d = Settings;
    switch (d.law) {
    case Law::Binomial:
        return d.r * (d.p * (1 - d.p));
    case Law::Uniform:
        // With a = 0 and b = 1 this gives 1/12.
        return (d.b - d.a) * (d.b - d.a) / 12;
    case Law::Exponential:
        return 1 / (d.lambda * d.lambda);
    case Law::Normal:
        return d.sigma * d.sigma;
    case Law::Cauchy:
        break;
    }
    // NaN for Cauchy, whose variance does not exist; ReadoutLines keys on it.
    return std::numeric_limits<double>::quiet_NaN();
}

QString WeakLawDemo::CountLine() const
{
    return QCoreApplication::translate("WeakLawDemo", "Mintaelemek száma (m): %1");
}

QString WeakLawDemo::OutsideLine() const
{
    return IsCauchy() ? QCoreApplication::translate(
               "WeakLawDemo", "Sávon kívüli trajektóriák (0 ± ε): %1 / %2 = %3")
                      : QCoreApplication::translate(
                          "WeakLawDemo", "Sávon kívüli trajektóriák (μ ± ε): %1 / %2 = %3");
}

bool WeakLawDemo::EndsOutside(double sum, int64_t m) const
{
    const double mean = sum / static_cast<double>(m);
    // Cauchy has no centre, so its band is taken around 0.
    const double centre = HasCentre() ? Centre() : 0.0;
    // The sum of m reals carries rounding that exact decimals would not: a mean within four
    // units of rounding (4 * 2^-52) of the largest number compared is on the edge, and outside.
    const double slack = 4 * std::numeric_limits<double>::epsilon()
        * std::max({ std::fabs(mean), std::fabs(centre), Tolerance });
    // Tolerance 0,1, centre 0,5 and mean 0,6 give |mean − centre| ≈ 0,09999999999999998 in
    // doubles. That is below 0,1 but not below 0,1 − 5,3e-16, so the trajectory counts as outside,
    // as the exact decimals would have it.
    return !(std::fabs(mean - centre) < Tolerance - slack);
}

double WeakLawDemo::NextValue()
{
    // The last value drawn is kept in SampleValue.
    SampleValue = WeakLawSample(Settings, Random());
    return SampleValue;
}

double WeakLawDemo::AddToMain(double value)
{
    // SampleSum runs across intervals, as Bernoulli's SuccessCount does.
    SampleSum += value;
    return SampleSum;
}

QString TrajectoryCountText(int32_t count)
{
    return QCoreApplication::translate("LargeNumbersDemo", "Trajektóriák száma: %1").arg(count);
}
