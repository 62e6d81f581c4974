// SPDX-License-Identifier: GPL-3.0-or-later
// The decay core without a window: the step count, the settings a run can take, the decisions on
// the raw word, the draws of a run, its early end and stop, the one-step widening, and the
// picture against one drawn straight from the law's steps.
#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/decay.h"
#include "support/picture.h"
#include "support/test_state.h"
#include "support/words.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {
const QSize Screen(1366, 768);
const PlotFamily DecayFamily { false, PlotFamily::Base::FixedZero, PlotFamily::Base::FixedZero,
    nullptr };
const QRgb Red = 0xFF0000; // pixels are compared without their alpha
const QRgb Blue = 0x0000FF;

// A window-less stand-in: a white surface and the demo drawing on it.
struct Scene : picture::CoreScene<DecayDemo> {
    Scene()
        : CoreScene(Screen, DecayFamily)
    {
        frame.ClearPlot();
    }
};

// The picture of a run drawn straight from the steps: K from the logarithms, one uniform draw
// per nucleus, u < p a decay, the decays of a step removed together, a red square per step,
// the end at N = 0. Squares go through QPainter alone.
QImage ReferencePicture(double p, int32_t n0, uint32_t seed)
{
    DrawingSurface s(Screen);
    s.SetDirectStrokes(false);
    PlotFrame f(s, DecayFamily, World());
    f.ClearPlot();
    const long double ratio = std::log(static_cast<long double>(n0)) / -std::log(1.0L - p);
    const int32_t steps = std::max<int32_t>(static_cast<int32_t>(ratio), 1);
    World().XMin = 0;
    World().XSpan = steps;
    World().YMin = 0;
    World().YSpan = n0;
    f.DrawXAxis();
    f.DrawYAxis();
    f.DrawXTick(World().XSpan);
    f.DrawYTick(World().YSpan);
    auto square = [&](int32_t k, int32_t n) {
        s.SetPenColor(QColor(255, 0, 0));
        s.SetPenWidth(9);
        s.SetPenCap(Qt::FlatCap);
        s.Line(f.PixelX(k), f.PixelY(n) - 4, f.PixelX(k), f.PixelY(n) + 5);
    };
    Random().SetSeed(seed);
    int32_t n = n0;
    square(0, n);
    for (int32_t k = 1; k <= steps; ++k) {
        int32_t d = 0;
        for (int32_t i = 0; i < n; ++i)
            if (Random().Uniform() < p)
                ++d;
        n -= d;
        square(k, n);
        if (n == 0)
            break;
    }
    s.Flush();
    return s.Image();
}
} // namespace

class TestDecay : public QObject {
    Q_OBJECT
private slots:
    void stepCount_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("n0");
        QTest::addColumn<qint64>("k");
        QTest::newRow("defaults") << 0.1667 << 100 << qint64(25);
        QTest::newRow("p 0,5, N0 10") << 0.5 << 10 << qint64(3);
        // ln 128 / ln 2 is 7 exactly, but in extended precision it comes out just below.
        QTest::newRow("p 0,5, N0 128, one step fewer") << 0.5 << 128 << qint64(6);
        QTest::newRow("below one step") << 0.95 << 10 << qint64(0);
        // The divisor rounds to -0: no number of steps, not a negative one.
        QTest::newRow("1 - p rounds to 1") << 1e-20 << 10 << std::numeric_limits<qint64>::max();
        QTest::newRow("benchmark size") << 0.0001 << 100000 << qint64(115123);
    }
    void stepCount()
    {
        QFETCH(double, p);
        QFETCH(int, n0);
        QFETCH(qint64, k);
        QCOMPARE(DecayStepCount(p, n0), k);
    }

    void runFits_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("n0");
        QTest::addColumn<bool>("fits");
        // Draws cost a few nanoseconds here, steps (a square each) tens: draws and steps together
        // must stay within about a minute.
        QTest::newRow("about 10^9 draws") << 0.0001 << 100000 << true;
        QTest::newRow("5 * 10^9 draws") << 0.00002 << 100000 << true;
        QTest::newRow("10^10 draws, over a minute") << 0.00001 << 100000 << false;
        QTest::newRow("10^14 draws") << 1e-9 << 100000 << false;
        // Ten nuclei: few draws per step, K steps count.
        QTest::newRow("2,3 * 10^8 steps") << 1e-8 << 10 << true;
        QTest::newRow("1,2 * 10^9 steps") << 2e-9 << 10 << false;
        QTest::newRow("2,1 * 10^9 steps") << 1.1e-9 << 10 << false;
        // Fewer than 10^10 draws, but K = 2,19 * 10^9 leaves 32 bits.
        QTest::newRow("K beyond 32 bits") << 1.05e-9 << 10 << false;
        QTest::newRow("1 - p rounds to 1") << 1e-20 << 10 << false;
        QTest::newRow("p near 1") << 0.999999 << 100000 << true;
        QTest::newRow("one step") << 0.95 << 10 << true;
    }
    void runFits()
    {
        QFETCH(double, p);
        QFETCH(int, n0);
        QFETCH(bool, fits);
        QCOMPARE(DecayRunFits(p, n0), fits);
    }

    // The decision on the raw word is the decision on u = k * 2^-32, on both sides of p.
    void wordThresholdDecidesAsTheUniform_data()
    {
        QTest::addColumn<double>("p");
        QTest::newRow("0,5") << 0.5;
        QTest::newRow("0,1667") << 0.1667;
        QTest::newRow("0,0001") << 0.0001;
        QTest::newRow("2^-32") << std::ldexp(1.0, -32);
        QTest::newRow("below 2^-32") << 1e-12;
        QTest::newRow("largest below 1") << std::nextafter(1.0, 0.0);
    }
    void wordThresholdDecidesAsTheUniform()
    {
        QFETCH(double, p);
        const uint64_t t = DecayWordThreshold(p);
        QVERIFY(t >= 1 && t <= 4294967296ull);
        for (int64_t k : { int64_t(t) - 2, int64_t(t) - 1, int64_t(t), int64_t(t) + 1 }) {
            if (k < 0 || k > 0xFFFFFFFFll)
                continue;
            const double u = static_cast<double>(k) * (1.0 / 4294967296.0);
            QCOMPARE(uint64_t(k) < t, u < p);
        }
    }

    // One draw per nucleus present at the start of each step; decays removed together.
    void runTakesOneDrawPerNucleusAndStep()
    {
        Scene scene;
        // p = 0,5: words below 2^31 decay. Step 1: 10 draws, 4 decay; step 2: 6 draws, 6 stay;
        // step 3: 6 draws, 1 decays.
        std::deque<uint32_t> words;
        for (int i = 0; i < 10; ++i)
            words.push_back(i < 4 ? 0x7FFFFFFFu : 0x80000000u);
        for (int i = 0; i < 6; ++i)
            words.push_back(0xFFFFFFFFu);
        for (int i = 0; i < 6; ++i)
            words.push_back(i == 5 ? 0u : 0x80000000u);
        Words source(words);
        scene.demo.Setup({ 0.5, 10 });
        QCOMPARE(scene.demo.Steps, 3);
        QCOMPARE(World().XSpan, 3.0);
        QCOMPARE(World().YSpan, 10.0);
        std::vector<int32_t> survivors;
        QVERIFY(scene.demo.Run([&] {
            survivors.push_back(scene.demo.Survivors);
            return true;
        }));
        survivors.push_back(scene.demo.Survivors);
        QCOMPARE(survivors, (std::vector<int32_t> { 6, 6, 5 }));
        QCOMPARE(source.taken, 10 + 6 + 6);
        QCOMPARE(scene.demo.StepsDone, 3);
        // The last square: red at (K, 5).
        QCOMPARE(scene.Pixel(scene.frame.PixelX(3) - 1, scene.frame.PixelY(5)), Red);
    }

    void runEndsWhenNoNucleusIsLeft()
    {
        Scene scene;
        Words source({}, 0u); // u = 0 < p: every nucleus decays at once
        scene.demo.Setup({ 0.5, 10 });
        QVERIFY(scene.demo.Run([] { return true; }));
        QCOMPARE(scene.demo.StepsDone, 1);
        QCOMPARE(scene.demo.Survivors, 0);
        QCOMPARE(source.taken, 10);
        // Squares at steps 0 and 1 only.
        QCOMPARE(scene.Pixel(scene.frame.PixelX(1), scene.frame.PixelY(0) - 3), Red);
        QCOMPARE(scene.Pixel(scene.frame.PixelX(2), scene.frame.PixelY(0) - 3), 0xFFFFFFu);
    }

    void runStopsAfterTheCurrentStep()
    {
        Scene scene;
        Words source({}, 0xFFFFFFFFu); // nothing decays
        scene.demo.Setup({ 0.1667, 100 });
        int calls = 0;
        QVERIFY(!scene.demo.Run([&] { return ++calls < 2; }));
        QCOMPARE(scene.demo.StepsDone, 2);
        QCOMPARE(scene.demo.Survivors, 100);
        QCOMPARE(source.taken, 200);
    }

    // ln N0 / -ln(1 - p) below 1: the x range is one step wide, the run makes that step and the
    // curve covers it.
    void belowOneStepWidensToOneStep()
    {
        Scene scene;
        Words source({}, 0xFFFFFFFFu);
        scene.demo.Setup({ 0.95, 10 });
        QCOMPARE(scene.demo.StepCount, qint64(0));
        QCOMPARE(World().XSpan, 1.0);
        QCOMPARE(scene.frame.PixelX(0), 20);
        QCOMPARE(scene.frame.PixelX(1), Screen.width() - 45);
        QVERIFY(scene.demo.Run({}));
        QCOMPARE(scene.demo.StepsDone, 1);
        QCOMPARE(source.taken, 10);
        scene.demo.DrawTheoreticalCurve();
        // 10 * 0,05 = 0,5 nuclei expected at the end of the step.
        const int endRow = scene.frame.PixelY(0.5);
        bool blueAtEnd = false;
        for (int y = endRow - 2; y <= endRow + 2; ++y)
            blueAtEnd |= scene.Pixel(Screen.width() - 46, y) == Blue;
        QVERIFY(blueAtEnd);
    }

    // The blue curve passes through N0 (1 - p)^t at the start, the middle and the end.
    void theoreticalCurve_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("n0");
        QTest::newRow("defaults") << 0.1667 << 100;
        QTest::newRow("p 0,01, N0 100000") << 0.01 << 100000;
    }
    void theoreticalCurve()
    {
        QFETCH(double, p);
        QFETCH(int, n0);
        Scene scene;
        scene.demo.Setup({ p, n0 });
        scene.demo.DrawTheoreticalCurve();
        const double k = World().XSpan;
        for (double t : { 0.0, k / 2, k }) {
            const int x = std::min(scene.frame.PixelX(t), Screen.width() - 46);
            const int row = scene.frame.PixelY(n0 * std::pow(1 - p, t));
            bool blue = false;
            for (int y = row - 3; y <= row + 3; ++y)
                blue |= scene.Pixel(x, y) == Blue;
            QVERIFY2(blue, qPrintable(QString("t = %1").arg(t)));
        }
        // Nothing right of the x range.
        for (int y = 65; y < Screen.height() - 55; ++y)
            QVERIFY(scene.Pixel(Screen.width() - 40, y) != Blue);
    }

    // For a fixed seed the run's picture is the one the steps give.
    void pictureMatchesTheSteps_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("n0");
        QTest::newRow("defaults") << 0.1667 << 100;
        QTest::newRow("p 0,5, N0 10") << 0.5 << 10;
        QTest::newRow("p 0,05, N0 1000") << 0.05 << 1000;
        QTest::newRow("one step") << 0.95 << 10;
    }
    void pictureMatchesTheSteps()
    {
        QFETCH(double, p);
        QFETCH(int, n0);
        const uint32_t seed = 20240611;
        Scene scene;
        Random().SetSeed(seed);
        scene.demo.Setup({ p, n0 });
        scene.demo.Run({});
        scene.surface.Flush();
        const QImage reference = ReferencePicture(p, n0, seed);
        QCOMPARE(scene.surface.Image(), reference);
    }
};

QTEST_MAIN(TestDecay)
#include "tst_decay.moc"
