#include "frequency_window.h"

#include "app/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
LawFrameConfig SeriesFrame(const SeriesLayout& layout)
{
    LawFrameConfig f;
    f.name = layout.name;
    f.title = layout.title;
    f.titleDesignWidth = layout.titleDesignWidth;
    const int* left = layout.buttonLefts;
    f.bottomRow = {
        { FrameControl::Button, "Button1", "Beállítás", left[0] },
        { FrameControl::Button, "Button2", "k darab sorozat", left[1] },
        { FrameControl::Button, "Button3", "Eloszlás", left[2] },
        { FrameControl::Button, "Button5", "Másik törvény", left[3] },
        { FrameControl::Button, "Button6", "Kilépés", left[4] },
        { FrameControl::KLabel, "Panel2", "k =", 616 },
        { FrameControl::KField, "Edit1", "", 661 },
        { FrameControl::Panel, "Panel3", "Kísérletsorozatok száma", layout.seriesPanelLeft, 240 },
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
    f.family = layout.family;
    return f;
}
} // namespace

SeriesWindow::SeriesWindow(const SeriesLayout& layout)
    : LawWindow(SeriesFrame(layout))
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
