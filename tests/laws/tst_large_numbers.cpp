// SPDX-License-Identifier: GPL-3.0-or-later
// The law-of-large-numbers core without a window: which draws each sample takes, the two
// ill-defined draws (ln 0, division by a zero normal value), and the trajectory runs.
#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/large_numbers.h"
#include "support/test_state.h"
#include "support/words.h"

#include <QTest>
#include <cmath>
#include <deque>

namespace {

// The polar method's value for the pair u1 = 0,5, u2 = 0 (words 0xC0000000, 0x80000000).
const long double GaussHalf = 0.5L * std::sqrt(-2.0L * std::log(0.25L) / 0.25L);

WeakLawSettings Law(WeakLawSettings::Law law)
{
    WeakLawSettings s;
    s.law = law;
    s.r = 3;
    s.p = 0.5;
    s.a = 2;
    s.b = 3;
    s.lambda = 2;
    s.m = 10;
    s.sigma = 2;
    s.h = 5;
    return s;
}
} // namespace

Q_DECLARE_METATYPE(WeakLawSettings::Law)

class TestLargeNumbers : public QObject {
    Q_OBJECT
private slots:
    void sampleTakesItsDraws_data()
    {
        using L = WeakLawSettings::Law;
        QTest::addColumn<L>("law");
        QTest::addColumn<QList<uint32_t>>("words");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("draws");
        // r = 3 trials with p = 0,5; u = 0,5 exactly is a failure (u < p strictly).
        QTest::newRow("binomial") << L::Binomial
                                  << QList<uint32_t> { 0x10000000u, 0x80000000u, 0x7FFFFFFFu }
                                  << 2.0 << 3;
        QTest::newRow("uniform") << L::Uniform << QList<uint32_t> { 0x40000000u } << 2.25 << 1;
        QTest::newRow("exponential")
            << L::Exponential << QList<uint32_t> { 0x80000000u } << std::log(2.0) / 2 << 1;
        // A uniform draw of exactly 0 is made again instead of taking ln 0.
        QTest::newRow("exponential, u = 0 drawn again")
            << L::Exponential << QList<uint32_t> { 0u, 0u, 0x80000000u } << std::log(2.0) / 2 << 3;
        QTest::newRow("normal") << L::Normal << QList<uint32_t> { 0xC0000000u, 0x80000000u }
                                << double(10 + 2 * GaussHalf) << 2;
        // g1 = GaussHalf, g2 = -GaussHalf.
        QTest::newRow("Cauchy") << L::Cauchy
                                << QList<uint32_t> { 0xC0000000u, 0x80000000u, 0x40000000u,
                                       0x80000000u }
                                << -1.0 << 4;
        // g2 exactly 0 (u1 = 0) is drawn again; g1 is kept.
        QTest::newRow("Cauchy, g2 = 0 drawn again")
            << L::Cauchy
            << QList<uint32_t> { 0xC0000000u, 0x80000000u, 0x80000000u, 0xC0000000u, 0xC0000000u,
                   0x80000000u }
            << 1.0 << 6;
    }
    void sampleTakesItsDraws()
    {
        QFETCH(WeakLawSettings::Law, law);
        QFETCH(QList<uint32_t>, words);
        QFETCH(double, expected);
        QFETCH(int, draws);
        Words source({ words.begin(), words.end() });
        const double value = WeakLawSample(Law(law), Random());
        QCOMPARE(source.taken, draws);
        QVERIFY(std::isfinite(value));
        QCOMPARE(value, expected);
    }

    // A run of ill-defined draws must not give an infinite mean: the sample waits for a
    // usable draw, and the running mean of the main trajectory stays finite.
    void illDefinedDrawsKeepTheMeanFinite_data()
    {
        QTest::addColumn<WeakLawSettings::Law>("law");
        QTest::addColumn<QList<uint32_t>>("words");
        QTest::addColumn<int>("badDraws");
        QTest::newRow("exponential, ten u = 0")
            << WeakLawSettings::Law::Exponential << QList<uint32_t>(10, 0u) << 10;
        // g1 from (0,5, 0), then ten pairs (0, 0,5), each a g2 of exactly 0.
        QList<uint32_t> cauchy { 0xC0000000u, 0x80000000u };
        for (int j = 0; j < 10; ++j)
            cauchy << 0x80000000u << 0xC0000000u;
        QTest::newRow("Cauchy, ten g2 = 0") << WeakLawSettings::Law::Cauchy << cauchy << 20;
    }
    void illDefinedDrawsKeepTheMeanFinite()
    {
        QFETCH(WeakLawSettings::Law, law);
        QFETCH(QList<uint32_t>, words);
        QFETCH(int, badDraws);
        DrawingSurface surface(QSize(1366, 768));
        WeakLawDemo demo;
        PlotFrame frame(surface, PlotFamily { .bandMode = &demo.BandMode }, World());
        demo.Attach(frame, Random());
        demo.Reset();
        // After the chosen words every draw is u = 0,25, which is well defined for both laws.
        Words source({ words.begin(), words.end() });
        demo.Setup(Law(law), 10);
        QVERIFY(source.queue.empty());
        QVERIFY(std::isfinite(demo.SampleSum));
        const int perSample = law == WeakLawSettings::Law::Cauchy ? 4 : 1;
        QCOMPARE(source.taken, 10 * perSample + badDraws);
    }

    // Every trial takes one draw, in trial order: the setup n, the next interval n, a further
    // trajectory all trials from 1 to the end of the current interval.
    void bernoulliDrawCounts()
    {
        DrawingSurface surface(QSize(1366, 768));
        BernoulliDemo demo;
        PlotFrame frame(surface, PlotFamily { .bandMode = &demo.BandMode }, World());
        demo.Attach(frame, Random());
        demo.Reset();
        Words source;
        source.fallback = 0; // u = 0 < p: every trial succeeds
        demo.Setup(0.25, 10);
        QCOMPARE(source.taken, 10);
        QCOMPARE(demo.SuccessCount, 10);
        demo.NextInterval();
        QCOMPARE(source.taken, 20);
        QCOMPARE(World().XMin, 10.0);
        QCOMPARE(demo.SuccessCount, 20);
        const int added = demo.RunTrajectories(demo.TrajectoriesToAdd(3), {});
        QCOMPARE(added, 2);
        QCOMPARE(source.taken, 20 + 2 * 20);
        QCOMPARE(demo.TrajectoryCount, 3);
        QCOMPARE(demo.SuccessCount, 20); // further trajectories leave the main one alone
    }

    void trajectoryRunStopsWhenAsked()
    {
        DrawingSurface surface(QSize(1366, 768));
        WeakLawDemo demo;
        PlotFrame frame(surface, PlotFamily { .bandMode = &demo.BandMode }, World());
        demo.Attach(frame, Random());
        demo.Reset();
        Words source;
        demo.Setup(Law(WeakLawSettings::Law::Uniform), 10);
        const int before = source.taken;
        int calls = 0;
        const int added = demo.RunTrajectories(100, [&] { return ++calls < 3; });
        QCOMPARE(added, 3);
        QCOMPARE(calls, 3);
        QCOMPARE(demo.TrajectoryCount, 4);
        QCOMPARE(source.taken - before, 3 * 10);
    }

    // A second k run while further trajectories are on show adds k, not k - 1.
    void trajectoriesToAdd_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("added");
        QTest::newRow("main alone") << 1 << 10 << 9;
        QTest::newRow("after a run") << 10 << 10 << 10;
        QTest::newRow("smallest k") << 1 << 2 << 1;
    }
    void trajectoriesToAdd()
    {
        QFETCH(int, shown);
        QFETCH(int, k);
        QFETCH(int, added);
        BernoulliDemo demo;
        demo.TrajectoryCount = shown;
        QCOMPARE(demo.TrajectoriesToAdd(k), added);
    }
};

QTEST_MAIN(TestLargeNumbers)
#include "tst_large_numbers.moc"
