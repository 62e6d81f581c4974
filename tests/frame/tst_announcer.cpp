// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of a law window, on a clock of the test's own: outside runs each
// change once and at once; during a run at most one telling a second, the latest text and news
// then; the run's end at once with everything the run changed; the pace's pause, step and
// resumption as news during a run only.
#include "frame/announcer.h"
#include "frame/run_pace.h"

#include <QTest>

namespace {
// At time `at`, do `what`, then expect the tellings `told` ("a=1" for a kept text, "say:..." for
// news, in the order told, joined by "|"; empty: nothing told).
// `what`: "a=…" or "b=…" changes a kept text and tells; "start", "end", "stopped" (the end after
// Escape), "pause", "resume", "step", "5" (another pace) and "tell".
struct Step {
    int64_t at;
    const char* what;
    const char* told;
};

const char* const Started = "say:A futás elindult.";
const char* const StartedPaused = "say:A futás elindult, és szünetel.";
const char* const Paused = "say:A futás szünetel.";
const char* const Resumed = "say:A futás folytatódik.";
const char* const OneStep = "say:A futás egy lépést tesz.";
const char* const Ended = "say:A futás véget ért.";
const char* const Stopped = "say:A futás leállt.";
} // namespace

Q_DECLARE_METATYPE(std::vector<Step>)

class TestAnnouncer : public QObject {
    Q_OBJECT
private slots:
    void tellings_data()
    {
        QTest::addColumn<std::vector<Step>>("steps");
        QTest::newRow("outside a run: each change once, at once")
            << std::vector<Step> { { 0, "a=1", "a=1" }, { 0, "tell", "" }, { 5, "a=2", "a=2" },
                   { 5, "b=x", "b=x" }, { 6, "a=2", "" } };
        QTest::newRow("a run: the start at once, a change waits for its second")
            << std::vector<Step> { { 0, "start", Started }, { 100, "a=1", "" }, { 999, "tell", "" },
                   { 1000, "tell", "a=1" }, { 1500, "a=2", "" }, { 1999, "a=3", "" },
                   { 2000, "tell", "a=3" }, { 2500, "a=3", "" } };
        QTest::newRow("a quiet run tells the next change at once")
            << std::vector<Step> { { 0, "start", Started }, { 1500, "a=1", "a=1" },
                   { 1600, "b=2", "" }, { 2500, "tell", "b=2" } };
        QTest::newRow("the end tells the final state at once")
            << std::vector<Step> { { 0, "start", Started }, { 10, "a=1", "" }, { 20, "b=2", "" },
                   { 30, "end", "a=1|b=2|say:A futás véget ért." } };
        QTest::newRow("stopped by Escape") << std::vector<Step> { { 0, "start", Started },
            { 5000, "a=7", "a=7" }, { 5200, "stopped", Stopped } };
        QTest::newRow("pause, one step and resumption, each in its second")
            << std::vector<Step> { { 0, "start", Started }, { 300, "pause", "" },
                   { 1000, "tell", Paused }, { 1100, "step", "" }, { 2000, "tell", OneStep },
                   { 3500, "resume", Resumed }, { 3600, "end", Ended } };
        QTest::newRow("news in one second: only the latest is said")
            << std::vector<Step> { { 0, "start", Started }, { 200, "pause", "" },
                   { 400, "resume", "" }, { 1000, "tell", Resumed }, { 1100, "tell", "" },
                   { 3000, "tell", "" } };
        QTest::newRow("one step while going on") << std::vector<Step> { { 0, "start", Started },
            { 1000, "step", OneStep }, { 2000, "resume", Resumed } };
        QTest::newRow("started paused") << std::vector<Step> { { 0, "pause", "" },
            { 10, "start", StartedPaused }, { 1010, "step", OneStep }, { 1020, "end", Ended } };
        QTest::newRow("another pace is no news") << std::vector<Step> { { 0, "start", Started },
            { 1500, "5", "" }, { 3000, "tell", "" } };
        QTest::newRow("outside a run the pace is no news")
            << std::vector<Step> { { 0, "pause", "" }, { 10, "step", "" }, { 20, "resume", "" },
                   { 30, "tell", "" } };
        QTest::newRow("each run has its own second")
            << std::vector<Step> { { 0, "start", Started }, { 100, "end", Ended },
                   { 200, "start", Started }, { 300, "a=1", "" }, { 1200, "tell", "a=1" } };
    }
    void tellings()
    {
        QFETCH(std::vector<Step>, steps);
        int64_t now = 0;
        RunPace pace([&now] { return now; });
        QStringList told;
        Announcer announcer(pace, [&told](const QString& news) { told << "say:" + news; });
        QString a = QStringLiteral("0"), b = QStringLiteral("0");
        announcer.Keep([&a] { return a; }, [&told](const QString& t) { told << "a=" + t; });
        announcer.Keep([&b] { return b; }, [&told](const QString& t) { told << "b=" + t; });
        // As the window does: the pace's every change reaches the announcer.
        connect(&pace, &RunPace::Changed, this, [&announcer] { announcer.PaceChanged(); });
        announcer.Tell();
        QCOMPARE(told, QStringList({ "a=0", "b=0" }));
        for (const Step& s : steps) {
            told.clear();
            now = s.at;
            const QByteArray what(s.what);
            if (what.startsWith("a=") || what.startsWith("b=")) {
                (what[0] == 'a' ? a : b) = QString::fromUtf8(what.mid(2));
                announcer.Tell();
            } else if (what == "start") {
                announcer.RunStarted();
            } else if (what == "end" || what == "stopped") {
                announcer.RunEnded(what == "stopped");
            } else if (what == "pause" || what == "resume") {
                pace.SetPaused(what == "pause");
            } else if (what == "step") {
                pace.StepOnce();
            } else if (what == "5") {
                pace.SetStepsPerSecond(5);
            } else {
                QCOMPARE(what, QByteArray("tell"));
                announcer.Tell();
            }
            const QString expected = QString::fromUtf8(s.told);
            QCOMPARE(told, expected.isEmpty() ? QStringList() : expected.split(QLatin1Char('|')));
        }
        disconnect(&pace, nullptr, this, nullptr);
    }
};

QTEST_GUILESS_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
