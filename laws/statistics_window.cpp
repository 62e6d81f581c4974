#include "statistics_window.h"

#include "app/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
LawFrameConfig Frame()
{
    LawFrameConfig f;
    f.name = "Form16";
    f.title = "A matematikai statisztika alaptörvénye";
    f.titleDesignWidth = 528;
    f.bottomRow = {
        { FrameControl::Button, "Button2", "Beállítás", 8 },
        { FrameControl::Button, "Button4", "k új mintaelem", 128 },
        { FrameControl::Button, "Button1", "Másik törvény", 249 },
        { FrameControl::Button, "Button7", "Kilépés", 371 },
        { FrameControl::KLabel, "Panel3", "k =", 488 },
        { FrameControl::KField, "Edit1", "", 533 },
        { FrameControl::Panel, "Panel2", "Mintaelemek száma", 616, 232 },
    };
    f.topLeft = {
        { FrameControl::Panel, "Panel4", "Eloszlás", 8, 344, 16, 41 },
    };
    f.kDefault = "1";
    f.kMin = 1;
    f.kMessage = "A k értéke pozitív egész!";
    f.setupButton = "Button2";
    f.repeatButton = "Button4";
    f.backButton = "Button1";
    f.exitButton = "Button7";
    f.settingsDialog = []() -> QDialog* { return Form17; };
    f.openTexts = { { "Edit1", "1" }, { "Panel2", " " }, { "Panel4", " " } };
    f.openDisable = { "Button4" };
    f.backTexts = { { "Panel2", " " }, { "Edit1", "1" } };
    return f;
}
} // namespace

TForm16::TForm16()
    : LawWindow(Frame())
{
    Button2 = ButtonNamed("Button2");
    Button4 = ButtonNamed("Button4");
    Button1 = ButtonNamed("Button1");
    Button7 = ButtonNamed("Button7");
    Panel3 = PanelNamed("Panel3");
    Panel2 = PanelNamed("Panel2");
    Panel4 = PanelNamed("Panel4");
    Edit1 = KField();
}

TForm17::TForm17()
    : SettingsDialog("Form17", "A matematikai statisztika alaptörvénye", QSize(266, 158), 76, 120)
{
    RadioButton5 = AddRadio("RadioButton5", "Binomiális eloszlás (n = 5, p = 0,2)", 8, 8);
    RadioButton1 = AddRadio("RadioButton1", "Egyenletes eloszlás [0;1] intervallumon", 8, 34);
    RadioButton2 = AddRadio("RadioButton2", "Exponenciális eloszlás (lambda = 1)", 8, 60);
    RadioButton4 = AddRadio("RadioButton4", "Standard Cauchy-eloszlás", 8, 86);
    RadioButton5->setChecked(true);
}
