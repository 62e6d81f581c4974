// SPDX-License-Identifier: GPL-3.0-or-later
// What a long run leaves behind in every law window: a close from the desktop or "Másik
// törvény" asked for during the run takes effect when the run has ended, and a run
// that disables buttons gives the keyboard focus back to the button that started it. Where the
// focus rests meanwhile, and where the opening, "Eloszlás" and "Nagyítás" leave it: never on
// "Másik törvény" or "Kilépés", where Space would leave the window or end the program. A nested
// run in the large-numbers windows leaves the buttons off for the run that goes on.
#include "frame/law_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/test_windows.h"

#include <QRadioButton>
#include <QTimer>

namespace {
LawWindow* LawNamed(const QString& name)
{
    for (LawWindow* law : LawWindows())
        if (law->objectName() == name)
            return law;
    return nullptr;
}

// One long run of a window: its settings (the dialog's fields as "name=text", a radio button by
// its name alone; no setup for "none"), the button that starts the run, and its k.
struct LongRun {
    const char* window;
    QStringList dialog;
    const char* start;
    const char* k;
    bool disables; // whether the run disables buttons of the row
};

const LongRun Runs[] = {
    { "BernoulliWindow", {}, "k trajektória", "2000000000", true },
    { "WeakLawWindow", {}, "k trajektória", "2000000000", true },
    { "FrequencyWindow", {}, "k darab sorozat", "2000000000", false },
    { "GaltonWindow", {}, "k darab sorozat", "2000000000", false },
    { "MoivreLaplaceWindow", {}, "k darab sorozat", "2000000000", false },
    // The decay run follows its dialog: "Beállítás" starts it; 10^9 draws.
    { "DecayWindow", { "ProbabilityField=0,0001", "NucleusCountField=100000" }, "Beállítás",
        nullptr, true },
    { "MonteCarloWindow", { "SinChoice", "LowerEndField=1", "UpperEndField=4" }, "k darab kísérlet",
        "2000000000", true },
    { "BuffonWindow", { "none" }, "Tű leejtése k-szor", "2000000000", false },
    { "StatisticsWindow", { "CauchyChoice" }, "k új mintaelem", "2147483647", true },
};

// Whether `w` is a way back or out: Space on it leaves the window or ends the program.
bool LeavesOrEnds(QWidget* w)
{
    auto* b = qobject_cast<QPushButton*>(w);
    return b
        && (b->text() == QStringLiteral("Kilépés") || b->text() == QStringLiteral("Másik törvény"));
}

QString FocusName(QWidget* w)
{
    return w ? w->objectName() : QStringLiteral("none");
}

void AddRuns()
{
    QTest::addColumn<int>("run");
    for (int i = 0; i < int(std::size(Runs)); ++i)
        QTest::newRow(Runs[i].window) << i;
}
} // namespace

class TestLawFrameRuns : public QObject {
    Q_OBJECT
private:
    ModalScript* script = nullptr;

    // Opens the run's window, makes its settings, and starts the run with a mouse click;
    // `during` runs once at the first event point of the run. Returns when the run is over.
    void StartRun(const LongRun& r, std::function<void(LawWindow*)> during)
    {
        LawWindow* law = LawNamed(r.window);
        QVERIFY(law);
        law->show();
        QPushButton* start = ButtonCaptioned(law, QString::fromUtf8(r.start));
        QVERIFY(start);
        const bool startIsSetup = start->text() == QStringLiteral("Beállítás");
        if (r.dialog != QStringList { "none" } && !startIsSetup) {
            const QStringList fields = r.dialog;
            script->OnModal([fields](QWidget* d) { FillFields(d, fields); });
            QVERIFY(Click(ButtonCaptioned(law, QStringLiteral("Beállítás"))));
            QCOMPARE(script->PendingActions(), 0);
        }
        if (r.k)
            TypeInto(law->KField(), QString::fromLatin1(r.k));
        if (startIsSetup) {
            const QStringList fields = r.dialog;
            script->OnModal([fields](QWidget* d) { FillFields(d, fields); });
        }
        bool seen = false;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, law, [&] {
            if (seen || !law->Runs().Running())
                return;
            seen = true;
            during(law);
        });
        poll.start();
        QVERIFY(Click(start));
        QVERIFY(seen);
        QVERIFY(!law->Runs().Running());
        QCOMPARE(script->PendingActions(), 0);
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows();
        script = new ModalScript;
    }
    void cleanup()
    {
        QVERIFY(script->Unexpected().isEmpty());
        script->ClearMessages();
        for (LawWindow* law : LawWindows())
            if (law->isVisible()) {
                QVERIFY(!law->Runs().Running());
                law->LeaveForMenu();
            }
    }
    void cleanupTestCase() { delete script; }

    // The close is not lost: the window stays while the run goes on and closes at its end
    // (Escape ends the run here after its current step).
    void desktopCloseWaitsForTheRunsEnd_data() { AddRuns(); }
    void desktopCloseWaitsForTheRunsEnd()
    {
        QFETCH(int, run);
        const LongRun& r = Runs[run];
        bool closedAtOnce = true, runGoesOn = false;
        StartRun(r, [&](LawWindow* law) {
            law->close();
            closedAtOnce = !law->isVisible();
            runGoesOn = law->Runs().Running();
            QTest::keyClick(law, Qt::Key_Escape);
        });
        LawWindow* law = LawNamed(r.window);
        QVERIFY(!closedAtOnce);
        QVERIFY(runGoesOn);
        QVERIFY(!law->isVisible());
    }

    // "Másik törvény", where a run leaves it enabled, is the same way back: the window stays
    // while the run goes on and closes at its end.
    void backButtonWaitsForTheRunsEnd_data()
    {
        QTest::addColumn<int>("run");
        for (int i = 0; i < int(std::size(Runs)); ++i)
            for (const char* window :
                { "FrequencyWindow", "GaltonWindow", "MoivreLaplaceWindow", "BuffonWindow" })
                if (QByteArray(Runs[i].window) == window)
                    QTest::newRow(window) << i;
    }
    void backButtonWaitsForTheRunsEnd()
    {
        QFETCH(int, run);
        const LongRun& r = Runs[run];
        bool clicked = false, closedAtOnce = true, runGoesOn = false;
        StartRun(r, [&](LawWindow* law) {
            QPushButton* back = ButtonCaptioned(law, QStringLiteral("Másik törvény"));
            clicked = back && back->isEnabled();
            if (clicked)
                QTest::mouseClick(back, Qt::LeftButton);
            closedAtOnce = !law->isVisible();
            runGoesOn = law->Runs().Running();
            QTest::keyClick(law, Qt::Key_Escape);
        });
        LawWindow* law = LawNamed(r.window);
        QVERIFY(clicked);
        QVERIFY(!closedAtOnce);
        QVERIFY(runGoesOn);
        QVERIFY(!law->isVisible());
    }

    // A run that disables buttons moves the focus off the disabled start button; at its end the
    // focus is on that button again, not on "Kilépés", where Space would end the program. A
    // focus the user moved meanwhile stays where it was put.
    void focusAfterARun_data()
    {
        QTest::addColumn<int>("run");
        QTest::addColumn<bool>("moveToK");
        for (int i = 0; i < int(std::size(Runs)); ++i) {
            if (!Runs[i].disables)
                continue;
            QTest::newRow(Runs[i].window) << i << false;
            if (Runs[i].k)
                QTest::addRow("%s, focus moved to k during the run", Runs[i].window) << i << true;
        }
    }
    void focusAfterARun()
    {
        QFETCH(int, run);
        QFETCH(bool, moveToK);
        const LongRun& r = Runs[run];
        // Where the run itself keeps the focus in the k field, putting it there is no move.
        bool movedByUser = false;
        StartRun(r, [&](LawWindow* law) {
            if (moveToK) {
                movedByUser = law->focusWidget() != law->KField();
                law->KField()->setFocus(Qt::MouseFocusReason);
            }
            QTest::keyClick(law, Qt::Key_Escape);
        });
        LawWindow* law = LawNamed(r.window);
        QPushButton* start = ButtonCaptioned(law, QString::fromUtf8(r.start));
        QWidget* expected = movedByUser ? static_cast<QWidget*>(law->KField()) : start;
        QVERIFY2(law->focusWidget() == expected,
            qPrintable(QStringLiteral("focus on %1")
                           .arg(law->focusWidget() ? law->focusWidget()->objectName()
                                                   : QStringLiteral("none"))));
        QVERIFY(start->isEnabled());
    }

    // While a run goes on the focus stays on the k field or on the run's own button (the decay
    // window, with neither, keeps it on no control), never on "Kilépés" or "Másik törvény".
    void focusDuringARun_data() { AddRuns(); }
    void focusDuringARun()
    {
        QFETCH(int, run);
        const LongRun& r = Runs[run];
        QWidget* during = nullptr;
        bool seenFocus = false;
        StartRun(r, [&](LawWindow* law) {
            during = law->focusWidget();
            seenFocus = true;
            QTest::keyClick(law, Qt::Key_Escape);
        });
        QVERIFY(seenFocus);
        LawWindow* law = LawNamed(r.window);
        QPushButton* start = ButtonCaptioned(law, QString::fromUtf8(r.start));
        QVERIFY2(
            !LeavesOrEnds(during), qPrintable(QStringLiteral("focus on ") + FocusName(during)));
        if (r.k)
            QVERIFY2(during == start || during == law->KField(),
                qPrintable(QStringLiteral("focus on ") + FocusName(during)));
        else
            QVERIFY2(
                during == nullptr, qPrintable(QStringLiteral("focus on ") + FocusName(during)));
    }

    // Closed from "Másik törvény" (the focus on it), a window opens again with the focus on the
    // first button that is no way out.
    void focusAtTheOpening_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("expected");
        for (const LongRun& r : Runs)
            QTest::newRow(r.window)
                << QString::fromLatin1(r.window)
                << QString::fromLatin1(
                       r.start == QByteArray("Tű leejtése k-szor") ? "DropButton" : "SetupButton");
    }
    void focusAtTheOpening()
    {
        QFETCH(QString, window);
        QFETCH(QString, expected);
        LawWindow* law = LawNamed(window);
        law->show();
        QPushButton* back = ButtonCaptioned(law, QStringLiteral("Másik törvény"));
        QVERIFY(Click(back));
        QVERIFY(!law->isVisible());
        QCOMPARE(law->focusWidget(), static_cast<QWidget*>(back));
        law->show();
        QCOMPARE(FocusName(law->focusWidget()), expected);
    }

    // "Eloszlás" disables itself and hides the k field: the focus goes to "Beállítás".
    void focusAfterTheDistribution_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("FrequencyWindow") << QStringLiteral("FrequencyWindow");
        QTest::newRow("GaltonWindow") << QStringLiteral("GaltonWindow");
        QTest::newRow("MoivreLaplaceWindow") << QStringLiteral("MoivreLaplaceWindow");
    }
    void focusAfterTheDistribution()
    {
        QFETCH(QString, window);
        LawWindow* law = LawNamed(window);
        law->show();
        script->OnModal([](QWidget* d) { FillFields(d, {}); });
        QVERIFY(Click(ButtonCaptioned(law, QStringLiteral("Beállítás"))));
        QVERIFY(Click(ButtonCaptioned(law, QStringLiteral("k darab sorozat"))));
        QVERIFY(Click(ButtonCaptioned(law, QStringLiteral("Eloszlás"))));
        QCOMPARE(FocusName(law->focusWidget()), QStringLiteral("SetupButton"));
    }

    // "Nagyítás" disables itself: the focus goes to "Következő int.", the band view's next step.
    void focusAfterTheZoom_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("BernoulliWindow") << QStringLiteral("BernoulliWindow");
        QTest::newRow("WeakLawWindow") << QStringLiteral("WeakLawWindow");
    }
    void focusAfterTheZoom()
    {
        QFETCH(QString, window);
        LawWindow* law = LawNamed(window);
        law->show();
        script->OnModal([](QWidget* d) { FillFields(d, {}); });
        QVERIFY(Click(ButtonCaptioned(law, QStringLiteral("Beállítás"))));
        QVERIFY(Click(Child<QPushButton>(law, "ZoomButton")));
        QCOMPARE(FocusName(law->focusWidget()), QStringLiteral("NextIntervalButton"));
    }

    // A "k trajektória" started between two trajectories of another runs nested in it; when it
    // ends the outer run goes on, and the buttons it disabled stay off until it ends too. Then
    // they are as the law wants them: "Nagyítás" and the centre line off in the band view and
    // for the Cauchy distribution.
    void nestedRunKeepsTheButtonsOff_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("dialog");
        QTest::addColumn<bool>("zoomFirst");
        QTest::addColumn<bool>("centreAfter");
        QTest::newRow("Bernoulli")
            << QStringLiteral("BernoulliWindow") << QStringList() << false << true;
        QTest::newRow("Bernoulli, band view")
            << QStringLiteral("BernoulliWindow") << QStringList() << true << false;
        QTest::newRow("weak law") << QStringLiteral("WeakLawWindow") << QStringList() << false
                                  << true;
        QTest::newRow("weak law, Cauchy")
            << QStringLiteral("WeakLawWindow") << QStringList { "CauchyChoice" } << false << false;
    }
    void nestedRunKeepsTheButtonsOff()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, dialog);
        QFETCH(bool, zoomFirst);
        QFETCH(bool, centreAfter);
        LawWindow* law = LawNamed(window);
        law->show();
        script->OnModal([dialog](QWidget* d) { FillFields(d, dialog); });
        QVERIFY(Click(ButtonCaptioned(law, QStringLiteral("Beállítás"))));
        if (zoomFirst)
            QVERIFY(Click(Child<QPushButton>(law, "ZoomButton")));
        const char* held[] = { "SetupButton", "NextIntervalButton", "ZoomButton",
            "CentreLineButton", "BackButton" };
        auto* repeat = Child<QPushButton>(law, "RepeatButton");
        TypeInto(law->KField(), QStringLiteral("2000000000"));
        QStringList onAfterNested;
        int depthDuring = 0;
        bool seen = false;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, law, [&] {
            if (seen || !law->Runs().Running())
                return;
            seen = true;
            TypeInto(law->KField(), QStringLiteral("3"));
            QVERIFY(Click(repeat)); // nested, three trajectories
            depthDuring = law->Runs().Depth();
            for (const char* name : held)
                if (Child<QPushButton>(law, name)->isEnabled())
                    onAfterNested << QString::fromLatin1(name);
            QTest::keyClick(law, Qt::Key_Escape);
        });
        poll.start();
        QVERIFY(Click(repeat));
        QVERIFY(seen);
        QCOMPARE(depthDuring, 1); // the outer run went on after the nested one
        QCOMPARE(onAfterNested, QStringList());
        QVERIFY(!law->Runs().Running());
        for (const char* name : { "SetupButton", "NextIntervalButton", "BackButton" })
            QVERIFY2(Child<QPushButton>(law, name)->isEnabled(), name);
        QCOMPARE(Child<QPushButton>(law, "ZoomButton")->isEnabled(), centreAfter);
        QCOMPARE(Child<QPushButton>(law, "CentreLineButton")->isEnabled(), centreAfter);
    }
};

QTEST_MAIN(TestLawFrameRuns)
#include "tst_law_frame_runs.moc"
