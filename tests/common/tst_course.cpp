// SPDX-License-Identifier: GPL-3.0-or-later
// The course a run keeps for its chart: every step up to 256, then the steps of the logarithmic
// grid ⌈256 · 2^(i/16)⌉, every other one dropped each time they overflow their room. The steps
// kept after N steps are computed here from that rule alone and compared with what the record
// kept step by step (so a chart drawn during the run and one drawn after it agree); the room
// stays bounded for any length; the vertical range of the chart.
#include "common/course.h"

#include <QTest>
#include <cmath>
#include <set>

namespace {
// The grid's step of index i, in extended precision.
int64_t GridStep(int64_t i)
{
    return int64_t(std::ceil(256.0L * std::pow(2.0L, static_cast<long double>(i) / 16)));
}

// The steps a run of n steps keeps: the dense ones, and the grid at the finest spacing that
// leaves at most 192 grid points (a spacing doubles only when its points overflow).
std::vector<int64_t> KeptSteps(int64_t n, int64_t (*GridStep)(int64_t) = ::GridStep)
{
    std::vector<int64_t> steps;
    for (int64_t s = 1; s <= std::min<int64_t>(n, 256); ++s)
        steps.push_back(s);
    int64_t stride = 1;
    const auto count = [&](int64_t stride) {
        int64_t c = 0;
        for (int64_t i = stride; GridStep(i) <= n; i += stride)
            ++c;
        return c;
    };
    while (count(stride) > 192)
        stride *= 2;
    for (int64_t i = stride; GridStep(i) <= n; i += stride)
        steps.push_back(GridStep(i));
    return steps;
}

// A value of its own for every step, so a point carries the step it was made at.
CoursePoint PointAt(int64_t step)
{
    return { step, 1.0 / double(step), -double(step), double(step) * 2 };
}

std::vector<int64_t> StepsOf(const CourseRecord& record)
{
    std::vector<int64_t> steps;
    for (const CoursePoint& p : record.Points())
        steps.push_back(p.step);
    return steps;
}
} // namespace

class TestCourse : public QObject {
    Q_OBJECT
private slots:
    void keptSteps_data()
    {
        QTest::addColumn<qint64>("steps");
        QTest::newRow("the first step") << qint64(1);
        QTest::newRow("the last dense step") << qint64(256);
        QTest::newRow("between dense and the grid") << qint64(258);
        QTest::newRow("the first grid step") << qint64(259);
        QTest::newRow("ten thousand") << qint64(10000);
        // 192 grid points reach 256 · 2^12; the next one thins them.
        QTest::newRow("the grid full") << qint64(GridStep(192));
        QTest::newRow("thinned once") << qint64(GridStep(193));
        QTest::newRow("three million") << qint64(3000000);
    }
    void keptSteps()
    {
        QFETCH(qint64, steps);
        CourseRecord record;
        // As a law reports: every step in order, a point for each one wanted.
        for (int64_t s = 1; s <= steps; ++s)
            if (record.Wants(s))
                record.Add(PointAt(s));
        const std::vector<int64_t> expected = KeptSteps(steps);
        QCOMPARE(StepsOf(record), expected);
        QCOMPARE(record.Stride(), steps >= GridStep(193) ? 2 : 1);
        // Each point is the one made at its step.
        for (const CoursePoint& p : record.Points()) {
            const CoursePoint made = PointAt(p.step);
            QCOMPARE(p.value, made.value);
            QCOMPARE(p.low, made.low);
            QCOMPARE(p.high, made.high);
        }
    }

    // Runs of any length: the points stay within their room, the grid's spacing doubling as
    // often as it takes, and what is kept is still the grid's.
    void roomBounded()
    {
        CourseRecord record;
        size_t most = 0;
        for (int64_t step = record.Next(); step < int64_t(1e15); step = record.Next()) {
            record.Add(PointAt(step));
            most = std::max(most, record.Points().size());
        }
        QVERIFY2(most <= 256 + 193, qPrintable(QString::number(most)));
        // 10^15 / 256 is 2^41.8: 669 points of the finest grid, 167 of every fourth.
        QCOMPARE(record.Stride(), 4);
        // Near 10^15 a double's steps are a quarter apart: the record's own grid steps.
        QCOMPARE(StepsOf(record), KeptSteps(record.Points().back().step, [](int64_t i) {
            return CourseRecord::GridStep(int32_t(i));
        }));
    }

    void clearedForANewSetup()
    {
        CourseRecord record;
        for (int64_t s = 1; s <= 1000; ++s)
            if (record.Wants(s))
                record.Add(PointAt(s));
        record.Clear();
        QVERIFY(record.Points().empty());
        QVERIFY(!record.Wants(0));
        QVERIFY(record.Wants(1));
        record.Add(PointAt(1));
        QCOMPARE(StepsOf(record), std::vector<int64_t> { 1 });
    }

    // The range holds the limit and the course from √N on with its band, 10 % more; earlier,
    // wilder values are left to the chart's edge.
    void verticalRange_data()
    {
        QTest::addColumn<double>("limit");
        QTest::addColumn<QList<double>>("values"); // the values of steps 1, 2, ...
        QTest::addColumn<double>("band"); // half-width of a band around the limit (0: none)
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("nothing yet: the limit in the middle")
            << 3.0 << QList<double> {} << 0.0 << 3 - 0.33 << 3 + 0.33;
        QTest::newRow("one step") << 1.0 << QList<double> { 0.0 } << 0.0 << -0.05 << 1.05;
        QTest::newRow("the first steps cut") // √9 = 3: steps 3 … 9
            << 0.0 << QList<double> { 100, -50, 1, 2, -1, 0, 0.5, 1, 0 } << 0.0 << -1.15 << 2.15;
        QTest::newRow("the band counts") // its half-width at step 2: 1/√2
            << 0.0 << QList<double> { 9, 0, 0, 0 } << 1.0 << -1.1 / std::sqrt(2.0)
            << 1.1 / std::sqrt(2.0);
        QTest::newRow("undefined values skipped")
            << 2.0 << QList<double> { qQNaN(), qQNaN(), 2.5 } << 0.0 << 1.975 << 2.525;
    }
    void verticalRange()
    {
        QFETCH(double, limit);
        QFETCH(QList<double>, values);
        QFETCH(double, band);
        std::vector<CoursePoint> points;
        for (int i = 0; i < values.size(); ++i) {
            CoursePoint p { i + 1, values[i] };
            if (band > 0) {
                p.low = limit - band / std::sqrt(i + 1.0);
                p.high = limit + band / std::sqrt(i + 1.0);
            }
            points.push_back(p);
        }
        CourseView view;
        view.limit = limit;
        view.points = points;
        const CourseRange range = CourseYRange(view);
        QFETCH(double, low);
        QFETCH(double, high);
        QVERIFY2(std::fabs(range.low - low) < 1e-12 && std::fabs(range.high - high) < 1e-12,
            qPrintable(QStringLiteral("%1 … %2").arg(range.low).arg(range.high)));
    }
};

QTEST_MAIN(TestCourse)
#include "tst_course.moc"
