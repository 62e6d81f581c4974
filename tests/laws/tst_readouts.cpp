// SPDX-License-Identifier: GPL-3.0-or-later
// The laws' readouts against the same quantities computed here the long way from a small,
// chosen run (the random words decide every trial): the band shares with their bounds, the
// series' means and deviations, the decay's half-life, the Monte Carlo standard error, the
// interval for pi and Dn; with the empty and degenerate runs.
#include "common/canvas.h"
#include "common/numtext.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "common/readout.h"
#include "laws/buffon.h"
#include "laws/decay.h"
#include "laws/large_numbers.h"
#include "laws/monte_carlo.h"
#include "laws/series.h"
#include "laws/statistics.h"
#include "support/core_scene.h"
#include "support/test_state.h"
#include "support/words.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The index-th value of the line that starts with `name` (fails the test when there is none).
QString Value(const Readout& lines, const QString& name, int index = 0)
{
    for (const ReadoutLine& l : lines)
        if (l.pattern.startsWith(name) && index < l.values.size())
            return l.values[index];
    qWarning("no readout line %s", qPrintable(name));
    return QStringLiteral("(none)");
}

// The line that starts with `name` as the panel shows it.
QString Line(const Readout& lines, const QString& name)
{
    for (const ReadoutLine& l : lines)
        if (l.pattern.startsWith(name))
            return ReadoutText({ l });
    qWarning("no readout line %s", qPrintable(name));
    return QStringLiteral("(none)");
}

// The number a value writes, NaN for the dash (and for anything unreadable).
double Number(const QString& text)
{
    double v = NaN;
    if (text == NoValue || !TextToReal(text.toStdString(), v, HungarianNumbers))
        return NaN;
    return v;
}

// Equal up to rounding in the last digits, or both missing.
bool Near(double a, double b, double tolerance = 1e-12)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(b));
}

// A value shown to four significant digits (`digits`) or to four decimals: within half a unit
// of its last place of the expected value, or both missing.
bool Shown(double shown, double expected, bool digits)
{
    if (std::isnan(shown) || std::isnan(expected))
        return std::isnan(shown) && std::isnan(expected);
    const double half = digits ? 5.0001e-4 * std::fabs(expected) : 5.0001e-5;
    return std::fabs(shown - expected) <= half;
}

// 2 (1 - Phi(x)) with Phi from the error function, not erfc.
double TwoSidedTail(double x)
{
    return 2 * (1 - 0.5 * (1 + std::erf(x / std::sqrt(2.0))));
}

#define QVERIFY_NEAR(actual, expected)                                                             \
    QVERIFY2(Near(actual, expected),                                                               \
        qPrintable(QStringLiteral("%1 != %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)))
// The text of a value against the expected value, to four significant digits or four decimals.
#define QVERIFY_DIGITS(text, expected)                                                             \
    QVERIFY2(Shown(Number(text), expected, true),                                                  \
        qPrintable(QStringLiteral("%1 != %2").arg(text).arg(expected, 0, 'g', 17)))
#define QVERIFY_DECIMALS(text, expected)                                                           \
    QVERIFY2(Shown(Number(text), expected, false),                                                 \
        qPrintable(QStringLiteral("%1 != %2").arg(text).arg(expected, 0, 'g', 17)))

} // namespace

Q_DECLARE_METATYPE(Rounding)
Q_DECLARE_METATYPE(SeriesRules::Law)
Q_DECLARE_METATYPE(WeakLawSettings::Law)
Q_DECLARE_METATYPE(StatisticsSettings::Law)

class TestReadouts : public QObject {
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<bool>("blank");
        QTest::addColumn<QString>("expected");
        QTest::newRow("values") << false << QStringLiteral("a: 1 (b: 2)\nc: –\nd");
        QTest::newRow("nothing drawn yet") << true << QStringLiteral("a: – (b: –)\nc: –\nd");
    }
    void text()
    {
        QFETCH(bool, blank);
        QFETCH(QString, expected);
        const Readout lines { { QStringLiteral("a: %1 (b: %2)"),
                                  { QStringLiteral("1"), QStringLiteral("2") } },
            { QStringLiteral("c: %1"), { NoValue } }, { QStringLiteral("d"), {} } };
        QCOMPARE(ReadoutText(lines, blank), expected);
        QCOMPARE(ReadoutText({}, blank), QString());
    }

    // Shares and probabilities to four decimals; the ends of an interval rounded outward, also
    // where value * 10^4 rounds onto a whole number the exact product is not.
    void fourDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<Rounding>("rounding");
        QTest::addColumn<QString>("expected");
        const auto N = Rounding::Nearest, D = Rounding::Down, U = Rounding::Up;
        QTest::newRow("rounded, not cut") << 0.123456 << N << QStringLiteral("0,1235");
        QTest::newRow("two thirds") << 2.0 / 3 << N << QStringLiteral("0,6667");
        QTest::newRow("negative") << -3.99999 << N << QStringLiteral("-4");
        QTest::newRow("just below 0") << -0.00004 << N << QStringLiteral("0");
        QTest::newRow("whole") << 2.0 << N << QStringLiteral("2");
        QTest::newRow("down") << 3.14159 << D << QStringLiteral("3,1415");
        QTest::newRow("up") << 3.14151 << U << QStringLiteral("3,1416");
        QTest::newRow("down, negative") << -0.00001 << D << QStringLiteral("-0,0001");
        QTest::newRow("up, just below 0") << -0.00001 << U << QStringLiteral("0");
        QTest::newRow("down, exact") << 0.5 << D << QStringLiteral("0,5");
        QTest::newRow("up, exact") << 0.5 << U << QStringLiteral("0,5");
        // 1,0001 is 1,000099999999999989..., its product with 10^4 rounds to 10001.
        QTest::newRow("down, product rounded up") << 1.0001 << D << QStringLiteral("1");
        // 0,1 is 0,1000000000000000055...: up is 0,1001, though the product is 1000 exactly.
        QTest::newRow("up, product rounded down") << 0.1 << U << QStringLiteral("0,1001");
        QTest::newRow("none") << NaN << N << NoValue;
    }
    void fourDecimals()
    {
        QFETCH(double, value);
        QFETCH(Rounding, rounding);
        QTEST(ReadoutFourDecimals(value, HungarianNumbers, rounding), "expected");
    }

    // Four significant digits, rounded; whole numbers from 1000 on; the exponent form only
    // outside 10^-5 .. 10^15; the language's decimal separator.
    void number_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("rounded, not cut") << 14.2143902046092 << ',' << QStringLiteral("14,21");
        QTest::newRow("negative") << -2.46666666666667 << ',' << QStringLiteral("-2,467");
        QTest::newRow("trailing zeros dropped") << 0.25 << ',' << QStringLiteral("0,25");
        QTest::newRow("rounds up into the next digit") << 9.99996 << ',' << QStringLiteral("10");
        QTest::newRow("small") << 0.000123456 << ',' << QStringLiteral("0,0001235");
        QTest::newRow("smallest positional") << 1.5e-5 << ',' << QStringLiteral("0,000015");
        QTest::newRow("below 10^-5") << 1.23456e-7 << ',' << QStringLiteral("1,235E-7");
        QTest::newRow("just below 1000") << 999.94 << ',' << QStringLiteral("999,9");
        QTest::newRow("rounds to 1000") << 999.96 << ',' << QStringLiteral("1000");
        QTest::newRow("whole from 1000") << 1234.56 << ',' << QStringLiteral("1235");
        QTest::newRow("large whole") << -123456789.4 << ',' << QStringLiteral("-123456789");
        QTest::newRow("from 10^15") << 6.93147e20 << ',' << QStringLiteral("6,931E20");
        QTest::newRow("zero") << 0.0 << ',' << QStringLiteral("0");
        QTest::newRow("negative zero") << -0.0 << ',' << QStringLiteral("0");
        QTest::newRow("English") << -2.46666666666667 << '.' << QStringLiteral("-2.467");
        QTest::newRow("English, exponent") << 1.23456e-7 << '.' << QStringLiteral("1.235E-7");
    }
    void number()
    {
        QFETCH(double, value);
        QFETCH(char, separator);
        const QString text = ReadoutNumber(value, NumberFormat { separator });
        QTEST(text, "expected");
    }

    // The band's edge decided on the decimal numbers typed: |k/m - p| >= epsilon is outside,
    // also where the binary doubles of p, epsilon and k/m miss it either way.
    void bernoulliBandEdge_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("epsilon");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("successes");
        QTest::addColumn<QString>("share");
        QTest::newRow("4 and 6 of 10 on the edges of 0,5 ± 0,1")
            << 0.5 << 0.1 << 10 << QList<int> { 5, 6, 4, 7, 3 } << QStringLiteral("4 / 5 = 0,8");
        QTest::newRow("45 and 55 of 100 on the edges of 0,5 ± 0,05")
            << 0.5 << 0.05 << 100 << QList<int> { 55, 45, 50 } << QStringLiteral("2 / 3 = 0,6667");
        QTest::newRow("80 of 500 on the edge of 0,1667 - 0,0067")
            << 0.1667 << 0.0067 << 500 << QList<int> { 81, 80, 86, 87 }
            << QStringLiteral("2 / 4 = 0,5");
        QTest::newRow("p = epsilon: both edges")
            << 0.3 << 0.3 << 10 << QList<int> { 3, 6, 0 } << QStringLiteral("2 / 3 = 0,6667");
        QTest::newRow("just wider than the edges")
            << 0.5 << 0.1000000001 << 10 << QList<int> { 6, 4 } << QStringLiteral("0 / 2 = 0");
        QTest::newRow("epsilon above p: only the far edge")
            << 0.3 << 0.7 << 10 << QList<int> { 10, 0 } << QStringLiteral("1 / 2 = 0,5");
        QTest::newRow("epsilon 1: nothing outside")
            << 0.5 << 1.0 << 10 << QList<int> { 10, 0 } << QStringLiteral("0 / 2 = 0");
        QTest::newRow("tiny p, on the edge")
            << 3e-25 << 3e-25 << 10 << QList<int> { 0, 1 } << QStringLiteral("2 / 2 = 1");
        QTest::newRow("tiny epsilon")
            << 0.5 << 1e-30 << 10 << QList<int> { 5, 4 } << QStringLiteral("1 / 2 = 0,5");
    }
    void bernoulliBandEdge()
    {
        QFETCH(double, p);
        QFETCH(double, epsilon);
        QFETCH(int, n);
        QFETCH(QList<int>, successes);
        SetupScene<BernoulliDemo> scene;
        scene.demo.Reset();
        scene.demo.Tolerance = epsilon;
        Words words(TrialWords(n, successes), No);
        scene.demo.Setup(p, n);
        scene.demo.RunTrajectories(int32_t(successes.size()) - 1, {});
        QFETCH(QString, share);
        QCOMPARE(Line(scene.demo.ReadoutLines(HungarianNumbers), "Sávon kívüli"),
            QStringLiteral("Sávon kívüli trajektóriák (p ± ε): ") + share);
    }

    // The weak law's means are sums of reals: within a few units in the last place of the edge
    // is on it.
    void weakLawBandEdge_data()
    {
        QTest::addColumn<double>("epsilon");
        QTest::addColumn<QList<int>>("successes");
        QTest::addColumn<QString>("share");
        QTest::newRow("means 0,6 and 0,4 on the edges of 0,5 ± 0,1")
            << 0.1 << QList<int> { 6, 4, 5 } << QStringLiteral("2 / 3 = 0,6667");
        QTest::newRow("a millionth wider")
            << 0.100001 << QList<int> { 6, 4, 5 } << QStringLiteral("0 / 3 = 0");
        QTest::newRow("well outside") << 0.1 << QList<int> { 8, 1 } << QStringLiteral("2 / 2 = 1");
    }
    void weakLawBandEdge()
    {
        QFETCH(double, epsilon);
        QFETCH(QList<int>, successes);
        WeakLawSettings s; // binomial of order 1: one trial per sample
        s.r = 1;
        s.p = 0.5;
        SetupScene<WeakLawDemo> scene;
        scene.demo.Reset();
        scene.demo.Tolerance = epsilon;
        Words words(TrialWords(10, successes), No);
        scene.demo.Setup(s, 10);
        scene.demo.RunTrajectories(int32_t(successes.size()) - 1, {});
        QCOMPARE(words.taken, int64_t(10 * successes.size()));
        QFETCH(QString, share);
        QCOMPARE(Line(scene.demo.ReadoutLines(HungarianNumbers), "Sávon kívüli"),
            QStringLiteral("Sávon kívüli trajektóriák (μ ± ε): ") + share);
    }

    // Bernoulli trajectories over the first interval of n trials: the main one and the added
    // ones, each with its first successes[i] trials succeeding.
    void bernoulli_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("epsilon");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("successes");
        QTest::newRow("one trajectory, inside") << 0.5 << 0.1 << 10 << QList<int> { 5 };
        QTest::newRow("one trajectory, outside") << 0.5 << 0.1 << 10 << QList<int> { 8 };
        // |6/8 − 0,5| = |2/8 − 0,5| = 0,25 = ε exactly: on the band's edge is outside.
        QTest::newRow("mixed, edge counts as outside")
            << 0.5 << 0.25 << 8 << QList<int> { 5, 6, 2, 8, 4 };
        // 7 / 20 = 0,35: all four on the band's edge.
        QTest::newRow("all equal") << 0.3 << 0.05 << 20 << QList<int> { 7, 7, 7, 7 };
        // p(1 − p) / (m ε²) = 0,25 / (10 · 0,0001) is far above 1: the bound is capped.
        QTest::newRow("bound capped at 1") << 0.5 << 0.01 << 10 << QList<int> { 5, 5 };
        QTest::newRow("p 0,1667, m 100")
            << 0.1667 << 0.02 << 100 << QList<int> { 17, 30, 0, 16, 19, 22 };
    }
    void bernoulli()
    {
        QFETCH(double, p);
        QFETCH(double, epsilon);
        QFETCH(int, n);
        QFETCH(QList<int>, successes);
        SetupScene<BernoulliDemo> scene;
        scene.demo.Reset();
        scene.demo.Tolerance = epsilon;
        Words words(TrialWords(n, successes), No);
        scene.demo.Setup(p, n);
        scene.demo.RunTrajectories(int32_t(successes.size()) - 1, {});
        QCOMPARE(words.taken, int64_t(n) * successes.size());

        // p and ε have four decimals at most here: the edge in whole numbers.
        const int64_t pUnits = std::llround(p * 1e4), eUnits = std::llround(epsilon * 1e4);
        int outside = 0;
        for (int s : successes)
            outside += std::abs(s * int64_t(10000) - pUnits * n) >= eUnits * n;
        const Readout lines = scene.demo.ReadoutLines(HungarianNumbers);
        QCOMPARE(
            Line(lines, "Kísérletek száma"), QStringLiteral("Kísérletek száma (m): %1").arg(n));
        QCOMPARE(Value(lines, "Sávon kívüli trajektóriák (p ± ε): "), QString::number(outside));
        QCOMPARE(Value(lines, "Sávon kívüli", 1), QString::number(successes.size()));
        QVERIFY_DECIMALS(Value(lines, "Sávon kívüli", 2), double(outside) / successes.size());
        QVERIFY_DECIMALS(
            Value(lines, "Csebisev-korlát"), std::min(1.0, p * (1 - p) / n / epsilon / epsilon));
        QVERIFY_DECIMALS(Value(lines, "Normális közelítés"),
            TwoSidedTail(epsilon * std::sqrt(n / (p * (1 - p)))));
    }

    void bernoulliKnownValues()
    {
        // p = 0,5, m = 100, ε = 0,1: Chebyshev 0,25 and 2 (1 − Φ(2)) = 0,0455002638963584.
        SetupScene<BernoulliDemo> scene;
        scene.demo.Reset();
        scene.demo.Tolerance = 0.1;
        Words words(TrialWords(100, { 50 }), No);
        scene.demo.Setup(0.5, 100);
        const Readout lines = scene.demo.ReadoutLines(HungarianNumbers);
        QCOMPARE(ReadoutText(lines),
            QStringLiteral("Kísérletek száma (m): 100\n"
                           "Sávon kívüli trajektóriák (p ± ε): 0 / 1 = 0\n"
                           "Csebisev-korlát: 0,25\n"
                           "Normális közelítés: 0,0455"));
    }

    // The picture in words: nothing before the first picture, then the trajectories, the last
    // trial and how many end outside the band, in both number formats.
    void bernoulliDescription()
    {
        SetupScene<BernoulliDemo> scene;
        scene.demo.Reset();
        QCOMPARE(scene.demo.Description(HungarianNumbers), QStringLiteral("Még nincs ábra."));
        scene.demo.Tolerance = 0.1;
        Words words(TrialWords(100, { 50 }), No);
        scene.demo.Setup(0.5, 100);
        QCOMPARE(scene.demo.Description(HungarianNumbers),
            QStringLiteral("Relatív gyakoriság, p = 0,5: 1 trajektória az m = 100. kísérletig; "
                           "közülük 0 végződik a p ± 0,1 sávon kívül."));
        QCOMPARE(scene.demo.Description(EnglishNumbers),
            QStringLiteral("Relatív gyakoriság, p = 0.5: 1 trajektória az m = 100. kísérletig; "
                           "közülük 0 végződik a p ± 0.1 sávon kívül."));
    }

    // The other windows' pictures in words, from what their cores count: before anything is
    // drawn, then with a few counted; the numbers in both formats.
    void describedFromTheCounts()
    {
        const auto both = [](const auto& core, const char* hungarian) {
            QCOMPARE(core.Description(HungarianNumbers), QString::fromUtf8(hungarian));
            QCOMPARE(core.Description(EnglishNumbers),
                QString::fromUtf8(hungarian)
                    .replace(QStringLiteral("0,"), QStringLiteral("0."))
                    .replace(QStringLiteral("3,3"), QStringLiteral("3.3")));
        };
        BuffonDemo buffon;
        both(buffon, "Párhuzamos vonalak; még nem esett tű.");
        buffon.DropCount = 10;
        both(buffon, "Párhuzamos vonalak: 10 tű, egyik sem esett vonalra.");
        buffon.CrossCount = 3;
        both(buffon,
            "Párhuzamos vonalak: 10 tű, ebből 3 esett vonalra; a kettő aránya 3,333 (π "
            "közelítése).");

        MonteCarloDemo monteCarlo;
        both(monteCarlo, "Még nincs ábra.");
        monteCarlo.LowerEnd = 0;
        monteCarlo.UpperEnd = 2;
        monteCarlo.FunctionMin = 0;
        monteCarlo.FunctionMax = 1;
        both(monteCarlo, "A függvény grafikonja a [0; 2] intervallumon; még nincs pont.");
        monteCarlo.PointCount = 4;
        monteCarlo.HitCount = 1;
        both(monteCarlo,
            "A függvény grafikonja a [0; 2] intervallumon: 4 pont, ebből 1 a grafikon alatt; az "
            "integrál közelítése 0,5.");

        DecayDemo decay;
        both(decay, "Még nincs ábra.");
        decay.DecayProbability = 0.5;
        decay.InitialCount = 100;
        decay.StepsDone = 2;
        decay.Survivors = 30;
        both(decay,
            "Atommagok bomlása, p = 0,5, N(0) = 100: 2 lépés után 30 atommag maradt, a kezdeti "
            "mennyiség 0,3 része.");

        WeakLawDemo weakLaw;
        both(weakLaw, "Még nincs ábra.");
        weakLaw.ExpectedValue = 0.5;
        weakLaw.Tolerance = 0.1;
        weakLaw.IntervalEnd = 100;
        weakLaw.TrajectoryCount = 3;
        weakLaw.OutsideCount = 1;
        both(weakLaw,
            "Mintaátlagok, várható érték 0,5: 3 trajektória az n = 100. elemig; közülük 1 "
            "végződik a várható érték ± 0,1 sávon kívül.");

        both(StatisticsDemo {}, "Még nincs ábra.");
    }

    // Before the first picture, and at the start of every new interval, nothing is counted.
    void largeNumbersBeforeAPicture()
    {
        SetupScene<BernoulliDemo> scene;
        scene.demo.Reset();
        scene.demo.SuccessProbability = 0.5;
        scene.demo.Tolerance = 0.1;
        for (const ReadoutLine& l : scene.demo.ReadoutLines(HungarianNumbers))
            for (const QString& v : l.values)
                QCOMPARE(v, NoValue);
        // Four trajectories, then the next interval: the main trajectory alone is counted.
        Words words({}, Yes); // every trial a success: 1 − 0,5 ≥ ε, outside
        scene.demo.Setup(0.5, 10);
        scene.demo.RunTrajectories(3, {});
        QCOMPARE(Line(scene.demo.ReadoutLines(HungarianNumbers), "Sávon"),
            QStringLiteral("Sávon kívüli trajektóriák (p ± ε): 4 / 4 = 1"));
        scene.demo.NextInterval();
        const Readout lines = scene.demo.ReadoutLines(HungarianNumbers);
        QCOMPARE(Value(lines, "Kísérletek száma"), QStringLiteral("20"));
        QCOMPARE(Value(lines, "Sávon"), QStringLiteral("1"));
        QCOMPARE(Value(lines, "Sávon", 1), QStringLiteral("1"));
    }

    // The weak law's bound needs the variance of one sample; the Cauchy mean has none, and its
    // chance to lie outside 0 ± ε does not shrink with m.
    void weakLaw_data()
    {
        using L = WeakLawSettings::Law;
        QTest::addColumn<L>("law");
        QTest::addColumn<double>("variance"); // NaN: none
        QTest::addColumn<double>("centre");
        QTest::newRow("binomial r 3, p 0,2") << L::Binomial << 3 * 0.2 * 0.8 << 0.6;
        QTest::newRow("uniform [2; 5]") << L::Uniform << 9.0 / 12 << 3.5;
        QTest::newRow("exponential lambda 4") << L::Exponential << 1.0 / 16 << 0.25;
        QTest::newRow("normal m 1, sigma 3") << L::Normal << 9.0 << 1.0;
        QTest::newRow("Cauchy") << L::Cauchy << NaN << 0.0;
    }
    void weakLaw()
    {
        QFETCH(WeakLawSettings::Law, law);
        QFETCH(double, variance);
        QFETCH(double, centre);
        WeakLawSettings s;
        s.law = law;
        s.r = 3;
        s.p = 0.2;
        s.a = 2;
        s.b = 5;
        s.lambda = 4;
        s.m = 1;
        s.sigma = 3;
        s.h = 5;
        constexpr int n = 50;
        constexpr double epsilon = 0.5;
        SetupScene<WeakLawDemo> scene;
        scene.demo.Reset();
        scene.demo.Tolerance = epsilon;
        Random().SetSeed(99);
        scene.demo.Setup(s, n);
        scene.demo.RunTrajectories(4, {});
        // The five means again from the same stream.
        Random().SetSeed(99);
        int outside = 0;
        for (int t = 0; t < 5; ++t) {
            double sum = 0;
            for (int i = 0; i < n; ++i)
                sum += WeakLawSample(s, Random());
            outside += !(std::fabs(sum / n - centre) < epsilon);
        }
        const Readout lines = scene.demo.ReadoutLines(HungarianNumbers);
        QCOMPARE(
            Line(lines, "Mintaelemek száma"), QStringLiteral("Mintaelemek száma (m): %1").arg(n));
        QCOMPARE(Value(lines, "Sávon kívüli"), QString::number(outside));
        QCOMPARE(Value(lines, "Sávon kívüli", 1), QStringLiteral("5"));
        if (std::isnan(variance)) {
            QCOMPARE(lines[1].pattern,
                QStringLiteral("Sávon kívüli trajektóriák (0 ± ε): %1 / %2 = %3"));
            QCOMPARE(Line(lines, "Csebisev-korlát"),
                QStringLiteral("Csebisev-korlát: nincs, a várható érték nem létezik"));
            // P(|mean| ≥ ε) = 1 − 2 arctan(ε) / π for every m.
            QVERIFY_DECIMALS(Value(lines, "Valószínűség (az átlag is Cauchy-eloszlású): "),
                1 - 2 * std::atan(epsilon) / std::numbers::pi);
            return;
        }
        QCOMPARE(
            lines[1].pattern, QStringLiteral("Sávon kívüli trajektóriák (μ ± ε): %1 / %2 = %3"));
        QVERIFY_DECIMALS(
            Value(lines, "Csebisev-korlát"), std::min(1.0, variance / n / (epsilon * epsilon)));
        QVERIFY_DECIMALS(
            Value(lines, "Normális közelítés"), TwoSidedTail(epsilon * std::sqrt(n / variance)));
    }

    // Series with their first successes[s] trials succeeding: the final values' mean and
    // standard deviation (divisor N) against a two-pass computation here.
    void series_data()
    {
        using L = SeriesRules::Law;
        QTest::addColumn<L>("law");
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("successes");
        QTest::newRow("frequency, one series") << L::Frequency << 0.5 << 10 << QList<int> { 4 };
        QTest::newRow("frequency, all equal")
            << L::Frequency << 0.3 << 10 << QList<int> { 3, 3, 3 };
        QTest::newRow("frequency, mixed")
            << L::Frequency << 0.3 << 20 << QList<int> { 3, 9, 0, 20, 6, 6, 7 };
        QTest::newRow("walk, one series") << L::Walk << 0.5 << 9 << QList<int> { 2 };
        QTest::newRow("walk, mixed") << L::Walk << 0.7 << 15 << QList<int> { 15, 0, 8, 11, 10 };
        QTest::newRow("standardised, all equal")
            << L::Standardised << 0.5 << 16 << QList<int> { 8, 8 };
        QTest::newRow("standardised, mixed")
            << L::Standardised << 0.2 << 25 << QList<int> { 5, 3, 9, 5, 0, 6, 5, 4 };
    }
    void series()
    {
        QFETCH(SeriesRules::Law, law);
        QFETCH(double, p);
        QFETCH(int, n);
        QFETCH(QList<int>, successes);
        SeriesScene scene(law);
        scene.demo.Reset();
        scene.demo.Setup(p, n);
        // Before the first series: the count, no mean or deviation yet.
        Readout lines = scene.demo.ReadoutLines(HungarianNumbers);
        QCOMPARE(Value(lines, "Sorozatok száma"), QStringLiteral("0"));
        QCOMPARE(lines[1].values[0], NoValue);
        Words words(TrialWords(n, successes), No);
        QVERIFY(scene.demo.RunSeries(int32_t(successes.size()), {}));

        std::vector<double> finals;
        for (int s : successes)
            finals.push_back(law == SeriesRules::Law::Walk ? 2 * s - n : s);
        const double count = double(finals.size());
        double mean = 0;
        for (double v : finals)
            mean += v / count;
        double variance = 0;
        for (double v : finals)
            variance += (v - mean) * (v - mean) / count;
        const double sigma = std::sqrt(n * p * (1 - p));
        lines = scene.demo.ReadoutLines(HungarianNumbers);
        QCOMPARE(Value(lines, "Sorozatok száma"), QString::number(successes.size()));
        const bool equal
            = std::all_of(finals.begin(), finals.end(), [&](double v) { return v == finals[0]; });
        switch (law) {
        case SeriesRules::Law::Frequency:
            QVERIFY_DIGITS(Value(lines, "A sikerek számának átlaga"), mean);
            QVERIFY_DIGITS(Value(lines, "A sikerek számának átlaga", 1), n * p);
            QVERIFY_DIGITS(Value(lines, "A sikerek számának szórása"), std::sqrt(variance));
            QVERIFY_DIGITS(Value(lines, "A sikerek számának szórása", 1), sigma);
            // Series that all ended alike have no spread at all, not a rounding residue.
            if (equal)
                QCOMPARE(Value(lines, "A sikerek számának szórása"), QStringLiteral("0"));
            break;
        case SeriesRules::Law::Walk:
            QVERIFY_DIGITS(Value(lines, "A végső helyzetek átlaga"), mean);
            QVERIFY_DIGITS(Value(lines, "A végső helyzetek átlaga", 1), n * (2 * p - 1));
            QVERIFY_DIGITS(Value(lines, "A végső helyzetek szórása"), std::sqrt(variance));
            QVERIFY_DIGITS(Value(lines, "A végső helyzetek szórása", 1), 2 * sigma);
            break;
        case SeriesRules::Law::Standardised: {
            // Each value standardised first, then averaged.
            double zMean = 0, zSquares = 0;
            std::map<int, int> tally;
            for (double v : finals) {
                const double z = (v - n * p) / sigma;
                zMean += z / count;
                ++tally[int(v)];
            }
            for (double v : finals) {
                const double z = (v - n * p) / sigma;
                zSquares += (z - zMean) * (z - zMean) / count;
            }
            QVERIFY_DIGITS(Value(lines, "A standardizált értékek átlaga"), zMean);
            QCOMPARE(Value(lines, "A standardizált értékek átlaga", 1), QStringLiteral("0"));
            QVERIFY_DIGITS(Value(lines, "A standardizált értékek szórása"), std::sqrt(zSquares));
            QCOMPARE(Value(lines, "A standardizált értékek szórása", 1), QStringLiteral("1"));
            // The density histogram: share over the class width 1/σ, against φ at every value
            // from the smallest to the largest final value (empty classes included).
            double gap = 0;
            for (int c = tally.begin()->first; c <= tally.rbegin()->first; ++c) {
                const double z = (c - n * p) / sigma;
                const double phi = std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
                const double height = (tally.count(c) ? tally[c] : 0) / count * sigma;
                gap = std::max(gap, std::fabs(height - phi));
            }
            QVERIFY_DIGITS(Value(lines, "Legnagyobb eltérés"), gap);
            break;
        }
        }
        // A new setup forgets the series.
        scene.demo.Reset();
        scene.demo.Setup(p, n);
        lines = scene.demo.ReadoutLines(HungarianNumbers);
        QCOMPARE(Value(lines, "Sorozatok száma"), QStringLiteral("0"));
        QCOMPARE(lines[1].values[0], NoValue);
    }

    // Before any setup there is nothing to show.
    // The picture in words before a setup, after it and after a short chosen run, in both
    // number formats; the distribution view says what it shows instead.
    void seriesDescription_data()
    {
        using L = SeriesRules::Law;
        QTest::addColumn<L>("law");
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("successes");
        QTest::addColumn<char>("decimal");
        QTest::addColumn<QString>("expected");
        QTest::newRow("walk, set up") << L::Walk << 0.5 << 5 << QList<int> {} << ','
                                      << "Bolyongás, p = 0,5, n = 5: még nincs bolyongás.";
        QTest::newRow("walk") << L::Walk << 0.5 << 5 << QList<int> { 4, 1, 3 } << ','
                              << "Bolyongás, p = 0,5, n = 5: eddig 3 bolyongás; a végső helyzetek "
                                 "-3 és 3 között, átlaguk 0,3333; az utolsó bolyongás végső "
                                 "helyzete 1.";
        QTest::newRow("walk, decimal point")
            << L::Walk << 0.5 << 5 << QList<int> { 4, 1, 3 } << '.'
            << "Bolyongás, p = 0.5, n = 5: eddig 3 bolyongás; a végső helyzetek -3 és 3 között, "
               "átlaguk 0.3333; az utolsó bolyongás végső helyzete 1.";
        QTest::newRow("frequency") << L::Frequency << 0.3 << 10 << QList<int> { 3, 7 } << ','
                                   << "Sikerek száma, p = 0,3, n = 10: eddig 2 sorozat; a sikerek "
                                      "száma 3 és 7 között, átlaga 5; az utolsó sorozat sikereinek "
                                      "száma 7.";
        QTest::newRow("standardised")
            << L::Standardised << 0.5 << 16 << QList<int> { 8, 12 } << ','
            << "Standardizált sikerszám, p = 0,5, n = 16: eddig 2 sorozat; a standardizált "
               "értékek 0 és 2 között, átlaguk 1; az utolsó sorozat standardizált értéke 2.";
    }
    void seriesDescription()
    {
        QFETCH(SeriesRules::Law, law);
        QFETCH(double, p);
        QFETCH(int, n);
        QFETCH(QList<int>, successes);
        QFETCH(char, decimal);
        QFETCH(QString, expected);
        const NumberFormat numbers { decimal };
        SeriesScene scene(law);
        QCOMPARE(scene.demo.Description(numbers), QStringLiteral("Még nincs ábra."));
        scene.demo.Reset();
        scene.demo.Setup(p, n);
        Words words(TrialWords(n, successes), No);
        if (!successes.isEmpty())
            QVERIFY(scene.demo.RunSeries(int32_t(successes.size()), {}));
        QCOMPARE(scene.demo.Description(numbers), expected);
        if (successes.isEmpty())
            return;
        QVERIFY(scene.demo.ShowDistribution());
        const QString view = scene.demo.Description(numbers);
        QVERIFY2(view.contains(QStringLiteral(": %1 ").arg(successes.size())), qPrintable(view));
        QVERIFY(view != expected);
    }

    void seriesBeforeASetup()
    {
        SeriesDemo demo(SeriesRules::Walk());
        for (const ReadoutLine& l : demo.ReadoutLines(HungarianNumbers))
            for (const QString& v : l.values)
                QCOMPARE(v, NoValue);
    }

    // N0 = 10, p = 0,5 (K = 3 steps); decays[t] nuclei decay in step t + 1 (a word below 2^31
    // decays).
    void decay_data()
    {
        QTest::addColumn<QList<int>>("decays");
        QTest::addColumn<int>("halfStep"); // 0: not reached
        QTest::newRow("exactly half at once") << QList<int> { 5, 0, 0 } << 1;
        QTest::newRow("one short of half, then more") << QList<int> { 4, 1, 2 } << 2;
        QTest::newRow("never half") << QList<int> { 1, 1, 1 } << 0;
        QTest::newRow("all at once") << QList<int> { 10 } << 1;
    }
    void decay()
    {
        QFETCH(QList<int>, decays);
        QFETCH(int, halfStep);
        SetupScene<DecayDemo> scene(
            { false, PlotFamily::Base::FixedZero, PlotFamily::Base::FixedZero, nullptr });
        for (const ReadoutLine& l : scene.demo.ReadoutLines(HungarianNumbers))
            for (const QString& v : l.values)
                QCOMPARE(v, NoValue);
        std::deque<uint32_t> words;
        int left = 10;
        for (int d : decays) {
            for (int i = 0; i < left; ++i)
                words.push_back(i < d ? Yes : No);
            left -= d;
        }
        Words source(words, No);
        scene.demo.Setup({ 0.5, 10 });
        QCOMPARE(scene.demo.Steps, 3);
        scene.demo.Run({});
        QCOMPARE(source.taken, int64_t(words.size()));
        const Readout lines = scene.demo.ReadoutLines(HungarianNumbers);
        // ln 2 / (−ln 0,5) is 1 exactly.
        QCOMPARE(Value(lines, "Első lépés", 1), QStringLiteral("1"));
        QCOMPARE(Value(lines, "Első lépés"), halfStep ? QString::number(halfStep) : NoValue);
        const int steps = int(decays.size());
        QCOMPARE(Value(lines, "Lépések száma"), QString::number(steps));
        QVERIFY_DECIMALS(Value(lines, "Megmaradt hányad"), left / 10.0);
        QVERIFY_DECIMALS(Value(lines, "Megmaradt hányad", 1), std::pow(0.5, steps));
    }

    void decayHalfLife()
    {
        SetupScene<DecayDemo> scene(
            { false, PlotFamily::Base::FixedZero, PlotFamily::Base::FixedZero, nullptr });
        Random().SetSeed(5);
        scene.demo.Setup({ 0.1667, 1000 });
        const Readout lines = scene.demo.ReadoutLines(HungarianNumbers);
        QVERIFY_DIGITS(Value(lines, "Első lépés", 1), std::log(2.0) / -std::log(1 - 0.1667));
        QCOMPARE(Value(lines, "Lépések száma"), QStringLiteral("0"));
        QCOMPARE(Value(lines, "Megmaradt hányad"), QStringLiteral("1"));
    }

    // x² over [0; 1] with `hits` of `points` under the graph: x = 0,5 always, y at the box's
    // bottom (a hit) or top (a miss).
    void monteCarlo_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("hits");
        QTest::newRow("one point, a hit") << 1 << 1;
        QTest::newRow("all missed") << 4 << 0;
        QTest::newRow("1 of 4") << 4 << 1;
        QTest::newRow("7 of 20") << 20 << 7;
    }
    void monteCarlo()
    {
        QFETCH(int, points);
        QFETCH(int, hits);
        SetupScene<MonteCarloDemo> scene(
            { false, PlotFamily::Base::FixedMin, PlotFamily::Base::ZeroOrMin, nullptr });
        scene.demo.Reset();
        QCOMPARE(
            scene.demo.Setup({ McFunction::Square, 0, 1 }), MonteCarloDemo::SetupResult::Drawn);
        for (const ReadoutLine& l : scene.demo.ReadoutLines(HungarianNumbers))
            for (const QString& v : l.values)
                QCOMPARE(v, NoValue);
        std::deque<uint32_t> words;
        for (int i = 0; i < points; ++i) {
            words.push_back(0x80000000u);
            words.push_back(i < hits ? Yes : No);
        }
        Words source(words, No);
        QCOMPARE(scene.demo.ThrowPoints(points, {}), int64_t(points));
        QCOMPARE(scene.demo.HitCount, int64_t(hits));
        const double m = scene.demo.FunctionMin, M = scene.demo.FunctionMax;
        const double q = double(hits) / points;
        const double se = (M - m) * std::sqrt(q * (1 - q) / points);
        const Readout lines = scene.demo.ReadoutLines(HungarianNumbers);
        // All points hit or all missed: no spread, so no standard error to show.
        if (se == 0)
            QCOMPARE(Value(lines, "Standard hiba"), NoValue);
        else
            QVERIFY_DIGITS(Value(lines, "Standard hiba"), se);
        // The error the window shows, as it shows it.
        QCOMPARE(lines[1].values[0],
            scene.demo.ErrorText(HungarianNumbers).section(QStringLiteral(" = "), 1));
        const double error = (m + (M - m) * q) - 1.0 / 3;
        if (se == 0)
            QCOMPARE(lines[2].values[0], NoValue);
        else
            QVERIFY_DIGITS(lines[2].values[0], error / se);
    }

    // The interval's ends q solve (q̂ − q)² = z² q (1 − q) / n, turned over into 1/q; the
    // estimate lies between them.
    void piInterval_data()
    {
        QTest::addColumn<qint64>("drops");
        QTest::addColumn<qint64>("crossings");
        QTest::addColumn<QString>("piInside");
        QTest::newRow("one needle, crossed") << qint64(1) << qint64(1) << "igen";
        QTest::newRow("every needle crossed") << qint64(50) << qint64(50) << "nem";
        QTest::newRow("1000 of 3183") << qint64(3183) << qint64(1000) << "igen";
        QTest::newRow("far from 1/pi") << qint64(1000) << qint64(400) << "nem";
        QTest::newRow("a million") << qint64(1000000) << qint64(318310) << "igen";
        // The upper end 3,14159520 lies just above pi, the lower end 3,14159336 just below
        // 3,1416: whether pi is inside is read off the ends as shown.
        QTest::newRow("upper end just above pi") << qint64(81) << qint64(34) << "igen";
        QTest::newRow("lower end within 10^-4 above pi") << qint64(521) << qint64(145) << "igen";
    }
    void piInterval()
    {
        QFETCH(qint64, drops);
        QFETCH(qint64, crossings);
        QFETCH(QString, piInside);
        double low = 0, high = 0;
        QVERIFY(PiInterval(drops, crossings, low, high));
        const double z = 1.959963984540054, n = double(drops), estimate = double(crossings) / n;
        for (double end : { low, high }) {
            const double q = 1 / end;
            QVERIFY_NEAR((estimate - q) * (estimate - q) + 1, z * z * q * (1 - q) / n + 1);
        }
        QVERIFY(low <= n / crossings && n / crossings <= high);
        QVERIFY(low < high);
        BuffonDemo demo;
        demo.DropCount = drops;
        demo.CrossCount = crossings;
        const Readout lines = demo.ReadoutLines(HungarianNumbers);
        // The ends as shown: four decimals at most, rounded outward, so the shown interval
        // holds the computed one.
        const QString shown = Line(lines, "95 %-os intervallum");
        const double shownLow = Number(Value(lines, "95 %-os intervallum"));
        const double shownHigh = Number(Value(lines, "95 %-os intervallum", 1));
        QCOMPARE(shown,
            QStringLiteral("95 %-os intervallum π-re: [%1; %2]")
                .arg(Value(lines, "95 %-os intervallum"), Value(lines, "95 %-os intervallum", 1)));
        for (double end : { shownLow, shownHigh })
            QVERIFY2(std::fabs(end * 1e4 - std::round(end * 1e4)) < 1e-6, qPrintable(shown));
        QVERIFY2(shownLow <= low && low - shownLow < 1e-4, qPrintable(shown));
        QVERIFY2(high <= shownHigh && shownHigh - high < 1e-4, qPrintable(shown));
        QCOMPARE(Value(lines, "π benne van"), piInside);
        QCOMPARE(piInside == QStringLiteral("igen"),
            shownLow <= std::numbers::pi && std::numbers::pi <= shownHigh);
    }

    void piIntervalWithoutACrossing()
    {
        double low = 0, high = 0;
        QVERIFY(!PiInterval(0, 0, low, high));
        QVERIFY(!PiInterval(20, 0, low, high));
        BuffonDemo demo;
        demo.DropCount = 20;
        for (const ReadoutLine& l : demo.ReadoutLines(HungarianNumbers))
            for (const QString& v : l.values)
                QCOMPARE(v, NoValue);
    }

    // Dn over the columns against every element compared with every column's abscissa.
    void statistics_data()
    {
        using L = StatisticsSettings::Law;
        QTest::addColumn<L>("law");
        QTest::addColumn<QList<double>>("batches"); // k of each batch
        QTest::newRow("uniform, one element") << L::Uniform << QList<double> { 1 };
        QTest::newRow("uniform, batches") << L::Uniform << QList<double> { 3, 1, 40 };
        QTest::newRow("exponential") << L::Exponential << QList<double> { 25 };
        QTest::newRow("binomial") << L::Binomial << QList<double> { 2, 30 };
        QTest::newRow("Cauchy") << L::Cauchy << QList<double> { 17 };
    }
    void statistics()
    {
        QFETCH(StatisticsSettings::Law, law);
        QFETCH(QList<double>, batches);
        SetupScene<StatisticsDemo> scene;
        for (const ReadoutLine& l : scene.demo.ReadoutLines(HungarianNumbers))
            QCOMPARE(l.values[0], NoValue);
        scene.demo.Setup({ law });
        Readout lines = scene.demo.ReadoutLines(HungarianNumbers);
        QCOMPARE(Value(lines, "Mintaelemek száma"), QStringLiteral("0"));
        QCOMPARE(Value(lines, "Legnagyobb eltérés"), NoValue);
        Random().SetSeed(31);
        for (double k : batches)
            scene.demo.Batch(int64_t(k));
        Random().SetSeed(31);
        std::vector<double> sample;
        for (double k : batches)
            for (int i = 0; i < int(k); ++i)
                sample.push_back(StatisticsSample(law, Random()));
        double gap = 0;
        for (double t : scene.demo.Abscissae()) {
            const double below = double(
                std::count_if(sample.begin(), sample.end(), [t](double x) { return x < t; }));
            gap = std::max(
                gap, std::fabs(below / double(sample.size()) - TrueDistribution(law, t)));
        }
        lines = scene.demo.ReadoutLines(HungarianNumbers);
        QCOMPARE(Value(lines, "Mintaelemek száma"), QString::number(sample.size()));
        QVERIFY_DECIMALS(Value(lines, "Legnagyobb eltérés"), gap);
        QVERIFY_DIGITS(Value(lines, "√n · Dn"), std::sqrt(double(sample.size())) * gap);
        QCOMPARE(Value(lines, "√n · Dn", 1), QStringLiteral("1,36"));
    }

    // Samples whose largest gap lies at an end of the plot: Cauchy elements all left of −4 (the
    // first column's gap, 1 − F(−4)), and exponential elements of u = 0, +inf, right of every
    // column (the last column's gap, F(4)).
    void statisticsGapAtTheEnds_data()
    {
        using L = StatisticsSettings::Law;
        QTest::addColumn<L>("law");
        QTest::addColumn<QList<uint32_t>>("words");
        QTest::addColumn<double>("expected");
        // Numerator u1 = −0,5 (−1,665…), denominator u1 = 0,999 (0,063…): about −26.
        const QList<uint32_t> farLeft { 0x40000000u, 0x80000000u, 0xFFDF3B64u, 0x80000000u };
        QTest::newRow("Cauchy, far left")
            << L::Cauchy << farLeft + farLeft << 1 - (std::atan(-4.0) / std::numbers::pi + 0.5);
        QTest::newRow("exponential, +inf")
            << L::Exponential << QList<uint32_t> { 0u, 0u, 0u } << 1 - std::exp(-4.0);
    }
    void statisticsGapAtTheEnds()
    {
        QFETCH(StatisticsSettings::Law, law);
        QFETCH(QList<uint32_t>, words);
        QFETCH(double, expected);
        SetupScene<StatisticsDemo> scene;
        scene.demo.Setup({ law });
        const std::vector<double> t = scene.demo.Abscissae();
        Words source(std::deque<uint32_t>(words.begin(), words.end()));
        const int64_t k = law == StatisticsSettings::Law::Cauchy ? 2 : 3;
        scene.demo.Batch(k);
        QCOMPARE(source.taken, int64_t(words.size()));
        QVERIFY(scene.demo.SampleValue < t.front() || scene.demo.SampleValue > t.back());
        // The columns' ends lie within a column's width of ±4 (Cauchy) or of 4 (exponential).
        const QString gapText
            = Value(scene.demo.ReadoutLines(HungarianNumbers), "Legnagyobb eltérés");
        const double gap = Number(gapText);
        const double end = law == StatisticsSettings::Law::Cauchy ? t.front() : t.back();
        const double f = TrueDistribution(law, end);
        QVERIFY_DECIMALS(gapText, law == StatisticsSettings::Law::Cauchy ? 1 - f : f);
        QVERIFY(std::fabs(gap - expected) < 0.01);
    }

    // After one element Fn jumps from 0 to 1 at it: Dn is the larger of F just below it and
    // 1 − F just above it, over the columns.
    void statisticsOneElement()
    {
        SetupScene<StatisticsDemo> scene;
        scene.demo.Setup({ StatisticsSettings::Law::Uniform });
        Words source({ 0x40000000u }); // u = 0,25
        scene.demo.Batch(1);
        const std::vector<double> t = scene.demo.Abscissae();
        double below = 0, above = 1;
        for (double x : t) {
            if (x <= 0.25)
                below = std::max(below, std::clamp(x, 0.0, 1.0));
            else
                above = std::min(above, std::clamp(x, 0.0, 1.0));
        }
        const double expected = std::max(below, 1 - above);
        QVERIFY(expected > 0.7 && expected < 0.76);
        QVERIFY_DECIMALS(
            Value(scene.demo.ReadoutLines(HungarianNumbers), "Legnagyobb eltérés"), expected);
    }
};

QTEST_MAIN(TestReadouts)
#include "tst_readouts.moc"
