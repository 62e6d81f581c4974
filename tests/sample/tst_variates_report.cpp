// SPDX-License-Identifier: GPL-3.0-or-later
// The report buffer: the fast real writer against the program's number text, and the builder's
// refusal of reports that cannot fit, its cancelling and its progress calls.
#include "common/numtext.h"
#include "common/random.h"
#include "sample/report.h"
#include "support/test_state.h"

#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <string_view>
#include <system_error>

namespace {
// Writes v with the fast writer into a stack buffer of RealTextMax bytes and keeps only the length
// it returns; the expected texts below show these number settings give a decimal comma and an
// upper-case E.
QByteArray Fast(long double v)
{
    char buf[RealTextMax];
    return QByteArray(buf, qsizetype(FastRealToChars(v, buf, HungarianNumbers)));
}
// The reference writer on long double; each fast result must match it byte for byte.
QByteArray Slow(long double v)
{
    char buf[RealTextMax];
    return QByteArray(buf, qsizetype(RealToChars(v, buf, HungarianNumbers)));
}
// The double overload lets the agreement test compare values that were rounded to double, while
// Fast(d) still promotes them to long double.
QByteArray Slow(double v)
{
    char buf[RealTextMax];
    return QByteArray(buf, qsizetype(RealToChars(v, buf, HungarianNumbers)));
}
} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this after every test function, so a planted word source or a throwing probe
    // never carries over into the next test.
    void cleanup()
    {
        Random().SetWordSource({});
        SetAvailableMemoryProbe({});
        SetAllocationProbe({});
    }

    // The rows cover the sign of zero, rounding to 15 significant digits, the switch to exponent
    // form below 1e-5 and at 1e15, ties to even, and infinity.
    void fastRealWriter_data()
    {
        QTest::addColumn<long double>("value");
        QTest::addColumn<QByteArray>("text");
        auto row = [](const char* name, long double v, const char* t) {
            QTest::newRow(name) << v << QByteArray(t);
        };
        row("zero", 0.0L, "0");
        // Negative zero is written without a sign.
        row("minus zero", -0.0L, "0");
        row("one", 1.0L, "1");
        row("half", -0.5L, "-0,5");
        // Fifteen significant digits: fifteen threes, with no rounding up.
        row("a third", 1.0L / 3, "0,333333333333333");
        row("two thirds rounds up", 2.0L / 3, "0,666666666666667");
        row("smallest positional", 1e-5L, "0,00001");
        // Anything below 1e-5 leaves positional form, even when its 15 digits would still fit.
        row("just below 1e-5", 9.99999999999999e-6L, "9,99999999999999E-6");
        row("largest positional", 999999999999999.0L, "999999999999999");
        // Rounding to 15 digits carries into a sixteenth digit, so the result moves to exponent
        // form.
        row("rounds to 1e15", 999999999999999.6L, "1E15");
        // Fifteen nines round up to 10,0000…, and the trailing zeros and the comma are dropped.
        row("rounds up a decade", 9.9999999999999999L, "10");
        // Halfway cases go to the even last digit: 344.5 goes down to 344, and 345.5 in the next
        // row goes up to 346.
        row("tie to even, down", 123456789012344.5L, "123456789012344");
        row("tie to even, up", 123456789012345.5L, "123456789012346");
        // A sixteenth digit of 6 makes the fifteenth digit round from 5 to 6.
        row("extended precision digit", 0.1234567890123456L, "0,123456789012346");
        row("infinity", std::numeric_limits<long double>::infinity(), "Inf");
    }
    void fastRealWriter()
    {
        QFETCH(long double, value);
        QFETCH(QByteArray, text);
        // Both writers are checked against the expected text, not just against each other.
        QCOMPARE(Fast(value), text);
        QCOMPARE(Slow(value), text);
    }

    // With the fixed seed the run is repeatable; the scale 2^(k-40) with k in [0, 80) spreads
    // magnitudes from about 1e-12 to 1e12, across the 1e-5 switch.
    void fastRealWriterAgreesEverywhere()
    {
        // Normal values as the sample has them, then doubles over the whole exponent range.
        Random().SetSeed(99);
        for (int i = 0; i < 300000; ++i) {
            const long double z
                = Random().Gauss(0, 1) * std::ldexp(1.0L, int(Random().Below(80)) - 40);
            QCOMPARE(Fast(z), Slow(z));
            const double d = static_cast<double>(z);
            QCOMPARE(Fast(d), Slow(d));
        }
    }

    // A discrete uniform report is the head copied verbatim, then one value per line and a final
    // newline; seed 5 keeps the every-value-seen check deterministic.
    void reportLayout()
    {
        Random().SetSeed(5);
        SampleParams params;
        params.random = &Random();
        params.kind = Distribution::DiscreteUniform;
        params.values = { "alma", "", "körte" };
        QByteArray report;
        const QByteArray head = "fej\n \nminta:\n \n";
        QCOMPARE(BuildReport(report, head, 500, params, int64_t(1) << 30), ReportStatus::Done);
        QVERIFY(report.startsWith(head));
        QVERIFY(report.endsWith('\n'));
        // Dropping the head and the last newline leaves exactly 500 pieces; an empty value shows
        // up as an empty piece.
        const QList<QByteArray> lines = report.mid(head.size()).chopped(1).split('\n');
        QCOMPARE(lines.size(), 500);
        int seen[3] = {};
        for (const QByteArray& l : lines) {
            // An empty line matches the empty value at index 1.
            const auto at = params.values.indexOf(l);
            QVERIFY2(at >= 0, l.constData());
            ++seen[at];
        }
        QVERIFY(seen[0] > 0 && seen[1] > 0 && seen[2] > 0);
        QCOMPARE(seen[0] + seen[1] + seen[2], 500);
    }

    // A report is refused when twice its largest possible size is more than the memory given.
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
        // 48006 available is half of 24003, one byte short of 24004.
        QTest::newRow("normal one byte over")
            << normal << 1000 << qint64(2 * (4 + 24000) - 2) << true;
        // Binomial with the default n = 1: one digit and a newline per line, so 2 × (4 + 2000) =
        // 4008 is just enough.
        QTest::newRow("binomial counted at 2 bytes")
            << binomial << 1000 << qint64(2 * (4 + 2000)) << false;
        // About 2^31 × 24 bytes of lines are counted against what AvailableMemoryBytes reports.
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
        // The planted source counts the words taken, so a refusal can be shown to have drawn
        // nothing.
        Random().SetWordSource([&] { return uint32_t(++draws * 2654435761u); });
        SampleParams params;
        params.random = &Random();
        params.kind = Distribution(kind);
        // Pre-filled so the test sees that a refusal empties the report rather than leaving the
        // old text.
        QByteArray report = "old";
        const ReportStatus status = BuildReport(report, "head", size, params, available);
        QCOMPARE(status, refused ? ReportStatus::TooLarge : ReportStatus::Done);
        if (refused) {
            QCOMPARE(draws, 0);
            QVERIFY(report.isEmpty());
        } else {
            // The head "head" has no newline, so the count is exactly one per element.
            QCOMPARE(report.count('\n'), 1000);
        }
    }

    void progressAndCancel_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("stopAfterCalls");
        QTest::addColumn<int>("threads");
        // Cheap elements are looked at in strides; expensive ones after each element. The
        // progress calls are the same whether workers write the text or not.
        const auto normal = int(Distribution::Normal);
        // A stopAfterCalls of -1 never equals the call count, so the run goes to the end.
        QTest::newRow("normal, to the end") << normal << 1 << -1 << 1;
        QTest::newRow("normal, cancelled") << normal << 1 << 3 << 1;
        QTest::newRow("normal, 3 threads, to the end") << normal << 1 << -1 << 3;
        QTest::newRow("normal, 3 threads, cancelled") << normal << 1 << 3 << 3;
        QTest::newRow("binomial n 10^6, to the end")
            << int(Distribution::Binomial) << 1000000 << -1 << 0;
        QTest::newRow("binomial n 10^6, cancelled")
            << int(Distribution::Binomial) << 1000000 << 2 << 0;
    }
    void progressAndCancel()
    {
        QFETCH(int, kind);
        QFETCH(int, n);
        QFETCH(int, stopAfterCalls);
        QFETCH(int, threads);
        SampleParams params;
        params.random = &Random();
        params.kind = Distribution(kind);
        params.n = n;
        // 20000 cheap normal elements span several strides; 20 binomial elements with n = 10^6 are
        // costly, so each one is reported.
        const int size = params.kind == Distribution::Normal ? 20000 : 20;
        QList<int64_t> calls;
        QByteArray report;
        const ReportStatus status = BuildReport(report, "h\n", size, params, int64_t(1) << 30,
            [&](int64_t done) {
                calls << done;
                // Returning false on the stopAfterCalls-th call is what cancels the report.
                return calls.size() != stopAfterCalls;
            },
            { threads, 0 });
        const int64_t stride = ProgressStride(params);
        QVERIFY(stride >= 1 && stride <= 8192);
        if (params.kind == Distribution::Binomial)
            QCOMPARE(stride, int64_t(1));
        for (int i = 0; i < calls.size(); ++i)
            QCOMPARE(calls[i], std::min<int64_t>(size, (i + 1) * stride));
        if (stopAfterCalls < 0) {
            QCOMPARE(status, ReportStatus::Done);
            QCOMPARE(calls.last(), int64_t(size));
            // size element lines plus the newline of the head "h\n".
            QCOMPARE(report.count('\n'), size + 1);
        } else {
            QCOMPARE(status, ReportStatus::Cancelled);
            // No progress call follows the one that cancelled, and the partly built report is
            // dropped.
            QCOMPARE(calls.size(), stopAfterCalls);
            QVERIFY(report.isEmpty());
        }
    }

    void sameBytesOnAnyNumberOfThreads_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("chunkWords");
        QTest::addColumn<bool>("planted");
        auto row = [](const char* name, Distribution d, int n, int m, int size, qint64 chunk,
                       bool planted = false) {
            QTest::newRow(name) << int(d) << n << m << size << chunk << planted;
        };
        using D = Distribution;
        // Default chunks, three or more of them with a part-filled last one.
        row("binomial", D::Binomial, 7, 1, 30001, 0);
        row("Poisson", D::Poisson, 3, 1, 30001, 0);
        row("discrete uniform", D::DiscreteUniform, 1, 1, 30001, 0);
        row("hypergeometric", D::Hypergeometric, 5, 1, 30001, 0);
        row("geometric", D::Geometric, 1, 1, 30001, 0);
        row("uniform", D::Uniform, 1, 1, 40001, 0);
        row("normal", D::Normal, 1, 1, 20001, 0);
        row("gamma 3", D::Gamma, 3, 1, 12001, 0);
        row("chi-square 5", D::ChiSquare, 5, 1, 4001, 0);
        row("Student 3", D::Student, 3, 1, 5001, 0);
        row("Fisher 2, 3", D::Fisher, 2, 3, 4001, 0);
        // Chunks of a few elements, and elements larger than a chunk.
        row("uniform, 7-word chunks", D::Uniform, 1, 1, 1001, 7);
        row("normal, 7-word chunks", D::Normal, 1, 1, 1001, 7);
        row("gamma 3, 7-word chunks", D::Gamma, 3, 1, 1001, 7);
        row("chi-square 5, one element a chunk", D::ChiSquare, 5, 1, 301, 7);
        row("Student 1, 7-word chunks", D::Student, 1, 1, 1001, 7);
        row("Fisher 1, 4, one element a chunk", D::Fisher, 1, 4, 301, 7);
        // A single element, smaller than any chunk.
        row("normal, one element", D::Normal, 1, 1, 1, 0);
        // Words that make the generators draw again: polar values of exactly 0 (an all-zero
        // divisor), uniforms of exactly 0 (gamma) and rejected pairs.
        row("gamma 2, zero uniforms", D::Gamma, 2, 1, 3001, 64, true);
        row("Student 1, zero divisors", D::Student, 1, 1, 3001, 64, true);
        row("Fisher 2, 1, zero divisors", D::Fisher, 2, 1, 3001, 64, true);
        row("chi-square 2, zero values", D::ChiSquare, 2, 1, 3001, 64, true);
    }
    void sameBytesOnAnyNumberOfThreads()
    {
        QFETCH(int, kind);
        QFETCH(int, n);
        QFETCH(int, m);
        QFETCH(int, size);
        QFETCH(qint64, chunkWords);
        QFETCH(bool, planted);
        SampleParams params;
        params.random = &Random();
        params.kind = Distribution(kind);
        params.n = n;
        params.m = m;
        // One parameter set serves every kind; each kind reads only the fields it uses.
        params.N = 12;
        params.M = 4;
        params.p = params.kind == Distribution::Geometric ? 0.05 : 0.3;
        params.lambda = 2.5;
        params.a = -3;
        params.b = 7.25;
        params.mean = 1.5;
        params.sigma = 0.75;
        params.values = { "alma", "körte", "" };
        QByteArray single;
        int64_t singleWords = 0;
        // The one-thread run is the reference for the bytes and for where the stream ends up.
        for (int threads : { 1, 2, 5 }) {
            int64_t words = 0;
            uint32_t lcg = 12345;
            if (planted) {
                Random().SetWordSource([&] {
                    // A fixed recurrence restarted from 12345, so each thread count sees the same
                    // words; `words` counts how many were taken.
                    lcg = lcg * 1664525u + 1013904223u;
                    ++words;
                    // Every fifth word is 2^31 (u = 0, a polar value of 0 where it comes first in
                    // its pair), every seventh is 0.
                    return words % 5 == 0 ? 0x80000000u : words % 7 == 0 ? 0u : lcg;
                });
            } else {
                // The seeded stream restarts on every pass, so each thread count begins from the
                // same place.
                Random().SetSeed(2024);
            }
            QByteArray report;
            QCOMPARE(BuildReport(report, "fej\n", size, params, int64_t(1) << 30, {},
                         { threads, chunkWords }),
                ReportStatus::Done);
            QCOMPARE(report.count('\n'), size + 1);
            // The stream goes on from the same place.
            if (!planted)
                words = Random().Word();
            if (threads == 1) {
                single = report;
                singleWords = words;
            } else {
                QCOMPARE(words, singleWords);
                // Reports the first line that differs; if every shared line matches, the
                // difference can only be in length.
                if (report != single) {
                    const auto a = report.split('\n'), b = single.split('\n');
                    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
                        QVERIFY2(a[i] == b[i],
                            qPrintable(QStringLiteral("%1 threads, line %2: %3, one thread: %4")
                                           .arg(threads)
                                           .arg(i)
                                           .arg(QString::fromUtf8(a[i]), QString::fromUtf8(b[i]))));
                    QFAIL("the reports differ in length");
                }
            }
            // Clears the planted source so the next seeded pass reads the seeded stream.
            Random().SetWordSource({});
        }
    }

    // Each row makes one named allocation step throw, either on one of its calls or on every call.
    void memoryOrThreadsRunOutOnSeveralThreads_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("failAt"); // the call of the step that fails; 0: every call
        QTest::addColumn<bool>("refusedThread"); // std::system_error instead of std::bad_alloc
        QTest::addColumn<bool>("refused");
        // Before the first draw, a lack of memory refuses the report and leaves the stream;
        // a chunk that cannot be queued, or that no worker takes because the system started
        // fewer of them or none, is written by the drawing thread, into the same bytes.
        QTest::newRow("ring") << "ring" << 1 << false << true;
        QTest::newRow("first chunk") << "chunk" << 1 << false << true;
        QTest::newRow("a later chunk") << "chunk" << 5 << false << true;
        QTest::newRow("pool") << "pool" << 1 << false << true;
        QTest::newRow("no thread starts") << "thread" << 1 << true << false;
        QTest::newRow("the third thread is refused") << "thread" << 3 << true << false;
        QTest::newRow("no memory for a thread") << "thread" << 2 << false << false;
        QTest::newRow("first hand-out") << "hand-out" << 1 << false << false;
        QTest::newRow("a later hand-out") << "hand-out" << 20 << false << false;
        QTest::newRow("every hand-out") << "hand-out" << 0 << false << false;
    }
    void memoryOrThreadsRunOutOnSeveralThreads()
    {
        QFETCH(QString, step);
        QFETCH(int, failAt);
        QFETCH(bool, refusedThread);
        QFETCH(bool, refused);
        SampleParams params;
        params.random = &Random();
        params.kind = Distribution::Normal;
        const int size = 5001; // 10002 words: about 150 chunks of 64 words, a ring of 12
        const ReportThreads threads { 3, 64 };
        Random().SetSeed(2024);
        // The first word after seeding; a refused run must leave the stream there.
        const uint32_t first = Random().Word();
        Random().SetSeed(2024);
        QByteArray single;
        QCOMPARE(BuildReport(single, "fej\n", size, params, int64_t(1) << 30, {}, { 1, 0 }),
            ReportStatus::Done);
        // Where a finished report must leave the stream, whatever the thread count.
        const uint32_t after = Random().Word();

        int calls = 0;
        SetAllocationProbe([&](std::string_view at) {
            // Only calls for the named step are counted; the probe throws on the failAt-th one, or
            // on every one when failAt is 0.
            if (at != step.toStdString() || (++calls != failAt && failAt != 0))
                return;
            // std::thread reports a thread it cannot start with this system_error.
            if (refusedThread)
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            throw std::bad_alloc();
        });
        Random().SetSeed(2024);
        QByteArray report = "old";
        const ReportStatus status
            = BuildReport(report, "fej\n", size, params, int64_t(1) << 30, {}, threads);
        // Confirms the step was reached often enough for the planted failure to happen.
        QVERIFY(calls >= std::max(failAt, 1));
        if (refused) {
            QCOMPARE(status, ReportStatus::TooLarge);
            QVERIFY(report.isEmpty());
            // A refused report drew nothing, so the stream still starts at the word recorded after
            // seeding.
            QCOMPARE(Random().Word(), first);
        } else {
            QCOMPARE(status, ReportStatus::Done);
            // A failure that leaves the work to the drawing thread must still give the one-thread
            // bytes.
            QCOMPARE(report, single);
            QCOMPARE(Random().Word(), after);
        }
    }

    // Cancelling must stop the workers quickly instead of letting them finish their queued
    // elements.
    void cancelStopsTheWorkers()
    {
        // Half an hour of chi-square elements on three threads, stopped at the fifth look.
        SampleParams params;
        params.random = &Random();
        params.kind = Distribution::ChiSquare;
        params.n = 20000;
        int calls = 0;
        QElapsedTimer clock;
        clock.start();
        QByteArray report;
        const ReportStatus status = BuildReport(report, "h\n", 1000000, params, int64_t(1) << 30,
            [&](int64_t) { return ++calls < 5; }, { 3, 0 });
        QCOMPARE(status, ReportStatus::Cancelled);
        QCOMPARE(calls, 5);
        QVERIFY(report.isEmpty());
        // The limit is in milliseconds, far below the time a full run would take.
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    }

    // With every word all ones the first element never finishes, so cancelling has to take effect
    // inside it.
    void geometricCancelReachesInsideAnElement()
    {
        // No trial ever succeeds, so the first element never ends; stopping it is the way out.
        Random().SetWordSource([] { return 0xFFFFFFFFu; });
        SampleParams params;
        params.random = &Random();
        params.kind = Distribution::Geometric;
        params.p = 0.5;
        QList<int64_t> calls;
        QByteArray report;
        const ReportStatus status
            = BuildReport(report, "h\n", 3, params, int64_t(1) << 30, [&](int64_t done) {
                  calls << done;
                  // The first call continues and the second cancels.
                  return calls.size() < 2;
              });
        QCOMPARE(status, ReportStatus::Cancelled);
        // Both calls come from inside the first element, so neither reports a finished element.
        QCOMPARE(calls, QList<int64_t>({ 0, 0 }));
        QVERIFY(report.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestReport)
#include "tst_variates_report.moc"
