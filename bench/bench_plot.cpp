// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the law windows' dots: PlotPoint on the drawing surface against a bare QPainter
// drawing the same strokes with its pen set once, and a million dots with the live repaint of a
// shown window against the same dots without it. Prints ratios (lower is better).
#include "bench_util.h"
#include "common/canvas.h"
#include "common/plot_frame.h"
#include "frame/law_window.h"
#include "frame/program_context.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {
struct Dots {
    std::vector<double> x, y; // world
    std::vector<int> px, py; // the same dots as pixels
};

Dots MakeDots(int n, int w, int h)
{
    Dots d;
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < n; ++i) {
        d.x.push_back(u(gen));
        d.y.push_back(u(gen));
        d.px.push_back(MapPixelX(w, World(), d.x.back()));
        d.py.push_back(MapPixelY(h, World(), d.y.back()));
    }
    return d;
}

template <typename F> double BestOf(int runs, F&& f)
{
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    World().XMin = 0;
    World().XSpan = 1;
    World().YMin = 0;
    World().YSpan = 1;
    const int w = 1366, h = 768, n = 1000000;
    const Dots dots = MakeDots(n, w, h);

    QImage image(w, h, QImage::Format_RGB32);
    const double bare = BestOf(5, [&] {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::FlatCap));
        for (int i = 0; i < n; ++i)
            p.drawLine(dots.px[i], dots.py[i] - 1, dots.px[i], dots.py[i] + 2);
    });

    auto surfaceRun = [&](bool direct) {
        DrawingSurface surface(QSize(w, h));
        surface.SetDirectStrokes(direct);
        PlotFrame frame(surface, {}, World());
        return BestOf(5, [&] {
            for (int i = 0; i < n; ++i)
                frame.PlotPoint(dots.x[i], dots.y[i]);
            surface.Flush();
        });
    };
    const double direct = surfaceRun(true);
    const double painterOnly = surfaceRun(false);

    // A shown window: the same dots with its repaint hook on and off.
    ProgramContext context;
    context.world = World();
    struct BenchWindow : LawWindow {
        explicit BenchWindow(ProgramContext& context)
            : LawWindow(context)
        {
            LawFrameConfig config;
            config.name = "Bench";
            config.title = "Mérés";
            config.titleDesignWidth = 300;
            BuildFrame(config);
        }
    } window(context);
    window.show();
    window.setGeometry(0, 0, w, h);
    QCoreApplication::processEvents();
    // Counts the window's paints: the live view's repaints during the runs.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    window.installEventFilter(&counter);
    // Ten million dots a run, so that a run spans many repaint intervals; runs with and without
    // the live view alternate, so a change in the machine's load hits both alike.
    auto windowRun = [&](bool live) {
        window.SetLiveView(live);
        QElapsedTimer clock;
        clock.start();
        for (int rep = 0; rep < 10; ++rep)
            for (int i = 0; i < n; ++i)
                window.Plot().PlotPoint(dots.x[i], dots.y[i]);
        return clock.nsecsElapsed() / 1e6 / 10;
    };
    QElapsedTimer repaintClock;
    repaintClock.start();
    for (int i = 0; i < 100; ++i)
        window.repaint(0, 57, w, h - 87);
    const double repaintMs = repaintClock.nsecsElapsed() / 1e6 / 100;
    std::vector<double> quietRuns, liveRuns;
    counter.paints = 0;
    for (int r = 0; r < 7; ++r) {
        quietRuns.push_back(windowRun(false));
        liveRuns.push_back(windowRun(true));
    }
    const int repaints = counter.paints;
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double quiet = median(quietRuns), live = median(liveRuns);

    std::printf("bare QPainter, pen set once: %.1f ms for %d dots (%.2f M dots/s)\n", bare, n,
        n / bare / 1e3);
    std::printf(
        "PlotPoint, direct strokes:   %.1f ms (goal: a fifth of bare QPainter's)\n", direct);
    std::printf("PlotPoint, QPainter only:    %.1f ms (ratio %.3f, no target)\n", painterOnly,
        painterOnly / bare);
    std::printf("one repaint of the picture band: %.2f ms\n", repaintMs);
    std::printf("window, no live repaint:     %.1f ms; live: %.1f ms, %d repaints in 7 runs of 10 "
                "million dots (medians)\n",
        quiet, live, repaints);
    Report("plot_point_direct_vs_bare_qpainter", direct, bare, 1.0, false);
    Report("window_live_repaint_vs_none", live, quiet, 1.05, false);
    return 0;
}
