// SPDX-License-Identifier: GPL-3.0-or-later
// The pace's state machine on a clock of the test's own: when each step may come at every pace,
// a pause that holds, "Egy lépés" letting exactly one step through, a late step that does not
// start a burst, and the paces in order.
#include "frame/run_pace.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// An event as the test script writes it: at time `at`, do `what` (pace name as "5", "pause",
// "resume", "step"), then ask for a turn and expect `wait` (0: the step goes now).
struct Ask {
    int64_t at;
    const char* what;
    int64_t wait;
};
} // namespace

Q_DECLARE_METATYPE(std::vector<Ask>)

class TestRunPace : public QObject {
    Q_OBJECT
private slots:
    void turns_data()
    {
        QTest::addColumn<std::vector<Ask>>("asks");
        QTest::newRow("full speed never waits")
            << std::vector<Ask> { { 0, "", 0 }, { 0, "", 0 }, { 1, "", 0 } };
        QTest::newRow("5 a second: 200 ms apart") << std::vector<Ask> { { 0, "5", 0 },
            { 10, "", 190 }, { 200, "", 0 }, { 300, "", 100 }, { 400, "", 0 } };
        QTest::newRow("1 a second")
            << std::vector<Ask> { { 0, "1", 0 }, { 999, "", 1 }, { 1000, "", 0 } };
        QTest::newRow("a step a little late keeps the beat")
            << std::vector<Ask> { { 0, "10", 0 }, { 150, "", 0 }, { 160, "", 40 } };
        QTest::newRow("a step a whole period late restarts the beat")
            << std::vector<Ask> { { 0, "10", 0 }, { 500, "", 0 }, { 550, "", 50 } };
        QTest::newRow("paused holds whatever the time")
            << std::vector<Ask> { { 0, "pause", 50 }, { 10000, "", 50 }, { 20000, "", 50 } };
        QTest::newRow("one step while paused: exactly one")
            << std::vector<Ask> { { 0, "pause", 50 }, { 10, "step", 0 }, { 20, "", 50 },
                   { 30, "step", 0 }, { 40, "", 50 } };
        QTest::newRow("one step while going on pauses after it")
            << std::vector<Ask> { { 0, "5", 0 }, { 10, "step", 0 }, { 20, "", 50 } };
        QTest::newRow("resumed: the next step one period later")
            << std::vector<Ask> { { 0, "2", 0 }, { 100, "pause", 50 }, { 5000, "resume", 500 },
                   { 5500, "", 0 } };
        QTest::newRow("back to full speed during a wait")
            << std::vector<Ask> { { 0, "1", 0 }, { 10, "", 990 }, { 20, "0", 0 } };
    }
    void turns()
    {
        QFETCH(std::vector<Ask>, asks);
        int64_t now = 0;
        RunPace pace([&now] { return now; });
        pace.RunStarted();
        for (const Ask& a : asks) {
            now = a.at;
            const QByteArray what(a.what);
            if (what == "pause")
                pace.SetPaused(true);
            else if (what == "resume")
                pace.SetPaused(false);
            else if (what == "step")
                pace.StepOnce();
            else if (!what.isEmpty())
                pace.SetStepsPerSecond(what.toInt());
            QCOMPARE(pace.TakeTurn(), a.wait);
        }
    }

    // The menu's order, from full speed to one step a second and back; the ends stay put.
    void slowerAndFaster()
    {
        RunPace pace([] { return int64_t(0); });
        QList<int> seen { pace.StepsPerSecond() };
        for (size_t i = 0; i < RunPace::Paces.size(); ++i) {
            pace.Slower();
            seen << pace.StepsPerSecond();
        }
        QCOMPARE(seen, QList<int>({ 0, 500, 100, 25, 10, 5, 2, 1, 1 }));
        for (size_t i = 0; i < RunPace::Paces.size(); ++i)
            pace.Faster();
        QCOMPARE(pace.StepsPerSecond(), 0);
        QVERIFY(pace.Free());
        pace.SetStepsPerSecond(3); // not one of the paces
        QCOMPARE(pace.StepsPerSecond(), 0);
    }

    // What the window's panel says; nothing at full speed, so the window looks as without it.
    void statusText_data()
    {
        QTest::addColumn<int>("pace");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("text");
        QTest::newRow("full speed") << 0 << false << QString();
        QTest::newRow("5 a second") << 5 << false << "Sebesség: 5 lépés/s (F5: szünet)";
        QTest::newRow("paused") << 5 << true << "Szünet (F5: folytatás, F6: egy lépés)";
        QTest::newRow("paused at full speed")
            << 0 << true << "Szünet (F5: folytatás, F6: egy lépés)";
    }
    void statusText()
    {
        QFETCH(int, pace);
        QFETCH(bool, paused);
        QFETCH(QString, text);
        RunPace p([] { return int64_t(0); });
        QSignalSpy changed(&p, &RunPace::Changed);
        p.SetStepsPerSecond(pace);
        p.SetPaused(paused);
        QCOMPARE(p.StatusText(), text);
        QCOMPARE(p.Free(), text.isEmpty());
        QCOMPARE(changed.count(), int(pace != 0) + int(paused));
    }
};

QTEST_GUILESS_MAIN(TestRunPace)
#include "tst_run_pace.moc"
