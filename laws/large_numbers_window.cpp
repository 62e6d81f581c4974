#include "large_numbers_window.h"

#include "app/platform.h"
#include "laws/large_numbers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LargeNumbersWindow::LargeNumbersWindow(const LawFrameConfig& config, LargeNumbersDemo& demo)
    : LawWindow(config)
    , demo_(demo)
{
    Button2 = ButtonNamed("Button2");
    Button4 = ButtonNamed("Button4");
    Button3 = ButtonNamed("Button3");
    Button5 = ButtonNamed("Button5");
    Button6 = ButtonNamed("Button6");
    Button1 = ButtonNamed("Button1");
    Button7 = ButtonNamed("Button7");
    Panel2 = PanelNamed("Panel2");
    Edit1 = KField();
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
    ButtonNamed("Button6")->setEnabled(false);
    ButtonNamed("Button3")->setEnabled(false);
    platform::ProcessPendingEvents();
    double epsilon = 0;
    TextToReal(EpsilonField()->text(), epsilon); // accepted by the dialog
    demo_.Zoom(epsilon);
}

void LargeNumbersWindow::Repeat(int32_t k)
{
    for (const char* name : { "Button1", "Button2", "Button3", "Button4", "Button6" })
        ButtonNamed(name)->setEnabled(false);
    if (runDepth_++ == 0)
        stopRequested_ = false;
    QLabel* countPanel = PanelNamed("Panel2");
    demo_.RunTrajectories(demo_.TrajectoriesToAdd(k), [&] {
        platform::ProcessPendingEvents();
        countPanel->setText(TrajectoryCountText(demo_.TrajectoryCount));
        return !stopRequested_;
    });
    --runDepth_;
    for (const char* name : { "Button1", "Button2", "Button4" })
        ButtonNamed(name)->setEnabled(true);
    const bool centreButtons = !demo_.BandMode && !WithoutCentre();
    ButtonNamed("Button3")->setEnabled(centreButtons);
    ButtonNamed("Button6")->setEnabled(centreButtons);
}

void LargeNumbersWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape stops every run in progress, nested ones included; otherwise it does nothing.
        if (runDepth_ > 0)
            stopRequested_ = true;
        event->accept();
        return;
    }
    LawWindow::keyPressEvent(event);
}
