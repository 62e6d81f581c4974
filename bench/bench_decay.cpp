// A decay run of N0 = 100000 nuclei with p = 0,0001 (about 10^9 draws, 115123 steps) against a
// bare loop of the same draws and decisions (RandomUniform() < p, no drawing, no event point).
// Runs alternate, so a change in the machine's load hits both alike; the best of each counts.
#include "bench_util.h"
#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/decay.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace {
constexpr double P = 0.0001;
constexpr int32_t N0 = 100000;
constexpr uint32_t Seed = 12345;

int32_t BareRun()
{
    RandomSetSeed(Seed);
    const int64_t steps = std::max<int64_t>(DecayStepCount(P, N0), 1);
    int32_t n = N0;
    for (int64_t k = 1; k <= steps && n > 0; ++k) {
        int32_t d = 0;
        for (int32_t i = 0; i < n; ++i)
            d += RandomUniform() < P;
        n -= d;
    }
    return n;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    DrawingSurface surface(QSize(1366, 768));
    PlotFrame frame(
        surface, { false, PlotFamily::Base::FixedZero, PlotFamily::Base::FixedZero, nullptr });
    DecayDemo demo;
    demo.Attach(frame);

    double bare = 1e300, ours = 1e300;
    int32_t bareLeft = 0, ourLeft = 0;
    for (int r = 0; r < 3; ++r) {
        bare = std::min(bare, BestSeconds([&] { bareLeft = BareRun(); }, 1));
        ours = std::min(ours,
            BestSeconds(
                [&] {
                    RandomSetSeed(Seed);
                    frame.ClearPlot();
                    demo.Setup({ P, N0 });
                    demo.Run([] { return true; });
                    surface.Flush();
                    ourLeft = demo.Survivors;
                },
                1));
    }
    if (bareLeft != ourLeft) {
        std::printf("decay run and bare loop disagree: %d and %d survivors\n", ourLeft, bareLeft);
        return 1;
    }
    std::printf("bare loop %.2f s, decay run %.2f s, %d survivors\n", bare, ours, ourLeft);
    Report("decay_run_vs_bare_draws", ours, bare, 1.1, false);
    return 0;
}
