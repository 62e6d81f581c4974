#include "decay_window.h"

#include "app/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
LawFrameConfig Frame()
{
    LawFrameConfig f;
    f.name = "Form8";
    f.title = "Atommagok bomlásának exponenciális törvénye";
    f.titleDesignWidth = 697;
    f.bottomRow = {
        { FrameControl::Button, "Button1", "Beállítás", 8 },
        { FrameControl::Button, "Button2", "Elméleti görbe", 128 },
        { FrameControl::Button, "Button5", "Másik törvény", 248 },
        { FrameControl::Button, "Button6", "Kilépés", 368 },
    };
    f.setupButton = "Button1";
    f.backButton = "Button5";
    f.exitButton = "Button6";
    f.settingsDialog = []() -> QDialog* { return Form9; };
    f.openTexts = {};
    f.openDisable = { "Button2" };
    f.openEnable = { "Button1", "Button5", "Button6" };
    f.family = { false, PlotFamily::Base::FixedZero, PlotFamily::Base::FixedZero, nullptr };
    return f;
}
} // namespace

TForm8::TForm8()
    : LawWindow(Frame())
{
    Button1 = ButtonNamed("Button1");
    Button2 = ButtonNamed("Button2");
    Button5 = ButtonNamed("Button5");
    Button6 = ButtonNamed("Button6");
}

TForm9::TForm9()
    : SettingsDialog(
        "Form9", "Atommagok bomlásának exponenciális törvénye", QSize(238, 128), 62, 88)
{
    Edit1 = AddEdit("Edit1", "0,1667", 8, 11);
    AddPanel("Panel1", "bomlás valószínűsége", 84, 11, 162);
    Edit2 = AddEdit("Edit2", "100", 8, 48);
    AddPanel("Panel2", "atommagok száma", 84, 48, 162);
}
