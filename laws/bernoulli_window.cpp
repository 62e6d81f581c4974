// SPDX-License-Identifier: GPL-3.0-or-later
#include "bernoulli_window.h"

#include "frame/field_checks.h"
#include "frame/platform.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
} // namespace

// The frame's caption and "Val. szint" are Bernoulli texts; its button is wired to ToggleLevelLine
// after the frame exists.
BernoulliWindow::BernoulliWindow(ProgramContext& context)
    : LawWindowWith(context)
{
    BuildLargeNumbersFrame(
        LargeNumbersFrame({ "BernoulliWindow", QT_TR_NOOP("Bernoulli-féle nagy számok törvénye"),
            433, true, QT_TR_NOOP("Val. szint"), 1010, 232, false, true }));
    connect(CentreLineButton, &QPushButton::clicked, this, &BernoulliWindow::ToggleLevelLine);
}

void BernoulliWindow::ResetForSetup()
{
    core_.Reset();
    // A new setup starts with 10 in KField, whatever it held after the last run.
    KField->setText(QStringLiteral("10"));
}

void BernoulliWindow::ReadSettingsAndDraw()
{
    // The settings come only from the last accepted dialog, so p, ε and n here have passed Check;
    // the fields themselves are never read.
    const BernoulliSettings& s = dialog_->Accepted();
    core_.Tolerance = s.epsilon;
    core_.Setup(s.p, s.n);
}

double BernoulliWindow::AcceptedEpsilon() const
{
    return dialog_->Accepted().epsilon;
}

void BernoulliWindow::ToggleLevelLine()
{
    core_.ToggleLevelLine();
}

// The three fields are laid out in the dialog's design units, 233 by 159, with "Ábrázolás" at 59,
// 119.
BernoulliSettingsDialog::BernoulliSettingsDialog(ProgramContext& context)
    : SettingsDialogOf(context, staticMetaObject, QT_TR_NOOP("Bernoulli-féle nagy számok törvénye"),
        QSize(233, 159), 59, 119)
{
    // Defaults are written with a decimal comma; AddEdit reshapes them for the number format now
    // in use.
    ProbabilityField = AddEdit("ProbabilityField", "0,1667", 18, 15);
    EpsilonField = AddEdit("EpsilonField", "0,01", 18, 48);
    IntervalLengthField = AddEdit("IntervalLengthField", "500", 18, 81);
    AddLabel("ProbabilityLabel", QT_TR_NOOP("valószínűség"), 90, 18);
    AddLabel("EpsilonLabel", QT_TR_NOOP("epszilon"), 90, 50);
    AddLabel("IntervalLengthLabel", QT_TR_NOOP("intervallum hossza"), 90, 85);
}

// All three fields are checked even after one fails, so each failing field's message is shown in
// turn.
std::optional<BernoulliSettings> BernoulliSettingsDialog::Check()
{
    Checks c = FieldChecks();
    BernoulliSettings s;
    // Both ends are open: p = 1 or p = 0 fails.
    c.Real(
        ProbabilityField, s.p, [](double p) { return p > 0 && p < 1; },
        tr("A valószínűség 1-nél kisebb pozitív szám!"));
    c.Real(
        EpsilonField, s.epsilon, [](double e) { return e > 0; }, tr("Az epszilon pozítív szám!"));
    // Text that does not read as an integer gets its own message; only a read value meets the 10
    // to 1000 check, so 5 fails and 1000 passes.
    if (!Checks::ReadInt(IntervalLengthField, s.n))
        c.Result(false, tr("Az intervallum hossza egész szám!"));
    else
        c.Result(s.n >= 10 && s.n <= 1000, tr("Az intervallum hossza 10 és 1000 között lehet!"));
    // On failure `s` is dropped and Accepted() keeps the last settings that passed.
    if (!c.Valid())
        return std::nullopt;
    return s;
}
