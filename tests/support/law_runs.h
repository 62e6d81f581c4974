// SPDX-License-Identifier: GPL-3.0-or-later
// Law windows run by hand, as a teacher runs them, with the pace on a clock of the test's own:
// the runs of the six windows that go in steps, and opening, starting and keys done one way.
#pragma once

#include "frame/law_window.h"
#include "frame/run_pace.h"
#include "support/modal_script.h"

#include <QStringList>
#include <cstdint>
#include <functional>

// One window's run: its settings (a dialog's fields as "name=text", a radio button by its name
// alone; "none" for a window without a dialog), the caption of the button that starts the run,
// its k (null where there is no k field) and the steps done so far.
struct LawRun {
    const char* name;
    LawWindow* (*window)();
    QStringList dialog;
    const char* start;
    const char* k;
    int64_t (*steps)();

    // The decay window's setup is its run: the dialog comes with the click that starts it, and
    // the count of steps starts again.
    bool SetupIsTheRun() const;
};

// The runs, with the settings and the k a test chooses; the others' dialogs keep their
// defaults, and Buffon has none.
LawRun BernoulliRun(const char* k);
LawRun GaltonRun(const char* k);
LawRun DecayRun(const QStringList& dialog);
LawRun MonteCarloRun(const QStringList& dialog, const char* k);
LawRun BuffonRun(const char* k);
LawRun StatisticsRun(const QStringList& dialog, const char* k);

// Opens, sets up and starts runs with clicks, and keeps the pace's clock: no time passes but
// what the runs wait for, and the test acts at the waits it chooses.
class LawRunner {
public:
    explicit LawRunner(ModalScript& script)
        : script_(script)
    {
    }

    int64_t now = 0; // the pace's clock, in milliseconds
    int waits = 0; // the waits since the last Start
    std::function<void(int wait)> atWait; // at each wait, with its number since Start

    // The pace waits on this clock from now on; a failed check inside a run ends the run
    // rather than leaving it waiting.
    void InstallClock(RunPace& pace);
    static void RemoveClock(RunPace& pace);

    // Opens the window and makes its settings, and types its k.
    void Open(const LawRun& run);
    // Starts the run with a click and returns when it is over.
    void Start(const LawRun& run);
    // A key typed where a teacher's focus is: in the k field where there is one.
    static void Key(LawWindow* law, Qt::Key key);

private:
    ModalScript& script_;
};
