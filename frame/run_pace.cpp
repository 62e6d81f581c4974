// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_pace.h"

#include "frame/platform.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {
// While paused a run asks again this often (input wakes it up sooner).
constexpr int64_t PausedPollMs = 50;

} // namespace

RunPace::RunPace(Clock clock)
{
    started_.start();
    SetClock(std::move(clock));
    SetWait({});
}

void RunPace::SetWait(Wait wait)
{
    wait_ = wait ? std::move(wait) : Wait([](int64_t ms) { platform::WaitForEvents(ms); });
}

void RunPace::SetClock(Clock clock)
{
    clock_ = clock ? std::move(clock) : Clock([this] { return started_.elapsed(); });
    hasLastStep_ = false;
}

void RunPace::SetStepsPerSecond(int stepsPerSecond)
{
    if (std::find(Paces.begin(), Paces.end(), stepsPerSecond) == Paces.end()
        || stepsPerSecond == stepsPerSecond_)
        return;
    stepsPerSecond_ = stepsPerSecond;
    Update();
}

void RunPace::Slower()
{
    const auto at = std::find(Paces.begin(), Paces.end(), stepsPerSecond_);
    if (at + 1 < Paces.end())
        SetStepsPerSecond(*(at + 1));
}

void RunPace::Faster()
{
    const auto at = std::find(Paces.begin(), Paces.end(), stepsPerSecond_);
    if (at > Paces.begin())
        SetStepsPerSecond(*(at - 1));
}

void RunPace::SetPaused(bool paused)
{
    if (paused == paused_)
        return;
    paused_ = paused;
    stepsGranted_ = 0;
    // Resumed, the next step comes one period after the resumption, not at once in a burst.
    lastStep_ = clock_();
    hasLastStep_ = true;
    Update();
}

void RunPace::StepOnce()
{
    if (!paused_) {
        paused_ = true;
        stepsGranted_ = 0;
    }
    ++stepsGranted_;
    ++stepsAsked_;
    Update();
}

void RunPace::RunStarted()
{
    hasLastStep_ = false;
}

int64_t RunPace::TakeTurn()
{
    if (free_)
        return 0;
    if (paused_) {
        if (stepsGranted_ == 0)
            return PausedPollMs;
        --stepsGranted_;
        return 0;
    }
    const int64_t now = clock_();
    if (stepsPerSecond_ == 0 || !hasLastStep_) {
        lastStep_ = now;
        hasLastStep_ = true;
        return 0;
    }
    const int64_t due = lastStep_ + 1000 / stepsPerSecond_;
    if (now < due)
        return due - now;
    // A step late by more than a period (a slow step, a modal dialog) restarts the beat rather
    // than letting the next steps catch up in a burst.
    lastStep_ = now - due < 1000 / stepsPerSecond_ ? due : now;
    return 0;
}

QString RunPace::PaceName(int stepsPerSecond)
{
    if (stepsPerSecond == 0)
        return tr("Teljes sebesség");
    return tr("%1 lépés/s").arg(stepsPerSecond);
}

QString RunPace::StatusText() const
{
    if (paused_)
        return tr("Szünet (F5: folytatás, F6: egy lépés)");
    if (stepsPerSecond_ != 0)
        return tr("Sebesség: %1 (F5: szünet)").arg(PaceName(stepsPerSecond_));
    return {};
}

void RunPace::Update()
{
    free_ = stepsPerSecond_ == 0 && !paused_;
    emit Changed();
}
