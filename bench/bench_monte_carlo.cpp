// SPDX-License-Identifier: GPL-3.0-or-later
// One batch of 10^6 Monte Carlo points (exp on [0; 1], the dialog's defaults) as "k darab
// kísérlet" throws it on a shown window (k check, live repaint, events let in at a bounded rate,
// labels), against the same draws, the same hit test and the same dots drawn with a bare
// QPainter on an image. Runs alternate, so a change in the machine's load hits both alike; the
// best of each counts.
#include "bench_util.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "frame/program_context.h"
#include "laws//monte_carlo.h"
#include "laws/monte_carlo_window.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {
constexpr int64_t K = 1000000;
constexpr uint32_t Seed = 777;
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramContext context;
    MonteCarloWindow window(context);
    window.show();
    QCoreApplication::processEvents();
    const MonteCarloSettings settings { McFunction::Exp, 0, 1 };
    window.Plot().ClearPlot();
    window.Draw(settings);
    window.RepeatButton->setEnabled(true);
    window.KField->setText(QString::number(K));
    const MonteCarloDemo& demo = window.State();
    if (demo.FunctionMax <= demo.FunctionMin)
        return 1;
    const QImage setupPicture = (window.Surface().Flush(), window.Surface().Image());

    QImage image = setupPicture;
    const int w = image.width(), h = image.height();
    int64_t bareHits = 0;
    auto bare = [&] {
        context.random.SetSeed(Seed);
        image = setupPicture;
        QPainter p(&image);
        const QPen red(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::FlatCap);
        const QPen blue(QColor(0, 0, 255), 3, Qt::SolidLine, Qt::FlatCap);
        const long double a = settings.a, width = static_cast<long double>(settings.b) - a;
        const long double m = demo.FunctionMin, height = demo.FunctionMax - m;
        bool lastHit = false;
        p.setPen(blue);
        bareHits = 0;
        for (int64_t j = 0; j < K; ++j) {
            const double x = static_cast<double>(a + width * context.random.Uniform());
            const double y = static_cast<double>(m + height * context.random.Uniform());
            const bool hit = Integrand(settings.function, x) > y;
            if (hit != lastHit)
                p.setPen(hit ? red : blue), lastHit = hit;
            bareHits += hit;
            const int px = MapPixelX(w, context.world, x), py = MapPixelY(h, context.world, y);
            p.drawLine(px, py - 1, px, py + 2);
        }
    };
    int64_t hitsBefore = 0;
    auto ours = [&] {
        context.random.SetSeed(Seed);
        hitsBefore = demo.HitCount;
        window.RepeatButton->click();
        window.Surface().Flush();
    };
    double bareBest = 1e300, ourBest = 1e300;
    for (int r = 0; r < 5; ++r) {
        bareBest = std::min(bareBest, BestSeconds(bare, 1));
        ourBest = std::min(ourBest, BestSeconds(ours, 1));
    }
    // The same seed each time: the window's picture is the setup and one batch's dots.
    if (bareHits != demo.HitCount - hitsBefore || image != window.Surface().Image()) {
        std::printf("batch and bare loop disagree\n");
        return 1;
    }
    std::printf("bare QPainter %.1f ms, batch %.1f ms for %lld points\n", bareBest * 1e3,
        ourBest * 1e3, static_cast<long long>(K));
    Report("monte_carlo_batch_vs_bare_qpainter", ourBest, bareBest, 1.0, false);
    return 0;
}
