// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequency_window.h"

#include "frame/field_checks.h"
#include "frame/platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SeriesSettingsDialog::SeriesSettingsDialog(ProgramContext& context)
    : SettingsDialogOf(
        context, staticMetaObject, QT_TR_NOOP("Gyakoriság eloszlása"), QSize(216, 126), 51, 87)
{
    ProbabilityField = AddEdit("ProbabilityField", "0,5", 16, 15);
    AddLabel("ProbabilityLabel", QT_TR_NOOP("valószínűség"), 88, 20);
    TrialCountField = AddEdit("TrialCountField", "200", 16, 47);
    AddLabel("TrialCountLabel", QT_TR_NOOP("kísérletek száma"), 88, 51);
}

std::optional<SeriesSettings> SeriesSettingsDialog::Check()
{
    Checks c = FieldChecks();
    SeriesSettings s;
    c.Real(
        ProbabilityField, s.p, [](double p) { return p > 0 && p < 1; },
        tr("A valószínűség 1-nél kisebb pozitív szám!"));
    c.Int(
        TrialCountField, s.n, [](int32_t n) { return n >= 5 && n <= 1000; },
        tr("A kísérletek száma 5 és 1000 közötti egész!"));
    if (!c.Valid())
        return std::nullopt;
    return s;
}

SeriesWindow::SeriesWindow(ProgramContext& context, const SeriesLayout& layout, SeriesRules rules)
    : LawWindowWith(context, rules)
{
    using R = FrameRow;
    const int* left = layout.buttonLefts;
    LawFrameConfig f;
    f.name = layout.name;
    f.textsOf = layout.textsOf;
    f.title = layout.title;
    f.titleDesignWidth = layout.titleDesignWidth;
    f.bottomRow.push_back(R::MakeButton(
        SetupButton, "SetupButton", SetupCaption, left[0], SetupRole | OpenEnables | SetupEnables));
    f.bottomRow.push_back(R::MakeButton(RepeatButton, "RepeatButton", QT_TR_NOOP("k darab sorozat"),
        left[1], RepeatRole | OpenDisables | SetupEnables));
    f.bottomRow.push_back(R::MakeButton(
        DistributionButton, "DistributionButton", QT_TR_NOOP("Eloszlás"), left[2], OpenDisables));
    // Not the frame's back role: a close asked for during a run waits for the run's end.
    f.bottomRow.push_back(R::MakeButton(
        BackButton, "BackButton", BackCaption, left[3], WayOut | OpenEnables | SetupEnables));
    f.bottomRow.push_back(R::MakeButton(
        ExitButton, "ExitButton", ExitCaption, left[4], ExitRole | OpenEnables | SetupEnables));
    f.bottomRow.push_back(R::MakeKLabel(KLabel, "KLabel", 616));
    f.bottomRow.push_back(R::MakeKField(KField, "KField", 661));
    f.bottomRow.push_back(R::MakePanel(CountPanel, "CountPanel",
        QT_TR_NOOP("Kísérletsorozatok száma"), layout.seriesPanelLeft, 240)
                              .OpenText("")
                              .BackText(""));
    f.kDefault = "1";
    f.kMin = 1;
    f.kMessage = PositiveKMessage;
    f.backRevealsK = true;
    f.family = layout.family;
    // Above the runs' dots (a count after j trials is at most j) and the bars' low ends.
    f.courseCorner = CourseCorner::TopLeft;
    BuildFrame(std::move(f));
    AttachCore();
    connect(DistributionButton, &QPushButton::clicked, this, &SeriesWindow::ShowDistribution);
    connect(BackButton, &QPushButton::clicked, this, &SeriesWindow::LeaveForMenu);
}

void SeriesWindow::Bind(SeriesSettingsDialog& dialog)
{
    dialog_ = &dialog;
    UseSettingsDialog(dialog);
}

void SeriesWindow::ResetForSetup()
{
    core_.Reset();
    KLabel->setText(QStringLiteral("k ="));
    KField->setText(QStringLiteral("1"));
    KField->setVisible(true);
    CountPanel->clear();
    // No series since these settings: nothing to show a distribution of.
    DistributionButton->setEnabled(false);
}

void SeriesWindow::ReadSettingsAndDraw()
{
    const SeriesSettings& s = dialog_->Accepted();
    core_.Setup(s.p, s.n);
}

void SeriesWindow::Retranslate()
{
    if (LawWrote(CountPanel))
        CountPanel->setText(SeriesCountText(core_.SeriesCount));
}

void SeriesWindow::Repeat(int32_t k)
{
    bool runView = false;
    {
        RunController::Run run = StartRun();
        int32_t done = 0;
        runView = core_.RunSeries(run.Gate() ? k : 0, [&] {
            const bool goOn = run.Between();
            // The label counts the series since the last setup. None since a setup made just
            // now, the distribution view, or the way back asked for: their empty label stays.
            if (core_.SeriesCount > 0 && !core_.ShowsDistribution() && !Leaving())
                CountPanel->setText(SeriesCountText(core_.SeriesCount));
            // The next series waits for its turn at the pace.
            return goOn && (++done >= k || run.Gate());
        });
    }
    // Only series of the current settings make a distribution.
    if (runView)
        DistributionButton->setEnabled(core_.SeriesCount > 0);
}

void SeriesWindow::ShowDistribution()
{
    KLabel->clear();
    KField->setVisible(false);
    CountPanel->clear();
    SetupButton->setEnabled(true);
    RepeatButton->setEnabled(false);
    DistributionButton->setEnabled(false);
    // Not on to "Másik törvény": a new setup is what follows the distribution.
    FocusHarmless(SetupButton);
    platform::ProcessPendingEvents();
    BackButton->setEnabled(true);
    ExitButton->setEnabled(true);
    core_.ShowDistribution();
}

FrequencyWindow::FrequencyWindow(ProgramContext& context)
    : SeriesWindow(context,
        { "FrequencyWindow", &staticMetaObject, QT_TR_NOOP("Gyakoriság eloszlása"), 304,
            { 8, 128, 248, 368, 488 }, 744, {} },
        SeriesRules::Frequency())
{
}
