// SPDX-License-Identifier: GPL-3.0-or-later
// The series windows' biggest ordinary press: "k darab sorozat" with k = 100 and n = 1000 in each
// of the three laws (100 000 draws, four or five lines per trial, and in the Moivre–Laplace
// window the x tick's label per trial). Against what cannot be avoided: the same draws and the
// same lines (and texts) on a bare QPainter, computed in the same run.
#include "bench_util.h"
#include "common/canvas.h"
#include "common/numtext.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/series.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {
constexpr int K = 100;
constexpr int N = 1000;
constexpr double P = 0.5;
const QSize Screen(1366, 768);

// The frequency law plots with a default PlotFamily, and every other law gets the one set below.
PlotFamily FamilyOf(SeriesRules::Law law)
{
    if (law == SeriesRules::Law::Frequency)
        return {};
    return { true, PlotFamily::Base::ZeroOrMin, PlotFamily::Base::FixedMin, nullptr };
}

// The same strokes and texts, mapped by hand, each drawn at once by QPainter.
struct Bare {
    SeriesRules::Law law = SeriesRules::Law::Frequency;
    QImage image { Screen, QImage::Format_RGB32 };
    QFont font;
    // xSpan = N / 0.7 puts x = N at 70% of the plot: X(1000) = int(1301 * 0.7 + 20) = 930.
    double xSpan = N / 0.7, yMin = 0, ySpan = N;
    int X(double x) const { return int((Screen.width() - 65) * x / xSpan + 20); }
    // Maps yMin to pixel 713 and yMin + ySpan to 65 on the 768-pixel screen, so larger values go
    // up.
    int Y(double y) const
    {
        return int((Screen.height() - 55) - (Screen.height() - 120) * (y - yMin) / ySpan);
    }

    void Run(double& sink)
    {
        const bool walk = law == SeriesRules::Law::Walk;
        const bool standardised = law == SeriesRules::Law::Standardised;
        // The walk spans [-N, N] and the standardised law [-5, 5], while the frequency law keeps
        // [0, N].
        if (walk)
            yMin = -N, ySpan = 2 * N;
        if (standardised)
            yMin = -5, ySpan = 10;
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        const QPen white(QBrush(Qt::white), 3, Qt::SolidLine, Qt::FlatCap);
        const QPen green(QBrush(QColor(0, 128, 0)), 2, Qt::SolidLine, Qt::FlatCap);
        const QPen black(QBrush(Qt::black), 2, Qt::SolidLine, Qt::FlatCap);
        const QPen red(QBrush(QColor(255, 0, 0)), 3, Qt::SolidLine, Qt::FlatCap);
        const QPen bar(QBrush(QColor(255, 0, 0)), 2, Qt::SolidLine, Qt::FlatCap);
        painter.setBackground(Qt::white);
        // Indexed by v + 1000, it covers every final value from -1000 (a walk of all downs) to
        // 1000.
        std::vector<int> tally(2001);
        const int xn = X(N);
        const QString label = QString::fromStdString(RealToText(double(N), HungarianNumbers));
        const QString five = QStringLiteral("5"), minusFive = QStringLiteral("-5");
        for (int s = 0; s < K; ++s) {
            int v = 0;
            for (int j = 1; j <= N; ++j) {
                const bool up = Random().Uniform() < P;
                // The walk steps by plus or minus one, and the frequency law counts the ups.
                v += walk ? (up ? 1 : -1) : up;
                const int x = X(j);
                // White first: the column of trial j is cleared over the range its value can
                // reach, before the red mark goes on it.
                painter.setPen(white);
                if (standardised)
                    painter.drawLine(x, Y(5) - 2, x, Y(-5) + 2);
                else if (walk)
                    painter.drawLine(x, Y(-j) + 2, x, Y(j) - 2);
                else
                    painter.drawLine(x, Y(0) + 2, x, Y(j) - 1);
                // The axis and the green line at x = N are drawn again on every trial, which is
                // the repeated drawing each trial costs.
                painter.setPen(black);
                painter.drawLine(X(0), Y(0), xn, Y(0));
                painter.setPen(green);
                painter.drawLine(xn, Y(yMin), xn, Y(yMin + ySpan));
                double y = v;
                if (standardised) {
                    painter.setPen(black);
                    painter.drawLine(xn, Y(0) - 5, xn, Y(0) + 5);
                    painter.setBackgroundMode(Qt::OpaqueMode);
                    // The label of N goes under the tick, written with an opaque background on
                    // each trial.
                    painter.drawText(QPoint(xn, Y(0) + 5 + painter.fontMetrics().ascent()), label);
                    // The vertical axis and its ±5 ticks and labels are drawn only on the first 19
                    // trials of each series.
                    if (j < 20) {
                        painter.drawLine(X(0), Y(-5), X(0), Y(5));
                        painter.drawLine(X(0) - 5, Y(5), X(0) + 5, Y(5));
                        painter.drawText(
                            QPoint(X(0) + 5, Y(5) + painter.fontMetrics().ascent()), five);
                        painter.drawLine(X(0) - 5, Y(-5), X(0) + 5, Y(-5));
                        painter.drawText(
                            QPoint(X(0) + 5, Y(-5) + painter.fontMetrics().ascent()), minusFive);
                    }
                    painter.setBackgroundMode(Qt::TransparentMode);
                    // Standardised as (v - jP) / sqrt(jP(1 - P)): j = 100 and v = 55 give (55 -
                    // 50) / 5 = 1.
                    y = (v - j * P) / std::sqrt(j * ((1 - P) * P));
                }
                painter.setPen(red);
                painter.drawLine(x, Y(y) - 1, x, Y(y) + 2);
            }
            // Counts the series that ended at v; the t-th such series draws its bar from xn + 2 to
            // xn + 4 + t, so it is t + 2 pixels long.
            const int t = ++tally[v + 1000];
            // At n = 1000 the standard deviation is sqrt(250) ≈ 15.81, so v = 520 sits at row 20 /
            // 15.81 ≈ 1.26.
            const double row = standardised ? (v - N * P) / std::sqrt(N * ((1 - P) * P)) : v;
            painter.setPen(bar);
            painter.drawLine(xn + 2, Y(row), xn + 4 + t, Y(row));
            sink += v;
        }
    }
};
} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless one is already chosen, so the benchmark runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFont labels(QStringLiteral("Liberation Sans"));
    labels.setPixelSize(11);
    double sink = 0;

    struct Case {
        const char* name;
        SeriesRules rules;
        double target;
    };
    const Case cases[] = {
        { "frequency: k 100 x n 1000 / bare QPainter", SeriesRules::Frequency(), 1.0 },
        { "walk: k 100 x n 1000 / bare QPainter", SeriesRules::Walk(), 1.0 },
        { "Moivre-Laplace: k 100 x n 1000 / bare QPainter", SeriesRules::Standardised(), 1.2 },
    };
    for (const Case& c : cases) {
        DrawingSurface surface(Screen);
        surface.SetFont(labels);
        PlotFrame frame(surface, FamilyOf(c.rules.law), World());
        SeriesDemo demo(c.rules);
        demo.Attach(frame, Random());
        Bare bare;
        bare.law = c.rules.law;
        bare.font = labels;
        // Alternating, so both see the same machine load; the best of each.
        double ours = 1e300, baseline = 1e300;
        for (int round = 0; round < 5; ++round) {
            // Both sides start each round from the same seed, and the best single run of each over
            // the five rounds is kept.
            Random().SetSeed(2026 + round);
            ours = std::min(ours,
                BestSeconds(
                    [&] {
                        demo.Reset();
                        frame.ClearPlot();
                        demo.Setup(P, N);
                        demo.RunSeries(K, {});
                        // Flush ends the surface's painters, so finishing the picture falls inside
                        // the timed run.
                        surface.Flush();
                        sink += demo.MaxTally;
                    },
                    1));
            Random().SetSeed(2026 + round);
            baseline = std::min(baseline, BestSeconds([&] { bare.Run(sink); }, 1));
        }
        std::printf("%s: ours %.3f s, bare %.3f s\n", c.name, ours, baseline);
        // The ratio is ours / bare in seconds, so lower is better: it is met at 1.0 or less, or at
        // 1.2 or less for the Moivre-Laplace window.
        Report(c.name, ours, baseline, c.target, false);
    }
    KeepAlive(sink);
    return 0;
}
