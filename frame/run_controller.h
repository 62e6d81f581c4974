// SPDX-License-Identifier: GPL-3.0-or-later
// Every long run of a law window ("k trajektória", "k darab sorozat", the decay run, ...) goes
// through one RunController: it disables the buttons the law names while the run goes on (and
// gives the keyboard focus back afterwards), counts nested runs (a click let in between two
// steps may start another run), processes pending events at the points the law names, and lets
// Escape stop every run in progress after its current step.
#pragma once

#include "frame/run_pace.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QPushButton;

class RunController {
public:
    // One run, from construction to destruction; disables `disable` for its duration and
    // enables them again when the outermost run ends (the law adjusts the states afterwards
    // where it must): a nested run leaves them disabled for the run that goes on.
    // Where disabling the focused button would move the focus on along the row (to "Kilépés",
    // where Space would end the program), it goes to `focusDuring` instead, or to no control when
    // that cannot take it; at the end the focus goes back to where it was (the button that
    // started the run), unless the user has moved it meanwhile.
    class Run {
    public:
        Run(RunController& controller, std::vector<QPushButton*> disable,
            QWidget* focusDuring = nullptr);
        ~Run();
        Run(Run&& other) noexcept;
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        Run& operator=(Run&&) = delete;

        // The law's event point: processes pending window events once (a click may run its
        // handler nested here). False when the run is to stop. The law calls Gate before the
        // next step.
        bool Between();
        // The same for laws that must not let input in at every step: events are processed at
        // a bounded rate (about every 40 ms), the clock being read only now and then. False when
        // the run is to stop.
        // At a pace other than full speed every call waits for its turn (see Gate).
        // `stepFollows` false after a law's last step: nothing is left to wait for.
        bool Poll(bool stepFollows = true)
        {
            if (++calls_ < checkEvery_)
                return !controller_->stopRequested_;
            return PollSlow(stepFollows);
        }
        // Before a step: at full speed nothing; at a slower pace, or paused, shows what has been
        // drawn and waits for the step's turn, handling input meanwhile. Laws whose event point
        // comes after each step call it once before their first step. False when the run is to
        // stop (Escape, paused or not).
        bool Gate()
        {
            if (controller_->pace_->Free())
                return !controller_->stopRequested_;
            return GateSlow();
        }
        // Whether Escape asked the run to stop.
        bool Stopping() const { return controller_->stopRequested_; }

    private:
        bool PollSlow(bool stepFollows);
        bool GateSlow();
        RunController* controller_;
        std::vector<QPushButton*> disabled_;
        QPointer<QWidget> focusBefore_; // the window's focus before the buttons were disabled
        QPointer<QWidget> focusMoved_; // and where disabling them moved it
        uint32_t calls_ = 0;
        uint32_t checkEvery_ = 1;
        QElapsedTimer sinceEvents_;
        int64_t lastCheckMs_ = 0;
    };

    explicit RunController(RunPace& pace)
        : pace_(&pace)
    {
    }

    bool Running() const { return depth_ > 0; }
    RunPace& Pace() const { return *pace_; }
    // Called before a run waits for its pace, so the step just drawn is seen.
    void SetShowStep(std::function<void()> hook) { showStep_ = std::move(hook); }
    // The window is being left or the program ended while runs go on: they finish their steps
    // without waiting for the pace (paused or slow, they would hold the window open).
    void Hurry()
    {
        if (depth_ > 0)
            hurry_ = true;
    }
    // Called when the first run starts (after its buttons were disabled), and when the last run
    // in progress has ended (the window shows what the runs drew).
    void SetBeforeRuns(std::function<void()> hook) { beforeRuns_ = std::move(hook); }
    void SetAfterRuns(std::function<void()> hook) { afterRuns_ = std::move(hook); }
    // Called every time a run is about to wait for its pace (slow or paused), so what waits to
    // be told can be told meanwhile.
    void SetWhileWaiting(std::function<void()> hook) { whileWaiting_ = std::move(hook); }
    // Escape: every run in progress (nested ones included) stops after its current step.
    void RequestStop();
    // Whether Escape asked the runs in progress, or the ones that have just ended, to stop.
    bool StopRequested() const { return stopRequested_; }
    // The number of runs in progress.
    int Depth() const { return depth_; }

private:
    RunPace* pace_;
    int depth_ = 0;
    bool stopRequested_ = false;
    bool hurry_ = false;
    std::function<void()> beforeRuns_;
    std::function<void()> afterRuns_;
    std::function<void()> showStep_;
    std::function<void()> whileWaiting_;
    // The buttons the runs in progress disabled, enabled again when the last one ends.
    std::vector<QPointer<QPushButton>> held_;
};
