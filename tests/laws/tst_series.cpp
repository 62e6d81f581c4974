// SPDX-License-Identifier: GPL-3.0-or-later
// The series core without a window: the binomial bar's probability, the standardised value,
// the run of k series with its tally, and the pictures of the three laws against pictures drawn
// here straight from the steps of each law (every dot, every tally bar, every label).
#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/series.h"
#include "support/core_scene.h"
#include "support/test_state.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {
using Law = SeriesRules::Law;

const QSize Screen(1366, 768);
constexpr uint32_t Success = 0; // u = 0 is below every p > 0
constexpr uint32_t Failure = 0xFFFFFFFFu; // u = 1 − 2^-32 is below no p < 1
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);

// Feeds the random source from a list of words (then `fallback`) and counts the draws taken.
struct Words {
    explicit Words(std::vector<uint32_t> words = {})
        : list(std::move(words))
    {
        Random().SetWordSource([this] {
            const size_t i = taken++;
            return i < list.size() ? list[i] : fallback;
        });
    }
    ~Words() { Random().SetWordSource({}); }
    std::vector<uint32_t> list;
    uint32_t fallback = Failure;
    size_t taken = 0;
};

// The words of series of n trials whose first `successes[s]` trials succeed.
std::vector<uint32_t> SeriesWords(int n, const QList<int>& successes)
{
    std::vector<uint32_t> words;
    for (int s : successes)
        for (int j = 0; j < n; ++j)
            words.push_back(j < s ? Success : Failure);
    return words;
}

// A law's demonstration on a screen-sized surface.
struct Rig : SeriesScene {
    using SeriesScene::SeriesScene;
    void Setup(double p, int n)
    {
        demo.Reset();
        frame.ClearPlot();
        demo.Setup(p, n);
    }
    QImage Picture()
    {
        surface.Flush();
        return surface.Image().copy();
    }
};

// The pictures as the steps of each law describe them, drawn with the painter alone.
struct Reference {
    explicit Reference(Law law)
        : law(law)
        , surface(Screen)
        , f(surface, SeriesFamily(law), World())
    {
        surface.SetDirectStrokes(false);
        f.ClearPlot();
    }
    Law law;
    DrawingSurface surface;
    PlotFrame f;
    DrawingSurface& s() { return surface; }
    void Pen(int width, QColor colour, bool flat = false)
    {
        surface.SetPenWidth(width);
        surface.SetPenStyle(Qt::SolidLine);
        surface.SetPenColor(colour);
        if (flat)
            surface.SetPenCap(Qt::FlatCap);
    }
    void Line(double x1, double y1, double x2, double y2)
    {
        surface.Line(f.PixelX(x1), f.PixelY(y1), f.PixelX(x2), f.PixelY(y2));
    }
    void Dot(double a, double b, QColor colour)
    {
        surface.SetPenWidth(3);
        surface.SetPenCap(Qt::FlatCap);
        surface.SetPenColor(colour);
        surface.Line(f.PixelX(a), f.PixelY(b) - 1, f.PixelX(a), f.PixelY(b) + 2);
    }
    static double Z(int c, int m, double p) { return (c - m * p) / std::sqrt(m * ((1 - p) * p)); }

    void Setup(int n)
    {
        f.ClearPlot();
        World().XMin = 0;
        World().XSpan = n / 0.7L;
        if (law == Law::Frequency) {
            World().YMin = 0;
            World().YSpan = n;
            f.DrawXAxis();
            f.DrawYAxis();
            f.DrawXLabel(n);
            f.DrawYTick(n);
            Pen(3, QColor(0, 128, 0));
            Line(n, 0, n, n);
        } else if (law == Law::Walk) {
            World().YMin = -n;
            World().YSpan = 2 * n;
            f.DrawXAxis();
            f.DrawYAxis();
            f.DrawYTick(n);
            f.DrawYTick(-n);
            Pen(2, QColor(0, 128, 0));
            Line(n, -n, n, n);
            f.DrawXTick(n);
        } else {
            World().YMin = -5;
            World().YSpan = 10;
            f.DrawXAxis();
            f.DrawYAxis();
            f.DrawYTick(5);
            f.DrawYTick(-5);
            Pen(2, QColor(0, 128, 0));
            Line(n, -5, n, 5);
            f.DrawXTick(n);
        }
    }

    // k series of n trials, each trial one draw from the random source.
    std::vector<int> tally = std::vector<int>(2001);
    std::vector<int> finals;
    std::vector<double> lastDots;
    void Run(double p, int n, int k)
    {
        const int offset = law == Law::Walk ? 1000 : 0;
        for (int series = 0; series < k; ++series) {
            int value = 0;
            lastDots.clear();
            for (int j = 1; j <= n; ++j) {
                const bool up = Random().Uniform() < p;
                value += law == Law::Walk ? (up ? 1 : -1) : up;
                Pen(3, Qt::white);
                const int x = f.PixelX(j);
                if (law == Law::Frequency) {
                    surface.Line(x, f.PixelY(0) + 2, x, f.PixelY(j) - 1);
                    Pen(2, QColor(0, 128, 0));
                    Line(n, 0, n, n);
                    Pen(2, Qt::black);
                    Line(0, 0, n, 0);
                } else if (law == Law::Walk) {
                    surface.Line(x, f.PixelY(-j) + 2, x, f.PixelY(j) - 2);
                    Pen(2, Qt::black);
                    Line(0, 0, n, 0);
                    Pen(2, QColor(0, 128, 0));
                    Line(n, -n, n, n);
                } else {
                    surface.Line(x, f.PixelY(5) - 2, x, f.PixelY(-5) + 2);
                    Pen(2, Qt::black);
                    Line(0, 0, n, 0);
                    Pen(2, QColor(0, 128, 0));
                    Line(n, -5, n, 5);
                    f.DrawXTick(n);
                    if (j < 20) {
                        f.DrawYAxis();
                        f.DrawYTick(5);
                        f.DrawYTick(-5);
                    }
                }
                const double y = law == Law::Standardised ? Z(value, j, p) : value;
                lastDots.push_back(y);
                Dot(j, y, Qt::red);
            }
            finals.push_back(value);
            const int t = ++tally[value + offset];
            const double row = law == Law::Standardised ? Z(value, n, p) : value;
            Pen(2, Qt::red, true);
            surface.Line(f.PixelX(n) + 2, f.PixelY(row), f.PixelX(n) + 4 + t, f.PixelY(row));
            if (law == Law::Walk)
                f.DrawXTick(n);
        }
        if (law == Law::Standardised)
            f.DrawXTick(n);
    }

    QImage Picture()
    {
        surface.Flush();
        return surface.Image().copy();
    }
};

// Where two pictures differ: the count of differing pixels and the first one.
QString Difference(const QImage& a, const QImage& b)
{
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
    return count == 0 ? QString()
                      : QStringLiteral("%1 pixels differ, first at (%2, %3)")
                            .arg(count)
                            .arg(first.x())
                            .arg(first.y());
}

// Whether row y lies under the mark or the label of the x tick at n, which the walk redraws
// after each series and the Moivre–Laplace window after each trial.
bool UnderTick(Law law, PlotFrame& f, int y)
{
    return law != Law::Frequency && y >= f.PixelY(0) - 6 && y <= f.PixelY(0) + 25;
}

// Red pixels in row y from column x on, without a gap.
int RedRun(const QImage& image, int x, int y)
{
    int length = 0;
    while (x + length < image.width() && image.pixel(x + length, y) == Red)
        ++length;
    return length;
}
} // namespace

Q_DECLARE_METATYPE(SeriesRules::Law)

class TestSeries : public QObject {
    Q_OBJECT
private slots:
    // Against the log-gamma form; the extended-precision powers keep p^i from underflowing
    // where the probability itself is an ordinary double.
    void binomialProbability_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("i");
        QTest::addColumn<double>("p");
        QTest::newRow("C(200,100) / 2^200") << 200 << 100 << 0.5;
        QTest::newRow("p 0,99, all five") << 5 << 5 << 0.99;
        QTest::newRow("no success") << 5 << 0 << 0.3;
        QTest::newRow("C(1000, 500) near the double limit") << 1000 << 500 << 0.5;
        QTest::newRow("p^400 below the double range") << 1000 << 400 << 0.1;
        QTest::newRow("(1-p)^990 below the double range") << 1000 << 10 << 0.6;
    }
    void binomialProbability()
    {
        QFETCH(int, n);
        QFETCH(int, i);
        QFETCH(double, p);
        const double logP = std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0)
            + i * std::log(p) + (n - i) * std::log1p(-p);
        const double expected = std::exp(logP);
        const double got = SeriesDemo::BinomialProbability(n, i, p);
        QVERIFY2(std::abs(got - expected) <= 1e-9 * expected,
            qPrintable(
                QStringLiteral("%1 against %2").arg(got, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    }
    void binomialProbabilityKnownValues()
    {
        QCOMPARE(std::round(SeriesDemo::BinomialProbability(200, 100, 0.5) * 1e4) / 1e4, 0.0563);
        QCOMPARE(std::round(SeriesDemo::BinomialProbability(5, 5, 0.99) * 1e3) / 1e3, 0.951);
    }

    void standardise_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("m");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("z");
        QTest::newRow("first trial a success") << 1 << 1 << 0.5 << 1.0;
        QTest::newRow("first trial a failure") << 0 << 1 << 0.5 << -1.0;
        QTest::newRow("p 0,01, a success at once") << 1 << 1 << 0.01 << 0.99 / std::sqrt(0.0099);
        QTest::newRow("102 of 200") << 102 << 200 << 0.5 << 2 / std::sqrt(50.0);
    }
    void standardise()
    {
        QFETCH(int, c);
        QFETCH(int, m);
        QFETCH(double, p);
        QFETCH(double, z);
        QCOMPARE(SeriesDemo::Standardise(c, m, p), z);
    }

    // One draw per trial in trial order; final values, extremes and tallies of the series.
    void seriesTally_data()
    {
        QTest::addColumn<Law>("law");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("successes");
        QTest::addColumn<QList<int>>("finals");
        QTest::newRow("frequency")
            << Law::Frequency << 5 << QList<int> { 3, 0, 3, 5 } << QList<int> { 3, 0, 3, 5 };
        QTest::newRow("walk, n odd")
            << Law::Walk << 5 << QList<int> { 3, 0, 3, 5 } << QList<int> { 1, -5, 1, 5 };
        QTest::newRow("standardised")
            << Law::Standardised << 6 << QList<int> { 6, 2 } << QList<int> { 6, 2 };
    }
    void seriesTally()
    {
        QFETCH(Law, law);
        QFETCH(int, n);
        QFETCH(QList<int>, successes);
        QFETCH(QList<int>, finals);
        Rig rig(law);
        rig.Setup(0.5, n);
        const std::vector<uint32_t> words = SeriesWords(n, successes);
        Words source(words);
        int calls = 0;
        QVERIFY(rig.demo.RunSeries(int(successes.size()), [&] {
            ++calls;
            return true;
        }));
        QCOMPARE(source.taken, words.size());
        QCOMPARE(calls, int(successes.size()));
        QCOMPARE(rig.demo.SeriesCount, int(successes.size()));
        QCOMPARE(rig.demo.SuccessCount, finals.back());
        QCOMPARE(rig.demo.MinCount, *std::min_element(finals.begin(), finals.end()));
        QCOMPARE(rig.demo.MaxCount, *std::max_element(finals.begin(), finals.end()));
        int maxTally = 0;
        for (int v : finals) {
            QCOMPARE(rig.demo.Tally(v), int(finals.count(v)));
            maxTally = std::max(maxTally, int(finals.count(v)));
        }
        QCOMPARE(rig.demo.MaxTally, maxTally);
        // A new setup empties the tallies.
        rig.Setup(0.5, n);
        QCOMPARE(rig.demo.SeriesCount, 0);
        QCOMPARE(rig.demo.MaxTally, 0);
        for (int v : finals)
            QCOMPARE(rig.demo.Tally(v), 0);
    }

    // The setup's picture and world in each law: axes, labelled ticks, the boundary with the
    // law's own pen width.
    void setupPicture_data()
    {
        QTest::addColumn<Law>("law");
        QTest::addColumn<double>("yMin");
        QTest::addColumn<double>("ySpan");
        QTest::newRow("frequency") << Law::Frequency << 0.0 << 200.0;
        QTest::newRow("walk") << Law::Walk << -200.0 << 400.0;
        QTest::newRow("standardised") << Law::Standardised << -5.0 << 10.0;
    }
    void setupPicture()
    {
        QFETCH(Law, law);
        QFETCH(double, yMin);
        QFETCH(double, ySpan);
        Reference ref(law);
        ref.Setup(200);
        Rig rig(law);
        rig.Setup(0.5, 200);
        QCOMPARE(World().XMin, 0.0);
        QCOMPARE(World().XSpan, double(200 / 0.7L)); // 285,714…
        QCOMPARE(World().YMin, yMin);
        QCOMPARE(World().YSpan, ySpan);
        const QString diff = Difference(rig.Picture(), ref.Picture());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // For a fixed seed the picture after several series is the one the steps give: every dot
    // of the last series, every earlier dot erased, every tally bar as long as its count + 2.
    void runPicture_data()
    {
        QTest::addColumn<Law>("law");
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::newRow("frequency") << Law::Frequency << 0.5 << 200 << 12;
        QTest::newRow("frequency, p 0,3, n 50") << Law::Frequency << 0.3 << 50 << 20;
        QTest::newRow("walk") << Law::Walk << 0.5 << 200 << 12;
        QTest::newRow("walk, p 0,7, n 41") << Law::Walk << 0.7 << 41 << 20;
        QTest::newRow("standardised") << Law::Standardised << 0.5 << 200 << 12;
        QTest::newRow("standardised, p 0,2, n 60") << Law::Standardised << 0.2 << 60 << 20;
        // Columns under 3 pixels apart: erasing a column also takes the neighbours' dots.
        QTest::newRow("walk, n 1000") << Law::Walk << 0.5 << 1000 << 4;
        QTest::newRow("standardised, n 1000") << Law::Standardised << 0.5 << 1000 << 4;
    }
    void runPicture()
    {
        QFETCH(Law, law);
        QFETCH(double, p);
        QFETCH(int, n);
        QFETCH(int, k);
        Reference ref(law);
        ref.Setup(n);
        Random().SetSeed(20261215);
        ref.Run(p, n, k);

        Rig rig(law);
        rig.Setup(p, n);
        Random().SetSeed(20261215);
        // Two runs, as two presses of the button would make them.
        QVERIFY(rig.demo.RunSeries(k / 2, {}));
        QVERIFY(rig.demo.RunSeries(k - k / 2, {}));
        const QImage picture = rig.Picture();
        const QString diff = Difference(picture, ref.Picture());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        // The same, counted on the picture: each tally bar, and the last series' dots.
        const int offset = law == Law::Walk ? 1000 : 0;
        const int barLeft = rig.frame.PixelX(n) + 2;
        for (int v = -offset; v <= n; ++v) {
            const int t = ref.tally[v + offset];
            QCOMPARE(rig.demo.Tally(v), t);
            if (t == 0)
                continue;
            const double row = law == Law::Standardised ? Reference::Z(v, n, p) : v;
            if (UnderTick(law, rig.frame, rig.frame.PixelY(row)))
                continue; // the x tick's opaque label, redrawn during the run, covers it
            QCOMPARE(RedRun(picture, barLeft, rig.frame.PixelY(row)), t + 2);
        }
        if (rig.frame.PixelX(2) - rig.frame.PixelX(1) < 3)
            return; // the dots overlap their neighbours' erased columns
        for (int j = 1; j <= n; ++j) {
            // Some row of the dot shows: the x axis redrawn by the next trial covers two rows
            // at most.
            const int y = rig.frame.PixelY(ref.lastDots[j - 1]);
            if (j == n && UnderTick(law, rig.frame, y))
                continue;
            const int x = rig.frame.PixelX(j);
            QVERIFY2(picture.pixel(x, y - 1) == Red || picture.pixel(x, y) == Red
                    || picture.pixel(x, y + 1) == Red,
                qPrintable(QStringLiteral("dot %1 at (%2, %3)").arg(j).arg(x).arg(y)));
        }
    }

    // Escape, or anything else the window's event pass decides, stops the run after the
    // current series; the walk's tick and the Moivre–Laplace end tick are still drawn.
    void runStopsWhenAsked_data()
    {
        QTest::addColumn<Law>("law");
        QTest::newRow("frequency") << Law::Frequency;
        QTest::newRow("walk") << Law::Walk;
        QTest::newRow("standardised") << Law::Standardised;
    }
    void runStopsWhenAsked()
    {
        QFETCH(Law, law);
        Reference ref(law);
        ref.Setup(100);
        Random().SetSeed(7);
        ref.Run(0.5, 100, 3);
        Rig rig(law);
        rig.Setup(0.5, 100);
        Random().SetSeed(7);
        int calls = 0;
        QVERIFY(rig.demo.RunSeries(1000, [&] { return ++calls < 3; }));
        QCOMPARE(rig.demo.SeriesCount, 3);
        const QString diff = Difference(rig.Picture(), ref.Picture());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The distribution view made between two series ends the run there: no draw is taken and
    // nothing is drawn after it, so its picture stays intact.
    void runEndsAtTheDistributionView_data()
    {
        QTest::addColumn<Law>("law");
        QTest::newRow("frequency") << Law::Frequency;
        QTest::newRow("walk") << Law::Walk;
        QTest::newRow("standardised") << Law::Standardised;
    }
    void runEndsAtTheDistributionView()
    {
        QFETCH(Law, law);
        Rig rig(law);
        rig.Setup(0.5, 20);
        Words source;
        QImage nested;
        int calls = 0;
        bool shown = false;
        const bool ended = rig.demo.RunSeries(10, [&] {
            if (++calls == 2) {
                shown = rig.demo.ShowDistribution();
                nested = rig.Picture();
            }
            return true;
        });
        QVERIFY(shown);
        QVERIFY(!ended);
        QCOMPARE(calls, 2);
        QCOMPARE(source.taken, size_t(2 * 20));
        QCOMPARE(rig.demo.SeriesCount, 2);
        const QString diff = Difference(rig.Picture(), nested);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // A setup made between two series does not end the run: the remaining series count into
    // the new, empty tallies with the new p and n, and the picture is the new run view with
    // those series, as if they had been run after the setup alone.
    void runGoesOnAfterANewSetup_data()
    {
        QTest::addColumn<Law>("law");
        QTest::newRow("frequency") << Law::Frequency;
        QTest::newRow("walk") << Law::Walk;
        QTest::newRow("standardised") << Law::Standardised;
    }
    void runGoesOnAfterANewSetup()
    {
        QFETCH(Law, law);
        Rig rig(law);
        rig.Setup(0.5, 20);
        Random().SetSeed(11);
        int calls = 0;
        const bool ended = rig.demo.RunSeries(10, [&] {
            if (++calls == 2)
                rig.Setup(0.3, 40);
            return true;
        });
        QVERIFY(ended);
        QCOMPARE(calls, 10);
        QCOMPARE(rig.demo.SeriesCount, 8);
        QCOMPARE(rig.demo.Trials(), 40);
        QCOMPARE(rig.demo.SuccessProbability, 0.3);

        Reference ref(law);
        Random().SetSeed(11);
        for (int draw = 0; draw < 2 * 20; ++draw)
            Random().Uniform(); // the two series before the setup
        ref.s().SetPenCap(Qt::FlatCap); // as their dots left the pen
        ref.Setup(40);
        ref.Run(0.3, 40, 8);
        const int offset = law == Law::Walk ? 1000 : 0;
        for (int v = -40; v <= 40; ++v)
            if (v + offset >= 0)
                QCOMPARE(rig.demo.Tally(v), ref.tally[v + offset]);
        const QString diff = Difference(rig.Picture(), ref.Picture());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The distribution view needs a series: with none since the setup it draws nothing.
    void distributionNeedsASeries()
    {
        Rig rig(Law::Frequency);
        rig.Setup(0.5, 200);
        const QImage before = rig.Picture();
        const double ySpan = World().YSpan;
        QVERIFY(!rig.demo.ShowDistribution());
        QCOMPARE(World().YSpan, ySpan);
        QVERIFY(Difference(rig.Picture(), before).isEmpty());
    }

    // The distribution views of the frequency and walk windows: world, labels (the y tick cut,
    // not rounded), red relative-frequency bars, blue binomial bars (in the walk only at
    // positions of n's parity), drawn as the steps describe with the values written out here.
    void countDistribution_data()
    {
        QTest::addColumn<Law>("law");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("p");
        QTest::addColumn<QList<int>>("successes");
        QTest::addColumn<double>("xMin");
        QTest::addColumn<double>("xSpan");
        QTest::addColumn<double>("ySpan");
        QTest::addColumn<double>("tick");
        QTest::newRow("one series")
            << Law::Frequency << 200 << 0.5 << QList<int> { 97 } << 97.0 << 1.0 << 1.2 << 1.0;
        QTest::newRow("98, 101, 101") << Law::Frequency << 200 << 0.5 << QList<int> { 98, 101, 101 }
                                      << 98.0 << 3.0 << 0.8 << 0.6666;
        QTest::newRow("walk n 5: -1, 1, 3")
            << Law::Walk << 5 << 0.5 << QList<int> { 2, 3, 4 } << -1.0 << 4.0 << 0.4 << 0.3333;
        QTest::newRow("walk p 0,99 n 5: one at 5")
            << Law::Walk << 5 << 0.99 << QList<int> { 5 } << 5.0 << 1.0 << 1.2 << 1.0;
    }
    void countDistribution()
    {
        QFETCH(Law, law);
        QFETCH(int, n);
        QFETCH(double, p);
        QFETCH(QList<int>, successes);
        QFETCH(double, xMin);
        QFETCH(double, xSpan);
        QFETCH(double, ySpan);
        QFETCH(double, tick);
        Rig rig(law);
        rig.Setup(p, n);
        const std::vector<uint32_t> words = SeriesWords(n, successes);
        Words source(words);
        QVERIFY(rig.demo.RunSeries(int(successes.size()), {}));
        QVERIFY(rig.demo.ShowDistribution());
        QCOMPARE(World().XMin, xMin);
        QCOMPARE(World().XSpan, xSpan);
        QVERIFY2(qFuzzyCompare(World().YSpan, ySpan),
            qPrintable(QString::number(World().YSpan, 'g', 17)));
        QCOMPARE(World().YMin, 0.0);

        Reference ref(law);
        ref.surface.SetPenCap(Qt::FlatCap); // as the run's dots left it
        ref.f.ClearPlot();
        World().XMin = xMin;
        World().XSpan = xSpan;
        World().YMin = 0;
        World().YSpan = rig.demo.MaxTally * 1.2L / rig.demo.SeriesCount;
        ref.f.DrawXAxis();
        ref.Line(xMin, 0, xMin, World().YSpan);
        const int lo = rig.demo.MinCount, hi = rig.demo.MaxCount;
        if (law == Law::Walk) {
            ref.f.DrawXTick(lo);
            ref.f.DrawXTick(hi);
        } else {
            ref.f.DrawXLabel(lo);
            ref.f.DrawXLabel(hi);
        }
        ref.f.DrawYTick(tick);
        const QImage picture = rig.Picture();
        for (int i = lo; i <= hi; ++i) {
            ref.Pen(5, Qt::red, true);
            const bool reachable = law != Law::Walk || (n + i) % 2 == 0;
            const int tally = reachable ? successes.count(law == Law::Walk ? (n + i) / 2 : i) : 0;
            ref.Line(i, 0, i, double(tally) / successes.size());
            // A blue bar stands 6 pixels right of the red one, only where the count can occur.
            QCOMPARE(picture.pixel(rig.frame.PixelX(i) + 6, rig.frame.PixelY(0) - 3),
                reachable ? Blue : White);
            if (!reachable)
                continue;
            const int c = law == Law::Walk ? (n + i) / 2 : i;
            double C = 1;
            for (int m = 1; m <= c; ++m)
                C = C * (n - c + m) / m;
            const double P = C * std::pow(p, c) * std::pow(1 - p, n - c);
            ref.Pen(5, Qt::blue, true);
            ref.surface.Line(
                ref.f.PixelX(i) + 6, ref.f.PixelY(0), ref.f.PixelX(i) + 6, ref.f.PixelY(P));
        }
        const QString diff = Difference(picture, ref.Picture());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        if (successes.size() == 1) {
            // The single bar of height 1 reaches 1/1.2 of the plot height (row 713 − 540).
            const int top = rig.frame.PixelY(1);
            QVERIFY(std::abs(top - 173) <= 1);
            QCOMPARE(picture.pixel(rig.frame.PixelX(lo) + 2, top), Red);
            QVERIFY(picture.pixel(rig.frame.PixelX(lo) + 2, top - 1) != Red);
        }
    }

    // The density histogram of the Moivre–Laplace window: class width h = range / number of
    // counts, ticks cut at 3 decimals, the normal curve one blue dot per column.
    void standardisedDistribution_data()
    {
        QTest::addColumn<QList<int>>("successes");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("leftTick");
        QTest::addColumn<double>("rightTick");
        QTest::addColumn<double>("yTick");
        QTest::newRow("100 and 102")
            << QList<int> { 100, 102 } << 2 / std::sqrt(50.0) / 3 << 0.0 << 0.282 << 5.303;
        QTest::newRow("one series at 97") << QList<int> { 97 } << 1.0 << -0.424 << -0.424 << 1.0;
    }
    void standardisedDistribution()
    {
        QFETCH(QList<int>, successes);
        QFETCH(double, h);
        QFETCH(double, leftTick);
        QFETCH(double, rightTick);
        QFETCH(double, yTick);
        constexpr int n = 200;
        Rig rig(Law::Standardised);
        rig.Setup(0.5, n);
        const std::vector<uint32_t> words = SeriesWords(n, successes);
        Words source(words);
        QVERIFY(rig.demo.RunSeries(int(successes.size()), {}));
        QVERIFY(rig.demo.ShowDistribution());
        const int lo = rig.demo.MinCount, hi = rig.demo.MaxCount;
        const double zmin = Reference::Z(lo, n, 0.5);
        QCOMPARE(World().XMin, zmin);
        QVERIFY(qFuzzyCompare(World().XSpan, lo == hi ? 1.0 : h * (hi - lo + 1)));
        QVERIFY(qFuzzyCompare(World().YSpan, 1.2 * rig.demo.MaxTally / (successes.size() * h)));

        Reference ref(Law::Standardised);
        ref.surface.SetPenCap(Qt::FlatCap);
        ref.f.ClearPlot();
        World().XMin = zmin;
        World().XSpan = lo == hi ? 1.0 : Reference::Z(hi, n, 0.5) - zmin;
        World().YMin = 0;
        World().YSpan = (1.2L * rig.demo.MaxTally) / (successes.size() * h);
        ref.f.DrawXAxis();
        ref.f.DrawYAxis();
        ref.f.DrawXTick(leftTick);
        ref.f.DrawXTick(rightTick);
        ref.f.DrawYTick(yTick);
        for (int i = lo; i <= hi; ++i) {
            ref.Pen(5, Qt::red, true);
            const double z = Reference::Z(i, n, 0.5);
            ref.Line(z, 0, z, successes.count(i) / (successes.size() * h));
        }
        const int first = ref.f.PixelX(zmin), last = ref.f.PixelX(Reference::Z(hi, n, 0.5));
        QCOMPARE(first, 20);
        QCOMPARE(last, lo == hi ? 20 : Screen.width() - 45);
        for (int col = first; col <= last; ++col) {
            const double x = (col - 20) * World().XSpan / (Screen.width() - 65) + World().XMin;
            const long double xl = x;
            const long double y
                = std::exp(-xl * xl / 2) / std::sqrt(2 * std::numbers::pi_v<long double>);
            ref.Dot(x, double(y), Qt::blue);
        }
        const QString diff = Difference(rig.Picture(), ref.Picture());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Standardised values beyond ±5 are drawn outside the band, without clipping, and later
    // series erase only the band, so such dots stay.
    void dotsBeyondTheBandStay_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<uint32_t>("first");
        QTest::newRow("p 0,03, success: z ≈ 5,69") << 0.03 << Success;
        QTest::newRow("p 0,97, failure: z ≈ -5,69") << 0.97 << Failure;
    }
    void dotsBeyondTheBandStay()
    {
        QFETCH(double, p);
        QFETCH(uint32_t, first);
        Rig rig(Law::Standardised);
        rig.Setup(p, 200);
        // First series: the chosen first trial; second series: trial 1 the other way.
        std::vector<uint32_t> words(400, first == Success ? Failure : Success);
        words[0] = first;
        Words source(words);
        QVERIFY(rig.demo.RunSeries(2, {}));
        const double z = SeriesDemo::Standardise(first == Success ? 1 : 0, 1, p);
        QVERIFY(std::abs(z) > 5);
        const int row = rig.frame.PixelY(z);
        QVERIFY(row >= 0 && row < Screen.height());
        QVERIFY(row < rig.frame.PixelY(5) - 2 || row > rig.frame.PixelY(-5) + 2);
        QCOMPARE(rig.Picture().pixel(rig.frame.PixelX(1), row), Red);
    }
};

QTEST_MAIN(TestSeries)
#include "tst_series.moc"
