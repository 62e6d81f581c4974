#include "frequency_window.h"

#include "frame/settings_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SeriesWindow::SeriesWindow(const SeriesLayout& layout)
{
    using R = FrameRow;
    const int* left = layout.buttonLefts;
    LawFrameConfig f;
    f.name = layout.name;
    f.title = layout.title;
    f.titleDesignWidth = layout.titleDesignWidth;
    f.bottomRow.push_back(
        R::MakeButton(Button1, "Button1", "Beállítás", left[0], SetupRole | OpenEnables));
    f.bottomRow.push_back(
        R::MakeButton(Button2, "Button2", "k darab sorozat", left[1], RepeatRole | OpenDisables));
    f.bottomRow.push_back(R::MakeButton(Button3, "Button3", "Eloszlás", left[2], OpenDisables));
    f.bottomRow.push_back(
        R::MakeButton(Button5, "Button5", "Másik törvény", left[3], BackRole | OpenEnables));
    f.bottomRow.push_back(
        R::MakeButton(Button6, "Button6", "Kilépés", left[4], ExitRole | OpenEnables));
    f.bottomRow.push_back(R::MakeKLabel(Panel2, "Panel2", 616));
    f.bottomRow.push_back(R::MakeKField(Edit1, "Edit1", 661));
    f.bottomRow.push_back(
        R::MakePanel(Panel3, "Panel3", "Kísérletsorozatok száma", layout.seriesPanelLeft, 240)
            .OpenText("")
            .BackText(""));
    f.kDefault = "1";
    f.kMin = 1;
    f.kMessage = "A k értéke pozitív egész!";
    f.backRevealsK = true;
    f.family = layout.family;
    BuildFrame(std::move(f));
}

void SeriesWindow::Bind(TForm5& dialog)
{
    dialog_ = &dialog;
    UseSettingsDialog(dialog);
}

TForm4::TForm4()
    : SeriesWindow({ "Form4", "Gyakoriság eloszlása", 304, { 8, 128, 248, 368, 488 }, 744, {} })
{
}

TForm5::TForm5()
    : SettingsDialog("Form5", "Gyakoriság eloszlása", QSize(216, 126), 51, 87)
{
    Edit1 = AddEdit("Edit1", "0,5", 16, 15);
    AddLabel("Label1", "valószínűség", 88, 20);
    Edit2 = AddEdit("Edit2", "200", 16, 47);
    AddLabel("Label2", "kísérletek száma", 88, 51);
}
