#include "weak_law_window.h"

#include "app/platform.h"
#include "app/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

QString DistributionText;

namespace {
WeakLawDemo Demo;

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
    f.setupEnable = { "Button3", "Button4", "Button5", "Button6" };
    f.backTexts = { { "Panel2", "" } };
    f.family.bandMode = &Demo.BandMode;
    return f;
}
} // namespace

TForm13::TForm13()
    : LargeNumbersWindow(Frame(), Demo)
{
    Panel4 = PanelNamed("Panel4");
    Panel3 = PanelNamed("Panel3");
    connect(Button6, &QPushButton::clicked, this, &TForm13::Button6Click);
}

WeakLawDemo& TForm13::State()
{
    return Demo;
}

void TForm13::ResetForSetup()
{
    Demo.Reset();
    Panel2->clear();
    Panel3->clear();
    Edit1->setText(QStringLiteral("10"));
}

void TForm13::ReadSettingsAndDraw()
{
    Panel3->setText(DistributionText);
    const WeakLawSettings settings = Form14->Settings();
    if (settings.law == WeakLawSettings::Law::Cauchy) {
        Button3->setEnabled(false);
        Button6->setEnabled(false);
    }
    Demo.Setup(settings, Form14->IntervalLength());
}

QLineEdit* TForm13::EpsilonField() const
{
    return Form14->Edit2;
}

bool TForm13::WithoutCentre() const
{
    return Demo.IsCauchy();
}

void TForm13::Button6Click()
{
    Demo.ShowExpectedLine();
}

TForm14::TForm14()
    : SettingsDialog("Form14", "Nagy számok gyenge törvénye", QSize(487, 267), 186, 231)
{
    Edit2 = AddEdit("Edit2", "0,01", 8, 11);
    AddLabel("Label2", "epszilon", 81, 15);
    Edit3 = AddEdit("Edit3", "500", 157, 11);
    AddLabel("Label3", "intervallum hossza", 232, 15);

    RadioButton5 = AddRadio("RadioButton5", "Binomiális eloszlás", 8, 51);
    RadioButton1 = AddRadio("RadioButton1", "Egyenletes eloszlás", 8, 87);
    RadioButton2 = AddRadio("RadioButton2", "Exponenciális eloszlás", 8, 123);
    RadioButton3 = AddRadio("RadioButton3", "Normális eloszlás", 8, 157);
    RadioButton4 = AddRadio("RadioButton4", "Standard Cauchy-eloszlás", 8, 191);
    RadioButton5->setChecked(true);
    connect(RadioButton4, &QRadioButton::toggled, this, &TForm14::RadioButton4Change);

    Edit1 = Parameter("Edit1", "r =", "5", 256, 50, 40);
    Edit9 = Parameter("Edit9", "p =", "0,1", 408, 50, 40);
    Edit4 = Parameter("Edit4", "a =", "0", 256, 86, 40);
    Edit5 = Parameter("Edit5", "b =", "1", 408, 86, 40);
    Edit6 = Parameter("Edit6", "lambda =", "1", 408, 122, 70);
    Edit7 = Parameter("Edit7", "m =", "0", 256, 156, 40);
    Edit8 = Parameter("Edit8", "szigma =", "1", 408, 156, 70);
    Edit10 = Parameter("Edit10", "h =", "5", 256, 189, 40);
    AddLabel("Label4", "y tengely: [-h,h]", 336, 193);
}

QLineEdit* TForm14::Parameter(
    const char* name, const char* caption, const char* text, int left, int top, int labelWidth)
{
    // The parameter's name stands right-aligned just left of its field.
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setObjectName(QStringLiteral("Label_") + QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(left - labelWidth - 6, top, labelWidth, 25);
    return AddEdit(name, text, left, top);
}

bool TForm14::CheckFields()
{
    bool ok = true;
    auto refuse = [&ok](const char* message) {
        platform::ShowMessage(QString::fromUtf8(message));
        ok = false;
    };
    double epsilon = 0;
    if (!TextToReal(Edit2->text(), epsilon) || !(epsilon > 0))
        refuse("Az epszilon pozitív szám!");
    int32_t n = 0;
    if (!TextToInt(Edit3->text(), n) || n < 10 || n > 1000000)
        refuse("Az intervallum hossza 10 és 1000000 közötti egész!");
    // The description is built before the checks: it always tells the last attempt.
    if (RadioButton1->isChecked()) {
        DistributionText = QStringLiteral("Egyenletes eloszlás [") + Edit4->text()
            + QStringLiteral("; ") + Edit5->text() + QStringLiteral("] intervallumon");
        double a = 0, b = 0;
        if (!TextToReal(Edit4->text(), a) || !TextToReal(Edit5->text(), b) || !(a < b))
            refuse("Az a értéke kisebb mint b!");
    }
    if (RadioButton2->isChecked()) {
        DistributionText = QStringLiteral("Exponenciális eloszlás (lambda=") + Edit6->text()
            + QStringLiteral(")");
        double lambda = 0;
        if (!TextToReal(Edit6->text(), lambda) || !(lambda > 0))
            refuse("A lambda pozitív szám!");
    }
    if (RadioButton3->isChecked()) {
        DistributionText = QStringLiteral("Normális eloszlás (m=") + Edit7->text()
            + QStringLiteral("; szigma=") + Edit8->text() + QStringLiteral(")");
        double m = 0, sigma = 0;
        if (!TextToReal(Edit8->text(), sigma) || !(sigma > 0))
            refuse("A szigma pozitív szám!");
        if (!TextToReal(Edit7->text(), m))
            refuse("Az m tetszőleges szám!");
    }
    if (RadioButton5->isChecked()) {
        DistributionText = QStringLiteral("Binomiális eloszlás (r rend=") + Edit1->text()
            + QStringLiteral("; p paraméter=") + Edit9->text() + QStringLiteral(")");
        double p = 0;
        int32_t r = 0;
        if (!TextToReal(Edit9->text(), p) || !(p > 0 && p < 1))
            refuse("A p értéke 1-nél kisebb pozitív szám!");
        if (!TextToInt(Edit1->text(), r) || r < 2 || r > 10)
            refuse("Az r értéke 2 és 10 közötti egész!");
    }
    if (RadioButton4->isChecked()) {
        DistributionText = QStringLiteral("Standard Cauchy eloszlás");
        double h = 0;
        if (!TextToReal(Edit10->text(), h) || !(h > 0))
            refuse("A h értéke pozitív szám!");
    }
    return ok;
}

WeakLawSettings TForm14::Settings() const
{
    using Law = WeakLawSettings::Law;
    WeakLawSettings s;
    if (RadioButton1->isChecked()) {
        s.law = Law::Uniform;
        TextToReal(Edit4->text(), s.a);
        TextToReal(Edit5->text(), s.b);
    } else if (RadioButton2->isChecked()) {
        s.law = Law::Exponential;
        TextToReal(Edit6->text(), s.lambda);
    } else if (RadioButton3->isChecked()) {
        s.law = Law::Normal;
        TextToReal(Edit7->text(), s.m);
        TextToReal(Edit8->text(), s.sigma);
    } else if (RadioButton4->isChecked()) {
        s.law = Law::Cauchy;
        TextToReal(Edit10->text(), s.h);
    } else {
        s.law = Law::Binomial;
        TextToInt(Edit1->text(), s.r);
        TextToReal(Edit9->text(), s.p);
    }
    return s;
}

int32_t TForm14::IntervalLength() const
{
    int32_t n = 0;
    TextToInt(Edit3->text(), n);
    return n;
}
