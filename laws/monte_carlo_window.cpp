// SPDX-License-Identifier: GPL-3.0-or-later
#include "monte_carlo_window.h"

#include "frame/field_checks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The bottom row, three stacked progress labels and the course corner go to BuildFrame, which
// builds the frame; the core is attached after it.
MonteCarloWindow::MonteCarloWindow(ProgramContext& context)
    : LawWindowWith(context)
{
    using R = FrameRow;
    // "Beállítás" enables all four buttons before its dialog; a batch keeps all but "Kilépés"
    // off, which only marks the program to end when the batch is over.
    constexpr unsigned setupEnables = SetupEnables | RunDisables;
    LawFrameConfig f;
    f.name = "MonteCarloWindow";
    f.title = QT_TR_NOOP("Integrálás Monte Carlo módszerrel");
    f.titleDesignWidth = 576;
    f.bottomRow.push_back(R::MakeButton(
        SetupButton, "SetupButton", SetupCaption, 8, SetupRole | OpenEnables | setupEnables));
    // OpenDisables keeps "k darab kísérlet" off when the window opens, because before a setup
    // there is no box to throw points into.
    f.bottomRow.push_back(R::MakeButton(RepeatButton, "RepeatButton",
        QT_TR_NOOP("k darab kísérlet"), 130, RepeatRole | OpenDisables | setupEnables));
    f.bottomRow.push_back(R::MakeButton(
        BackButton, "BackButton", BackCaption, 252, BackRole | OpenEnables | setupEnables));
    f.bottomRow.push_back(R::MakeButton(
        ExitButton, "ExitButton", ExitCaption, 374, ExitRole | OpenEnables | SetupEnables));
    f.bottomRow.push_back(R::MakeKLabel(KLabel, "KLabel", 507));
    // The blank panels and the k of 1 given here match what ResetForSetup writes before each
    // setup.
    f.bottomRow.push_back(R::MakeKField(KField, "KField", 552).BackText("1"));
    f.bottomRow.push_back(
        R::MakePanel(FunctionPanel, "FunctionPanel", QT_TR_NOOP("függvény"), 653, 216)
            .OpenText(" ")
            .BackText(" "));
    f.topLeft.push_back(
        R::MakeLabel(PointCountLabel, "PointCountLabel", QT_TR_NOOP("Kísérletek száma"), 8, 112)
            .OpenText(" ")
            .BackText(" "));
    f.topLeft.push_back(R::MakeLabel(EstimateLabel, "EstimateLabel", QT_TR_NOOP("Integrál"), 8, 135)
                            .OpenText(" ")
                            .BackText(" "));
    f.topLeft.push_back(R::MakeLabel(ErrorLabel, "ErrorLabel", QT_TR_NOOP("Hiba"), 8, 160)
                            .OpenText(" ")
                            .BackText(" "));
    f.stackTopLeft = true;
    f.stackGap = 5;
    f.kDefault = "1";
    // A k below 1 is refused with PositiveKMessage.
    f.kMin = 1;
    f.kMessage = PositiveKMessage;
    f.family = { false, PlotFamily::Base::FixedMin, PlotFamily::Base::ZeroOrMin, nullptr };
    // The box stands centred: beside it, or under it where it is wide.
    f.courseCorner = CourseCorner::BottomRight;
    BuildFrame(std::move(f));
    // AttachCore must follow BuildFrame, because the core binds to the plot that BuildFrame
    // creates.
    AttachCore();
}

void MonteCarloWindow::ResetForSetup()
{
    // This clears the core's counters, course and exact values, then blanks every panel that
    // ShowProgress and Draw write.
    core_.Reset();
    for (QLabel* label : { PointCountLabel, EstimateLabel, ErrorLabel, FunctionPanel })
        label->setText(QStringLiteral(" "));
    KField->setText(QStringLiteral("1"));
}

void MonteCarloWindow::ReadSettingsAndDraw()
{
    // This relies on Bind having set dialog_, which is null until then.
    Draw(dialog_->Accepted());
}

void MonteCarloWindow::Draw(const MonteCarloSettings& settings)
{
    const MonteCarloDemo::SetupResult result = core_.Setup(settings);
    // A refused setup has drawn nothing, so the window stays white. Turning RepeatButton off keeps
    // points from being thrown into a box that was never set up.
    if (result != MonteCarloDemo::SetupResult::Drawn) {
        Context().ShowMessage(MonteCarloDemo::Message(result));
        RepeatButton->setEnabled(false);
        return;
    }
    // Updated only on success, so Retranslate rewrites the caption of the function actually drawn.
    shownFunction_ = settings.function;
    FunctionPanel->setText(FunctionCaption(settings.function));
}

void MonteCarloWindow::Retranslate()
{
    // Only what the law itself wrote is rewritten. ShowProgress rebuilds the progress labels with
    // the current translations.
    if (LawWrote(FunctionPanel))
        FunctionPanel->setText(FunctionCaption(shownFunction_));
    if (LawWrote(PointCountLabel))
        ShowProgress();
}

void MonteCarloWindow::Repeat(int32_t k)
{
    {
        // The inner block ends the run before ShowProgress, so the labels are written once after
        // the batch, not after each point.
        RunController::Run run = StartRun();
        int32_t thrown = 0;
        // When Gate refuses, no point is thrown, but the labels are still refreshed. The callback
        // counts its own points: with k = 3 it passes true, true and false to Poll after points 1,
        // 2 and 3. Poll's answer decides whether ThrowPoints goes on.
        if (run.Gate())
            core_.ThrowPoints(k, [&] { return run.Poll(++thrown < k); });
    }
    ShowProgress();
}

void MonteCarloWindow::ShowProgress()
{
    if (core_.PointCount == 0)
        return; // no estimate yet
    // Each label is resized after its text changes. The estimate and the error arrive cut to four
    // decimals.
    PointCountLabel->setText(core_.CountText());
    PointCountLabel->adjustSize();
    EstimateLabel->setText(core_.EstimateText(Numbers()));
    EstimateLabel->adjustSize();
    ErrorLabel->setText(core_.ErrorText(Numbers()));
    ErrorLabel->adjustSize();
}

MonteCarloSettingsDialog::MonteCarloSettingsDialog(ProgramContext& context)
    : SettingsDialogOf(context, staticMetaObject, QT_TR_NOOP("Integrálás Monte Carlo módszerrel"),
        QSize(264, 233), 75, 192)
{
    // The six choices stand in two columns of three, with the two end fields below them. exp and
    // [0, 1] are the defaults.
    CentreOverMainWindow();
    ExpChoice = AddRadio("ExpChoice", "f(x) = exp(x)", 8, 16);
    SinChoice = AddRadio("SinChoice", "f(x) = sin(x)", 8, 46);
    CosChoice = AddRadio("CosChoice", "f(x) = cos(x)", 8, 76);
    LnChoice = AddRadio("LnChoice", "f(x) = ln(x)", 144, 16);
    SquareChoice = AddRadio("SquareChoice", "f(x) = x^2", 144, 46);
    ReciprocalChoice = AddRadio("ReciprocalChoice", "f(x) = 1/x", 144, 76);
    LowerEndField = AddEdit("LowerEndField", "0", 8, 111);
    AddLabel("LowerEndLabel", QT_TR_NOOP("integrálás alsó végpontja"), 80, 114);
    UpperEndField = AddEdit("UpperEndField", "1", 8, 146);
    AddLabel("UpperEndLabel", QT_TR_NOOP("integrálás felső végpontja"), 80, 149);
    ExpChoice->setChecked(true);
}

std::optional<MonteCarloSettings> MonteCarloSettingsDialog::Check()
{
    Checks c = FieldChecks();
    MonteCarloSettings s;
    // A failed read stops the chain before the comparison, so ordered is false for an unreadable
    // field as well as for a ≥ b.
    const bool ordered
        = c.ReadReal(LowerEndField, s.a) && c.ReadReal(UpperEndField, s.b) && s.a < s.b;
    if (!c.Result(ordered, tr("Az alsó végpont kisebb mint a felső!")))
        return std::nullopt;
    const std::pair<QRadioButton*, McFunction> buttons[] = {
        { ExpChoice, McFunction::Exp },
        { SinChoice, McFunction::Sin },
        { CosChoice, McFunction::Cos },
        { LnChoice, McFunction::Ln },
        { SquareChoice, McFunction::Square },
        { ReciprocalChoice, McFunction::Reciprocal },
    };
    // The buttons are read in list order, so a later checked one would override an earlier one.
    // With none checked, the default Exp stays.
    for (const auto& [button, function] : buttons)
        if (button->isChecked())
            s.function = function;
    return s;
}
