// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay.h"

#include <QCoreApplication>

#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

int64_t DecayStepCount(double p, int32_t n0)
{
    // When 1 - p rounds to 1 the divisor is -0 and the quotient -infinity: no number of steps
    // brings the expectation below one nucleus.
    const long double perStep = -std::log(1.0L - p);
    // With p = 0,1667 and N0 = 100: perStep = −ln 0,8333 ≈ 0,1823 and k = ln 100 / 0,1823 ≈ 4,605
    // / 0,1823 ≈ 25,3, which the cast below truncates to 25 steps.
    const long double k = std::log(static_cast<long double>(n0)) / perStep;
    // A perStep of −0 fails the first test, and a k too large for int64_t (its maximum is about
    // 9,22e18) fails the second. Both tests are written negated, so a NaN also gives the largest
    // value, and the cast below never overflows.
    if (!(perStep > 0) || !(k < 9.2e18L))
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(k);
}

double DecayRunSeconds(double p, int32_t n0)
{
    // The expected survivors after step k are N0 (1 - p)^k, so the draws of all steps add up to
    // less than N0 / p; the run makes at most K steps (K = 0 is widened to one).
    const double steps = static_cast<double>(std::max<int64_t>(DecayStepCount(p, n0), 1));
    // For p = 0,1667, N0 = 100 and K = 25: 100 / 0,1667 · 7e-9 ≈ 4,2e-6 s of draws plus 25 · 70e-9
    // = 1,75e-6 s of steps, about 6 microseconds in all.
    return static_cast<double>(n0) / p * DecayDrawSeconds + steps * DecayStepSeconds;
}

bool DecayRunFits(double p, int32_t n0)
{
    // The step test comes first. It keeps Steps, which Setup narrows to int32_t, in range, and it
    // refuses a run whatever that run's estimated length.
    return DecayStepCount(p, n0) <= std::numeric_limits<int32_t>::max()
        && DecayRunSeconds(p, n0) <= DecayMaxRunSeconds;
}

uint64_t DecayWordThreshold(double p)
{
    // ceil(p · 2^32) can reach 2^32 itself for a p just below one, so the result needs 64 bits.
    // With p = 0,5 the threshold is 2^31: the words 0 … 2^31 − 1, exactly half of all words, count
    // as a decay.
    return static_cast<uint64_t>(std::ceil(p * 4294967296.0));
}

void DecayDemo::DrawSurvivorDot(double t, double n)
{
    DrawingSurface& s = Frame().Surface();
    s.SetPenRgb(qRgb(255, 0, 0));
    s.SetPenWidth(9);
    s.SetPenCap(Qt::FlatCap);
    const int x = Frame().PixelX(t), y = Frame().PixelY(n);
    // A flat cap ends the pen exactly at the segment's ends, so the nine-pixel-wide pen over the
    // nine-pixel span y − 4 … y + 5 fills the 9 × 9 square.
    s.Line(x, y - 4, x, y + 5);
}

void DecayDemo::Setup(const DecaySettings& settings)
{
    WorldRect& world = Frame().World();
    DecayProbability = settings.p;
    // Computed once per setup, so each draw in Run is one integer comparison.
    threshold_ = DecayWordThreshold(settings.p);
    world.YSpan = settings.n0;
    // StepCount keeps K as computed, which may be 0. The int32_t cast below relies on the settings
    // having passed DecayRunFits.
    StepCount = DecayStepCount(settings.p, settings.n0);
    // K = 0 would give the x range no width; one step keeps the mapping defined.
    Steps = static_cast<int32_t>(std::max<int64_t>(StepCount, 1));
    world.XSpan = Steps;
    world.XMin = 0;
    world.YMin = 0;
    Frame().DrawXAxis();
    Frame().DrawYAxis();
    Frame().DrawXTick(world.XSpan);
    Frame().DrawYTick(world.YSpan);
    // The run state starts over here. Run continues from whatever these fields hold, so Setup must
    // come before each run.
    Survivors = settings.n0;
    StepsDone = 0;
    InitialCount = settings.n0;
    HalfStep = 0;
    DrawSurvivorDot(0, Survivors);
}

bool DecayDemo::Run(const std::function<bool()>& afterStep)
{
    const uint64_t threshold = threshold_;
    while (StepsDone < Steps && Survivors > 0) {
        int32_t decayed = 0;
        // One draw is made per nucleus present at the start of the step. The count is subtracted
        // only after the loop, so a nucleus that decays in this step is not drawn again within it.
        for (int32_t i = Survivors; i > 0; --i)
            decayed += random_->Word() < threshold;
        Survivors -= decayed;
        ++StepsDone;
        // 2 · S ≤ N0 avoids halving N0. With N0 = 101, 50 survivors (100 ≤ 101) count as half
        // left, and 51 survivors (102 > 101) do not.
        if (HalfStep == 0 && 2 * int64_t(Survivors) <= InitialCount)
            HalfStep = StepsDone;
        DrawSurvivorDot(StepsDone, Survivors);
        // The final step, or the step that leaves no nucleus, returns here without calling
        // afterStep.
        if (Survivors == 0 || StepsDone == Steps)
            return true;
        // A false from afterStep leaves this step drawn and counted, and Run returns false.
        if (afterStep && !afterStep())
            return false;
    }
    // Reached when the loop condition already fails on entry, for instance on a second call after
    // a finished run; nothing is drawn then.
    return true;
}

Readout DecayDemo::ReadoutLines(NumberFormat numbers) const
{
    Readout lines {
        { QCoreApplication::translate("DecayDemo", "Lépések száma (t): %1"), { NoValue } },
        { QCoreApplication::translate(
              "DecayDemo", "Megmaradt hányad N(t) / N(0): %1 (elméleti: %2)"),
            { NoValue, NoValue } },
        { QCoreApplication::translate("DecayDemo",
              "Első lépés, amikor legfeljebb a fele maradt: %1 (elméleti felezési idő: %2)"),
            { NoValue, NoValue } },
    };
    // Before any setup InitialCount is 0 and every value stays NoValue. This also keeps the share
    // divisions below from dividing by zero.
    if (InitialCount <= 0)
        return lines;
    // log1p keeps −ln(1 − p) accurate for a small p.
    const double perStep = -std::log1p(-DecayProbability);
    lines[0].values = { ReadoutCount(StepsDone) };
    lines[1].values = { ReadoutFourDecimals(static_cast<double>(Survivors) / InitialCount, numbers),
        ReadoutFourDecimals(std::exp(-perStep * StepsDone), numbers) };
    // For p = 0,1667 the theoretical half-life is ln 2 / 0,1823 ≈ 3,80 steps. HalfStep is shown
    // only once some step has left at most half.
    lines[2].values = { HalfStep > 0 ? ReadoutCount(HalfStep) : NoValue,
        ReadoutNumber(std::numbers::ln2 / perStep, numbers) };
    return lines;
}

QString DecayDemo::Description(NumberFormat numbers) const
{
    if (InitialCount <= 0)
        return QCoreApplication::translate("DecayDemo", "Még nincs ábra.");
    return QCoreApplication::translate("DecayDemo",
        "Atommagok bomlása, p = %1, N(0) = %2: %3 lépés után %4 atommag maradt, a kezdeti "
        "mennyiség %5 része.")
        .arg(ReadoutNumber(DecayProbability, numbers), ReadoutCount(InitialCount),
            ReadoutCount(StepsDone), ReadoutCount(Survivors),
            ReadoutFourDecimals(static_cast<double>(Survivors) / InitialCount, numbers));
}

void DecayDemo::DrawTheoreticalCurve()
{
    // N0 and K come back from the world, so the curve belongs to the last run.
    const WorldRect& world = Frame().World();
    DrawingSurface& s = Frame().Surface();
    s.SetPenWidth(2);
    s.SetPenStyle(Qt::SolidLine);
    s.SetPenRgb(qRgb(0, 0, 255));
    const int plotWidth = s.Width() - 65;
    const long double base = 1.0L - DecayProbability;
    // The curve starts at (0, N0), since (1 − p)^0 = 1.
    s.MoveTo(Frame().PixelX(0), Frame().PixelY(world.YSpan));
    const int last = Frame().PixelX(world.XSpan);
    // Each pixel column is turned back into a step t. Then (1 − p)^t · N0 is evaluated in long
    // double and mapped back to pixels.
    for (int i = Frame().PixelX(0); i <= last; ++i) {
        const double t = (i - 20) * world.XSpan / plotWidth + world.XMin;
        const double y
            = static_cast<double>(std::pow(base, static_cast<long double>(t)) * world.YSpan);
        s.LineTo(Frame().PixelX(t), Frame().PixelY(y));
    }
}
