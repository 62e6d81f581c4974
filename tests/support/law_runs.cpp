// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/law_runs.h"

#include "support/gui_test.h"
#include "support/test_windows.h"

namespace {
// The decay run's start caption; SetupIsTheRun recognises a run by it.
const char* const SetupCaption = "Beállítás";
} // namespace

bool LawRun::SetupIsTheRun() const
{
    // Compares the bytes, not the pointers, so any equal literal matches.
    return QByteArray(start) == SetupCaption;
}

LawRun BernoulliRun(const char* k)
{
    // The window and step lambdas capture nothing, so they become the plain function pointers
    // LawRun holds; they read Windows only when called.
    return { "Bernoulli", [] { return static_cast<LawWindow*>(Windows.Bernoulli); }, {},
        "k trajektória", k, [] { return int64_t(Windows.Bernoulli->State().TrajectoryCount); } };
}

LawRun GaltonRun(const char* k)
{
    return { "Galton", [] { return static_cast<LawWindow*>(Windows.Galton); }, {},
        "k darab sorozat", k, [] { return int64_t(Windows.Galton->State().SeriesCount); } };
}

LawRun DecayRun(const QStringList& dialog)
{
    // A null k, so Open types none; the dialog is filled when Start clicks the setup button.
    return { "decay", [] { return static_cast<LawWindow*>(Windows.Decay); }, dialog, SetupCaption,
        nullptr, [] { return int64_t(Windows.Decay->State().StepsDone); } };
}

LawRun MonteCarloRun(const QStringList& dialog, const char* k)
{
    return { "Monte Carlo", [] { return static_cast<LawWindow*>(Windows.MonteCarlo); }, dialog,
        "k darab kísérlet", k, [] { return Windows.MonteCarlo->State().PointCount; } };
}

LawRun BuffonRun(const char* k)
{
    // { "none" } makes Open skip the settings dialog.
    return { "Buffon", [] { return static_cast<LawWindow*>(Windows.Buffon); }, { "none" },
        "Tű leejtése k-szor", k, [] { return Windows.Buffon->State().DropCount; } };
}

// The statistics window draws its red curve at the end of the batch; a step is an element.
LawRun StatisticsRun(const QStringList& dialog, const char* k)
{
    return { "statistics", [] { return static_cast<LawWindow*>(Windows.Statistics); }, dialog,
        "k új mintaelem", k, [] { return Windows.Statistics->State().ElementsDrawn; } };
}

void LawRunner::InstallClock(RunPace& pace)
{
    // Only the wait below moves `now`, so a run's timing does not depend on how fast the machine
    // is.
    pace.SetClock([this] { return now; });
    pace.SetWait([this](int64_t ms) {
        // Example: three waits of 40 ms leave now at 120 and waits at 3.
        now += ms;
        const int wait = ++waits;
        if (atWait)
            atWait(wait);
        // A failed check returns from atWait but would leave the run waiting on; asking every law
        // window to stop lets Start return.
        if (QTest::currentTestFailed())
            for (LawWindow* law : LawWindows())
                law->Runs().RequestStop();
        // Lets repaints, clicks posted by atWait and ModalScript's polls happen between steps.
        QCoreApplication::processEvents();
    });
}

void LawRunner::RemoveClock(RunPace& pace)
{
    pace.SetClock({});
    pace.SetWait({});
}

void LawRunner::Open(const LawRun& run)
{
    LawWindow* law = run.window();
    law->show();
    law->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(law));
    // The action is queued before the click, since the dialog shows modally inside it.
    if (run.dialog != QStringList { "none" } && !run.SetupIsTheRun()) {
        const QStringList fields = run.dialog;
        script_.OnModal([fields](QWidget* d) { FillFields(d, fields); });
        QVERIFY(Click(ButtonCaptioned(law, QString::fromUtf8(SetupCaption))));
        // Zero pending confirms the dialog appeared and took the action.
        QCOMPARE(script_.PendingActions(), 0);
    }
    if (run.k)
        TypeInto(law->KField(), QString::fromLatin1(run.k));
}

void LawRunner::Start(const LawRun& run)
{
    LawWindow* law = run.window();
    if (run.SetupIsTheRun()) {
        const QStringList fields = run.dialog;
        script_.OnModal([fields](QWidget* d) { FillFields(d, fields); });
    }
    // Reset so atWait numbers this run's waits from 1.
    waits = 0;
    QVERIFY(Click(ButtonCaptioned(law, QString::fromUtf8(run.start))));
    // Click returns only when the run has ended, its waits having processed events meanwhile, so
    // nothing may still be running here.
    QVERIFY(!law->Runs().Running());
    QCOMPARE(script_.PendingActions(), 0);
}

void LawRunner::Key(LawWindow* law, Qt::Key key)
{
    // The window itself takes the key when the k field is absent or hidden.
    QWidget* target
        = law->KField() && law->KField()->isVisible() ? static_cast<QWidget*>(law->KField()) : law;
    QTest::keyClick(target, key);
}
