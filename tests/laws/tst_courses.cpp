// SPDX-License-Identifier: GPL-3.0-or-later
// The courses the laws keep for their charts, against the same quantities computed here the
// long way from a small run whose random words decide every step: the series' means and
// deviations with their bands, the Monte Carlo estimate with its band, drops / crossings with
// the readout's interval, √n·Dn at every kept step (inside a batch too), from the first step on;
// and a statistics run long enough that the grid is thinned.
#include "common/canvas.h"
#include "common/course.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/buffon.h"
#include "laws/monte_carlo.h"
#include "laws/series.h"
#include "laws/statistics.h"
#include "support/core_scene.h"
#include "support/test_state.h"
#include "support/words.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Equal up to the rounding of a few operations, or both missing.
bool Near(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b));
}

#define QVERIFY_NEAR(actual, expected)                                                             \
    QVERIFY2(Near(actual, expected),                                                               \
        qPrintable(QStringLiteral("%1 != %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)))

// The steps the course keeps after n steps, while the grid is not thinned yet.
std::vector<int64_t> KeptSteps(int64_t n)
{
    std::vector<int64_t> steps;
    for (int64_t s = 1; s <= std::min<int64_t>(n, 256); ++s)
        steps.push_back(s);
    for (int64_t i = 1;; ++i) {
        const auto s = int64_t(std::ceil(256 * std::pow(2.0L, static_cast<long double>(i) / 16)));
        if (s > n)
            break;
        steps.push_back(s);
    }
    return steps;
}

// The view's points: those kept, then the step now where it is not one of them.
std::vector<CoursePoint> Shown(const CourseView& view)
{
    std::vector<CoursePoint> points(view.points.begin(), view.points.end());
    if (view.now)
        points.push_back(*view.now);
    return points;
}

// Dn of the first n elements of `sample` over the columns' abscissae.
double Gap(const std::vector<double>& sample, size_t n, const std::vector<double>& abscissae,
    StatisticsSettings::Law law)
{
    std::vector<double> sorted(sample.begin(), sample.begin() + ptrdiff_t(n));
    std::sort(sorted.begin(), sorted.end());
    double gap = 0;
    for (double t : abscissae) {
        const auto below
            = double(std::lower_bound(sorted.begin(), sorted.end(), t) - sorted.begin());
        gap = std::max(gap, std::fabs(below / double(n) - TrueDistribution(law, t)));
    }
    return gap;
}
} // namespace

Q_DECLARE_METATYPE(SeriesRules::Law)
Q_DECLARE_METATYPE(StatisticsSettings::Law)

class TestCourses : public QObject {
    Q_OBJECT
private slots:
    // After the s-th series: the mean of the finals so far (the walk's finals are 2c − n) with
    // the band limit ± 2 standard errors, or the standardised finals' deviation (divisor s).
    void series_data()
    {
        using L = SeriesRules::Law;
        QTest::addColumn<L>("law");
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("successes");
        QTest::newRow("frequency, a single series")
            << L::Frequency << 0.5 << 10 << QList<int> { 4 };
        QTest::newRow("frequency") << L::Frequency << 0.3 << 20 << QList<int> { 3, 9, 0, 20, 6 };
        QTest::newRow("walk, a single series") << L::Walk << 0.5 << 9 << QList<int> { 2 };
        QTest::newRow("walk") << L::Walk << 0.7 << 15 << QList<int> { 15, 0, 8, 11, 10 };
        QTest::newRow("standardised, a single series")
            << L::Standardised << 0.5 << 16 << QList<int> { 8 };
        QTest::newRow("standardised")
            << L::Standardised << 0.2 << 25 << QList<int> { 5, 3, 9, 5, 0, 6 };
    }
    void series()
    {
        QFETCH(SeriesRules::Law, law);
        QFETCH(double, p);
        QFETCH(int, n);
        QFETCH(QList<int>, successes);
        using L = SeriesRules::Law;
        SeriesScene scene(law);
        // Before a setup no limit; after it the limit, and no point yet.
        QVERIFY(std::isnan(scene.demo.CourseChart().limit));
        scene.demo.Reset();
        scene.demo.Setup(p, n);
        const double limit = law == L::Frequency ? n * p : law == L::Walk ? n * (2 * p - 1) : 1;
        QVERIFY_NEAR(scene.demo.CourseChart().limit, limit);
        QVERIFY(Shown(scene.demo.CourseChart()).empty());
        Words words(TrialWords(n, successes), No);
        QVERIFY(scene.demo.RunSeries(int32_t(successes.size()), {}));

        const std::vector<CoursePoint> points = Shown(scene.demo.CourseChart());
        QCOMPARE(points.size(), size_t(successes.size()));
        const double sigma = std::sqrt(n * p * (1 - p));
        double sum = 0, squares = 0;
        for (int s = 1; s <= successes.size(); ++s) {
            const double final = law == L::Walk ? 2 * successes[s - 1] - n : successes[s - 1];
            sum += final;
            squares += final * final;
            const CoursePoint& point = points[size_t(s - 1)];
            QCOMPARE(point.step, int64_t(s));
            const double mean = sum / s;
            const double spread = law == L::Walk ? 2 * sigma : sigma;
            switch (law) {
            case L::Frequency:
            case L::Walk:
                QVERIFY_NEAR(point.value, mean);
                QVERIFY_NEAR(point.low, limit - 2 * spread / std::sqrt(s));
                QVERIFY_NEAR(point.high, limit + 2 * spread / std::sqrt(s));
                break;
            case L::Standardised:
                QVERIFY_NEAR(point.value, std::sqrt(squares / s - mean * mean) / sigma);
                QVERIFY(std::isnan(point.low) && std::isnan(point.high));
                break;
            }
        }
    }

    // 300 series: every one of the first 256 kept, then the grid's steps, and the step now.
    void seriesBeyondTheDenseSteps()
    {
        SeriesScene scene(SeriesRules::Law::Frequency);
        scene.demo.Reset();
        scene.demo.Setup(0.3, 5);
        Random().SetSeed(17);
        QVERIFY(scene.demo.RunSeries(300, {}));
        Random().SetSeed(17);
        std::vector<double> means;
        double sum = 0;
        for (int s = 1; s <= 300; ++s) {
            for (int j = 0; j < 5; ++j)
                sum += Random().Uniform() < 0.3;
            means.push_back(sum / s);
        }
        std::vector<int64_t> expected = KeptSteps(300);
        expected.push_back(300); // the step now, not a grid step
        const std::vector<CoursePoint> points = Shown(scene.demo.CourseChart());
        QCOMPARE(points.size(), expected.size());
        for (size_t i = 0; i < points.size(); ++i) {
            QCOMPARE(points[i].step, expected[i]);
            QVERIFY_NEAR(points[i].value, means[size_t(expected[i] - 1)]);
        }
        // A new setup starts the course again.
        scene.demo.Reset();
        scene.demo.Setup(0.3, 5);
        QVERIFY(Shown(scene.demo.CourseChart()).empty());
    }

    // x² over [0; 1] (m = 0, M = 1, I = 1/3, a hit's chance 1/3): after i points with h hits
    // the estimate h / i, and I ± 2 √((1/3)(2/3) / i).
    void monteCarlo()
    {
        SetupScene<MonteCarloDemo> scene(
            { false, PlotFamily::Base::FixedMin, PlotFamily::Base::ZeroOrMin, nullptr });
        scene.demo.Reset();
        QVERIFY(std::isnan(scene.demo.CourseChart().limit));
        QCOMPARE(
            scene.demo.Setup({ McFunction::Square, 0, 1 }), MonteCarloDemo::SetupResult::Drawn);
        QCOMPARE(scene.demo.FunctionMin, 0.0);
        QCOMPARE(scene.demo.FunctionMax, 1.0);
        QVERIFY_NEAR(scene.demo.CourseChart().limit, 1.0 / 3);
        const QList<bool> hits { true, false, false, true, true, false, false };
        std::deque<uint32_t> words;
        for (bool hit : hits) {
            words.push_back(0x80000000u); // x = 0,5, f(x) = 0,25
            words.push_back(hit ? Yes : No);
        }
        Words source(words, No);
        QCOMPARE(scene.demo.ThrowPoints(hits.size(), {}), int64_t(hits.size()));
        const std::vector<CoursePoint> points = Shown(scene.demo.CourseChart());
        QCOMPARE(points.size(), size_t(hits.size()));
        int h = 0;
        for (int i = 1; i <= hits.size(); ++i) {
            h += hits[i - 1];
            const CoursePoint& point = points[size_t(i - 1)];
            QCOMPARE(point.step, int64_t(i));
            QVERIFY_NEAR(point.value, double(h) / i);
            const double half = 2 * std::sqrt(2.0 / 9 / i);
            QVERIFY_NEAR(point.low, 1.0 / 3 - half);
            QVERIFY_NEAR(point.high, 1.0 / 3 + half);
        }
        // A setup the window refuses leaves no course and no limit.
        scene.demo.Reset();
        QCOMPARE(
            scene.demo.Setup({ McFunction::Ln, 0, 1 }), MonteCarloDemo::SetupResult::OutsideDomain);
        QVERIFY(Shown(scene.demo.CourseChart()).empty());
        QVERIFY(std::isnan(scene.demo.CourseChart().limit));
    }

    // After each drop: drops / crossings (none before the first crossing) and the readout's
    // 95 % interval, from the counts as they stand; 300 drops reach past the dense steps.
    void buffon()
    {
        SetupScene<BuffonDemo> scene(PlotFamily {});
        scene.demo.Open();
        QCOMPARE(scene.demo.CourseChart().limit, std::numbers::pi);
        {
            // The first needle lies flat (angle 0): it crosses nothing.
            Words flat({ 0, 0, 0, 0 });
            scene.demo.Drop(1);
            QCOMPARE(scene.demo.CrossCount, int64_t(0));
        }
        Random().SetSeed(5);
        std::vector<std::pair<int64_t, int64_t>> counts { { 1, 0 } };
        scene.demo.Drop(299, [&] {
            if (scene.demo.DropCount > 1)
                counts.emplace_back(scene.demo.DropCount, scene.demo.CrossCount);
            return true;
        });
        counts.emplace_back(scene.demo.DropCount, scene.demo.CrossCount);
        QCOMPARE(counts.size(), size_t(300));

        std::vector<int64_t> expected = KeptSteps(300);
        expected.push_back(300);
        const std::vector<CoursePoint> points = Shown(scene.demo.CourseChart());
        QCOMPARE(points.size(), expected.size());
        QVERIFY(std::isnan(points[0].value) && std::isnan(points[0].low));
        for (size_t i = 0; i < points.size(); ++i) {
            const auto [drops, crossings] = counts[size_t(expected[i] - 1)];
            QCOMPARE(points[i].step, drops);
            double low = qQNaN(), high = qQNaN();
            if (crossings > 0) {
                QVERIFY(PiInterval(drops, crossings, low, high));
                QVERIFY_NEAR(points[i].value, double(drops) / double(crossings));
            } else {
                QVERIFY(std::isnan(points[i].value));
            }
            QVERIFY_NEAR(points[i].low, low);
            QVERIFY_NEAR(points[i].high, high);
        }
        // The opening starts it again.
        scene.demo.Open();
        QVERIFY(Shown(scene.demo.CourseChart()).empty());
    }

    // √n·Dn at every kept step, within batches as at their ends, against the sample's own Dn.
    void statistics_data()
    {
        using L = StatisticsSettings::Law;
        QTest::addColumn<L>("law");
        QTest::addColumn<QList<int>>("batches");
        QTest::newRow("uniform, the first element") << L::Uniform << QList<int> { 1 };
        QTest::newRow("uniform, batches") << L::Uniform << QList<int> { 3, 1, 40 };
        QTest::newRow("binomial, past the dense steps") << L::Binomial << QList<int> { 2, 298 };
        QTest::newRow("Cauchy") << L::Cauchy << QList<int> { 17 };
    }
    void statistics()
    {
        QFETCH(StatisticsSettings::Law, law);
        QFETCH(QList<int>, batches);
        SetupScene<StatisticsDemo> scene(PlotFamily {});
        QVERIFY(std::isnan(scene.demo.CourseChart().limit));
        scene.demo.Setup({ law });
        QCOMPARE(scene.demo.CourseChart().limit, 1.36);
        Random().SetSeed(31);
        for (int k : batches)
            scene.demo.Batch(k);
        Random().SetSeed(31);
        std::vector<double> sample;
        for (int k : batches)
            for (int i = 0; i < k; ++i)
                sample.push_back(StatisticsSample(law, Random()));
        const std::vector<double> abscissae = scene.demo.Abscissae();
        std::vector<int64_t> expected = KeptSteps(int64_t(sample.size()));
        if (expected.back() != int64_t(sample.size()))
            expected.push_back(int64_t(sample.size()));
        const std::vector<CoursePoint> points = Shown(scene.demo.CourseChart());
        QCOMPARE(points.size(), expected.size());
        for (size_t i = 0; i < points.size(); ++i) {
            const int64_t n = expected[i];
            QCOMPARE(points[i].step, n);
            QVERIFY_NEAR(
                points[i].value, std::sqrt(double(n)) * Gap(sample, size_t(n), abscissae, law));
        }
    }

    // 1,1 million elements in three batches: past 256 · 2^12 the grid has been thinned to every
    // other step, and the kept steps' values are still the sample's own.
    void statisticsThinned()
    {
        using L = StatisticsSettings::Law;
        SetupScene<StatisticsDemo> scene(PlotFamily {});
        scene.demo.Setup({ L::Uniform });
        Random().SetSeed(77);
        const int batches[] = { 1000, 600000, 499000 };
        for (int k : batches)
            scene.demo.Batch(k);
        const CourseRecord& course = scene.demo.Course();
        QCOMPARE(course.Stride(), 2);
        std::vector<int64_t> expected;
        for (int64_t s = 1; s <= 256; ++s)
            expected.push_back(s);
        for (int32_t i = 2; CourseRecord::GridStep(i) <= 1100000; i += 2)
            expected.push_back(CourseRecord::GridStep(i));
        std::vector<int64_t> steps;
        for (const CoursePoint& p : course.Points())
            steps.push_back(p.step);
        QCOMPARE(steps, expected);

        Random().SetSeed(77);
        std::vector<double> sample(1100000);
        for (double& v : sample)
            v = StatisticsSample(L::Uniform, Random());
        const std::vector<double> abscissae = scene.demo.Abscissae();
        // A step within the second batch, the last kept step, and the step now.
        const std::vector<CoursePoint> points = Shown(scene.demo.CourseChart());
        for (const CoursePoint& p :
            { points[300], points[points.size() - 2], points[points.size() - 1] })
            QVERIFY_NEAR(p.value,
                std::sqrt(double(p.step)) * Gap(sample, size_t(p.step), abscissae, L::Uniform));
        QCOMPARE(points.back().step, int64_t(1100000));
    }
};

QTEST_MAIN(TestCourses)
#include "tst_courses.moc"
