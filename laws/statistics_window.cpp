// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

StatisticsWindow::StatisticsWindow(ProgramContext& context)
    : LawWindowWith(context)
{
    using R = FrameRow;
    LawFrameConfig f;
    f.name = "StatisticsWindow";
    f.title = QT_TR_NOOP("A matematikai statisztika alaptörvénye");
    f.titleDesignWidth = 528;
    // A batch lets events in between its elements: no second batch, setup or way back meanwhile.
    f.bottomRow.push_back(
        R::MakeButton(SetupButton, "SetupButton", SetupCaption, 8, SetupRole | RunDisables));
    f.bottomRow.push_back(R::MakeButton(RepeatButton, "RepeatButton", QT_TR_NOOP("k új mintaelem"),
        128, RepeatRole | OpenDisables | SetupEnables | RunDisables));
    f.bottomRow.push_back(
        R::MakeButton(BackButton, "BackButton", BackCaption, 249, BackRole | RunDisables));
    f.bottomRow.push_back(R::MakeButton(ExitButton, "ExitButton", ExitCaption, 371, ExitRole));
    f.bottomRow.push_back(R::MakeKLabel(KLabel, "KLabel", 488));
    f.bottomRow.push_back(R::MakeKField(KField, "KField", 533).OpenText("1").BackText("1"));
    f.bottomRow.push_back(
        R::MakePanel(SampleSizePanel, "SampleSizePanel", QT_TR_NOOP("Mintaelemek száma"), 616, 232)
            .OpenText(" ")
            .BackText(" "));
    f.topLeft.push_back(
        R::MakePanel(DistributionPanel, "DistributionPanel", QT_TR_NOOP("Eloszlás"), 8, 344, 16, 41)
            .OpenText(" "));
    f.kDefault = "1";
    f.kMin = 1;
    f.kMessage = PositiveKMessage;
    // Under the distribution functions, which have risen to near 1 on the right.
    f.courseCorner = CourseCorner::BottomRight;
    BuildFrame(std::move(f));
    AttachCore();
    // Over the picture, not in it: hidden, it leaves the batch's own pixels untouched.
    stepMark_ = new QWidget(this);
    stepMark_->setObjectName(QStringLiteral("StepMark"));
    stepMark_->setAutoFillBackground(true);
    QPalette red = stepMark_->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    stepMark_->setPalette(red);
    stepMark_->resize(3, 17);
    stepMark_->hide();
}

void StatisticsWindow::ResetForSetup()
{
    KField->setText(QStringLiteral("1"));
    DistributionPanel->setText(QStringLiteral(" "));
}

void StatisticsWindow::ReadSettingsAndDraw()
{
    const StatisticsSettings& s = dialog_->Accepted();
    core_.Setup(s);
    DistributionPanel->setText(StatisticsLawCaption(s.law));
}

void StatisticsWindow::Retranslate()
{
    if (LawWrote(DistributionPanel))
        DistributionPanel->setText(StatisticsLawCaption(dialog_->Accepted().law));
    if (LawWrote(SampleSizePanel))
        SampleSizePanel->setText(SampleSizeText(core_.SampleSize));
}

void StatisticsWindow::Repeat(int32_t k)
{
    {
        RunController::Run run = StartRun();
        // Events (Escape among them) are let in between elements at a bounded rate only: an
        // element costs nanoseconds.
        if (run.Gate())
            core_.Batch(k, [&run] { return run.Poll(); });
    }
    stepMark_->hide();
    SampleSizePanel->setText(SampleSizeText(core_.SampleSize));
    SampleSizePanel->repaint();
}

void StatisticsWindow::ShowProgress()
{
    // Called only while a run waits for its pace: at full speed the batch shows nothing until
    // its end, as ever.
    if (core_.ElementsDrawn <= core_.SampleSize)
        return; // no element of this batch yet
    const int column = core_.ValueColumn(core_.SampleValue);
    const int axisRow = Plot().PixelY(0);
    stepMark_->move(column - 1, axisRow - 8); // across the axis, over the column's dot
    stepMark_->show();
    stepMark_->raise();
    SampleSizePanel->setText(SampleSizeText(core_.ElementsDrawn));
    SampleSizePanel->repaint();
}

StatisticsSettingsDialog::StatisticsSettingsDialog(ProgramContext& context)
    : SettingsDialogOf(context, staticMetaObject,
        QT_TR_NOOP("A matematikai statisztika alaptörvénye"), QSize(266, 158), 76, 120)
{
    using Law = StatisticsSettings::Law;
    const auto radio = [this](const char* name, Law law, int top) {
        return AddRadio(name, StatisticsLawSource(law), 8, top, "StatisticsDemo");
    };
    BinomialChoice = radio("BinomialChoice", Law::Binomial, 8);
    UniformChoice = radio("UniformChoice", Law::Uniform, 34);
    ExponentialChoice = radio("ExponentialChoice", Law::Exponential, 60);
    CauchyChoice = radio("CauchyChoice", Law::Cauchy, 86);
    BinomialChoice->setChecked(true);
}

std::optional<StatisticsSettings> StatisticsSettingsDialog::Check()
{
    using Law = StatisticsSettings::Law;
    StatisticsSettings s;
    if (UniformChoice->isChecked())
        s.law = Law::Uniform;
    else if (ExponentialChoice->isChecked())
        s.law = Law::Exponential;
    else if (CauchyChoice->isChecked())
        s.law = Law::Cauchy;
    else
        s.law = Law::Binomial;
    return s;
}
