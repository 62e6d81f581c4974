// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the law windows' runs go: at full speed (the default) a run goes from one step to
// the next as fast as it can; at a slower pace each step waits for its turn; paused, a run holds
// before its next step until it is resumed or given one step. One pace holds for every window
// for the rest of the program's run (the program owns one).
//
// The pace is a state machine over a clock: RunController asks it, at each of a run's event
// points, how long the next step still has to wait. Tests give it their own clock.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class RunPace : public QObject {
    Q_OBJECT
public:
    // Steps a second; 0 is full speed. From the fastest to the slowest.
    static constexpr std::array<int, 8> Paces { 0, 500, 100, 25, 10, 5, 2, 1 };

    // Milliseconds from an arbitrary start, never going back.
    using Clock = std::function<int64_t()>;
    explicit RunPace(Clock clock = {});

    int StepsPerSecond() const { return stepsPerSecond_; }
    void SetStepsPerSecond(int stepsPerSecond);
    // The next pace in Paces towards the slowest / the fastest (full speed).
    void Slower();
    void Faster();

    bool Paused() const { return paused_; }
    void SetPaused(bool paused);
    void TogglePause() { SetPaused(!paused_); }
    // "Egy lépés": the run goes on for exactly one step and then holds (pausing first where it
    // was going on).
    void StepOnce();
    // How many times "Egy lépés" has been asked for since the program started: what tells a
    // step from the other changes of the pace.
    int StepsAsked() const { return stepsAsked_; }

    // Whether a run may go on without asking: full speed and not paused. This is the one test a
    // run makes at its event points.
    bool Free() const { return free_; }

    // At an event point: 0 if the next step may be taken now (and it is then counted as taken),
    // otherwise how many milliseconds to wait before asking again.
    int64_t TakeTurn();
    // A run starts: its first step may come at once where the pace is not paused.
    void RunStarted();

    // The line a window shows while not Free() ("Sebesség: 5 lépés/s", "Szünet — ..."); empty
    // at full speed.
    QString StatusText() const;
    // A pace's name in the menu: "Teljes sebesség", "5 lépés/s".
    static QString PaceName(int stepsPerSecond);

    // Waits up to `ms` milliseconds for input and handles it (by default the window system's
    // events). Tests give the clock and the wait of their own.
    using Wait = std::function<void(int64_t ms)>;
    void SetClock(Clock clock);
    void SetWait(Wait wait);
    void WaitFor(int64_t ms) { wait_(ms); }
    // The clock's time now: what the runs, their announcements and a recording's frames are
    // timed by.
    int64_t Now() const { return clock_(); }

signals:
    void Changed();

private:
    void Update();
    QElapsedTimer started_; // the default clock's start
    Clock clock_;
    Wait wait_;
    int stepsPerSecond_ = 0;
    bool paused_ = false;
    bool free_ = true;
    int stepsGranted_ = 0; // while paused: steps "Egy lépés" has let through
    int stepsAsked_ = 0;
    int64_t lastStep_ = 0;
    bool hasLastStep_ = false;
};
