#include "monte_carlo_window.h"

#include "app/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
LawFrameConfig Frame()
{
    LawFrameConfig f;
    f.name = "Form10";
    f.title = "Integrálás Monte Carlo módszerrel";
    f.titleDesignWidth = 576;
    f.bottomRow = {
        { FrameControl::Button, "Button1", "Beállítás", 8 },
        { FrameControl::Button, "Button2", "k darab kísérlet", 130 },
        { FrameControl::Button, "Button5", "Másik törvény", 252 },
        { FrameControl::Button, "Button6", "Kilépés", 374 },
        { FrameControl::KLabel, "Panel3", "k =", 507 },
        { FrameControl::KField, "Edit1", "", 552 },
        { FrameControl::Panel, "Panel2", "függvény", 653, 216 },
    };
    f.topLeft = {
        { FrameControl::Label, "Label1", "Kísérletek száma", 8, 0, 112, 25 },
        { FrameControl::Label, "Label2", "Integrál", 8, 0, 135, 25 },
        { FrameControl::Label, "Label3", "Hiba", 8, 0, 160, 25 },
    };
    f.stackTopLeft = true;
    f.stackGap = 5;
    f.kDefault = "1";
    f.kMin = 1;
    f.kMessage = "A k értéke pozitív egész!";
    f.setupButton = "Button1";
    f.repeatButton = "Button2";
    f.backButton = "Button5";
    f.exitButton = "Button6";
    f.settingsDialog = []() -> QDialog* { return Form11; };
    f.openTexts = { { "Label1", " " }, { "Label2", " " }, { "Label3", " " }, { "Panel2", " " } };
    f.openDisable = { "Button2" };
    f.openEnable = { "Button1", "Button5", "Button6" };
    f.backTexts = { { "Label1", " " }, { "Label2", " " }, { "Label3", " " }, { "Panel2", " " },
        { "Edit1", "1" } };
    f.family = { false, PlotFamily::Base::FixedMin, PlotFamily::Base::ZeroOrMin, nullptr };
    return f;
}
} // namespace

TForm10::TForm10()
    : LawWindow(Frame())
{
    Button1 = ButtonNamed("Button1");
    Button2 = ButtonNamed("Button2");
    Button5 = ButtonNamed("Button5");
    Button6 = ButtonNamed("Button6");
    Panel3 = PanelNamed("Panel3");
    Panel2 = PanelNamed("Panel2");
    Label1 = PanelNamed("Label1");
    Label2 = PanelNamed("Label2");
    Label3 = PanelNamed("Label3");
    Edit1 = KField();
}

TForm11::TForm11()
    : SettingsDialog("Form11", "Integrálás Monte Carlo módszerrel", QSize(264, 233), 75, 192)
{
    RadioButton1 = AddRadio("RadioButton1", "f(x) = exp(x)", 8, 16);
    RadioButton2 = AddRadio("RadioButton2", "f(x) = sin(x)", 8, 46);
    RadioButton3 = AddRadio("RadioButton3", "f(x) = cos(x)", 8, 76);
    RadioButton4 = AddRadio("RadioButton4", "f(x) = ln(x)", 144, 16);
    RadioButton5 = AddRadio("RadioButton5", "f(x) = x^2", 144, 46);
    RadioButton6 = AddRadio("RadioButton6", "f(x) = 1/x", 144, 76);
    Edit1 = AddEdit("Edit1", "0", 8, 111);
    AddLabel("Label1", "integrálás alsó végpontja", 80, 114);
    Edit2 = AddEdit("Edit2", "1", 8, 146);
    AddLabel("Label2", "integrálás felső végpontja", 80, 149);
    RadioButton1->setChecked(true);
}
