#include "moivre_laplace_window.h"

#include "app/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
LawFrameConfig Frame()
{
    LawFrameConfig f;
    f.name = "Form7";
    f.title = "Moivre–Laplace-tétel";
    f.titleDesignWidth = 408;
    f.bottomRow = {
        { FrameControl::Button, "Button1", "Beállítás", 8 },
        { FrameControl::Button, "Button2", "k darab sorozat", 128 },
        { FrameControl::Button, "Button3", "Eloszlás", 248 },
        { FrameControl::Button, "Button5", "Másik törvény", 368 },
        { FrameControl::Button, "Button6", "Kilépés", 488 },
        { FrameControl::KLabel, "Panel2", "k =", 616 },
        { FrameControl::KField, "Edit1", "", 661 },
        { FrameControl::Panel, "Panel3", "Kísérletsorozatok száma", 742, 240 },
    };
    f.kDefault = "1";
    f.kMin = 1;
    f.kMessage = "A k értéke pozitív egész!";
    f.setupButton = "Button1";
    f.repeatButton = "Button2";
    f.backButton = "Button5";
    f.exitButton = "Button6";
    f.settingsDialog = []() -> QDialog* { return Form5; };
    f.openTexts = { { "Panel3", "" } };
    f.openDisable = { "Button2", "Button3" };
    f.openEnable = { "Button1", "Button5", "Button6" };
    f.backTexts = { { "Panel3", "" } };
    f.backRevealsK = true;
    f.family = { true, PlotFamily::Base::ZeroOrMin, PlotFamily::Base::FixedMin, nullptr };
    return f;
}
} // namespace

TForm7::TForm7()
    : LawWindow(Frame())
{
    Button1 = ButtonNamed("Button1");
    Button2 = ButtonNamed("Button2");
    Button3 = ButtonNamed("Button3");
    Button5 = ButtonNamed("Button5");
    Button6 = ButtonNamed("Button6");
    Panel2 = PanelNamed("Panel2");
    Panel3 = PanelNamed("Panel3");
    Edit1 = KField();
}
