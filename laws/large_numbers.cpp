// SPDX-License-Identifier: GPL-3.0-or-later
#include "large_numbers.h"

#include <QCoreApplication>

#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/law_samples.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
const QColor Blue(0, 0, 255);
const QColor Green(0, 128, 0);
} // namespace

WorldRect& LargeNumbersDemo::World()
{
    return frame_->World();
}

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
    s.Line(Frame().PixelX(World().XMin) + indent, row, Frame().PixelX(World().XMin + World().XSpan),
        row);
}

void LargeNumbersDemo::DrawCentreLine(QColor colour)
{
    HorizontalLine(Centre(), 5, colour);
}

void LargeNumbersDemo::DrawShownCentreLine()
{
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
    World().XSpan = n;
    World().XMin = 0;
    Frame().DrawXAxis();
    Frame().DrawYAxis();
    Frame().DrawXTick(World().XSpan);
}

void LargeNumbersDemo::PlotMainInterval()
{
    const int64_t first = static_cast<int64_t>(World().XMin) + 1;
    const int64_t last = static_cast<int64_t>(World().XMin + World().XSpan);
    // Nothing to count until the main trajectory has reached the interval's end.
    ResetReadout();
    double value = 0;
    for (int64_t i = first; i <= last; ++i) {
        const double sum = AddToMain(NextValue());
        value = sum / static_cast<double>(i);
        Frame().PlotPoint(static_cast<double>(i), value);
    }
    // The main trajectory alone is on show now.
    IntervalEnd = last;
    OutsideCount = 0;
    CountEnd(value);
}

void LargeNumbersDemo::CountEnd(double value)
{
    const double centre = HasCentre() ? Centre() : 0.0;
    OutsideCount += !(std::fabs(value - centre) < Tolerance);
}

void LargeNumbersDemo::ResetReadout()
{
    IntervalEnd = 0;
    OutsideCount = 0;
}

Readout LargeNumbersDemo::ReadoutLines() const
{
    Readout lines {
        { CountName() + QCoreApplication::translate("LargeNumbers", " száma (m)"), NoValue },
        { QCoreApplication::translate("LargeNumbers", "Sávon kívüli trajektóriák (") + CentreName()
                + QStringLiteral(" ± ε)"),
            NoValue },
        { QCoreApplication::translate("LargeNumbers", "Csebisev-korlát"), NoValue },
        { QCoreApplication::translate("LargeNumbers", "Normális közelítés"), NoValue },
    };
    const double variance = Variance();
    if (std::isnan(variance)) {
        // The mean of standard Cauchy values is standard Cauchy again, whatever m.
        lines[3].name = QCoreApplication::translate(
            "LargeNumbers", "Valószínűség (az átlag is Cauchy-eloszlású)");
        lines[2].value
            = QCoreApplication::translate("LargeNumbers", "nincs, a várható érték nem létezik");
    }
    if (IntervalEnd <= 0)
        return lines;
    const double m = static_cast<double>(IntervalEnd);
    const double e = Tolerance;
    lines[0].value = ReadoutCount(IntervalEnd);
    lines[1].value = ReadoutCount(OutsideCount) + QStringLiteral(" / ")
        + ReadoutCount(TrajectoryCount) + QStringLiteral(" = ")
        + ReadoutNumber(static_cast<double>(OutsideCount) / TrajectoryCount);
    if (std::isnan(variance)) {
        lines[3].value = ReadoutNumber(1 - 2 * std::atan(e) / std::numbers::pi);
    } else {
        lines[2].value = ReadoutNumber(std::min(1.0, variance / (m * (e * e))));
        lines[3].value = ReadoutNumber(NormalTwoSidedTail(e * std::sqrt(m) / std::sqrt(variance)));
    }
    return lines;
}

void LargeNumbersDemo::NextInterval()
{
    TrajectoryCount = 1;
    World().XMin = World().XMin + World().XSpan;
    Frame().ClearPlot();
    Frame().DrawXAxis();
    Frame().DrawXTick(World().XMin);
    Frame().DrawXTick(World().XMin + World().XSpan);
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
    BandMode = true;
    Frame().ClearPlot();
    World().XMin = World().XMin + World().XSpan;
    Epsilon = epsilon;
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
    int32_t added = 0;
    while (added < count) {
        // Read at every trajectory: a run started from inside this one has not moved the view,
        // but the interval is what the window shows now.
        const int64_t shownFrom = static_cast<int64_t>(World().XMin);
        const int64_t last = static_cast<int64_t>(World().XMin + World().XSpan);
        double s = 0;
        for (int64_t i = 1; i <= last; ++i) {
            s += NextValue();
            if (i > shownFrom)
                Frame().PlotPoint(static_cast<double>(i), s / static_cast<double>(i));
        }
        // The tick label may have been drawn over.
        Frame().DrawYTick(HasCentre() ? Centre() : 0.0);
        // Counted together with the trajectory, so a readout shown from inside the drawing never
        // sees one without the other.
        CountEnd(s / static_cast<double>(last));
        ++TrajectoryCount;
        ++added;
        if (afterEach && !afterEach())
            break;
    }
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
    TrajectoryCount = 1;
    SuccessCount = 0;
    LevelLineShown = false;
    BandMode = false;
    ResetReadout();
}

void BernoulliDemo::Setup(double p, int32_t n)
{
    SuccessProbability = p;
    World().YSpan = 1;
    World().YMin = 0;
    BeginFirstInterval(n);
    Frame().DrawYTick(p);
    Frame().DrawYTick(1);
    PlotMainInterval();
}

void BernoulliDemo::ToggleLevelLine()
{
    DrawCentreLine(LevelLineShown ? QColor(Qt::white) : Blue);
    LevelLineShown = !LevelLineShown;
}

double BernoulliDemo::Variance() const
{
    return SuccessProbability * (1 - SuccessProbability);
}

QString BernoulliDemo::CountName() const
{
    return QCoreApplication::translate("LargeNumbers", "Kísérletek");
}

QString BernoulliDemo::CentreName() const
{
    return QStringLiteral("p");
}

double BernoulliDemo::NextValue()
{
    return RandomUniform() < SuccessProbability ? 1.0 : 0.0;
}

double BernoulliDemo::AddToMain(double value)
{
    SuccessCount += static_cast<int32_t>(value);
    return SuccessCount;
}

// --- running means ---

double WeakLawSample(const WeakLawSettings& d)
{
    using Law = WeakLawSettings::Law;
    switch (d.law) {
    case Law::Binomial: {
        int32_t successes = 0;
        for (int32_t j = 0; j < d.r; ++j)
            successes += RandomUniform() < d.p;
        return successes;
    }
    case Law::Uniform: {
        const long double width = static_cast<long double>(d.b) - d.a;
        return static_cast<double>(d.a + RandomUniform() * width);
    }
    case Law::Exponential: {
        double u;
        do
            u = RandomUniform();
        while (u == 0.0);
        return -std::log(u) / d.lambda;
    }
    case Law::Normal:
        return static_cast<double>(RandomGauss(d.m, d.sigma));
    case Law::Cauchy:
        return static_cast<double>(CauchyQuotient());
    }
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
    switch (d.law) {
    case Law::Binomial:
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
        World().YSpan = 5 / d.lambda;
        break;
    case Law::Normal:
        ExpectedValue = d.m;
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
    Settings = settings;
    SetupDistributionView();
    BeginFirstInterval(n);
    if (Settings.law == WeakLawSettings::Law::Normal) {
        Frame().DrawYTick(World().YSpan * 0.5);
        Frame().DrawYTick(-World().YSpan * 0.5);
    }
    if (IsCauchy()) {
        Frame().DrawYTick(World().YMin);
        Frame().DrawYTick(0);
        Frame().DrawYTick(-World().YMin);
    }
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
        return (d.b - d.a) * (d.b - d.a) / 12;
    case Law::Exponential:
        return 1 / (d.lambda * d.lambda);
    case Law::Normal:
        return d.sigma * d.sigma;
    case Law::Cauchy:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

QString WeakLawDemo::CountName() const
{
    return QCoreApplication::translate("LargeNumbers", "Mintaelemek");
}

QString WeakLawDemo::CentreName() const
{
    return IsCauchy() ? QStringLiteral("0") : QStringLiteral("μ");
}

double WeakLawDemo::NextValue()
{
    SampleValue = WeakLawSample(Settings);
    return SampleValue;
}

double WeakLawDemo::AddToMain(double value)
{
    SampleSum += value;
    return SampleSum;
}

QString TrajectoryCountText(int32_t count)
{
    return QCoreApplication::translate("LargeNumbers", "Trajektóriák száma: ")
        + QString::number(count);
}
