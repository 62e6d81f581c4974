// The report buffer: the fast real writer against the program's number text, and the builder's
// refusal of reports that cannot fit, its cancelling and its progress calls.
#include "common/numtext.h"
#include "common/random.h"
#include "sample/report.h"

#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
QByteArray Fast(long double v)
{
    char buf[RealTextMax];
    return QByteArray(buf, qsizetype(FastRealToChars(v, buf)));
}
QByteArray Slow(long double v)
{
    char buf[RealTextMax];
    return QByteArray(buf, qsizetype(RealToChars(v, buf)));
}
QByteArray Slow(double v)
{
    char buf[RealTextMax];
    return QByteArray(buf, qsizetype(RealToChars(v, buf)));
}
} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        RandomSetWordSource({});
        SetAvailableMemoryProbe({});
    }

    void fastRealWriter_data()
    {
        QTest::addColumn<long double>("value");
        QTest::addColumn<QByteArray>("text");
        auto row = [](const char* name, long double v, const char* t) {
            QTest::newRow(name) << v << QByteArray(t);
        };
        row("zero", 0.0L, "0");
        row("minus zero", -0.0L, "0");
        row("one", 1.0L, "1");
        row("half", -0.5L, "-0,5");
        row("a third", 1.0L / 3, "0,333333333333333");
        row("two thirds rounds up", 2.0L / 3, "0,666666666666667");
        row("smallest positional", 1e-5L, "0,00001");
        row("just below 1e-5", 9.99999999999999e-6L, "9,99999999999999E-6");
        row("largest positional", 999999999999999.0L, "999999999999999");
        row("rounds to 1e15", 999999999999999.6L, "1E15");
        row("rounds up a decade", 9.9999999999999999L, "10");
        row("tie to even, down", 123456789012344.5L, "123456789012344");
        row("tie to even, up", 123456789012345.5L, "123456789012346");
        row("extended precision digit", 0.1234567890123456L, "0,123456789012346");
        row("infinity", std::numeric_limits<long double>::infinity(), "Inf");
    }
    void fastRealWriter()
    {
        QFETCH(long double, value);
        QFETCH(QByteArray, text);
        QCOMPARE(Fast(value), text);
        QCOMPARE(Slow(value), text);
    }

    void fastRealWriterAgreesEverywhere()
    {
        // Normal values as the sample has them, then doubles over the whole exponent range.
        RandomSetSeed(99);
        for (int i = 0; i < 300000; ++i) {
            const long double z = RandomGauss(0, 1) * std::ldexp(1.0L, int(RandomBelow(80)) - 40);
            QCOMPARE(Fast(z), Slow(z));
            const double d = static_cast<double>(z);
            QCOMPARE(Fast(d), Slow(d));
        }
    }

    void reportLayout()
    {
        RandomSetSeed(5);
        SampleParams params;
        params.kind = Distribution::DiscreteUniform;
        params.values = { "alma", "", "körte" };
        QByteArray report;
        const QByteArray head = "fej\n \nminta:\n \n";
        QCOMPARE(BuildReport(report, head, 500, params, int64_t(1) << 30), ReportStatus::Done);
        QVERIFY(report.startsWith(head));
        QVERIFY(report.endsWith('\n'));
        const QList<QByteArray> lines = report.mid(head.size()).chopped(1).split('\n');
        QCOMPARE(lines.size(), 500);
        int seen[3] = {};
        for (const QByteArray& l : lines) {
            const auto at = params.values.indexOf(l);
            QVERIFY2(at >= 0, l.constData());
            ++seen[at];
        }
        QVERIFY(seen[0] > 0 && seen[1] > 0 && seen[2] > 0);
        QCOMPARE(seen[0] + seen[1] + seen[2], 500);
    }

    void tooLargeIsRefusedBeforeAnyDraw_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<bool>("refused");
        const auto normal = int(Distribution::Normal);
        const auto binomial = int(Distribution::Binomial);
        // Head 4 bytes; a normal line at most 24, a binomial n = 1 line exactly 2.
        QTest::newRow("normal fits in half") << normal << 1000 << qint64(2 * (4 + 24000)) << false;
        QTest::newRow("normal one byte over")
            << normal << 1000 << qint64(2 * (4 + 24000) - 2) << true;
        QTest::newRow("binomial counted at 2 bytes")
            << binomial << 1000 << qint64(2 * (4 + 2000)) << false;
        QTest::newRow("largest sample on this machine")
            << normal << INT32_MAX << qint64(AvailableMemoryBytes()) << true;
    }
    void tooLargeIsRefusedBeforeAnyDraw()
    {
        QFETCH(int, kind);
        QFETCH(int, size);
        QFETCH(qint64, available);
        QFETCH(bool, refused);
        int draws = 0;
        RandomSetWordSource([&] { return uint32_t(++draws * 2654435761u); });
        SampleParams params;
        params.kind = Distribution(kind);
        QByteArray report = "old";
        const ReportStatus status = BuildReport(report, "head", size, params, available);
        QCOMPARE(status, refused ? ReportStatus::TooLarge : ReportStatus::Done);
        if (refused) {
            QCOMPARE(draws, 0);
            QVERIFY(report.isEmpty());
        } else {
            QCOMPARE(report.count('\n'), 1000);
        }
    }

    void progressAndCancel_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("stopAfterCalls");
        // Cheap elements are looked at in strides; expensive ones after each element.
        QTest::newRow("normal, to the end") << int(Distribution::Normal) << 1 << -1;
        QTest::newRow("normal, cancelled") << int(Distribution::Normal) << 1 << 3;
        QTest::newRow("binomial n 10^6, to the end")
            << int(Distribution::Binomial) << 1000000 << -1;
        QTest::newRow("binomial n 10^6, cancelled") << int(Distribution::Binomial) << 1000000 << 2;
    }
    void progressAndCancel()
    {
        QFETCH(int, kind);
        QFETCH(int, n);
        QFETCH(int, stopAfterCalls);
        SampleParams params;
        params.kind = Distribution(kind);
        params.n = n;
        const int size = params.kind == Distribution::Normal ? 20000 : 20;
        QList<int64_t> calls;
        QByteArray report;
        const ReportStatus status
            = BuildReport(report, "h\n", size, params, int64_t(1) << 30, [&](int64_t done) {
                  calls << done;
                  return calls.size() != stopAfterCalls;
              });
        const int64_t stride = ProgressStride(params);
        QVERIFY(stride >= 1 && stride <= 8192);
        if (params.kind == Distribution::Binomial)
            QCOMPARE(stride, int64_t(1));
        for (int i = 0; i < calls.size(); ++i)
            QCOMPARE(calls[i], std::min<int64_t>(size, (i + 1) * stride));
        if (stopAfterCalls < 0) {
            QCOMPARE(status, ReportStatus::Done);
            QCOMPARE(calls.last(), int64_t(size));
            QCOMPARE(report.count('\n'), size + 1);
        } else {
            QCOMPARE(status, ReportStatus::Cancelled);
            QCOMPARE(calls.size(), stopAfterCalls);
            QVERIFY(report.isEmpty());
        }
    }
};

QTEST_APPLESS_MAIN(TestReport)
#include "tst_variates_report.moc"
