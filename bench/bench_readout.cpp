// SPDX-License-Identifier: GPL-3.0-or-later
// What the readout panel and the course chart cost a run: one long run of each law family in a
// shown window with the live view, with the panel shown against the same run with it hidden, in
// the same process and from the same stream. Runs alternate, so a change in the machine's load
// hits both sides alike.
#include "bench_util.h"
#include "common/random.h"
#include "common/vector_state.h"
#include "frame/program_context.h"
#include "laws//bernoulli_window.h"
#include "laws/buffon_window.h"
#include "laws/decay_window.h"
#include "laws/galton_window.h"
#include "laws/monte_carlo_window.h"
#include "laws/statistics_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace {
constexpr uint32_t Seed = 20240611;

// The GUI thread's processor time for `body`: everything a run does, the offscreen painting
// included, happens on it, and other programs sharing the machine's cores hardly move it.
double ThreadSeconds(const std::function<void()>& body)
{
    timespec t0 {}, t1 {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
    body();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
    return double(t1.tv_sec - t0.tv_sec) + 1e-9 * double(t1.tv_nsec - t0.tv_nsec);
}

// A panel of the law windows, switched by the program's choice.
struct Panel {
    const char* name; // "readout", "course"
    QAction& (*choice)(ProgramContext&);
    QWidget* (*widget)(LawWindow&);
    double target; // shown / hidden
};
const Panel Readouts { "readout", [](ProgramContext& c) -> QAction& { return c.readoutChoice; },
    [](LawWindow& w) -> QWidget* { return w.Readouts().Panel(); }, 1.05 };
const Panel Courses { "course", [](ProgramContext& c) -> QAction& { return c.courseChoice; },
    [](LawWindow& w) { return w.Courses().Panel(); }, 1.10 };

// Opens `window` afresh, lets `prepare` set up its picture, then times `run`, best of eleven on
// each side; the result of each run (`result`) must not depend on the panel.
void Measure(const Panel& panel, const char* name, LawWindow& window,
    const std::function<void()>& prepare, const std::function<void()>& run,
    const std::function<int64_t()>& result)
{
    double seconds[2] = { 1e300, 1e300 };
    int64_t results[2] = { -1, -1 };
    for (int r = 0; r < 11; ++r)
        for (const bool shown : { false, true }) {
            panel.choice(window.Context()).setChecked(shown);
            window.hide();
            window.show();
            QCoreApplication::processEvents();
            window.Context().random.SetSeed(Seed);
            prepare();
            QCoreApplication::processEvents();
            ClearUpperVectorState();
            seconds[shown] = std::min(seconds[shown], ThreadSeconds(run));
            QCoreApplication::processEvents();
            if (shown && !panel.widget(window)->isVisible()) {
                std::printf("%s %s: the panel is not shown\n", panel.name, name);
                std::exit(1);
            }
            results[shown] = result();
        }
    panel.choice(window.Context()).setChecked(false);
    if (results[0] != results[1]) {
        std::printf("%s %s: the run differs with the panel shown\n", panel.name, name);
        std::exit(1);
    }
    std::printf("%s %s: hidden %.3f s, shown %.3f s (processor time)\n", panel.name, name,
        seconds[0], seconds[1]);
    char target[96];
    std::snprintf(target, sizeof target, "%s_%s_shown_vs_hidden", panel.name, name);
    Report(target, seconds[1], seconds[0], panel.target, false);
}

void Press(QPushButton* button, QLineEdit* k, const char* value)
{
    k->setText(QString::fromLatin1(value));
    button->setEnabled(true);
    button->click();
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MIRTOVA_SCREEN_CONFIG);
    QApplication app(argc, argv);
    ProgramContext context;

    // One long run of each family: the window, its picture, the run and what it leaves.
    struct Family {
        const char* name;
        LawWindow& window;
        std::function<void()> prepare, run;
        std::function<int64_t()> result;
    };
    std::vector<Family> families;

    // The Bernoulli window: 3000 trajectories of 1000 trials.
    BernoulliWindow bernoulli(context);
    families.push_back({ "large_numbers", bernoulli,
        [&] {
            BernoulliDemo& d = bernoulli.State();
            d.Reset();
            d.Tolerance = 0.01;
            bernoulli.Plot().ClearPlot();
            d.Setup(0.5, 1000);
        },
        [&] { Press(bernoulli.RepeatButton, bernoulli.KField, "3000"); },
        [&] { return int64_t(bernoulli.State().OutsideCount); } });

    // The Galton board: 150 series of 1000 steps.
    GaltonWindow galton(context);
    families.push_back({ "series", galton,
        [&] {
            SeriesDemo& d = galton.State();
            d.Reset();
            galton.Plot().ClearPlot();
            d.Setup(0.5, 1000);
        },
        [&] { Press(galton.RepeatButton, galton.KField, "150"); },
        [&] { return galton.State().FinalSquareSum; } });

    // Decay of 100 000 nuclei with p = 0,002: 5756 steps.
    DecayWindow decay(context);
    families.push_back({ "decay", decay, [&] { decay.Plot().ClearPlot(); },
        [&] {
            decay.Simulate({ 0.002, 100000 });
        },
        [&] { return int64_t(decay.State().Survivors); } });

    // Monte Carlo: three million points under exp over [0; 1].
    MonteCarloWindow monteCarlo(context);
    families.push_back({ "monte_carlo", monteCarlo,
        [&] {
            monteCarlo.State().Reset();
            monteCarlo.Plot().ClearPlot();
            monteCarlo.Draw({ McFunction::Exp, 0, 1 });
        },
        [&] { Press(monteCarlo.RepeatButton, monteCarlo.KField, "3000000"); },
        [&] { return monteCarlo.State().HitCount; } });

    // Buffon: 200 000 needles.
    BuffonWindow buffon(context);
    families.push_back(
        { "buffon", buffon, [] {}, [&] { Press(buffon.DropButton, buffon.KField, "200000"); },
            [&] { return buffon.State().CrossCount; } });

    // Statistics: a batch of fifteen million exponential elements.
    StatisticsWindow statistics(context);
    families.push_back({ "statistics", statistics,
        [&] {
            statistics.Plot().ClearPlot();
            statistics.State().Setup({ StatisticsSettings::Law::Exponential });
        },
        [&] { Press(statistics.RepeatButton, statistics.KField, "15000000"); },
        [&] { return int64_t(statistics.State().SampleValue * 1e6); } });

    for (const Family& f : families) {
        Measure(Readouts, f.name, f.window, f.prepare, f.run, f.result);
        // The windows whose picture is not the course itself have a chart.
        if (f.window.Courses().Enabled())
            Measure(Courses, f.name, f.window, f.prepare, f.run, f.result);
    }
    return 0;
}
