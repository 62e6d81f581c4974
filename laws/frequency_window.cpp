#include "frequency_window.h"

#include "frame/field_checks.h"
#include "frame/platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
SeriesDemo Demo(SeriesRules::Frequency());
} // namespace

SeriesSettingsDialog::SeriesSettingsDialog()
    : SettingsDialogOf("SeriesSettingsDialog", "Gyakoriság eloszlása", QSize(216, 126), 51, 87)
{
    Edit1 = AddEdit("Edit1", "0,5", 16, 15);
    AddLabel("Label1", "valószínűség", 88, 20);
    Edit2 = AddEdit("Edit2", "200", 16, 47);
    AddLabel("Label2", "kísérletek száma", 88, 51);
}

std::optional<SeriesSettings> SeriesSettingsDialog::Check()
{
    Checks c;
    SeriesSettings s;
    c.Real(
        Edit1, s.p, [](double p) { return p > 0 && p < 1; },
        "A valószínűség 1-nél kisebb pozitív szám!");
    c.Int(
        Edit2, s.n, [](int32_t n) { return n >= 5 && n <= 1000; },
        "A kísérletek száma 5 és 1000 közötti egész!");
    if (!c.Valid())
        return std::nullopt;
    return s;
}

SeriesWindow::SeriesWindow(const SeriesLayout& layout, SeriesDemo& demo)
    : demo_(demo)
{
    using R = FrameRow;
    const int* left = layout.buttonLefts;
    LawFrameConfig f;
    f.name = layout.name;
    f.title = layout.title;
    f.titleDesignWidth = layout.titleDesignWidth;
    f.bottomRow.push_back(R::MakeButton(
        Button1, "Button1", "Beállítás", left[0], SetupRole | OpenEnables | SetupEnables));
    f.bottomRow.push_back(R::MakeButton(
        Button2, "Button2", "k darab sorozat", left[1], RepeatRole | OpenDisables | SetupEnables));
    f.bottomRow.push_back(R::MakeButton(Button3, "Button3", "Eloszlás", left[2], OpenDisables));
    // Not the frame's back role: a close asked for during a run waits for the run's end.
    f.bottomRow.push_back(
        R::MakeButton(Button5, "Button5", "Másik törvény", left[3], OpenEnables | SetupEnables));
    f.bottomRow.push_back(R::MakeButton(
        Button6, "Button6", "Kilépés", left[4], ExitRole | OpenEnables | SetupEnables));
    f.bottomRow.push_back(R::MakeKLabel(Panel2, "Panel2", 616));
    f.bottomRow.push_back(R::MakeKField(Edit1, "Edit1", 661));
    f.bottomRow.push_back(
        R::MakePanel(Panel3, "Panel3", "Kísérletsorozatok száma", layout.seriesPanelLeft, 240)
            .OpenText("")
            .BackText(""));
    f.kDefault = "1";
    f.kMin = 1;
    f.kMessage = "A k értéke pozitív egész!";
    f.backRevealsK = true;
    f.family = layout.family;
    BuildFrame(std::move(f));
    demo_.Attach(Plot());
    connect(Button3, &QPushButton::clicked, this, &SeriesWindow::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &SeriesWindow::Button5Click);
}

void SeriesWindow::Bind(SeriesSettingsDialog& dialog)
{
    dialog_ = &dialog;
    UseSettingsDialog(dialog);
}

void SeriesWindow::ResetForSetup()
{
    demo_.Reset();
    Panel2->setText(QStringLiteral("k ="));
    Edit1->setText(QStringLiteral("1"));
    Edit1->setVisible(true);
    Panel3->clear();
    // No series since these settings: nothing to show a distribution of.
    Button3->setEnabled(false);
}

void SeriesWindow::ReadSettingsAndDraw()
{
    const SeriesSettings& s = dialog_->Accepted();
    demo_.Setup(s.p, s.n);
}

void SeriesWindow::Repeat(int32_t k)
{
    bool runView = false;
    {
        RunController::Run run = StartRun();
        runView = demo_.RunSeries(k, [&] {
            const bool goOn = run.Between();
            // The label counts the series since the last setup. None since a setup made just
            // now, the distribution view, or the way back asked for: their empty label stays.
            if (demo_.SeriesCount > 0 && !demo_.ShowsDistribution() && !Leaving())
                Panel3->setText(SeriesCountText(demo_.SeriesCount));
            return goOn;
        });
    }
    // Only series of the current settings make a distribution.
    if (runView)
        Button3->setEnabled(demo_.SeriesCount > 0);
}

void SeriesWindow::Button3Click()
{
    Panel2->clear();
    Edit1->setVisible(false);
    Panel3->clear();
    Button1->setEnabled(true);
    Button2->setEnabled(false);
    Button3->setEnabled(false);
    platform::ProcessPendingEvents();
    Button5->setEnabled(true);
    Button6->setEnabled(true);
    demo_.ShowDistribution();
}

void SeriesWindow::Button5Click()
{
    BackAfterRuns();
}

FrequencyWindow::FrequencyWindow()
    : SeriesWindow(
        { "FrequencyWindow", "Gyakoriság eloszlása", 304, { 8, 128, 248, 368, 488 }, 744, {} },
        Demo)
{
}

SeriesDemo& FrequencyWindow::State()
{
    return Demo;
}
