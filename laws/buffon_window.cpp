// SPDX-License-Identifier: GPL-3.0-or-later
#include "buffon_window.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// How often the count panels are written during a series: about as often as the live view shows
// the picture. A panel written at every needle would be painted at every needle.
constexpr qint64 CountsIntervalMs = 40;
// About a millisecond of needles.
constexpr uint32_t CountsCheckEvery = 256;
} // namespace

BuffonWindow::BuffonWindow(ProgramContext& context)
    : LawWindowWith(context)
{
    using R = FrameRow;
    LawFrameConfig f;
    f.name = "BuffonWindow";
    f.title = QT_TR_NOOP("Buffon-féle tűprobléma");
    f.titleDesignWidth = 392;
    f.bottomRow.push_back(
        R::MakeButton(DropButton, "DropButton", QT_TR_NOOP("Tű leejtése k-szor"), 8, RepeatRole));
    f.bottomRow.push_back(R::MakeButton(BackButton, "BackButton", BackCaption, 128, BackRole));
    f.bottomRow.push_back(R::MakeButton(ExitButton, "ExitButton", ExitCaption, 248, ExitRole));
    f.bottomRow.push_back(R::MakeKLabel(KLabel, "KLabel", 365));
    f.bottomRow.push_back(R::MakeKField(KField, "KField", 410).OpenText("1"));
    struct Info {
        QLabel*& member;
        const char* name;
        const char* caption;
        int top;
    };
    const Info panels[]
        = { { DropCountPanel, "DropCountPanel", QT_TR_NOOP("Leejtések száma"), 108 },
              { CrossingCountPanel, "CrossingCountPanel", QT_TR_NOOP("Vonalra esések száma"), 136 },
              { RatioPanel, "RatioPanel", QT_TR_NOOP("A kettő aránya"), 164 },
              { DeviationPanel, "DeviationPanel", QT_TR_NOOP("Eltérés"), 196 } };
    for (const Info& p : panels)
        f.topLeft.push_back(
            R::MakePanel(p.member, p.name, p.caption, 8, 260, p.top).OpenText(" ").BackText(" "));
    f.stackTopLeft = true;
    f.stackGap = 0;
    f.kDefault = "1";
    f.kMin = 1;
    f.kMessage = PositiveKMessage;
    // The needles fall everywhere: beside the counts it belongs with.
    f.courseCorner = CourseCorner::UnderTopLeftPanels;
    BuildFrame(std::move(f));
    AttachCore();
    // "Másik törvény" during a series: the series ends after its current needle, and the window
    // closes then, instead of after dropping the rest.
    connect(BackButton, &QPushButton::clicked, this, [this] { Runs().RequestStop(); });
}

void BuffonWindow::AfterOpeningReset()
{
    core_.Open();
    core_.DrawOpeningPicture();
}

void BuffonWindow::Repeat(int32_t k)
{
    // No button is disabled: "Tű leejtése k-szor" pressed between two needles drops its own
    // needles into the same counts, and this series then goes on. A needle costs a few
    // microseconds, as much as letting events in: they come in between two needles at the live
    // view's pace, which is just as prompt for a hand on the mouse.
    RunController::Run run = StartRun();
    QElapsedTimer sinceCounts;
    sinceCounts.start();
    uint32_t drops = 0;
    core_.Drop(k, [&] {
        // Like the live view, the clock is read only every so many needles.
        if (++drops % CountsCheckEvery == 0 && sinceCounts.elapsed() >= CountsIntervalMs) {
            ShowCounts();
            sinceCounts.restart();
        }
        return run.Poll();
    });
    if (!Leaving()) // "Másik törvény" pressed during the series has blanked the panels
        ShowCounts();
}

void BuffonWindow::Retranslate()
{
    if (LawWrote(DropCountPanel))
        ShowCounts();
}

void BuffonWindow::ShowCounts()
{
    DropCountPanel->setText(core_.DropText());
    CrossingCountPanel->setText(core_.CrossText());
    if (core_.HasRatio()) {
        RatioPanel->setText(core_.RatioText(Numbers()));
        DeviationPanel->setText(core_.DeviationText(Numbers()));
    }
}
