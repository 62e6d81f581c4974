#include "monte_carlo_window.h"

#include "frame/field_checks.h"
#include "frame/platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
MonteCarloDemo Demo;
} // namespace

MonteCarloWindow::MonteCarloWindow()
{
    using R = FrameRow;
    // "Beállítás" enables all four buttons before its dialog; a batch keeps all but "Kilépés"
    // off, which only marks the program to end when the batch is over.
    constexpr unsigned setupEnables = SetupEnables | RunDisables;
    LawFrameConfig f;
    f.name = "MonteCarloWindow";
    f.title = "Integrálás Monte Carlo módszerrel";
    f.titleDesignWidth = 576;
    f.bottomRow.push_back(
        R::MakeButton(Button1, "Button1", "Beállítás", 8, SetupRole | OpenEnables | setupEnables));
    f.bottomRow.push_back(R::MakeButton(
        Button2, "Button2", "k darab kísérlet", 130, RepeatRole | OpenDisables | setupEnables));
    f.bottomRow.push_back(R::MakeButton(
        Button5, "Button5", "Másik törvény", 252, BackRole | OpenEnables | setupEnables));
    f.bottomRow.push_back(
        R::MakeButton(Button6, "Button6", "Kilépés", 374, ExitRole | OpenEnables | SetupEnables));
    f.bottomRow.push_back(R::MakeKLabel(Panel3, "Panel3", 507));
    f.bottomRow.push_back(R::MakeKField(Edit1, "Edit1", 552).BackText("1"));
    f.bottomRow.push_back(
        R::MakePanel(Panel2, "Panel2", "függvény", 653, 216).OpenText(" ").BackText(" "));
    f.topLeft.push_back(
        R::MakeLabel(Label1, "Label1", "Kísérletek száma", 8, 112).OpenText(" ").BackText(" "));
    f.topLeft.push_back(
        R::MakeLabel(Label2, "Label2", "Integrál", 8, 135).OpenText(" ").BackText(" "));
    f.topLeft.push_back(R::MakeLabel(Label3, "Label3", "Hiba", 8, 160).OpenText(" ").BackText(" "));
    f.stackTopLeft = true;
    f.stackGap = 5;
    f.kDefault = "1";
    f.kMin = 1;
    f.kMessage = "A k értéke pozitív egész!";
    f.family = { false, PlotFamily::Base::FixedMin, PlotFamily::Base::ZeroOrMin, nullptr };
    BuildFrame(std::move(f));
    Demo.Attach(Plot());
}

void MonteCarloWindow::Bind(MonteCarloSettingsDialog& dialog)
{
    dialog_ = &dialog;
    UseSettingsDialog(dialog);
}

MonteCarloDemo& MonteCarloWindow::State()
{
    return Demo;
}

void MonteCarloWindow::ResetForSetup()
{
    Demo.Reset();
    for (QLabel* label : { Label1, Label2, Label3, Panel2 })
        label->setText(QStringLiteral(" "));
    Edit1->setText(QStringLiteral("1"));
}

void MonteCarloWindow::ReadSettingsAndDraw()
{
    Draw(dialog_->Accepted());
}

void MonteCarloWindow::Draw(const MonteCarloSettings& settings)
{
    const MonteCarloDemo::SetupResult result = Demo.Setup(settings);
    if (result != MonteCarloDemo::SetupResult::Drawn) {
        platform::ShowMessage(MonteCarloDemo::Message(result));
        Button2->setEnabled(false);
        return;
    }
    Panel2->setText(FunctionCaption(settings.function));
}

void MonteCarloWindow::Repeat(int32_t k)
{
    {
        RunController::Run run = StartRun();
        Demo.ThrowPoints(k, [&run] { return run.Poll(); });
    }
    Label1->setText(Demo.CountText());
    Label1->adjustSize();
    Label2->setText(Demo.EstimateText());
    Label2->adjustSize();
    Label3->setText(Demo.ErrorText());
    Label3->adjustSize();
}

MonteCarloSettingsDialog::MonteCarloSettingsDialog()
    : SettingsDialogOf(
        "MonteCarloSettingsDialog", "Integrálás Monte Carlo módszerrel", QSize(264, 233), 75, 192)
{
    CentreOverMainWindow();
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

std::optional<MonteCarloSettings> MonteCarloSettingsDialog::Check()
{
    Checks c;
    MonteCarloSettings s;
    const bool ordered = Checks::ReadReal(Edit1, s.a) && Checks::ReadReal(Edit2, s.b) && s.a < s.b;
    if (!c.Result(ordered, "Az alsó végpont kisebb mint a felső!"))
        return std::nullopt;
    const std::pair<QRadioButton*, McFunction> buttons[] = {
        { RadioButton1, McFunction::Exp },
        { RadioButton2, McFunction::Sin },
        { RadioButton3, McFunction::Cos },
        { RadioButton4, McFunction::Ln },
        { RadioButton5, McFunction::Square },
        { RadioButton6, McFunction::Reciprocal },
    };
    for (const auto& [button, function] : buttons)
        if (button->isChecked())
            s.function = function;
    return s;
}
