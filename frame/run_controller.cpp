// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_controller.h"

#include "frame/platform.h"

#include <QPushButton>

namespace {
// How often a bounded-rate run lets input in, and the spread of the clock readings around it.
constexpr int64_t EventIntervalMs = 40;
constexpr uint32_t MaxCheckEvery = 1u << 16;
} // namespace

RunController::Run::Run(
    RunController& controller, std::vector<QPushButton*> disable, QWidget* focusDuring)
    : controller_(&controller)
    , disabled_(std::move(disable))
{
    if (controller_->depth_++ == 0) {
        controller_->stopRequested_ = false;
        controller_->hurry_ = false;
    }
    controller_->pace_->RunStarted();
    QWidget* window = disabled_.empty() ? nullptr : disabled_.front()->window();
    if (window)
        focusBefore_ = window->focusWidget();
    for (QPushButton* b : disabled_) {
        b->setEnabled(false);
        controller_->held_.emplace_back(b);
    }
    if (window && focusBefore_ && !focusBefore_->isEnabled()) {
        if (focusDuring && focusDuring->isEnabled() && focusDuring->isVisible())
            focusDuring->setFocus(Qt::OtherFocusReason);
        else if (QWidget* moved = window->focusWidget())
            moved->clearFocus(); // the keys go to the window, which only knows Escape and F5-F8
    }
    if (window)
        focusMoved_ = window->focusWidget();
    sinceEvents_.start();
    if (controller_->depth_ == 1 && controller_->beforeRuns_)
        controller_->beforeRuns_();
}

RunController::Run::Run(Run&& other) noexcept
    : controller_(other.controller_)
    , disabled_(std::move(other.disabled_))
    , focusBefore_(other.focusBefore_)
    , focusMoved_(other.focusMoved_)
    , calls_(other.calls_)
    , checkEvery_(other.checkEvery_)
    , sinceEvents_(other.sinceEvents_)
    , lastCheckMs_(other.lastCheckMs_)
{
    other.controller_ = nullptr;
}

RunController::Run::~Run()
{
    if (!controller_)
        return;
    if (--controller_->depth_ == 0) {
        for (const QPointer<QPushButton>& b : controller_->held_)
            if (b)
                b->setEnabled(true);
        controller_->held_.clear();
    }
    // Left on the button after the disabled ones ("Kilépés"), the focus would make Space, a
    // natural "again", do something else entirely.
    if (focusBefore_ && focusBefore_ != focusMoved_ && focusBefore_->isEnabled()
        && focusBefore_->window()->focusWidget() == focusMoved_)
        focusBefore_->setFocus(Qt::OtherFocusReason);
    if (controller_->depth_ == 0 && controller_->afterRuns_)
        controller_->afterRuns_();
}

bool RunController::Run::Between()
{
    platform::ProcessPendingEvents();
    return !controller_->stopRequested_;
}

bool RunController::Run::GateSlow()
{
    RunPace& pace = *controller_->pace_;
    bool shown = false;
    for (;;) {
        if (controller_->stopRequested_)
            return false;
        if (controller_->hurry_)
            return true;
        const int64_t wait = pace.TakeTurn();
        if (wait == 0)
            return true;
        if (!shown && controller_->showStep_) {
            controller_->showStep_();
            shown = true;
        }
        if (controller_->whileWaiting_)
            controller_->whileWaiting_();
        pace.WaitFor(wait);
    }
}

bool RunController::Run::PollSlow(bool stepFollows)
{
    // Steps may take nanoseconds or seconds: the number of steps between clock readings adapts
    // so the clock is read roughly every millisecond.
    calls_ = 0;
    const int64_t now = sinceEvents_.elapsed();
    const int64_t sinceCheck = now - lastCheckMs_;
    lastCheckMs_ = now;
    if (sinceCheck < 1 && checkEvery_ < MaxCheckEvery)
        checkEvery_ *= 2;
    else if (sinceCheck > 4 && checkEvery_ > 1)
        checkEvery_ /= 2;
    if (now >= EventIntervalMs) {
        platform::ProcessPendingEvents();
        sinceEvents_.restart();
        lastCheckMs_ = 0;
    }
    if (stepFollows && !controller_->pace_->Free() && !controller_->hurry_) {
        // Every step waits for its turn now; the run asks at each one.
        checkEvery_ = 1;
        const bool go = Gate();
        sinceEvents_.restart();
        lastCheckMs_ = 0;
        return go;
    }
    return !controller_->stopRequested_;
}

void RunController::RequestStop()
{
    if (depth_ > 0)
        stopRequested_ = true;
}
