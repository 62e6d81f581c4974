// SPDX-License-Identifier: GPL-3.0-or-later
// Runs at a pace, paused and stepped, on a clock of the test's own: the same seed and the same
// clicks leave the same picture, counters and random stream at every pace and with any pauses
// and single steps; "Egy lépés" lets exactly one step through; Escape stops a paused run; a
// click that starts another run while paused; leaving a paused run; the keys with the focus in
// the k field; the panel that tells the pace.
#include "common/random.h"
#include "frame/law_window.h"
#include "frame/run_pace.h"
#include "laws/bernoulli_window.h"
#include "laws/buffon_window.h"
#include "laws/decay_window.h"
#include "laws/galton_window.h"
#include "laws/monte_carlo_window.h"
#include "laws/statistics_window.h"
#include "support/gui_test.h"
#include "support/law_runs.h"
#include "support/modal_script.h"
#include "support/picture.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QLabel>
#include <QRadioButton>

namespace {
constexpr uint32_t Seed = 4242;

// The runs; the tests below that take one window name it by its place here.
const LawRun Cases[] = {
    BernoulliRun("6"),
    GaltonRun("20"),
    DecayRun({ "ProbabilityField=0,2", "NucleusCountField=60" }),
    MonteCarloRun({ "SinChoice", "LowerEndField=0", "UpperEndField=3" }, "25"),
    BuffonRun("25"),
    StatisticsRun({ "ExponentialChoice" }, "15"),
};

// What a run leaves: the picture, every text the window shows but the pace panel's, and the
// stream's next word.
struct Outcome {
    QImage picture;
    QStringList texts;
    uint32_t nextWord = 0;
};

enum class Script {
    FullSpeed,
    TwoASecond,
    FiveHundredASecond,
    PausedAndStepped, // 10 a second, paused at the 2nd wait, 3 single steps, resumed
    PausedFromTheStart, // paused before the run, every step by "Egy lépés"
    SpedUpDuringTheRun, // 2 a second, then F8 to full speed at the 3rd wait
};
} // namespace

class TestPacedRuns : public QObject {
    Q_OBJECT
private:
    ModalScript* script = nullptr;
    std::unique_ptr<LawRunner> runner;

    RunPace& Pace() { return Context().pace; }

    Outcome Read(const LawRun& c)
    {
        LawWindow* law = c.window();
        Outcome o;
        o.picture = law->Pictures().Picture();
        for (QLabel* label : law->findChildren<QLabel*>())
            if (label != law->Paces().Panel())
                o.texts << label->objectName() + "=" + label->text();
        o.nextWord = Random().Word();
        return o;
    }

    Outcome RunWith(const LawRun& c, Script s)
    {
        Random().SetSeed(Seed);
        runner->Open(c);
        LawWindow* law = c.window();
        int presses = 0;
        bool paused = false;
        runner->atWait = [&](int wait) {
            const int64_t steps = c.steps();
            switch (s) {
            case Script::FullSpeed:
                QFAIL("a run at full speed waited");
                break;
            case Script::TwoASecond:
            case Script::FiveHundredASecond:
                break;
            case Script::PausedAndStepped:
                if (wait == 2) {
                    LawRunner::Key(law, Qt::Key_F5);
                    paused = true;
                    presses = 0;
                    stepsAtPause_ = steps;
                } else if (paused && wait > 2 && wait <= 8 && wait % 2 == 0) {
                    // Held before: exactly one step for each "Egy lépés" so far.
                    QCOMPARE(steps - stepsAtPause_, int64_t(presses));
                    LawRunner::Key(law, Qt::Key_F6);
                    ++presses;
                } else if (wait == 10) {
                    QCOMPARE(steps - stepsAtPause_, int64_t(presses));
                    LawRunner::Key(law, Qt::Key_F5);
                    paused = false;
                }
                break;
            case Script::PausedFromTheStart:
                QCOMPARE(steps, stepsAtPause_ + presses);
                LawRunner::Key(law, Qt::Key_F6);
                ++presses;
                break;
            case Script::SpedUpDuringTheRun:
                if (wait == 3)
                    for (int i = 0; i < 7; ++i)
                        LawRunner::Key(law, Qt::Key_F8);
                break;
            }
        };
        // The decay window's setup starts its count again.
        stepsAtPause_ = c.SetupIsTheRun() ? 0 : c.steps();
        switch (s) {
        case Script::FullSpeed:
            break;
        case Script::TwoASecond:
        case Script::SpedUpDuringTheRun:
            Pace().SetStepsPerSecond(2);
            break;
        case Script::FiveHundredASecond:
            Pace().SetStepsPerSecond(500);
            break;
        case Script::PausedAndStepped:
            Pace().SetStepsPerSecond(10);
            break;
        case Script::PausedFromTheStart:
            Pace().SetPaused(true);
            break;
        }
        runner->Start(c);
        if (s != Script::FullSpeed)
            waitsSeen_ = runner->waits;
        return Read(c);
    }
    int64_t stepsAtPause_ = 0;
    int waitsSeen_ = 0;

private slots:
    void initTestCase()
    {
        EnsureProgramWindows();
        script = new ModalScript;
        runner = std::make_unique<LawRunner>(*script);
        // The comparisons are between later runs: a window's first opening, and its first run,
        // may differ from later ones by a pixel (not the pace's doing).
        for (const LawRun& c : Cases) {
            RunWith(c, Script::FullSpeed);
            c.window()->LeaveForMenu();
        }
        runner->InstallClock(Pace());
    }
    void cleanup()
    {
        runner->atWait = {};
        Pace().SetPaused(false);
        Pace().SetStepsPerSecond(0);
        QVERIFY(script->Unexpected().isEmpty());
        QCOMPARE(script->Messages(), QStringList());
        for (LawWindow* law : LawWindows())
            if (law->isVisible()) {
                QVERIFY(!law->Runs().Running());
                law->LeaveForMenu();
            }
    }
    void cleanupTestCase()
    {
        LawRunner::RemoveClock(Pace());
        runner.reset();
        delete script;
    }

    void samePictureAtEveryPace_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("script");
        const std::pair<Script, const char*> scripts[] = {
            { Script::FullSpeed, "full speed again" },
            { Script::TwoASecond, "2 a second" },
            { Script::FiveHundredASecond, "500 a second" },
            { Script::PausedAndStepped, "paused and stepped" },
            { Script::PausedFromTheStart, "paused from the start" },
            { Script::SpedUpDuringTheRun, "sped up during the run" },
        };
        for (int i = 0; i < int(std::size(Cases)); ++i)
            for (const auto& [s, name] : scripts)
                QTest::addRow("%s, %s", Cases[i].name, name) << i << int(s);
    }
    void samePictureAtEveryPace()
    {
        QFETCH(int, which);
        QFETCH(int, script);
        const LawRun& c = Cases[which];
        const Outcome reference = RunWith(c, Script::FullSpeed);
        c.window()->LeaveForMenu();
        const Outcome paced = RunWith(c, Script(script));
        if (Script(script) != Script::FullSpeed)
            QVERIFY2(waitsSeen_ > 0, "the run never waited for its pace");
        QCOMPARE(paced.texts, reference.texts);
        if (paced.picture != reference.picture) {
            reference.picture.save(QStringLiteral("/tmp/paced-reference.png"));
            paced.picture.save(QStringLiteral("/tmp/paced.png"));
        }
        QVERIFY(paced.picture == reference.picture);
        QCOMPARE(paced.nextWord, reference.nextWord);
    }

    // At 2 steps a second the run waits half a second before every step but the first, and the
    // window shows every step: the picture changes between two waits.
    void twoASecondWaitsBeforeEveryStep()
    {
        const LawRun& c = Cases[1]; // the Galton board, 20 balls
        Random().SetSeed(Seed);
        runner->Open(c);
        LawWindow* law = c.window();
        Pace().SetStepsPerSecond(2);
        QList<int64_t> stepsAtWaits;
        QList<bool> pictureChanged;
        QImage last = law->Pictures().Picture();
        runner->atWait = [&](int) {
            stepsAtWaits << c.steps();
            const QImage now = law->grab()
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32)
                                   .copy(0, 0, law->width(), law->height() - 30);
            pictureChanged << (now != last);
            last = now;
        };
        const int64_t before = runner->now;
        runner->Start(c);
        QCOMPARE(c.steps(), 20);
        // Several waits may come before one step; each step comes after its own.
        QCOMPARE(stepsAtWaits.first(), 1);
        QCOMPARE(stepsAtWaits.last(), 19);
        for (int i = 1; i < stepsAtWaits.size(); ++i)
            QVERIFY(stepsAtWaits[i] - stepsAtWaits[i - 1] <= 1);
        QCOMPARE(runner->now - before, 19 * 500);
        QVERIFY(pictureChanged.count(true) >= 19);
    }

    // Stepped, the statistics window shows each element as it comes: a red mark on the x axis at
    // the element's value and the sample size counting it; at the batch's end the mark is gone
    // and the picture is the batch's own (samePictureAtEveryPace compares it).
    void statisticsShowsEachPacedStep()
    {
        const LawRun& c = Cases[5];
        Random().SetSeed(Seed);
        runner->Open(c);
        LawWindow* law = c.window();
        StatisticsDemo& demo = Windows.Statistics->State();
        auto* panel = Child<QLabel>(law, "SampleSizePanel");
        const int64_t before = demo.SampleSize;
        Pace().SetPaused(true);
        QStringList wrong;
        int shown = 0;
        runner->atWait = [&](int) {
            if (demo.ElementsDrawn > before) {
                ++shown;
                QWidget* mark = law->findChild<QWidget*>(QStringLiteral("StepMark"));
                const int column = demo.ValueColumn(demo.SampleValue);
                if (!mark || !mark->isVisible())
                    wrong << QStringLiteral("no mark at element %1").arg(demo.ElementsDrawn);
                else if (!mark->geometry().contains(column, law->Plot().PixelY(0)))
                    wrong << QStringLiteral("mark at x %1, element's column %2")
                                 .arg(mark->x())
                                 .arg(column);
                if (panel->text() != SampleSizeText(demo.ElementsDrawn))
                    wrong << panel->text();
            }
            LawRunner::Key(law, Qt::Key_F6);
        };
        runner->Start(c);
        QCOMPARE(wrong, QStringList());
        QCOMPARE(shown, 14); // every element but the last, which the red curve shows at once
        QCOMPARE(demo.SampleSize, before + 15);
        QWidget* mark = law->findChild<QWidget*>(QStringLiteral("StepMark"));
        QVERIFY(mark && mark->isHidden());
        QCOMPARE(panel->text(), SampleSizeText(demo.SampleSize));
    }

    // Escape stops a paused run, before its next step.
    void escapeStopsAPausedRun_data()
    {
        QTest::addColumn<int>("which");
        for (int i = 0; i < int(std::size(Cases)); ++i)
            QTest::newRow(Cases[i].name) << i;
    }
    void escapeStopsAPausedRun()
    {
        QFETCH(int, which);
        const LawRun& c = Cases[which];
        Random().SetSeed(Seed);
        runner->Open(c);
        LawWindow* law = c.window();
        const int64_t before = c.SetupIsTheRun() ? 0 : c.steps();
        Pace().SetPaused(true);
        runner->atWait = [&](int wait) {
            if (wait == 1)
                LawRunner::Key(law, Qt::Key_F6);
            else if (wait == 5)
                QTest::keyClick(law, Qt::Key_Escape);
            else if (wait > 5)
                QFAIL("waited on after Escape");
        };
        runner->Start(c);
        QCOMPARE(c.steps() - before, 1);
        QVERIFY(Pace().Paused()); // the pause holds for the next run
    }

    // Buffon's button stays enabled during its series: pressed while paused, it starts its own
    // series, which waits as well; the needles of both go into the same counts, in the stream's
    // order, as the same number of needles in one series would.
    void clickWhilePausedStartsARunThatWaitsToo()
    {
        const LawRun& c = Cases[4];
        const Outcome reference = [&] {
            Random().SetSeed(Seed);
            runner->Open(c);
            TypeInto(Windows.Buffon->KField, "10");
            runner->Start(c);
            return Read(c);
        }();
        Windows.Buffon->LeaveForMenu();

        Random().SetSeed(Seed);
        runner->Open(c);
        TypeInto(Windows.Buffon->KField, "4");
        Pace().SetPaused(true);
        int depthSeen = 0;
        runner->atWait = [&](int wait) {
            depthSeen = std::max(depthSeen, Windows.Buffon->Runs().Depth());
            if (wait == 3) {
                TypeInto(Windows.Buffon->KField, "6");
                QVERIFY(Click(Windows.Buffon->DropButton));
            } else {
                LawRunner::Key(Windows.Buffon, Qt::Key_F6);
            }
        };
        runner->Start(c);
        QCOMPARE(depthSeen, 2);
        const Outcome paced = Read(c);
        QCOMPARE(Windows.Buffon->State().DropCount, 10);
        QCOMPARE(paced.texts, reference.texts);
        QVERIFY(paced.picture == reference.picture);
        QCOMPARE(paced.nextWord, reference.nextWord);
    }

    // "Másik törvény" or the desktop's close during a paused or slowed run: as during a run at
    // full speed the run ends first, but without waiting for the pace, and the window closes.
    void leavingAPausedRun_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("desktopClose");
        QTest::addColumn<bool>("paused");
        QTest::newRow("Galton, Másik törvény, paused") << 1 << false << true;
        QTest::newRow("Galton, desktop close, 1 a second") << 1 << true << false;
        QTest::newRow("decay, desktop close, paused") << 2 << true << true;
        QTest::newRow("Bernoulli, desktop close, paused") << 0 << true << true;
    }
    void leavingAPausedRun()
    {
        QFETCH(int, which);
        QFETCH(bool, desktopClose);
        QFETCH(bool, paused);
        const LawRun& c = Cases[which];
        Random().SetSeed(Seed);
        runner->Open(c);
        LawWindow* law = c.window();
        if (paused)
            Pace().SetPaused(true);
        else
            Pace().SetStepsPerSecond(1);
        int waits = 0;
        runner->atWait = [&](int wait) {
            waits = wait;
            if (wait > 2)
                QFAIL("the run still waits for its pace after the window was left");
            if (wait == 2) {
                if (desktopClose)
                    law->close();
                else
                    QVERIFY(Click(ButtonCaptioned(law, QStringLiteral("Másik törvény"))));
            }
        };
        runner->Start(c);
        QCOMPARE(waits, 2);
        QVERIFY(!law->isVisible());
    }

    // The keys work with the focus in the k field and type nothing into it; the panel tells the
    // pace in the bottom row's free part and is hidden at full speed.
    void keysAndPanel()
    {
        const LawRun& c = Cases[1];
        runner->Open(c);
        LawWindow* law = c.window();
        QLabel* panel = law->Paces().Panel();
        QVERIFY(panel->isHidden());
        LawRunner::Key(law, Qt::Key_F7);
        QCOMPARE(Pace().StepsPerSecond(), 500);
        LawRunner::Key(law, Qt::Key_F7);
        LawRunner::Key(law, Qt::Key_F7);
        LawRunner::Key(law, Qt::Key_F7);
        LawRunner::Key(law, Qt::Key_F7);
        QCOMPARE(Pace().StepsPerSecond(), 5);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->text(), QStringLiteral("Sebesség: 5 lépés/s (F5: szünet)"));
        LawRunner::Key(law, Qt::Key_F5);
        QVERIFY(Pace().Paused());
        QCOMPARE(panel->text(), QStringLiteral("Szünet (F5: folytatás, F6: egy lépés)"));
        QCOMPARE(law->Paces().PauseAction()->text(), QStringLiteral("Folytatás"));
        QCOMPARE(law->KField()->text(), QString::fromLatin1(c.k));
        // Whole, in the window, clear of every control of the bottom row.
        QVERIFY(law->rect().contains(panel->geometry()));
        QVERIFY(panel->width() >= panel->fontMetrics().horizontalAdvance(panel->text()));
        for (QWidget* w : law->findChildren<QWidget*>())
            if (w != panel && w->isVisible() && w->parentWidget() == law && w->y() == panel->y())
                QVERIFY2(!w->geometry().intersects(panel->geometry()), qPrintable(w->objectName()));
        LawRunner::Key(law, Qt::Key_F5);
        for (int i = 0; i < 5; ++i)
            LawRunner::Key(law, Qt::Key_F8);
        QVERIFY(Pace().Free());
        QVERIFY(panel->isHidden());
        // The menu's pace entries follow the pace.
        Pace().SetStepsPerSecond(25);
        int checked = -1;
        for (size_t i = 0; i < law->Paces().PaceActions().size(); ++i)
            if (law->Paces().PaceActions()[i]->isChecked())
                checked = RunPace::Paces[i];
        QCOMPARE(checked, 25);
        law->Paces().PaceActions().front()->trigger();
        QCOMPARE(Pace().StepsPerSecond(), 0);
    }
};

QTEST_MAIN(TestPacedRuns)
#include "tst_paced_runs.moc"
