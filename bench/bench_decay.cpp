// The decay window's longest run, N0 = 100000 nuclei with p = 0,0001 (about 10^9 draws, 115123
// steps), as "Beállítás" runs it on a shown window (live repaint, events let in at a bounded
// rate), against a bare loop of the same draws and decisions (RandomUniform() < p, no drawing,
// no event point). Runs alternate, so a change in the machine's load hits both alike; the best
// of each counts.
#include "bench_util.h"
#include "common/random.h"
#include "laws/decay.h"
#include "laws/decay_window.h"

#include <QApplication>
#include <algorithm>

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm8 window;
    window.show();
    QCoreApplication::processEvents();

    double bare = 1e300, ours = 1e300;
    int32_t bareLeft = 0, ourLeft = 0;
    for (int r = 0; r < 2; ++r) {
        bare = std::min(bare, BestSeconds([&] { bareLeft = BareRun(); }, 1));
        ours = std::min(ours,
            BestSeconds(
                [&] {
                    RandomSetSeed(Seed);
                    window.Plot().ClearPlot();
                    window.Simulate({ P, N0 });
                    ourLeft = TForm8::State().Survivors;
                },
                1));
    }
    if (bareLeft != ourLeft || TForm8::State().StepsDone == 0) {
        std::printf("decay run and bare loop disagree: %d and %d survivors\n", ourLeft, bareLeft);
        return 1;
    }
    std::printf("bare loop %.2f s, decay run %.2f s (%d steps, %d survivors)\n", bare, ours,
        TForm8::State().StepsDone, ourLeft);
    Report("decay_run_vs_bare_draws", ours, bare, 1.1, false);
    return 0;
}
