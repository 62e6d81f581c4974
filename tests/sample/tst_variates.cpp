// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven generators: which draws they consume and how they compare, through the word
// seam; their distributions against theory with a fixed seed; large Poisson means.
#include "common/random.h"
#include "sample/variates.h"
#include "support/test_state.h"

#include <QTest>
#include <cmath>
#include <deque>
#include <random>
#include <vector>

Q_DECLARE_METATYPE(std::vector<uint32_t>)

namespace {
enum Gen { Binom, Pois, Disc, Hyper, Geom, Unif, Norm, Gamma, Chi, Stud, Fish };

long double Call(Gen g, const std::vector<double>& a)
{
    switch (g) {
    case Binom:
        return BinomialVariate(Random(), int32_t(a[0]), a[1]);
    case Pois:
        return PoissonVariate(Random(), a[0]);
    case Disc:
        return DiscreteUniformIndex(Random(), int32_t(a[0]));
    case Hyper:
        return HypergeometricVariate(Random(), int32_t(a[0]), int32_t(a[1]), int32_t(a[2]));
    case Geom:
        return GeometricVariate(Random(), a[0]);
    case Unif:
        return UniformVariate(Random(), a[0], a[1]);
    case Norm:
        return NormalVariate(Random(), a[0], a[1]);
    case Gamma:
        return GammaVariate(Random(), int32_t(a[0]), a[1]);
    case Chi:
        return ChiSquareVariate(Random(), int32_t(a[0]));
    case Stud:
        return StudentVariate(Random(), int32_t(a[0]));
    case Fish:
        return FisherVariate(Random(), int32_t(a[0]), int32_t(a[1]));
    }
    return 0;
}

constexpr uint32_t kHalf = 0x80000000u; // U = 0,5
constexpr uint32_t kQuarter = 0x40000000u; // U = 0,25
// Word pairs for RandomGauss (u1 = 2U - 1, u2 = 2U - 1):
// A: u1 = 0,5, u2 = 0 -> s = 1/4, Z = sqrt(4 ln 2)
// B: u1 = 0,25, u2 = 0 -> s = 1/16, Z = sqrt(8 ln 2) = sqrt(2) * A
// Zero: u1 = 0, u2 = -0,5 -> s = 1/4, Z = 0 exactly
// Out: u1 = u2 = -1 -> s = 2, rejected and drawn again
const std::vector<uint32_t> A { 0xC0000000u, kHalf };
const std::vector<uint32_t> B { 0xA0000000u, kHalf };
const std::vector<uint32_t> Zero { kHalf, kQuarter };
const std::vector<uint32_t> Out { 0, 0 };
const long double zA = std::sqrt(4 * std::log(2.0L));
// The double just below 1074 ln 2.
constexpr double kLastMultiplied = 744.44007192138122;

std::vector<uint32_t> Cat(std::initializer_list<std::vector<uint32_t>> parts)
{
    std::vector<uint32_t> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A mean lambda whose e^-lambda, in extended precision, is exactly a uniform value w * 2^-32,
// so a product equal to the threshold can be fed in.
bool ExactThreshold(double& lambda, uint32_t& word)
{
    for (uint32_t w = 0x80000000u; w < 0x80000000u + 200000; ++w) {
        const double u = w / 4294967296.0;
        for (double l = std::nextafter(-std::log(u), 0.0), i = 0; i < 3;
             ++i, l = std::nextafter(l, 10.0)) {
            if (std::exp(-static_cast<long double>(l)) == static_cast<long double>(u)) {
                lambda = l;
                word = w;
                return true;
            }
        }
    }
    return false;
}

struct Moments {
    long double mean = 0, var = 0, m4 = 0;
};
template <typename F> Moments Sample(int count, F draw)
{
    std::vector<long double> x(count);
    long double sum = 0;
    for (auto& v : x)
        sum += v = draw();
    Moments m;
    m.mean = sum / count;
    for (long double v : x) {
        const long double d = v - m.mean;
        m.var += d * d;
        m.m4 += d * d * d * d;
    }
    m.var /= count - 1;
    m.m4 /= count;
    return m;
}
} // namespace

class TestVariates : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Random().SetWordSource({}); }

    void drawsAndComparisons_data()
    {
        QTest::addColumn<int>("gen");
        QTest::addColumn<std::vector<double>>("params");
        QTest::addColumn<std::vector<uint32_t>>("words");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("consumed");
        const double ln2 = std::log(2.0);
        auto row = [](const char* name, Gen g, std::vector<double> p, std::vector<uint32_t> w,
                       double e, int c) { QTest::newRow(name) << int(g) << p << w << e << c; };
        row("binomial: U = p fails", Binom, { 1, 0.5 }, { kHalf }, 0, 1);
        row("binomial: U just below p succeeds", Binom, { 1, 0.5 }, { kHalf - 1 }, 1, 1);
        row("binomial: n draws, each against p", Binom, { 3, 0.25 }, { 0, kQuarter, kQuarter - 1 },
            2, 3);
        row("Poisson: first draw 0", Pois, { 1 }, { 0 }, 0, 1);
        // ln 2 as a double is just below ln 2, so e^-lambda is just above 0,5.
        row("Poisson: product 0,5 is below e^-ln2", Pois, { ln2 }, { kHalf }, 0, 1);
        row("Poisson: stops at first product below", Pois, { ln2 }, { kHalf + 1, kHalf, 7 }, 1, 2);
        row("Poisson: result + 1 draws", Pois, { 3 }, { 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0 },
            3, 4);
        // Halves multiply exactly: 2^-866 is the first power below e^-600 (about 2^-865,6).
        row("Poisson 600: multiplication", Pois, { 600 }, std::vector<uint32_t>(866, kHalf), 865,
            866);
        // The largest mean whose e^-lambda is above 2^-1074: the smallest positive double, the
        // 1074th product, is below it.
        row("Poisson: multiplication up to 1074 ln 2", Pois, { kLastMultiplied },
            std::vector<uint32_t>(1074, kHalf), 1073, 1074);
        // The next mean: a rejection attempt of two draws, u = 0 and v = 0,5, accepted.
        row("Poisson: rejection beyond", Pois, { std::nextafter(kLastMultiplied, 1e3) },
            std::vector<uint32_t>(2, kHalf), 744, 2);
        row("discrete: lowest index", Disc, { 3 }, { 0 }, 0, 1);
        row("discrete: top word gives count - 1", Disc, { 3 }, { 0xFFFFFFFFu }, 2, 1);
        row("discrete: count 1 still draws", Disc, { 1 }, { 0xFFFFFFFFu }, 0, 1);
        // N 4, M 2: q = 2/4; after a success 1/3; after two, 0.
        row("hypergeometric: shares after successes", Hyper, { 4, 2, 3 },
            { kHalf - 1, 1431655765u /* just below 1/3 */, 0 }, 2, 3);
        // After a failure (U = q = 0,5 fails) the share is 2/3, not 1/3.
        row("hypergeometric: share after a failure", Hyper, { 4, 2, 2 },
            { kHalf, 2863311530u /* just below 2/3 */ }, 1, 2);
        row("geometric: U = p succeeds at once", Geom, { 0.5 }, { kHalf }, 1, 1);
        row("geometric: counts trials from 1", Geom, { 0.5 }, { kHalf + 1, kHalf + 1, kHalf }, 3,
            3);
        row("uniform: U = 0 gives a", Unif, { 2, 5 }, { 0 }, 2, 1);
        row("uniform: (b - a) U + a", Unif, { 2, 5 }, { kHalf }, 3.5, 1);
        row("normal: m + sigma Z, outside pair redrawn", Norm, { 1, 2 }, Cat({ Out, A }),
            double(1 + 2 * zA), 4);
        row("gamma: rate, and a 0 draw redrawn", Gamma, { 2, 2 }, { kHalf, 0, kQuarter }, 1.5 * ln2,
            3);
        row("chi-square: sum of squares", Chi, { 2 }, Cat({ A, B }), double(3 * zA * zA), 4);
        // Denominator first: with the numerator first the value would be 1/sqrt(2).
        row("Student: denominator drawn first", Stud, { 1 }, Cat({ A, B }), std::sqrt(2.0), 4);
        row("Student: zero denominator redrawn", Stud, { 1 }, Cat({ Zero, A, B }), std::sqrt(2.0),
            6);
        row("Fisher: A then B", Fish, { 1, 1 }, Cat({ A, B }), 0.5, 4);
        row("Fisher: zero B redrawn, A kept", Fish, { 1, 1 }, Cat({ A, Zero, B }), 0.5, 6);
        row("Fisher: scaled by n and m", Fish, { 2, 1 }, Cat({ A, A, B }), 0.5, 6);
    }
    void drawsAndComparisons()
    {
        QFETCH(int, gen);
        QFETCH(std::vector<double>, params);
        QFETCH(std::vector<uint32_t>, words);
        QFETCH(double, expected);
        QFETCH(int, consumed);
        std::size_t used = 0;
        // Past the scripted words, a word that would change most results shows overreach.
        Random().SetWordSource(
            [&] { return used < words.size() ? words[used++] : (++used, 0x9u); });
        const long double got = Call(Gen(gen), params);
        QVERIFY2(std::fabs(got - expected) <= 1e-12 * std::max(1.0, std::fabs(expected)),
            qPrintable(QString::number(double(got), 'g', 17)));
        QCOMPARE(int(used), consumed);
    }

    void poissonEqualToThresholdContinues()
    {
        double lambda = 0;
        uint32_t word = 0;
        QVERIFY(ExactThreshold(lambda, word));
        std::vector<uint32_t> words { word, 0 };
        std::size_t used = 0;
        Random().SetWordSource([&] { return words.at(used++); });
        QCOMPARE(PoissonVariate(Random(), lambda), 1); // P = e^-lambda is not yet below it
        QCOMPARE(int(used), 2);
    }

    void poissonMultipliesOnARandomStream_data()
    {
        QTest::addColumn<double>("lambda");
        QTest::newRow("0,5") << 0.5;
        QTest::newRow("600") << 600.0;
        QTest::newRow("up to 1074 ln 2") << kLastMultiplied;
    }
    void poissonMultipliesOnARandomStream()
    {
        // Every element of the multiplication method takes its result + 1 draws, whatever
        // the words; the values keep the mean.
        QFETCH(double, lambda);
        std::mt19937 words(31);
        int64_t used = 0;
        Random().SetWordSource([&] { return ++used, uint32_t(words()); });
        const int count = 2000;
        int64_t sum = 0;
        for (int i = 0; i < count; ++i) {
            const int64_t before = used;
            const int32_t k = PoissonVariate(Random(), lambda);
            QCOMPARE(used - before, int64_t(k) + 1);
            sum += k;
        }
        QVERIFY(std::fabs(double(sum) / count - lambda) < 5 * std::sqrt(lambda / count));
    }

    void geometricNeverPassesThe32BitRange_data()
    {
        // An element entered at a late trial, then `failures` failed trials and a success.
        QTest::addColumn<int32_t>("trial");
        QTest::addColumn<int>("failures");
        QTest::addColumn<int32_t>("expected");
        QTest::newRow("the last count is reached") << INT32_MAX - 1 << 1 << INT32_MAX;
        // 2^31 - 1 failed trials leave no 32-bit count for the next: the element starts
        // again, and the success after them is its first trial.
        QTest::newRow("a failure on the last count starts again") << INT32_MAX << 1 << 1;
        QTest::newRow("and counts on from 1") << INT32_MAX - 2 << 4 << 2;
    }
    void geometricNeverPassesThe32BitRange()
    {
        QFETCH(int32_t, trial);
        QFETCH(int, failures);
        QFETCH(int32_t, expected);
        int used = 0;
        Random().SetWordSource([&] { return ++used <= failures ? 0xFFFFFFFFu : 0u; });
        QCOMPARE(GeometricVariateFromTrial(Random(), 0.5, trial, {}), expected);
        QCOMPARE(used, failures + 1);
    }

    void normalKeepsExtendedPrecision()
    {
        std::vector<uint32_t> words = A;
        std::size_t used = 0;
        Random().SetWordSource([&] { return words.at(used++); });
        const long double z = NormalVariate(Random(), 0, 1);
        QCOMPARE(z, zA); // not rounded to a double on the way
        QVERIFY(z != static_cast<long double>(static_cast<double>(z)));
    }

    void distributions_data()
    {
        QTest::addColumn<int>("gen");
        QTest::addColumn<std::vector<double>>("params");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("variance");
        auto row = [](const char* name, Gen g, std::vector<double> p, double m, double v) {
            QTest::newRow(name) << int(g) << p << m << v;
        };
        row("binomial 10, 0,3", Binom, { 10, 0.3 }, 3, 2.1);
        row("Poisson 3,5", Pois, { 3.5 }, 3.5, 3.5);
        row("Poisson 500 (multiplication)", Pois, { 500 }, 500, 500);
        row("Poisson 740 (multiplication)", Pois, { 740 }, 740, 740);
        row("Poisson 745 (rejection)", Pois, { 745 }, 745, 745);
        row("Poisson 1000", Pois, { 1000 }, 1000, 1000);
        row("Poisson 10^6", Pois, { 1e6 }, 1e6, 1e6);
        row("Poisson 10^9", Pois, { 1e9 }, 1e9, 1e9);
        row("discrete uniform 6", Disc, { 6 }, 2.5, 35.0 / 12);
        row("hypergeometric 20, 7, 5", Hyper, { 20, 7, 5 }, 1.75, 5 * 0.35 * 0.65 * 15.0 / 19);
        row("geometric 0,3", Geom, { 0.3 }, 1 / 0.3, 0.7 / 0.09);
        row("uniform -1, 3", Unif, { -1, 3 }, 1, 16.0 / 12);
        row("normal 2, 3", Norm, { 2, 3 }, 2, 9);
        row("gamma 3, rate 2", Gamma, { 3, 2 }, 1.5, 0.75);
        row("chi-square 4", Chi, { 4 }, 4, 8);
        row("Student 10", Stud, { 10 }, 0, 1.25);
        row("F 5, 12", Fish, { 5, 12 }, 1.2, 1.08);
    }
    void distributions()
    {
        QFETCH(int, gen);
        QFETCH(std::vector<double>, params);
        QFETCH(double, mean);
        QFETCH(double, variance);
        Random().SetSeed(20240611);
        const int count = 200000;
        const Moments m = Sample(count, [&] { return Call(Gen(gen), params); });
        // Five standard errors of the mean and of the variance (the latter from the sample's
        // fourth moment): a wrong parameterisation is off by many more.
        const long double seMean = std::sqrt(variance / count);
        const long double seVar = std::sqrt((m.m4 - m.var * m.var) / count);
        QVERIFY2(std::fabs(m.mean - mean) < 5 * seMean,
            qPrintable(QStringLiteral("mean %1").arg(double(m.mean), 0, 'g', 10)));
        QVERIFY2(std::fabs(m.var - variance) < 5 * seVar,
            qPrintable(QStringLiteral("variance %1").arg(double(m.var), 0, 'g', 10)));
    }

    void largePoissonKeepsItsMass()
    {
        // The rejection method must give every value its probability, not only the right
        // moments: compare the frequencies of mean +- k sd bands with the normal limit.
        Random().SetSeed(7);
        const double lambda = 1e6;
        const int count = 200000;
        int within1 = 0, within2 = 0;
        for (int i = 0; i < count; ++i) {
            const double d = std::fabs(PoissonVariate(Random(), lambda) - lambda) / 1000.0;
            within1 += d <= 1;
            within2 += d <= 2;
        }
        QVERIFY(std::fabs(within1 / double(count) - 0.6827) < 0.005);
        QVERIFY(std::fabs(within2 / double(count) - 0.9545) < 0.003);
    }
};

QTEST_APPLESS_MAIN(TestVariates)
#include "tst_variates.moc"
