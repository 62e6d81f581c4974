// One batch of 10^6 Monte Carlo points (exp on [0; 1], the dialog's defaults) against the same
// draws, the same hit test and the same dots drawn with a bare QPainter on an image.
// Runs alternate, so a change in the machine's load hits both alike; the best of each counts.
#include "bench_util.h"
#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/monte_carlo.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int64_t K = 1000000;
constexpr uint32_t Seed = 777;
const QSize Screen(1366, 768);
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    DrawingSurface surface(Screen);
    PlotFrame frame(
        surface, { false, PlotFamily::Base::FixedMin, PlotFamily::Base::ZeroOrMin, nullptr });
    MonteCarloDemo demo;
    demo.Attach(frame);
    frame.ClearPlot();
    const MonteCarloSettings settings { McFunction::Exp, 0, 1 };
    if (demo.Setup(settings) != MonteCarloDemo::SetupResult::Drawn)
        return 1;
    const QImage setupPicture = (surface.Flush(), surface.Image());

    QImage image = setupPicture;
    const int w = Screen.width(), h = Screen.height();
    int64_t bareHits = 0;
    auto bare = [&] {
        RandomSetSeed(Seed);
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
            const double x = static_cast<double>(a + width * RandomUniform());
            const double y = static_cast<double>(m + height * RandomUniform());
            const bool hit = Integrand(settings.function, x) > y;
            if (hit != lastHit)
                p.setPen(hit ? red : blue), lastHit = hit;
            bareHits += hit;
            const int px = MapPixelX(w, x), py = MapPixelY(h, y);
            p.drawLine(px, py - 1, px, py + 2);
        }
    };
    auto ours = [&] {
        RandomSetSeed(Seed);
        demo.Reset();
        demo.ThrowPoints(K, [] { return true; });
        surface.Flush();
    };
    double bareBest = 1e300, ourBest = 1e300;
    for (int r = 0; r < 5; ++r) {
        bareBest = std::min(bareBest, BestSeconds(bare, 1));
        ourBest = std::min(ourBest, BestSeconds(ours, 1));
    }
    if (bareHits != demo.HitCount || image != surface.Image()) {
        std::printf("batch and bare loop disagree\n");
        return 1;
    }
    std::printf("bare QPainter %.1f ms, batch %.1f ms for %lld points\n", bareBest * 1e3,
        ourBest * 1e3, static_cast<long long>(K));
    Report("monte_carlo_batch_vs_bare_qpainter", ourBest, bareBest, 1.0, false);
    return 0;
}
