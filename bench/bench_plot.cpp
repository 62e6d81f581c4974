// Cost of the law windows' dots: PlotPoint on the drawing surface against a bare QPainter
// drawing the same strokes with its pen set once, and a million dots with the live repaint of a
// shown window against the same dots without it. Prints ratios (lower is better).
#include "app/law_window.h"
#include "common/canvas.h"
#include "common/plot_frame.h"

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
        d.px.push_back(MapPixelX(w, d.x.back()));
        d.py.push_back(MapPixelY(h, d.y.back()));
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
    XMin = 0;
    XSpan = 1;
    YMin = 0;
    YSpan = 1;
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
        PlotFrame frame(surface, {});
        return BestOf(5, [&] {
            for (int i = 0; i < n; ++i)
                frame.PlotPoint(dots.x[i], dots.y[i]);
            surface.Flush();
        });
    };
    const double direct = surfaceRun(true);
    const double painterOnly = surfaceRun(false);

    // A shown window: the same dots with its repaint hook on and off.
    LawFrameConfig config;
    config.name = "Bench";
    config.title = "Mérés";
    config.titleDesignWidth = 300;
    LawWindow window(config);
    window.show();
    window.setGeometry(0, 0, w, h);
    QCoreApplication::processEvents();
    auto windowRun = [&](bool live) {
        window.Surface().SetRepaintHook(
            live ? std::function<void()>([&] { window.repaint(); }) : std::function<void()>());
        int repaints = 0;
        if (live)
            window.Surface().SetRepaintHook([&] {
                ++repaints;
                window.repaint();
            });
        const double ms = BestOf(5, [&] {
            for (int i = 0; i < n; ++i)
                window.Plot().PlotPoint(dots.x[i], dots.y[i]);
        });
        return std::make_pair(ms, repaints);
    };
    const auto [quiet, none] = windowRun(false);
    const auto [live, repaints] = windowRun(true);
    (void)none;

    std::printf("bare QPainter, pen set once: %.1f ms for %d dots (%.2f M dots/s)\n", bare, n,
        n / bare / 1e3);
    std::printf("PlotPoint, direct strokes:   %.1f ms  ratio %.3f (target <= 1.0, goal <= 0.2)\n",
        direct, direct / bare);
    std::printf(
        "PlotPoint, QPainter only:    %.1f ms  ratio %.3f\n", painterOnly, painterOnly / bare);
    std::printf("window, no live repaint:     %.1f ms\n", quiet);
    std::printf("window, live repaint:        %.1f ms  ratio %.3f (target <= 1.05), %d repaints "
                "in 5 runs\n",
        live, live / quiet, repaints);
    return 0;
}
