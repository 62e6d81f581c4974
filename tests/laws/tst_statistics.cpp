// SPDX-License-Identifier: GPL-3.0-or-later
// The empirical distribution function core without a window: the true curves, which draws each
// element takes, the per-column counting against the one-comparison-per-column rule, and the
// picture after batches against a reference drawn step by step.
#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/statistics.h"
#include "support/test_state.h"
#include "support/words.h"

#include <QTest>
#include <cmath>
#include <deque>
#include <limits>
#include <map>

namespace {
using Law = StatisticsSettings::Law;
const QSize Screen(1366, 768);
constexpr QRgb Red = 0xFF0000u;
constexpr QRgb Black = 0x000000u;
constexpr double Inf = std::numeric_limits<double>::infinity();

// The polar method's value for u1 = 2u - 1 and u2 = 0 (second word 0x80000000).
long double Gauss(long double u1)
{
    const long double s = u1 * u1;
    return u1 * std::sqrt(-2.0L * std::log(s) / s);
}

QRgb At(DrawingSurface& s, int x, int y)
{
    s.Flush();
    return s.Image().pixel(x, y) & 0xffffffu;
}

// One window's plot: a surface, its frame and the core drawing on it.
struct Plot {
    Plot()
        : frame(surface, PlotFamily {}, World())
    {
        demo.Attach(frame, Random());
        frame.ClearPlot();
    }
    DrawingSurface surface { Screen };
    PlotFrame frame;
    StatisticsDemo demo;
};

// The picture drawn the long way: every element compared with every column's abscissa, evaluated
// afresh, and the columns redrawn while the batch's last element is counted.
class Reference {
public:
    explicit Reference(Law law)
        : frame_(surface, PlotFamily {}, World())
        , law_(law)
    {
        frame_.ClearPlot();
        WorldRect& w = frame_.World();
        w.YMin = 0;
        w.YSpan = 1;
        switch (law) {
        case Law::Binomial:
            w.XMin = -0.5, w.XSpan = 6;
            for (int j = 1; j <= 5; ++j)
                frame_.DrawXTick(j);
            break;
        case Law::Uniform:
            w.XMin = -0.5, w.XSpan = 2;
            frame_.DrawXTick(1);
            break;
        case Law::Exponential:
            w.XMin = -0.5, w.XSpan = 4.5;
            frame_.DrawXTick(4);
            break;
        case Law::Cauchy:
            w.XMin = -4, w.XSpan = 8;
            frame_.DrawXTick(-4);
            frame_.DrawXTick(4);
            break;
        }
        frame_.DrawXAxis();
        frame_.DrawYAxis();
        frame_.DrawYTick(1);
        for (int i = frame_.PixelX(w.XMin); i <= frame_.PixelX(w.XMin + w.XSpan); ++i) {
            Theoretical(i);
            below_[i] = 0;
            shown_[i] = 0;
        }
    }

    void Batch(int k)
    {
        n_ += k;
        const int width = surface.Width();
        const WorldRect& w = frame_.World();
        for (int e = 1; e <= k; ++e) {
            const double value = StatisticsSample(law_, Random());
            for (int i = frame_.PixelX(w.XMin); i <= frame_.PixelX(w.XMin + w.XSpan); ++i) {
                const double t = (i - 20) * w.XSpan / (width - 65) + w.XMin;
                if (value < t)
                    ++below_[i];
                if (e != k)
                    continue;
                if (n_ - k > 0) {
                    const int r0 = frame_.PixelY(double(shown_[i]) / double(n_ - k));
                    Dot(i, r0, Qt::white);
                    if (r0 == frame_.PixelY(0))
                        Dot(i, r0, Qt::black);
                }
                if (i == frame_.PixelX(0))
                    frame_.DrawYAxis();
                Theoretical(i);
                Dot(i, frame_.PixelY(double(below_[i]) / double(n_)), QColor(255, 0, 0));
                shown_[i] = below_[i];
            }
        }
    }

    int64_t Below(int column) const { return below_.at(column); }
    DrawingSurface surface { Screen };

private:
    void Dot(int i, int r, QColor c)
    {
        surface.SetPixel(i, r, c);
        surface.SetPixel(i, r - 1, c);
        surface.SetPixel(i + 1, r, c);
        surface.SetPixel(i + 1, r - 1, c);
    }
    void Theoretical(int i)
    {
        const WorldRect& w = frame_.World();
        const double t = (i - 20) * w.XSpan / (surface.Width() - 65) + w.XMin;
        Dot(i, frame_.PixelY(TrueDistribution(law_, t)), QColor(0, 0, 255));
    }
    PlotFrame frame_;
    Law law_;
    int64_t n_ = 0;
    std::map<int, int64_t> below_, shown_;
};

// Elements strictly below each abscissa, one comparison per column.
std::vector<int64_t> CountByColumn(
    const std::vector<double>& abscissae, const QList<double>& values)
{
    std::vector<int64_t> counts(abscissae.size(), 0);
    for (double v : values)
        for (size_t j = 0; j < abscissae.size(); ++j)
            counts[j] += v < abscissae[j];
    return counts;
}

// The plot's abscissae after a setup of `law` on the test screen.
std::vector<double> PlotAbscissae(Law law)
{
    Plot p;
    p.demo.Setup({ law });
    return p.demo.Abscissae();
}
} // namespace

Q_DECLARE_METATYPE(StatisticsSettings::Law)

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Random().SetWordSource({}); }

    void trueDistribution_data()
    {
        QTest::addColumn<Law>("law");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        const double exact = 1e-12;
        const double steps[] = { 0.07776, 0.33696, 0.68256, 0.91296, 0.98976, 1 };
        for (int j = 0; j <= 5; ++j)
            QTest::addRow("binomial at %d", j) << Law::Binomial << double(j) << steps[j] << exact;
        QTest::newRow("binomial between steps") << Law::Binomial << 2.7 << 0.68256 << exact;
        QTest::newRow("binomial left of 0") << Law::Binomial << -0.01 << 0.0 << exact;
        QTest::newRow("binomial right end") << Law::Binomial << 5.5 << 1.0 << exact;
        QTest::newRow("uniform left of 0") << Law::Uniform << -0.3 << 0.0 << exact;
        QTest::newRow("uniform at 0") << Law::Uniform << 0.0 << 0.0 << exact;
        QTest::newRow("uniform on the line") << Law::Uniform << 0.3 << 0.3 << exact;
        QTest::newRow("uniform at 1") << Law::Uniform << 1.0 << 1.0 << exact;
        QTest::newRow("uniform right of 1") << Law::Uniform << 1.4 << 1.0 << exact;
        QTest::newRow("exponential at 0") << Law::Exponential << 0.0 << 0.0 << exact;
        QTest::newRow("exponential at 1") << Law::Exponential << 1.0 << 1 - std::exp(-1.0) << exact;
        QTest::newRow("exponential at 4") << Law::Exponential << 4.0 << 0.981684 << 1e-6;
        QTest::newRow("Cauchy left end") << Law::Cauchy << -4.0 << 0.077979 << 1e-6;
        QTest::newRow("Cauchy at 0") << Law::Cauchy << 0.0 << 0.5 << exact;
        QTest::newRow("Cauchy right end") << Law::Cauchy << 4.0 << 0.922021 << 1e-6;
    }
    void trueDistribution()
    {
        QFETCH(Law, law);
        QFETCH(double, x);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        const double f = TrueDistribution(law, x);
        QVERIFY2(std::abs(f - expected) <= tolerance,
            qPrintable(QString("F(%1) = %2, expected %3").arg(x).arg(f, 0, 'g', 17).arg(expected)));
    }

    void sampleTakesItsDraws_data()
    {
        QTest::addColumn<Law>("law");
        QTest::addColumn<QList<uint32_t>>("words");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("draws");
        // 0x66666666 * 2^-32 lies just below 0,4 (a success), 0x66666667 just above.
        QTest::newRow("binomial, p = 0,4")
            << Law::Binomial
            << QList<uint32_t> { 0u, 0x66666666u, 0x66666667u, 0xFFFFFFFFu, 0x80000000u } << 2.0
            << 5;
        QTest::newRow("uniform") << Law::Uniform << QList<uint32_t> { 0x40000000u } << 0.25 << 1;
        QTest::newRow("exponential")
            << Law::Exponential << QList<uint32_t> { 0x80000000u } << std::log(2.0) << 1;
        // u = 0 is not drawn again: the element is +inf.
        QTest::newRow("exponential, u = 0")
            << Law::Exponential << QList<uint32_t> { 0u } << Inf << 1;
        // Numerator from u1 = 0,5, denominator from u1 = 0,25: the order shows in the quotient.
        QTest::newRow("Cauchy, numerator first")
            << Law::Cauchy << QList<uint32_t> { 0xC0000000u, 0x80000000u, 0xA0000000u, 0x80000000u }
            << double(Gauss(0.5L) / Gauss(0.25L)) << 4;
        // A denominator of exactly 0 (u1 = 0) is drawn again; the numerator is kept.
        QTest::newRow("Cauchy, zero denominator drawn again")
            << Law::Cauchy
            << QList<uint32_t> { 0xC0000000u, 0x80000000u, 0x80000000u, 0xC0000000u, 0xA0000000u,
                   0x80000000u }
            << double(Gauss(0.5L) / Gauss(0.25L)) << 6;
    }
    void sampleTakesItsDraws()
    {
        QFETCH(Law, law);
        QFETCH(QList<uint32_t>, words);
        QFETCH(double, expected);
        QFETCH(int, draws);
        Words source({ words.begin(), words.end() });
        const double value = StatisticsSample(law, Random());
        QCOMPARE(source.taken, draws);
        QCOMPARE(value, expected);
    }

    // The binary search with its difference array gives exactly the counts of comparing every
    // element with every column, also for elements on an abscissa, next to it, and infinite.
    void fastCountingEqualsRule_data()
    {
        QTest::addColumn<QList<double>>("abscissae");
        QTest::addColumn<QList<double>>("values");
        for (Law law : { Law::Binomial, Law::Uniform, Law::Exponential, Law::Cauchy }) {
            const std::vector<double> t = PlotAbscissae(law);
            QList<double> values { Inf, -Inf, t.front(), t.back(), 0.0, 1.0, 5.0 };
            Random().SetSeed(7 + uint32_t(law));
            for (int j = 0; j < 3000; ++j) {
                const double v = StatisticsSample(law, Random());
                values << v;
                const double on = t[size_t(Random().Below(int32_t(t.size())))];
                values << on << std::nextafter(on, -Inf) << std::nextafter(on, Inf);
            }
            QTest::addRow("%s", qPrintable(StatisticsLawCaption(law)))
                << QList<double>(t.begin(), t.end()) << values;
        }
        // Equal neighbouring abscissae and a one-column plot.
        QTest::newRow("ties") << QList<double> { -1, 0, 0, 0, 2, 2, 3 }
                              << QList<double> { -2, -1, 0, 0.5, 2, 3, 4, Inf, -Inf };
        // Far from evenly spaced: the interpolated guess misses and the halving finds it.
        QTest::newRow("uneven spacing") << QList<double> { 0, 0.001, 0.002, 1, 2, 3, 500,
            1000 } << QList<double> { -1, 0, 0.0015, 0.5, 2.5, 499, 500, 999.9, 1000, 5000 };
        QTest::newRow("one column") << QList<double> { 0.5 } << QList<double> { 0, 0.5, 1, Inf };
    }
    void fastCountingEqualsRule()
    {
        QFETCH(QList<double>, abscissae);
        QFETCH(QList<double>, values);
        const std::vector<double> t(abscissae.begin(), abscissae.end());
        BelowCounter counter(t);
        for (double v : values)
            counter.Add(v);
        std::vector<int64_t> counts(t.size(), 5); // counts are added to what is there
        counter.AddTo(counts);
        std::vector<int64_t> expected = CountByColumn(t, values);
        for (int64_t& c : expected)
            c += 5;
        QCOMPARE(counts, expected);
    }

    // Setup and batches of 1, 50 and 1000 elements from one seed give the reference's picture and
    // counts after each batch.
    void pictureEqualsReference_data()
    {
        QTest::addColumn<Law>("law");
        QTest::addColumn<uint32_t>("seed");
        QTest::newRow("binomial") << Law::Binomial << 11u;
        QTest::newRow("uniform") << Law::Uniform << 12u;
        QTest::newRow("exponential") << Law::Exponential << 13u;
        QTest::newRow("Cauchy") << Law::Cauchy << 14u;
    }
    void pictureEqualsReference()
    {
        QFETCH(Law, law);
        QFETCH(uint32_t, seed);
        const QList<int> batches { 1, 50, 1000 };
        // Both draw from the one stream, so each is run from the seed up to the batch compared.
        for (qsizetype upTo = 0; upTo <= batches.size(); ++upTo) {
            Reference ref(law);
            Plot p;
            p.demo.Setup({ law });
            Random().SetSeed(seed);
            int64_t n = 0;
            for (qsizetype b = 0; b < upTo; ++b) {
                QCOMPARE(p.demo.Batch(batches[b]), int64_t(batches[b]));
                n += batches[b];
            }
            QCOMPARE(p.demo.SampleSize, n);
            Random().SetSeed(seed);
            for (qsizetype b = 0; b < upTo; ++b)
                ref.Batch(batches[b]);
            p.surface.Flush();
            ref.surface.Flush();
            QVERIFY2(p.surface.Image() == ref.surface.Image(),
                qPrintable(QString("picture differs after %1 batches").arg(upTo)));
            for (int i = p.demo.FirstColumn(); i <= p.demo.LastColumn(); ++i)
                QCOMPARE(p.demo.BelowCount(i), ref.Below(i));
        }
    }

    // Binomial: a first element 5 puts the red curve on the x axis left of 5; a second element 0
    // lifts it to 0,5 there. The old dots are gone and the axis under them is black again.
    void secondBatchErasesFirstCurve()
    {
        Plot p;
        p.demo.Setup({ Law::Binomial });
        {
            Words five({ 0, 0, 0, 0, 0 }); // five successes
            p.demo.Batch(1);
        }
        const int axisRow = p.frame.PixelY(0);
        const int left = p.frame.PixelX(0) + 2, right = p.frame.PixelX(5);
        QCOMPARE(At(p.surface, (left + right) / 2, axisRow), Red);
        {
            Words zero({ 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu });
            p.demo.Batch(1);
        }
        QCOMPARE(p.demo.SampleSize, int64_t(2));
        const int half = p.frame.PixelY(0.5);
        for (int x = left; x < right; ++x) {
            QCOMPARE(At(p.surface, x, axisRow), Black);
            QCOMPARE(At(p.surface, x, axisRow - 1), Black);
            QCOMPARE(At(p.surface, x, half), Red);
        }
        // No red pixel outside the dots of the current counts.
        p.surface.Flush();
        const QImage& image = p.surface.Image();
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) {
                if ((image.pixel(x, y) & 0xffffffu) != Red)
                    continue;
                bool ours = false;
                for (int i : { x, x - 1 })
                    if (i >= p.demo.FirstColumn() && i <= p.demo.LastColumn()) {
                        const int r = p.frame.PixelY(double(p.demo.BelowCount(i)) / 2.0);
                        ours = ours || y == r || y == r - 1;
                    }
                QVERIFY2(ours, qPrintable(QString("stale red pixel at %1, %2").arg(x).arg(y)));
            }
    }

    // A batch stopped between elements keeps the elements taken: counts, size and picture are
    // those of a batch of exactly that many.
    void stoppedBatchKeepsWhatItTook()
    {
        Plot stopped, whole;
        stopped.demo.Setup({ Law::Cauchy });
        whole.demo.Setup({ Law::Cauchy });
        Random().SetSeed(99);
        whole.demo.Batch(10);
        Random().SetSeed(99);
        stopped.demo.Batch(10);
        int calls = 0;
        const int64_t taken = stopped.demo.Batch(1000, [&] { return ++calls < 4; });
        QCOMPARE(taken, int64_t(4));
        QCOMPARE(stopped.demo.SampleSize, int64_t(14));
        Random().SetSeed(99);
        whole.demo.Setup({ Law::Cauchy });
        whole.demo.Batch(10);
        whole.demo.Batch(4);
        for (int i = whole.demo.FirstColumn(); i <= whole.demo.LastColumn(); ++i)
            QCOMPARE(stopped.demo.BelowCount(i), whole.demo.BelowCount(i));
        stopped.surface.Flush();
        whole.surface.Flush();
        QCOMPARE(stopped.surface.Image(), whole.surface.Image());
    }

    // The sample size passes 2^31 - 1 without turning negative.
    void sampleSizeBeyond32Bits()
    {
        Plot p;
        p.demo.Setup({ Law::Uniform });
        p.demo.SampleSize = std::numeric_limits<int32_t>::max();
        QCOMPARE(p.demo.Batch(2), int64_t(2));
        QCOMPARE(p.demo.SampleSize, int64_t(2147483649));
        QCOMPARE(SampleSizeText(p.demo.SampleSize), QString("Mintaelemek száma = 2147483649"));
    }

    // Where a paced step marks its element on the x axis: the column whose abscissa the value
    // reaches, and the plot's edge for values beyond it, however far (a Cauchy element).
    void valueColumn_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("edge"); // -1 first column, 1 last, 0 inside
        constexpr double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("-4, the left end") << -4.0 << -1;
        QTest::newRow("-3.7") << -3.7 << 0;
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("2.5") << 2.5 << 0;
        QTest::newRow("3.999") << 3.999 << 0;
        QTest::newRow("4, the right end") << 4.0 << 1;
        QTest::newRow("-1e300") << -1e300 << -1;
        QTest::newRow("1e300") << 1e300 << 1;
        QTest::newRow("-inf") << -inf << -1;
        QTest::newRow("+inf") << inf << 1;
    }
    void valueColumn()
    {
        QFETCH(double, value);
        QFETCH(int, edge);
        Plot p;
        p.demo.Setup({ Law::Cauchy });
        const int column = p.demo.ValueColumn(value);
        if (edge < 0) {
            QCOMPARE(column, p.demo.FirstColumn());
        } else if (edge > 0) {
            QCOMPARE(column, p.demo.LastColumn());
        } else {
            // Up to the rounding of the two mappings: the value lies in its column's pixel.
            const double pixel = p.demo.Abscissa(1) - p.demo.Abscissa(0);
            QVERIFY2(p.demo.Abscissa(column) <= value + 1e-9 * pixel
                    && value < p.demo.Abscissa(column + 1) + 1e-9 * pixel,
                qPrintable(QString::number(column)));
        }
    }

    // The counts follow the plot's width, also beyond the 2045 pixels of a fixed array.
    void columnsFollowTheWidth()
    {
        DrawingSurface surface(QSize(3840, 2160));
        PlotFrame frame(surface, PlotFamily {}, World());
        StatisticsDemo demo;
        demo.Attach(frame, Random());
        demo.Setup({ Law::Uniform });
        QCOMPARE(demo.FirstColumn(), 20);
        QCOMPARE(demo.LastColumn(), 3840 - 45);
        Random().SetSeed(3);
        demo.Batch(200);
        QCOMPARE(demo.BelowCount(demo.LastColumn()), int64_t(200));
        QCOMPARE(demo.BelowCount(demo.FirstColumn()), int64_t(0));
    }
};

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
