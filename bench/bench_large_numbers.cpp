// SPDX-License-Identifier: GPL-3.0-or-later
// The weak law's biggest button press: a first interval of one million normal samples, one dot
// each, against what it cannot avoid (one million RandomGauss draws plus one million bare
// QPainter dots); and the time of "k trajektória" with k = 10 after five intervals of 100 000.
#include "bench_util.h"
#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/large_numbers.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QSize screen(1366, 768);
    constexpr int n = 1'000'000;
    double sink = 0;

    WeakLawSettings normal;
    normal.law = WeakLawSettings::Law::Normal;
    normal.m = 0;
    normal.sigma = 1;

    DrawingSurface surface(screen);
    WeakLawDemo demo;
    PlotFrame frame(surface, PlotFamily { .bandMode = &demo.BandMode }, World());
    demo.Attach(frame, Random());
    Random().SetSeed(20240611);
    const double ours = BestSeconds([&] {
        demo.Reset();
        frame.ClearPlot();
        demo.Setup(normal, n);
        surface.Flush();
        sink += demo.SampleSum;
    });

    const double gauss = BestSeconds([&] {
        long double s = 0;
        for (int i = 0; i < n; ++i)
            s += Random().Gauss(0.0L, 1.0L);
        sink += static_cast<double>(s);
    });
    QImage image(screen, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double dots = BestSeconds([&] {
        QPainter painter(&image);
        painter.setPen(QPen(QBrush(QColor(255, 0, 0)), 3, Qt::SolidLine, Qt::FlatCap));
        const int width = screen.width() - 65;
        for (int i = 1; i <= n; ++i) {
            // Where the running mean's dots fall: left to right, close to one row.
            const int x = 20 + int(double(width) * i / n);
            const int y = 384 + (i & 7) - 3;
            painter.drawLine(x, y - 1, x, y + 2);
        }
    });
    std::printf("weak-law setup, %d normal samples: %.3f s; RandomGauss %.3f s + QPainter dots "
                "%.3f s\n",
        n, ours, gauss, dots);
    Report("setup / (RandomGauss + bare dots)", ours, gauss + dots, 1.2, false);

    // Five intervals of 100 000, then k = 10: nine further trajectories of 500 000 samples, each
    // dot of the last 100 000 drawn. Only the run itself is timed.
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        demo.Reset();
        frame.ClearPlot();
        demo.Setup(normal, 100'000);
        for (int j = 0; j < 4; ++j)
            demo.NextInterval();
        const auto t0 = std::chrono::steady_clock::now();
        demo.RunTrajectories(demo.TrajectoriesToAdd(10), [] { return true; });
        surface.Flush();
        const std::chrono::duration<double> dt = std::chrono::steady_clock::now() - t0;
        best = std::min(best, dt.count());
    }
    std::printf("k trajektória, k = 10 after five intervals of 100 000: %.3f s\n", best);
    KeepAlive(sink);
    return 0;
}
