// SPDX-License-Identifier: GPL-3.0-or-later
// What a long run leaves behind in every law window: a close from the desktop asked for during
// the run (Alt+F4, the window manager's close) takes effect when the run has ended, and a run
// that disables buttons gives the keyboard focus back to the button that started it.
#include "app/windows.h"
#include "frame/law_window.h"
#include "support/gui_test.h"
#include "support/modal_script.h"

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
                law->BackToMenu();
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
        StartRun(r, [&](LawWindow* law) {
            if (moveToK)
                law->KField()->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(law, Qt::Key_Escape);
        });
        LawWindow* law = LawNamed(r.window);
        QPushButton* start = ButtonCaptioned(law, QString::fromUtf8(r.start));
        QWidget* expected = moveToK ? static_cast<QWidget*>(law->KField()) : start;
        QVERIFY2(law->focusWidget() == expected,
            qPrintable(QStringLiteral("focus on %1")
                           .arg(law->focusWidget() ? law->focusWidget()->objectName()
                                                   : QStringLiteral("none"))));
        QVERIFY(start->isEnabled());
    }
};

QTEST_MAIN(TestLawFrameRuns)
#include "tst_law_frame_runs.moc"
