// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "app/help.h"
#include "app/main_menu.h"
#include "frame/focus_ring_style.h"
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
#include <QStyle>

Program::Program(Language language, std::optional<uint32_t> seed)
{
    // Before any window: the texts and numbers of the language, and a seeded stream.
    context_.language.Use(language);
    if (seed)
        context_.random.SetSeed(*seed);
    else
        context_.random.RandomizeFromClock();
    // Every window, dialogs and message boxes included, shows the program's icon: set once for
    // the application, so it is read once and handed to the window system once per window.
    QApplication::setWindowIcon(ProgramIcon());
    // The focus ring on every control, the message boxes' and Qt's own dialogs' too, over the
    // style the application has (once: a program made again in the same process keeps it).
    if (!qobject_cast<FocusRingStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusRingStyle(QApplication::style(), context_.look));
    helpKey_.reset(InstallHelpKey(context_.language));
    menu_ = std::make_unique<MainMenu>(*this);
    context_.mainWindow = menu_.get();
}

Program::~Program() = default;

template <typename W> W* Program::Made(std::unique_ptr<W>& slot)
{
    if (!slot)
        slot = std::make_unique<W>(context_);
    return slot.get();
}

template <typename W> W* Program::MadeLaw(std::unique_ptr<W>& slot)
{
    if (!slot) {
        slot = std::make_unique<W>(context_);
        // "Kilépés" everywhere closes the main window, which ends the program.
        QObject::connect(slot.get(), &LawWindow::ExitRequested, menu_.get(), &QWidget::close);
    }
    return slot.get();
}

template <typename W, typename D> W* Program::MadeLaw(std::unique_ptr<W>& slot, D* dialog)
{
    const bool made = !slot;
    W* window = MadeLaw(slot);
    if (made)
        window->Bind(*dialog);
    return window;
}

BernoulliSettingsDialog* Program::BernoulliDialog()
{
    return Made(bernoulliDialog_);
}
WeakLawSettingsDialog* Program::WeakLawDialog()
{
    return Made(weakLawDialog_);
}
SeriesSettingsDialog* Program::SeriesDialog()
{
    return Made(seriesDialog_);
}
DecaySettingsDialog* Program::DecayDialog()
{
    return Made(decayDialog_);
}
MonteCarloSettingsDialog* Program::MonteCarloDialog()
{
    return Made(monteCarloDialog_);
}
StatisticsSettingsDialog* Program::StatisticsDialog()
{
    return Made(statisticsDialog_);
}
SampleWindow* Program::Sample()
{
    return Made(sample_);
}

BernoulliWindow* Program::Bernoulli()
{
    return MadeLaw(bernoulli_, BernoulliDialog());
}
WeakLawWindow* Program::WeakLaw()
{
    return MadeLaw(weakLaw_, WeakLawDialog());
}
FrequencyWindow* Program::Frequency()
{
    return MadeLaw(frequency_, SeriesDialog());
}
GaltonWindow* Program::Galton()
{
    return MadeLaw(galton_, SeriesDialog());
}
MoivreLaplaceWindow* Program::MoivreLaplace()
{
    return MadeLaw(moivreLaplace_, SeriesDialog());
}
DecayWindow* Program::Decay()
{
    return MadeLaw(decay_, DecayDialog());
}
MonteCarloWindow* Program::MonteCarlo()
{
    return MadeLaw(monteCarlo_, MonteCarloDialog());
}
BuffonWindow* Program::Buffon()
{
    return MadeLaw(buffon_); // no settings dialog
}
StatisticsWindow* Program::Statistics()
{
    return MadeLaw(statistics_, StatisticsDialog());
}

LawWindow* Program::WindowOf(LawChoice law)
{
    switch (law) {
    case LawChoice::Bernoulli:
        return Bernoulli();
    case LawChoice::WeakLaw:
        return WeakLaw();
    case LawChoice::Frequency:
        return Frequency();
    case LawChoice::Galton:
        return Galton();
    case LawChoice::MoivreLaplace:
        return MoivreLaplace();
    case LawChoice::Decay:
        return Decay();
    case LawChoice::MonteCarlo:
        return MonteCarlo();
    case LawChoice::Buffon:
        return Buffon();
    case LawChoice::Statistics:
        return Statistics();
    }
    return nullptr;
}

std::vector<LawWindow*> Program::LawWindows()
{
    std::vector<LawWindow*> all;
    for (int i = 0; i < LawCount; ++i)
        all.push_back(WindowOf(static_cast<LawChoice>(i)));
    return all;
}
