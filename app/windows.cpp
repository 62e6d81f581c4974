// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows.h"

#include "app/help.h"
#include "frame/platform.h"

#include "app/main_menu.h"
#include "laws/bernoulli_window.h"
#include "laws/buffon_window.h"
#include "laws/decay_window.h"
#include "laws/frequency_window.h"
#include "laws/galton_window.h"
#include "laws/moivre_laplace_window.h"
#include "laws/monte_carlo_window.h"
#include "laws/statistics_window.h"
#include "laws/weak_law_window.h"
#include "sample/sample_window.h"

#include <QApplication>

// Each pointer stays null until CreateWindows runs and becomes null again after DestroyWindows.
ProgramWindows Windows;

namespace {
// The help key lives outside Windows so it can be created once and deleted by DestroyWindows.
QObject* helpKey = nullptr;
}

void CreateWindows(std::optional<uint32_t> seed)
{
    // Every window, dialogs and message boxes included, shows the program's icon.
    QApplication::setWindowIcon(ProgramIcon());
    // The guard keeps a second CreateWindows call without a DestroyWindows in between from
    // installing a second help key.
    if (!helpKey)
        helpKey = InstallHelpKey();
    // The seed goes only to the main menu. The menu is built and registered as the main window
    // before any other window is constructed.
    Windows.Menu = new MainMenu(seed);
    platform::SetMainWindow(Windows.Menu);
    Windows.Bernoulli = new BernoulliWindow;
    Windows.BernoulliDialog = new BernoulliSettingsDialog;
    Windows.Frequency = new FrequencyWindow;
    // This single dialog is bound below to Frequency, Galton and MoivreLaplace.
    Windows.SeriesDialog = new SeriesSettingsDialog;
    Windows.Galton = new GaltonWindow;
    Windows.MoivreLaplace = new MoivreLaplaceWindow;
    Windows.Decay = new DecayWindow;
    Windows.DecayDialog = new DecaySettingsDialog;
    Windows.MonteCarlo = new MonteCarloWindow;
    Windows.MonteCarloDialog = new MonteCarloSettingsDialog;
    Windows.Buffon = new BuffonWindow;
    Windows.WeakLaw = new WeakLawWindow;
    Windows.WeakLawDialog = new WeakLawSettingsDialog;
    Windows.Statistics = new StatisticsWindow;
    Windows.StatisticsDialog = new StatisticsSettingsDialog;
    Windows.Sample = new SampleWindow;

    // Each law window gets its settings dialog, and "Kilépés" everywhere closes the main window.
    Windows.Bernoulli->Bind(*Windows.BernoulliDialog);
    Windows.Frequency->Bind(*Windows.SeriesDialog);
    Windows.Galton->Bind(*Windows.SeriesDialog);
    Windows.MoivreLaplace->Bind(*Windows.SeriesDialog);
    Windows.Decay->Bind(*Windows.DecayDialog);
    Windows.MonteCarlo->Bind(*Windows.MonteCarloDialog);
    Windows.WeakLaw->Bind(*Windows.WeakLawDialog);
    Windows.Statistics->Bind(*Windows.StatisticsDialog);
    // Only the nine windows from LawWindows are connected, so Sample and the dialogs do not close
    // the menu.
    for (LawWindow* law : LawWindows())
        QObject::connect(law, &LawWindow::ExitRequested, Windows.Menu, &QWidget::close);
}

std::vector<LawWindow*> LawWindows()
{
    // A fresh vector is built on each call, and its entries are null if CreateWindows has not run.
    return { Windows.Bernoulli, Windows.WeakLaw, Windows.Frequency, Windows.Galton,
        Windows.MoivreLaplace, Windows.Decay, Windows.MonteCarlo, Windows.Buffon,
        Windows.Statistics };
}

void DestroyWindows()
{
    // Windows are deleted in the reverse of their creation order, so each dialog goes before the
    // window bound to it and the menu goes last. A null entry is harmless here, because delete
    // does nothing on null.
    QWidget* all[] = { Windows.Sample, Windows.StatisticsDialog, Windows.Statistics,
        Windows.WeakLawDialog, Windows.WeakLaw, Windows.Buffon, Windows.MonteCarloDialog,
        Windows.MonteCarlo, Windows.DecayDialog, Windows.Decay, Windows.MoivreLaplace,
        Windows.Galton, Windows.SeriesDialog, Windows.Frequency, Windows.BernoulliDialog,
        Windows.Bernoulli, Windows.Menu };
    for (QWidget* w : all)
        delete w;
    // Nulling the help key lets the next CreateWindows install a new one.
    delete helpKey;
    helpKey = nullptr;
    // Resetting every pointer to null stops later code from reaching deleted windows.
    Windows = ProgramWindows();
}
