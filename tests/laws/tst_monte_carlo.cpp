// SPDX-License-Identifier: GPL-3.0-or-later
// The Monte Carlo core without a window: the range scan and its refusals, the equal-scale world,
// the graph near the edge of the domain, the draws and colours of the points, the estimate and
// its error cut to four decimals, and the picture against one drawn straight from the steps.
#include "common/canvas.h"
#include "common/numtext.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/monte_carlo.h"
#include "support/picture.h"
#include "support/test_state.h"
#include "support/words.h"

#include <QTest>
#include <cmath>

namespace {
const QSize Screen(1366, 768);
const int PlotWidth = Screen.width() - 65;
const PlotFamily McFamily { false, PlotFamily::Base::FixedMin, PlotFamily::Base::ZeroOrMin,
    nullptr };
const QRgb Red = 0xFF0000; // pixels are compared without their alpha
const QRgb Blue = 0x0000FF;
using Result = MonteCarloDemo::SetupResult;

// The tick labels' font of the law windows, as it stands in on Debian.
QFont LabelFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

struct Scene : picture::CoreScene<MonteCarloDemo> {
    Scene()
        : CoreScene(Screen, McFamily)
    {
        surface.SetFont(LabelFont());
        frame.ClearPlot();
    }
};

// The batch drawn straight from the steps, on a picture set up by the same setup: x from the
// first draw, y from the second, red when f(x) > y, blue otherwise, and the tick at a drawn
// again after every point when a is not 0. Dots go through QPainter alone.
QImage ReferencePicture(const MonteCarloSettings& settings, int k, uint32_t seed)
{
    DrawingSurface s(Screen);
    s.SetDirectStrokes(false);
    s.SetFont(LabelFont());
    PlotFrame f(s, McFamily, World());
    MonteCarloDemo setup;
    setup.Attach(f, Random());
    f.ClearPlot();
    setup.Setup(settings);
    const double a = settings.a, b = settings.b;
    const double m = setup.FunctionMin, M = setup.FunctionMax;
    Random().SetSeed(seed);
    for (int j = 0; j < k; ++j) {
        const double x
            = static_cast<double>(a + (static_cast<long double>(b) - a) * Random().Uniform());
        const double y
            = static_cast<double>(m + (static_cast<long double>(M) - m) * Random().Uniform());
        s.SetPenWidth(3);
        s.SetPenCap(Qt::FlatCap);
        s.SetPenColor(Integrand(settings.function, x) > y ? QColor(255, 0, 0) : QColor(0, 0, 255));
        s.Line(f.PixelX(x), f.PixelY(y) - 1, f.PixelX(x), f.PixelY(y) + 2);
        if (a != 0)
            f.DrawXTick(a);
    }
    s.Flush();
    return s.Image();
}
} // namespace

Q_DECLARE_METATYPE(McFunction)
Q_DECLARE_METATYPE(MonteCarloDemo::SetupResult)

class TestMonteCarlo : public QObject {
    Q_OBJECT
private slots:
    void setup_data()
    {
        QTest::addColumn<McFunction>("function");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<Result>("result");
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("M");
        const double column = 1.0 / PlotWidth; // the scan's column width on [a, a + 1]
        using F = McFunction;
        // The last column maps exactly to 1.
        QTest::newRow("exp on [0; 1]") << F::Exp << 0.0 << 1.0 << Result::Drawn << 1.0 << M_E;
        QTest::newRow("x^2 on [-1; 1]") << F::Square << -1.0 << 1.0 << Result::Drawn << 0.0 << 1.0;
        QTest::newRow("1/x on [-2; -1]")
            << F::Reciprocal << -2.0 << -1.0 << Result::Drawn << -1.0 << -0.5;
        QTest::newRow("ln on [0; 1]") << F::Ln << 0.0 << 1.0 << Result::OutsideDomain << 0.0 << 0.0;
        QTest::newRow("1/x on [0; 1]")
            << F::Reciprocal << 0.0 << 1.0 << Result::OutsideDomain << 0.0 << 0.0;
        // The first scanned column is column 20, which maps to 0 exactly.
        QTest::newRow("ln, a below one column")
            << F::Ln << column / 2 << 1 + column / 2 << Result::OutsideDomain << 0.0 << 0.0;
        QTest::newRow("1/x across 0")
            << F::Reciprocal << -1.0 << 2.0 << Result::OutsideDomain << 0.0 << 0.0;
        // The domain comes before the refusals of intervals the scan cannot map: at a, and at
        // the 0 the scan of an interval across it meets.
        QTest::newRow("ln far below 0")
            << F::Ln << -3000000.0 << -2999999.0 << Result::OutsideDomain << 0.0 << 0.0;
        QTest::newRow("1/x, length beyond the double range")
            << F::Reciprocal << -1e308 << 1e308 << Result::OutsideDomain << 0.0 << 0.0;
        QTest::newRow("exp beyond the double range")
            << F::Exp << 0.0 << 800.0 << Result::TooLarge << 0.0 << 0.0;
        // Finite values, but the estimate times 10^4 would pass 2^63: 10^10 * 10^5 * 10^4.
        QTest::newRow("x^2, estimate too large")
            << F::Square << 0.0 << 1e5 << Result::TooLarge << 0.0 << 0.0;
        QTest::newRow("x^2, estimate still fits")
            << F::Square << 0.0 << 1e4 << Result::Drawn << 0.0 << 1e8;
        // Far from 0 the antiderivative is large at both ends, but the integral over a short
        // interval is not.
        QTest::newRow("x^2 on a short interval far from 0")
            << F::Square << 120000.0 << 120001.0 << Result::Drawn << 1.44e10 << 14400240001.0;
        QTest::newRow("columns beyond 32 bits")
            << F::Sin << 1e9 << 1e9 + 1 << Result::FarFromZero << 0.0 << 0.0;
        QTest::newRow("length beyond the double range")
            << F::Sin << -1e308 << 1e308 << Result::TooLong << 0.0 << 0.0;
        // The equal-scale world must have spans the mapping can divide by. m = M = 1: the width is
        // the smallest double and the height, half of it, rounds to 0.
        QTest::newRow("exp on [0; 5E-324]")
            << F::Exp << 0.0 << 5e-324 << Result::TooShort << 0.0 << 0.0;
        // A normal width, but the height, half of it, is subnormal.
        QTest::newRow("exp on [0; 3E-308]")
            << F::Exp << 0.0 << 3e-308 << Result::TooShort << 0.0 << 0.0;
        // The values (up to 1,7E308) and their integral fit, but the width of the world, twice
        // M - m, is infinite.
        QTest::newRow("1/x with a subnormal a")
            << F::Reciprocal << 5.9e-309 << 2e-308 << Result::TooLarge << 0.0 << 0.0;
    }
    void setup()
    {
        QFETCH(McFunction, function);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(Result, result);
        Scene scene;
        QCOMPARE(scene.demo.Setup({ function, a, b }), result);
        if (result != Result::Drawn) {
            QVERIFY(scene.AllWhite());
            QVERIFY(!MonteCarloDemo::Message(result).isEmpty());
            return;
        }
        QTEST(scene.demo.FunctionMin, "m");
        QTEST(scene.demo.FunctionMax, "M");
        // Equal scales, the box [a, b] x [m, M] centred.
        const double r = double(PlotWidth) / (Screen.height() - 120);
        QVERIFY(std::fabs(World().XSpan / World().YSpan - r) < 1e-12 * r);
        const double m = scene.demo.FunctionMin, M = scene.demo.FunctionMax;
        QVERIFY(std::fabs((World().XMin + World().XSpan / 2) - (a + b) / 2) < 1e-9 * World().XSpan);
        QVERIFY(std::fabs((World().YMin + World().YSpan / 2) - (m + M) / 2) < 1e-9 * World().YSpan);
        // The blue frame's left edge halfway up, where a box wide enough leaves it to the frame.
        if (scene.frame.PixelX(b) - scene.frame.PixelX(a) > 10) {
            const int middle = (scene.frame.PixelY(M) + scene.frame.PixelY(m)) / 2;
            QCOMPARE(scene.Pixel(scene.frame.PixelX(a), middle), Blue);
        }
    }

    void refusalMessages()
    {
        QCOMPARE(MonteCarloDemo::Message(Result::OutsideDomain),
            QStringLiteral("Az intervallumban vannak értelmezési tartományon kívüli pontok!"));
        QCOMPARE(MonteCarloDemo::Message(Result::TooLarge),
            QStringLiteral("Az intervallumban a függvény vagy az integrál értéke túl nagy!"));
        QCOMPARE(
            MonteCarloDemo::Message(Result::TooShort), QStringLiteral("Az intervallum túl rövid!"));
    }

    // With a just above the scan's column width the range scan passes, but the graph's first
    // column lies at or below 0 under the final world: that column is drawn from f(a), so no red
    // stroke falls below the frame.
    void graphStaysOnItsBranch_data()
    {
        QTest::addColumn<McFunction>("function");
        QTest::addColumn<double>("a");
        QTest::newRow("ln") << McFunction::Ln << 0.001;
        QTest::newRow("1/x") << McFunction::Reciprocal << 0.001535;
    }
    void graphStaysOnItsBranch()
    {
        QFETCH(McFunction, function);
        QFETCH(double, a);
        Scene scene;
        QCOMPARE(scene.demo.Setup({ function, a, 1.0 }), Result::Drawn);
        const double firstAbscissa
            = (scene.frame.PixelX(a) - 20) * World().XSpan / PlotWidth + World().XMin;
        QVERIFY2(firstAbscissa <= 0, "the case needs a first column off the branch");
        const int bottom = scene.frame.PixelY(scene.demo.FunctionMin);
        const int top = scene.frame.PixelY(scene.demo.FunctionMax);
        for (int y = 0; y < Screen.height(); ++y) {
            if (y >= top - 2 && y <= bottom + 2)
                continue;
            for (int x = 0; x < Screen.width(); ++x)
                QVERIFY2(
                    scene.Pixel(x, y) != Red, qPrintable(QString("red at %1, %2").arg(x).arg(y)));
        }
    }

    void cutToFourDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("1,71829") << 1.71829 << "1,7182";
        QTest::newRow("-0,00057") << -0.00057 << "-0,0005";
        QTest::newRow("-1,99999") << -1.99999 << "-1,9999";
    }
    void cutToFourDecimals()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(
            QString::fromStdString(RealToText(CutToFourDecimals(value), HungarianNumbers)), text);
    }

    // x from the first draw, y from the second; f(x) > y is a red hit. exp on [0; 1], four points,
    // three hits: q = 0,75 (e - 1) + 1 = 2,28871..., error 2,2887 - (e - 1) = 0,57041...
    void pointsAndEstimate()
    {
        Scene scene;
        QCOMPARE(scene.demo.Setup({ McFunction::Exp, 0, 1 }), Result::Drawn);
        const uint32_t half = 0x80000000u;
        // (0,5; 1) hit, (0,125; 1,43) miss, (0,5; ~e) miss, (0,5; ~1,1) hit,
        // then one more (0,5; ~1,1) hit in a second batch.
        Words source({ half, 0u, 0x20000000u, 0x40000000u, half, 0xFFFFFFFFu, half, 0x10000000u,
            half, 0x10000000u });
        QCOMPARE(scene.demo.ThrowPoints(4, {}), 4);
        QCOMPARE(source.taken, 8);
        QCOMPARE(scene.demo.HitCount, 2);
        auto colourAt = [&](double x, double y) {
            return scene.Pixel(scene.frame.PixelX(x), scene.frame.PixelY(y));
        };
        QCOMPARE(colourAt(0.5, 1), Red);
        QCOMPARE(colourAt(0.125, 1 + (M_E - 1) / 4), Blue);
        QCOMPARE(colourAt(0.5, 1 + (M_E - 1) * (1 - 0x1p-32)), Blue);
        QCOMPARE(colourAt(0.5, 1 + (M_E - 1) / 16), Red);
        QCOMPARE(scene.demo.ThrowPoints(1, {}), 1);
        QCOMPARE(scene.demo.PointCount, 5);
        QCOMPARE(scene.demo.HitCount, 3);
        // 3 of 5: q = 0,6 (e - 1) + 1 = 2,03096...; error 2,0309 - 1,71828... = 0,31261...
        QCOMPARE(scene.demo.CountText(), QStringLiteral("Pontok száma = 5"));
        QCOMPARE(scene.demo.EstimateText(HungarianNumbers),
            QStringLiteral("Integrálközelítő érték = 2,0309"));
        QCOMPARE(scene.demo.ErrorText(HungarianNumbers), QStringLiteral("Hiba = 0,3126"));
    }

    // Negative estimate and error are cut toward zero too: 1/x on [-2; -1], all points misses
    // (y at the top of the box): estimate m (b - a) = -1, exact -ln 2, error -0,30685... ->
    // -0,3068.
    void negativeEstimateCutTowardZero()
    {
        Scene scene;
        QCOMPARE(scene.demo.Setup({ McFunction::Reciprocal, -2, -1 }), Result::Drawn);
        Words source({}, 0xFFFFFFFFu);
        scene.demo.ThrowPoints(3, {});
        QCOMPARE(scene.demo.HitCount, 0);
        QCOMPARE(scene.demo.EstimateText(HungarianNumbers),
            QStringLiteral("Integrálközelítő érték = -1"));
        QCOMPARE(scene.demo.ErrorText(HungarianNumbers), QStringLiteral("Hiba = -0,3068"));
    }

    void batchesAccumulateAndStop()
    {
        Scene scene;
        scene.demo.Setup({ McFunction::Square, -1, 1 });
        Random().SetSeed(5);
        scene.demo.ThrowPoints(1000, {});
        scene.demo.ThrowPoints(1000, {});
        QCOMPARE(scene.demo.PointCount, 2000);
        QCOMPARE(scene.demo.CountText(), QStringLiteral("Pontok száma = 2000"));
        // 2000 points: the estimate of 2/3 lies within a few standard errors (about 0,02).
        QVERIFY(std::fabs(scene.demo.Estimate() - 2.0 / 3) < 0.1);
        int calls = 0;
        QCOMPARE(scene.demo.ThrowPoints(1000, [&] { return ++calls < 7; }), 7);
        QCOMPARE(scene.demo.PointCount, 2007);
        scene.demo.Reset();
        QCOMPARE(scene.demo.PointCount, 0);
        QCOMPARE(scene.demo.HitCount, 0);
    }

    // The counters are 64-bit: past 2^31 - 1 points the count and the estimate stay right.
    void countersPassThirtyTwoBits()
    {
        Scene scene;
        QCOMPARE(scene.demo.Setup({ McFunction::Exp, 0, 1 }), Result::Drawn);
        scene.demo.PointCount = 2147483647;
        scene.demo.HitCount = 2147483647; // every point so far a hit
        Words source({ 0x80000000u, 0u, 0x80000000u, 0u }); // two more hits at (0,5; 1)
        QCOMPARE(scene.demo.ThrowPoints(2, {}), 2);
        QCOMPARE(scene.demo.CountText(), QStringLiteral("Pontok száma = 2147483649"));
        // All hits: q = M = e, cut to 2,7182.
        QCOMPARE(scene.demo.EstimateText(HungarianNumbers),
            QStringLiteral("Integrálközelítő érték = 2,7182"));
    }

    // For a fixed seed the batch's picture is the one the steps give, the tick at a included.
    void pictureMatchesTheSteps_data()
    {
        QTest::addColumn<McFunction>("function");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("graphOverTick"); // the setup's graph crosses the tick at a
        QTest::newRow("exp on [0; 1]") << McFunction::Exp << 0.0 << 1.0 << 20000 << false;
        QTest::newRow("sin on [1; 4]") << McFunction::Sin << 1.0 << 4.0 << 20000 << false;
        // A narrow box: many dots fall on the tick at a and it is drawn again over them.
        QTest::newRow("exp on [1; 3], tick at a kept on top")
            << McFunction::Exp << 1.0 << 3.0 << 20000 << false;
        QTest::newRow("x^2 on [-1; 1]") << McFunction::Square << -1.0 << 1.0 << 20000 << false;
        QTest::newRow("cos on [-3; 20]") << McFunction::Cos << -3.0 << 20.0 << 20000 << false;
        // The graph is drawn after the ticks: ln starts on the mark at a, and exp on [5; 5,5]
        // drops through the label below it. One point away from both puts the tick back on top.
        QTest::newRow("ln on [1; 2], one point") << McFunction::Ln << 1.0 << 2.0 << 1 << true;
        QTest::newRow("ln on [1; 2]") << McFunction::Ln << 1.0 << 2.0 << 20000 << true;
        QTest::newRow("exp on [5; 5,5], one point") << McFunction::Exp << 5.0 << 5.5 << 1 << true;
        QTest::newRow("exp on [5; 5,5]") << McFunction::Exp << 5.0 << 5.5 << 20000 << true;
    }
    void pictureMatchesTheSteps()
    {
        QFETCH(McFunction, function);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, k);
        QFETCH(bool, graphOverTick);
        const uint32_t seed = 424242;
        Scene scene;
        QCOMPARE(scene.demo.Setup({ function, a, b }), Result::Drawn);
        if (graphOverTick) {
            const QImage setupPicture = picture::Of(scene.surface);
            scene.frame.DrawXTick(a);
            QVERIFY2(picture::Of(scene.surface) != setupPicture,
                "the case needs the graph over the tick");
            scene.surface.Resize(Screen);
            scene.frame.ClearPlot();
            QCOMPARE(scene.demo.Setup({ function, a, b }), Result::Drawn);
        }
        Random().SetSeed(seed);
        scene.demo.ThrowPoints(k, {});
        scene.surface.Flush();
        const QImage reference = ReferencePicture({ function, a, b }, k, seed);
        QCOMPARE(scene.surface.Image(), reference);
    }
};

QTEST_MAIN(TestMonteCarlo)
#include "tst_monte_carlo.moc"
