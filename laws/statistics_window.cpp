#include "statistics_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TForm16::TForm16()
{
    using R = FrameRow;
    LawFrameConfig f;
    f.name = "Form16";
    f.title = "A matematikai statisztika alaptörvénye";
    f.titleDesignWidth = 528;
    f.bottomRow.push_back(R::MakeButton(Button2, "Button2", "Beállítás", 8, SetupRole));
    f.bottomRow.push_back(
        R::MakeButton(Button4, "Button4", "k új mintaelem", 128, RepeatRole | OpenDisables));
    f.bottomRow.push_back(R::MakeButton(Button1, "Button1", "Másik törvény", 249, BackRole));
    f.bottomRow.push_back(R::MakeButton(Button7, "Button7", "Kilépés", 371, ExitRole));
    f.bottomRow.push_back(R::MakeKLabel(Panel3, "Panel3", 488));
    f.bottomRow.push_back(R::MakeKField(Edit1, "Edit1", 533).OpenText("1").BackText("1"));
    f.bottomRow.push_back(
        R::MakePanel(Panel2, "Panel2", "Mintaelemek száma", 616, 232).OpenText(" ").BackText(" "));
    f.topLeft.push_back(R::MakePanel(Panel4, "Panel4", "Eloszlás", 8, 344, 16, 41).OpenText(" "));
    f.kDefault = "1";
    f.kMin = 1;
    f.kMessage = "A k értéke pozitív egész!";
    BuildFrame(std::move(f));
}

void TForm16::Bind(TForm17& dialog)
{
    dialog_ = &dialog;
    UseSettingsDialog(dialog);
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
