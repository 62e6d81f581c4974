#include "weak_law_window.h"

#include "app/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The band view (Nagyítás) is on: x ticks stand on YMin.
bool BandMode = false;
} // namespace

namespace {
LawFrameConfig Frame()
{
    LawFrameConfig f;
    f.name = "Form13";
    f.title = "Nagy számok gyenge törvénye";
    f.titleDesignWidth = 513;
    f.bottomRow = {
        { FrameControl::Button, "Button2", "Beállítás", 8 },
        { FrameControl::Button, "Button4", "Következő int.", 128 },
        { FrameControl::Button, "Button3", "Nagyítás", 248 },
        { FrameControl::Button, "Button5", "k trajektória", 368 },
        { FrameControl::Button, "Button6", "Várható érték", 488 },
        { FrameControl::Button, "Button1", "Másik törvény", 608 },
        { FrameControl::Button, "Button7", "Kilépés", 728 },
        { FrameControl::KLabel, "Panel4", "k =", 857 },
        { FrameControl::KField, "Edit1", "", 902 },
        { FrameControl::Panel, "Panel2", "", 990, 208 },
    };
    f.topLeft = {
        { FrameControl::Panel, "Panel3", "", 16, 384, 16, 41 },
    };
    f.kDefault = "10";
    f.kMin = 2;
    f.kMessage = "A k értéke 1-nél nagyobb egész!";
    f.setupButton = "Button2";
    f.repeatButton = "Button5";
    f.backButton = "Button1";
    f.exitButton = "Button7";
    f.settingsDialog = []() -> QDialog* { return Form14; };
    f.openTexts = { { "Panel2", "" }, { "Panel3", "" }, { "Edit1", "10" } };
    f.openDisable = { "Button3", "Button4", "Button5", "Button6" };
    f.backTexts = { { "Panel2", "" } };
    f.family.bandMode = &BandMode;
    return f;
}
} // namespace

TForm13::TForm13()
    : LawWindow(Frame())
{
    Button2 = ButtonNamed("Button2");
    Button4 = ButtonNamed("Button4");
    Button3 = ButtonNamed("Button3");
    Button5 = ButtonNamed("Button5");
    Button6 = ButtonNamed("Button6");
    Button1 = ButtonNamed("Button1");
    Button7 = ButtonNamed("Button7");
    Panel4 = PanelNamed("Panel4");
    Panel2 = PanelNamed("Panel2");
    Panel3 = PanelNamed("Panel3");
    Edit1 = KField();
}

TForm14::TForm14()
    : SettingsDialog("Form14", "Nagy számok gyenge törvénye", QSize(487, 267), 186, 231)
{
}
