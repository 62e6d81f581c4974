// SPDX-License-Identifier: GPL-3.0-or-later
// The decay window's longest run, N0 = 100000 nuclei with p = 0,0001 (about 10^9 draws, 115123
// steps), as "Beállítás" runs it on a shown window (live repaint, events let in at a bounded
// rate), against a bare loop of the same draws and decisions (Random().Uniform() < p, no drawing,
// no event point). Runs alternate, so a change in the machine's load hits both alike; the best
// of each counts.
//
// It also measures what the dialog's bound on a run's length rests on: the window's cost of one
// draw and of one step (its square, its event point, its share of the live view). The long run
// above is nearly all draws; a run of N0 = 10 with p = 10^-7 (up to 23025850 steps of a few draws)
// is nearly all steps. The two times, with the draws and steps of each counted by the bare loop,
// give both costs, and from them the longest time a run the dialog accepts can take here.
#include "bench_util.h"
#include "common/random.h"
#include "frame/program_context.h"
#include "laws//decay.h"
#include "laws/decay_window.h"

#include <QApplication>
#include <algorithm>
#include <ctime>

namespace {
constexpr double P = 0.0001;
constexpr int32_t N0 = 100000;
constexpr double StepsP = 1e-7;
constexpr int32_t StepsN0 = 10;
constexpr uint32_t Seed = 12345;

struct Work {
    int32_t left = 0; // survivors at the end
    int64_t draws = 0, steps = 0;
};

// The run's decisions without the window; it counts the draws and steps as it goes.
Work BareRun(double p, int32_t n0)
{
    Random().SetSeed(Seed);
    const int64_t steps = std::max<int64_t>(DecayStepCount(p, n0), 1);
    Work w;
    int32_t n = n0;
    for (int64_t k = 1; k <= steps && n > 0; ++k) {
        int32_t d = 0;
        for (int32_t i = 0; i < n; ++i)
            d += Random().Uniform() < p;
        w.draws += n;
        ++w.steps;
        n -= d;
    }
    w.left = n;
    return w;
}
} // namespace

// Wall-clock and processor seconds of one call; on a machine shared with other work the first
// is longer than the second.
struct Times {
    double wall = 1e300, cpu = 1e300;
};
template <typename F> Times Timed(F&& body)
{
    const std::clock_t c0 = std::clock();
    const double wall = BestSeconds(body, 1);
    return { wall, double(std::clock() - c0) / CLOCKS_PER_SEC };
}
Times Best(Times a, Times b)
{
    return a.wall < b.wall ? a : b;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramContext context;
    DecayWindow window(context);
    window.show();
    QCoreApplication::processEvents();
    auto windowRun = [&](double p, int32_t n0) {
        context.random.SetSeed(Seed);
        window.Plot().ClearPlot();
        window.Simulate({ p, n0 });
    };

    double bare = 1e300;
    Times ours;
    Work bareWork;
    int32_t ourLeft = 0;
    for (int r = 0; r < 2; ++r) {
        bare = std::min(bare, BestSeconds([&] { bareWork = BareRun(P, N0); }, 1));
        ours = Best(ours, Timed([&] {
            windowRun(P, N0);
            ourLeft = window.State().Survivors;
        }));
    }
    if (bareWork.left != ourLeft || window.State().StepsDone != bareWork.steps) {
        std::printf(
            "decay run and bare loop disagree: %d and %d survivors\n", ourLeft, bareWork.left);
        return 1;
    }
    std::printf("bare loop %.2f s, decay run %.2f s (%lld steps, %d survivors)\n", bare, ours.wall,
        static_cast<long long>(bareWork.steps), ourLeft);
    Report("decay_run_vs_bare_draws", ours.wall, bare, 1.1, false);

    const Work stepWork = BareRun(StepsP, StepsN0);
    Times stepRun;
    for (int r = 0; r < 3; ++r)
        stepRun = Best(stepRun, Timed([&] { windowRun(StepsP, StepsN0); }));
    if (window.State().StepsDone != stepWork.steps) {
        std::printf("decay run and bare loop disagree on the steps\n");
        return 1;
    }
    std::printf("%lld steps of %.1f draws in %.2f s\n", static_cast<long long>(stepWork.steps),
        double(stepWork.draws) / double(stepWork.steps), stepRun.wall);
    // long run = draw * D1 + step * S1 and step run = draw * D2 + step * S2.
    const double d1 = double(bareWork.draws), s1 = double(bareWork.steps);
    const double d2 = double(stepWork.draws), s2 = double(stepWork.steps);
    const double det = d1 * s2 - d2 * s1;
    auto costs = [&](const char* what, double t1, double t2) {
        const double draw = (t1 * s2 - t2 * s1) / det;
        const double step = (d1 * t2 - d2 * t1) / det;
        // A run the dialog accepts costs at most DecayMaxRunSeconds at the bound's own costs.
        const double longest
            = DecayMaxRunSeconds * std::max(draw / DecayDrawSeconds, step / DecayStepSeconds);
        std::printf("decay costs (%s): %.2f ns per draw, %.0f ns per step (the bound takes %.2f "
                    "and %.0f); the longest run the dialog accepts takes about %.0f s\n",
            what, draw * 1e9, step * 1e9, DecayDrawSeconds * 1e9, DecayStepSeconds * 1e9, longest);
    };
    costs("wall clock", ours.wall, stepRun.wall);
    costs("processor time", ours.cpu, stepRun.cpu);
    return 0;
}
