// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_window.h"

#include "frame/field_checks.h"

#include <QLineEdit>
#include <QPushButton>

DecayWindow::DecayWindow(ProgramContext& context)
    : LawWindowWith(context)
{
    using R = FrameRow;
    // "Beállítás" enables all four buttons before its dialog; a run keeps all but "Kilépés"
    // off, which only marks the program to end when the run is over.
    constexpr unsigned setupEnables = SetupEnables | RunDisables;
    LawFrameConfig f;
    f.name = "DecayWindow";
    f.title = QT_TR_NOOP("Atommagok bomlásának exponenciális törvénye");
    f.titleDesignWidth = 697;
    f.bottomRow.push_back(R::MakeButton(
        SetupButton, "SetupButton", SetupCaption, 8, SetupRole | OpenEnables | setupEnables));
    // Unlike the other buttons, this one carries OpenDisables rather than OpenEnables.
    f.bottomRow.push_back(R::MakeButton(TheoreticalCurveButton, "TheoreticalCurveButton",
        QT_TR_NOOP("Elméleti görbe"), 128, OpenDisables | setupEnables));
    f.bottomRow.push_back(R::MakeButton(
        BackButton, "BackButton", BackCaption, 248, BackRole | OpenEnables | setupEnables));
    f.bottomRow.push_back(R::MakeButton(
        ExitButton, "ExitButton", ExitCaption, 368, ExitRole | OpenEnables | SetupEnables));
    f.family = { false, PlotFamily::Base::FixedZero, PlotFamily::Base::FixedZero, nullptr };
    BuildFrame(std::move(f));
    AttachCore();
    connect(
        TheoreticalCurveButton, &QPushButton::clicked, this, &DecayWindow::ShowTheoreticalCurve);
}

void DecayWindow::ReadSettingsAndDraw()
{
    // The dialog's accepted settings go straight to Simulate. Setup expects them to satisfy
    // DecayRunFits, which Check tests before it returns them.
    Simulate(dialog_->Accepted());
}

void DecayWindow::Simulate(const DecaySettings& settings)
{
    // Setup draws the axes and the square at step 0 before the run starts, so a run that the gate
    // refuses still leaves that picture.
    core_.Setup(settings);
    RunController::Run run = StartRun();
    if (run.Gate())
        core_.Run([&run] { return run.Poll(); });
}

void DecayWindow::ShowTheoreticalCurve()
{
    // Draws over the current picture, using the probability and the world left by the last Setup.
    core_.DrawTheoreticalCurve();
}

DecaySettingsDialog::DecaySettingsDialog(ProgramContext& context)
    : SettingsDialogOf(context, staticMetaObject,
        QT_TR_NOOP("Atommagok bomlásának exponenciális törvénye"), QSize(238, 128), 62, 88)
{
    CentreOverMainWindow();
    // The defaults, p = 0,1667 and N0 = 100, give K = 25 steps.
    ProbabilityField = AddEdit("ProbabilityField", "0,1667", 8, 11);
    AddPanel("ProbabilityPanel", QT_TR_NOOP("bomlás valószínűsége"), 84, 11, 162);
    NucleusCountField = AddEdit("NucleusCountField", "100", 8, 48);
    AddPanel("NucleusCountPanel", QT_TR_NOOP("atommagok száma"), 84, 48, 162);
}

std::optional<DecaySettings> DecaySettingsDialog::Check()
{
    Checks c = FieldChecks();
    DecaySettings s;
    c.Real(
        ProbabilityField, s.p, [](double p) { return 0 < p && p < 1; },
        tr("A valószínűség 1-nél kisebb pozitív szám!"));
    c.Int(
        NucleusCountField, s.n0, [](int32_t n) { return n >= 10 && n <= 100000; },
        tr("A kísérletek száma 10 és 100000 közötti egész!"));
    // Only two good fields make a run whose length can be judged.
    if (c.Valid())
        c.Result(DecayRunFits(s.p, s.n0), tr(DecayTooLongMessage));
    // Any failed check returns no settings. For example, p = 1e-9 with N0 = 100000 gives K = ln
    // 100000 / 1e-9 ≈ 1,15e10 steps, which is beyond int32_t, so DecayRunFits refuses it.
    if (!c.Valid())
        return std::nullopt;
    return s;
}
