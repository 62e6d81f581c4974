// SPDX-License-Identifier: GPL-3.0-or-later
// Buffon's needle, "Tű leejtése k-szor" with k = 1 000 000 in a shown window: events let in
// between needles, the live view and the count panels, each at a bounded rate. Baseline: the same
// needles from the same stream on a bare surface, with no event processing and no repaint.
#include "bench_util.h"
#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "common/vector_state.h"
#include "frame/program_context.h"
#include "laws//buffon.h"
#include "laws/buffon_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MIRTOVA_SCREEN_CONFIG);
    QApplication app(argc, argv);
    constexpr int k = 1'000'000;
    constexpr uint32_t seed = 20240611;

    ProgramContext context;
    BuffonWindow window(context);
    window.show();
    QCoreApplication::processEvents();
    const QSize size = window.size();

    // Each window run is a fresh opening, so both sides start from the same picture and draw
    // the same needles. Runs alternate, so a change in the machine's load hits both alike.
    double ours = 1e300, bare = 1e300;
    int64_t crossings = 0, bareCrossings = 0;
    for (int r = 0; r < 5; ++r) {
        window.hide();
        window.show();
        QCoreApplication::processEvents();
        window.KField->setText(QString::number(k));
        context.random.SetSeed(seed);
        // Both sides start with clean vector registers: what the other side's painting left
        // there would slow down whichever runs next.
        ClearUpperVectorState();
        ours = std::min(ours, BestSeconds([&] { window.DropButton->click(); }, 1));
        crossings = window.State().CrossCount;

        DrawingSurface surface(size);
        WorldRect world;
        PlotFrame frame(surface, PlotFamily {}, world);
        BuffonDemo demo;
        demo.Attach(frame, Random());
        demo.Open();
        demo.DrawOpeningPicture();
        Random().SetSeed(seed);
        ClearUpperVectorState();
        bare = std::min(bare,
            BestSeconds(
                [&] {
                    demo.Drop(k);
                    surface.Flush();
                },
                1));
        bareCrossings = demo.CrossCount;
    }
    if (crossings != bareCrossings || window.State().DropCount != k) {
        std::printf("the window dropped other needles than the baseline\n");
        return 1;
    }
    std::printf("Buffon, %d needles in a %dx%d window: %.3f s; without events and repaint "
                "%.3f s (%.2f us a needle)\n",
        k, size.width(), size.height(), ours, bare, bare / k * 1e6);
    Report("buffon_k1000000_window_vs_bare_drops", ours, bare, 1.5, false);
    return 0;
}
