#include "large_numbers_window.h"

#include "frame/platform.h"
#include "laws/large_numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LargeNumbersWindow::LargeNumbersWindow(LargeNumbersDemo& demo)
    : demo_(demo)
{
}

LawFrameConfig LargeNumbersWindow::LargeNumbersFrame(
    const LargeNumbersLayout& layout, QLabel*& kLabel)
{
    using R = FrameRow;
    constexpr unsigned action = OpenDisables | SetupEnables | RunDisables;
    LawFrameConfig f;
    f.name = layout.name;
    f.title = layout.title;
    f.titleDesignWidth = layout.titleDesignWidth;
    f.stayOnTop = layout.stayOnTop;
    R kField = R::MakeKField(Edit1, "Edit1", 902);
    if (layout.kResetOnOpen)
        kField = std::move(kField).OpenText("10");
    if (layout.kResetOnBack)
        kField = std::move(kField).BackText("10");
    f.bottomRow.push_back(
        R::MakeButton(Button2, "Button2", "Beállítás", 8, SetupRole | RunDisables));
    f.bottomRow.push_back(R::MakeButton(Button4, "Button4", "Következő int.", 128, action));
    f.bottomRow.push_back(R::MakeButton(Button3, "Button3", "Nagyítás", 248, action));
    f.bottomRow.push_back(R::MakeButton(
        Button5, "Button5", "k trajektória", 368, RepeatRole | OpenDisables | SetupEnables));
    f.bottomRow.push_back(R::MakeButton(Button6, "Button6", layout.centreCaption, 488, action));
    f.bottomRow.push_back(
        R::MakeButton(Button1, "Button1", "Másik törvény", 608, BackRole | RunDisables));
    f.bottomRow.push_back(R::MakeButton(Button7, "Button7", "Kilépés", 728, ExitRole));
    f.bottomRow.push_back(R::MakeKLabel(kLabel, layout.kLabelName, 857));
    f.bottomRow.push_back(std::move(kField));
    f.bottomRow.push_back(R::MakePanel(Panel2, "Panel2", "", layout.countLeft, layout.countWidth)
                              .OpenText("")
                              .BackText(""));
    f.kDefault = "10";
    f.kMin = 2;
    f.kMessage = "A k értéke 1-nél nagyobb egész!";
    f.family.bandMode = &demo_.BandMode;
    return f;
}

void LargeNumbersWindow::BuildLargeNumbersFrame(LawFrameConfig config)
{
    BuildFrame(std::move(config));
    demo_.Attach(Plot());
    connect(Button4, &QPushButton::clicked, this, &LargeNumbersWindow::Button4Click);
    connect(Button3, &QPushButton::clicked, this, &LargeNumbersWindow::Button3Click);
}

void LargeNumbersWindow::Button4Click()
{
    demo_.NextInterval();
}

void LargeNumbersWindow::Button3Click()
{
    if (WithoutCentre())
        return;
    demo_.TrajectoryCount = 1;
    Button6->setEnabled(false);
    Button3->setEnabled(false);
    platform::ProcessPendingEvents();
    demo_.Zoom(AcceptedEpsilon());
}

void LargeNumbersWindow::Repeat(int32_t k)
{
    {
        RunController::Run run = StartRun();
        demo_.RunTrajectories(demo_.TrajectoriesToAdd(k), [&] {
            const bool go = run.Between();
            Panel2->setText(TrajectoryCountText(demo_.TrajectoryCount));
            return go;
        });
    }
    const bool centreButtons = !demo_.BandMode && !WithoutCentre();
    Button3->setEnabled(centreButtons);
    Button6->setEnabled(centreButtons);
}
