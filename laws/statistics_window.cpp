#include "statistics_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
StatisticsDemo Demo;
} // namespace

StatisticsWindow::StatisticsWindow()
{
    using R = FrameRow;
    LawFrameConfig f;
    f.name = "StatisticsWindow";
    f.title = "A matematikai statisztika alaptörvénye";
    f.titleDesignWidth = 528;
    // A batch lets events in between its elements: no second batch, setup or way back meanwhile.
    f.bottomRow.push_back(
        R::MakeButton(Button2, "Button2", "Beállítás", 8, SetupRole | RunDisables));
    f.bottomRow.push_back(R::MakeButton(Button4, "Button4", "k új mintaelem", 128,
        RepeatRole | OpenDisables | SetupEnables | RunDisables));
    f.bottomRow.push_back(
        R::MakeButton(Button1, "Button1", "Másik törvény", 249, BackRole | RunDisables));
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
    Demo.Attach(Plot());
}

void StatisticsWindow::Bind(StatisticsSettingsDialog& dialog)
{
    dialog_ = &dialog;
    UseSettingsDialog(dialog);
}

StatisticsDemo& StatisticsWindow::State()
{
    return Demo;
}

void StatisticsWindow::ResetForSetup()
{
    Edit1->setText(QStringLiteral("1"));
    Panel4->setText(QStringLiteral(" "));
}

void StatisticsWindow::ReadSettingsAndDraw()
{
    const StatisticsSettings& s = dialog_->Accepted();
    Demo.Setup(s);
    Panel4->setText(StatisticsLawCaption(s.law));
}

void StatisticsWindow::Repeat(int32_t k)
{
    {
        RunController::Run run = StartRun();
        // Events (Escape among them) are let in between elements at a bounded rate only: an
        // element costs nanoseconds.
        Demo.Batch(k, [&run] { return run.Poll(); });
    }
    Panel2->setText(SampleSizeText(Demo.SampleSize));
    Panel2->repaint();
}

StatisticsSettingsDialog::StatisticsSettingsDialog()
    : SettingsDialogOf("StatisticsSettingsDialog", "A matematikai statisztika alaptörvénye",
        QSize(266, 158), 76, 120)
{
    using Law = StatisticsSettings::Law;
    const auto radio = [this](const char* name, Law law, int top) {
        return AddRadio(name, StatisticsLawCaption(law).toUtf8().constData(), 8, top);
    };
    RadioButton5 = radio("RadioButton5", Law::Binomial, 8);
    RadioButton1 = radio("RadioButton1", Law::Uniform, 34);
    RadioButton2 = radio("RadioButton2", Law::Exponential, 60);
    RadioButton4 = radio("RadioButton4", Law::Cauchy, 86);
    RadioButton5->setChecked(true);
}

std::optional<StatisticsSettings> StatisticsSettingsDialog::Check()
{
    using Law = StatisticsSettings::Law;
    StatisticsSettings s;
    if (RadioButton1->isChecked())
        s.law = Law::Uniform;
    else if (RadioButton2->isChecked())
        s.law = Law::Exponential;
    else if (RadioButton4->isChecked())
        s.law = Law::Cauchy;
    else
        s.law = Law::Binomial;
    return s;
}
