// SPDX-License-Identifier: GPL-3.0-or-later
#include "large_numbers_window.h"

#include "frame/platform.h"
#include "laws/large_numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LargeNumbersWindow::LargeNumbersWindow(ProgramContext& context, LargeNumbersDemo& demo)
    : LawWindow(context)
    , demo_(demo)
{
}

// Builds the shared bottom row. The interval, zoom and centre-line buttons share `action`: they
// are disabled on opening, enabled by the setup and disabled during a run. The k field accepts
// only k ≥ 2, and its text is reset to "10" only where the layout asks for it.
LawFrameConfig LargeNumbersWindow::LargeNumbersFrame(const LargeNumbersLayout& layout)
{
    using R = FrameRow;
    constexpr unsigned action = OpenDisables | SetupEnables | RunDisables;
    LawFrameConfig f;
    f.name = layout.name;
    f.title = layout.title;
    f.titleDesignWidth = layout.titleDesignWidth;
    f.stayOnTop = layout.stayOnTop;
    R kField = R::MakeKField(KField, "KField", 902);
    if (layout.kResetOnOpen)
        kField = std::move(kField).OpenText("10");
    if (layout.kResetOnBack)
        kField = std::move(kField).BackText("10");
    f.bottomRow.push_back(
        R::MakeButton(SetupButton, "SetupButton", SetupCaption, 8, SetupRole | RunDisables));
    f.bottomRow.push_back(R::MakeButton(
        NextIntervalButton, "NextIntervalButton", QT_TR_NOOP("Következő int."), 128, action));
    f.bottomRow.push_back(
        R::MakeButton(ZoomButton, "ZoomButton", QT_TR_NOOP("Nagyítás"), 248, action));
    f.bottomRow.push_back(R::MakeButton(RepeatButton, "RepeatButton", QT_TR_NOOP("k trajektória"),
        368, RepeatRole | OpenDisables | SetupEnables));
    f.bottomRow.push_back(
        R::MakeButton(CentreLineButton, "CentreLineButton", layout.centreCaption, 488, action));
    f.bottomRow.push_back(
        R::MakeButton(BackButton, "BackButton", BackCaption, 608, BackRole | RunDisables));
    f.bottomRow.push_back(R::MakeButton(ExitButton, "ExitButton", ExitCaption, 728, ExitRole));
    f.bottomRow.push_back(R::MakeKLabel(KLabel, "KLabel", 857));
    f.bottomRow.push_back(std::move(kField));
    f.bottomRow.push_back(
        R::MakePanel(CountPanel, "CountPanel", "", layout.countLeft, layout.countWidth)
            .OpenText("")
            .BackText(""));
    f.kDefault = "10";
    f.kMin = 2;
    f.kMessage = QT_TR_NOOP("A k értéke 1-nél nagyobb egész!");
    // The frame family reads the demo's BandMode through this pointer, as LargeNumbersDemo::Attach
    // requires.
    f.family.bandMode = &demo_.BandMode;
    return f;
}

// The demo is attached to Plot() only once BuildFrame has run.
void LargeNumbersWindow::BuildLargeNumbersFrame(LawFrameConfig config)
{
    BuildFrame(std::move(config));
    demo_.Attach(Plot(), Context().random);
    connect(NextIntervalButton, &QPushButton::clicked, this, &LargeNumbersWindow::NextInterval);
    connect(ZoomButton, &QPushButton::clicked, this, &LargeNumbersWindow::Zoom);
}

void LargeNumbersWindow::NextInterval()
{
    demo_.NextInterval();
}

// Does nothing for a law without a centre. Otherwise the band view restarts with the main
// trajectory alone, and the zoom and centre-line buttons stay off.
void LargeNumbersWindow::Zoom()
{
    if (WithoutCentre())
        return;
    demo_.TrajectoryCount = 1;
    const bool hadFocus = focusWidget() == ZoomButton;
    CentreLineButton->setEnabled(false);
    ZoomButton->setEnabled(false);
    // The band view goes on interval by interval: "Következő int." is the next press.
    if (hadFocus)
        FocusHarmless(NextIntervalButton);
    // Pending events are processed before the demo redraws, as LargeNumbersDemo::Zoom expects.
    platform::ProcessPendingEvents();
    demo_.Zoom(AcceptedEpsilon());
}

// The count panel is rewritten only if the law wrote it, so an empty panel stays empty.
void LargeNumbersWindow::Retranslate()
{
    if (LawWrote(CountPanel))
        CountPanel->setText(TrajectoryCountText(demo_.TrajectoryCount));
}

void LargeNumbersWindow::Repeat(int32_t k)
{
    {
        RunController::Run run = StartRun();
        // Example: with only the main trajectory on show and k = 10, nine are added. A refused
        // gate adds none.
        const int32_t count = run.Gate() ? demo_.TrajectoriesToAdd(k) : 0;
        int32_t done = 0;
        demo_.RunTrajectories(count, [&] {
            const bool go = run.Between();
            CountPanel->setText(TrajectoryCountText(demo_.TrajectoryCount));
            // Gate is consulted between trajectories but not after the last one. With count = 3,
            // the third call returns true at once.
            return go && (++done >= count || run.Gate());
        });
    }
    // A nested run has ended, the outer one goes on: its buttons stay off until it ends.
    if (Runs().Running())
        return;
    // The centre buttons come back only outside the band view and only for a law with a centre.
    const bool centreButtons = !demo_.BandMode && !WithoutCentre();
    ZoomButton->setEnabled(centreButtons);
    CentreLineButton->setEnabled(centreButtons);
}
