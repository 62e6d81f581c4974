#include "bernoulli_window.h"

#include "app/platform.h"
#include "app/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
BernoulliDemo Demo;

LawFrameConfig Frame()
{
    LawFrameConfig f;
    f.name = "Form2";
    f.title = "Bernoulli-féle nagy számok törvénye";
    f.titleDesignWidth = 433;
    f.stayOnTop = true;
    f.bottomRow = {
        { FrameControl::Button, "Button2", "Beállítás", 8 },
        { FrameControl::Button, "Button4", "Következő int.", 128 },
        { FrameControl::Button, "Button3", "Nagyítás", 248 },
        { FrameControl::Button, "Button5", "k trajektória", 368 },
        { FrameControl::Button, "Button6", "Val. szint", 488 },
        { FrameControl::Button, "Button1", "Másik törvény", 608 },
        { FrameControl::Button, "Button7", "Kilépés", 728 },
        { FrameControl::KLabel, "Panel3", "k =", 857 },
        { FrameControl::KField, "Edit1", "", 902 },
        { FrameControl::Panel, "Panel2", "", 1010, 232 },
    };
    f.kDefault = "10";
    f.kMin = 2;
    f.kMessage = "A k értéke 1-nél nagyobb egész!";
    f.setupButton = "Button2";
    f.repeatButton = "Button5";
    f.backButton = "Button1";
    f.exitButton = "Button7";
    f.settingsDialog = []() -> QDialog* { return Form3; };
    f.openTexts = { { "Panel2", "" } };
    f.openDisable = { "Button3", "Button4", "Button5", "Button6" };
    f.setupEnable = { "Button3", "Button4", "Button5", "Button6" };
    f.backTexts = { { "Panel2", "" }, { "Edit1", "10" } };
    f.family.bandMode = &Demo.BandMode;
    return f;
}
} // namespace

TForm2::TForm2()
    : LargeNumbersWindow(Frame(), Demo)
{
    Panel3 = PanelNamed("Panel3");
    connect(Button6, &QPushButton::clicked, this, &TForm2::Button6Click);
}

BernoulliDemo& TForm2::State()
{
    return Demo;
}

void TForm2::ResetForSetup()
{
    Demo.Reset();
    Edit1->setText(QStringLiteral("10"));
}

void TForm2::ReadSettingsAndDraw()
{
    // The dialog accepted both texts, so they convert.
    double p = 0;
    int32_t n = 0;
    TextToReal(Form3->Edit1->text(), p);
    TextToInt(Form3->Edit3->text(), n);
    Demo.Setup(p, n);
}

QLineEdit* TForm2::EpsilonField() const
{
    return Form3->Edit2;
}

void TForm2::Button6Click()
{
    Demo.ToggleLevelLine();
}

TForm3::TForm3()
    : SettingsDialog("Form3", "Bernoulli-féle nagy számok törvénye", QSize(233, 159), 59, 119)
{
    Edit1 = AddEdit("Edit1", "0,1667", 18, 15);
    Edit2 = AddEdit("Edit2", "0,01", 18, 48);
    Edit3 = AddEdit("Edit3", "500", 18, 81);
    AddLabel("Label1", "valószínűség", 90, 18);
    AddLabel("Label2", "epszilon", 90, 50);
    AddLabel("Label3", "intervallum hossza", 90, 85);
}

bool TForm3::CheckFields()
{
    bool ok = true;
    auto refuse = [&ok](const char* message) {
        platform::ShowMessage(QString::fromUtf8(message));
        ok = false;
    };
    double p = 0;
    if (!TextToReal(Edit1->text(), p) || !(p > 0 && p < 1))
        refuse("A valószínűség 1-nél kisebb pozitív szám!");
    double epsilon = 0;
    if (!TextToReal(Edit2->text(), epsilon) || !(epsilon > 0))
        refuse("Az epszilon pozítív szám!");
    int32_t n = 0;
    if (!TextToInt(Edit3->text(), n))
        refuse("Az intervallum hossza egész szám!");
    else if (n < 10 || n > 1000)
        refuse("Az intervallum hossza 10 és 1000 között lehet!");
    return ok;
}
