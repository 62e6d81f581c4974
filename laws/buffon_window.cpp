#include "buffon_window.h"

#include "app/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
LawFrameConfig Frame()
{
    LawFrameConfig f;
    f.name = "Form12";
    f.title = "Buffon-féle tűprobléma";
    f.titleDesignWidth = 392;
    f.bottomRow = {
        { FrameControl::Button, "Button1", "Tű leejtése k-szor", 8 },
        { FrameControl::Button, "Button5", "Másik törvény", 128 },
        { FrameControl::Button, "Button6", "Kilépés", 248 },
        { FrameControl::KLabel, "Panel3", "k =", 365 },
        { FrameControl::KField, "Edit1", "", 410 },
    };
    f.topLeft = {
        { FrameControl::Panel, "Panel4", "Leejtések száma", 8, 260, 108, 25 },
        { FrameControl::Panel, "Panel5", "Vonalra esések száma", 8, 260, 136, 25 },
        { FrameControl::Panel, "Panel6", "A kettő aránya", 8, 260, 164, 25 },
        { FrameControl::Panel, "Panel7", "Eltérés", 8, 260, 196, 25 },
    };
    f.stackTopLeft = true;
    f.stackGap = 0;
    f.kDefault = "1";
    f.kMin = 1;
    f.kMessage = "A k értéke pozitív egész!";
    f.repeatButton = "Button1";
    f.backButton = "Button5";
    f.exitButton = "Button6";
    f.openTexts = { { "Panel4", " " }, { "Panel5", " " }, { "Panel6", " " }, { "Panel7", " " },
        { "Edit1", "1" } };
    f.backTexts = { { "Panel4", " " }, { "Panel5", " " }, { "Panel6", " " }, { "Panel7", " " } };
    return f;
}
} // namespace

TForm12::TForm12()
    : LawWindow(Frame())
{
    Button1 = ButtonNamed("Button1");
    Button5 = ButtonNamed("Button5");
    Button6 = ButtonNamed("Button6");
    Panel3 = PanelNamed("Panel3");
    Panel4 = PanelNamed("Panel4");
    Panel5 = PanelNamed("Panel5");
    Panel6 = PanelNamed("Panel6");
    Panel7 = PanelNamed("Panel7");
    Edit1 = KField();
}
