#include "decay_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm8::TForm8()
{
    using R = FrameRow;
    LawFrameConfig f;
    f.name = "Form8";
    f.title = "Atommagok bomlásának exponenciális törvénye";
    f.titleDesignWidth = 697;
    f.bottomRow.push_back(
        R::MakeButton(Button1, "Button1", "Beállítás", 8, SetupRole | OpenEnables));
    f.bottomRow.push_back(R::MakeButton(Button2, "Button2", "Elméleti görbe", 128, OpenDisables));
    f.bottomRow.push_back(
        R::MakeButton(Button5, "Button5", "Másik törvény", 248, BackRole | OpenEnables));
    f.bottomRow.push_back(
        R::MakeButton(Button6, "Button6", "Kilépés", 368, ExitRole | OpenEnables));
    f.family = { false, PlotFamily::Base::FixedZero, PlotFamily::Base::FixedZero, nullptr };
    BuildFrame(std::move(f));
}

void TForm8::Bind(TForm9& dialog)
{
    dialog_ = &dialog;
    UseSettingsDialog(dialog);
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
