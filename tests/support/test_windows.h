// SPDX-License-Identifier: GPL-3.0-or-later
// The test's program and its windows, all made at once, under the names the tests use.
#pragma once

#include "app/main_menu.h"
#include "app/program.h"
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

#include <vector>

struct TestWindows {
    MainMenu* Menu = nullptr;
    BernoulliWindow* Bernoulli = nullptr;
    BernoulliSettingsDialog* BernoulliDialog = nullptr;
    FrequencyWindow* Frequency = nullptr;
    SeriesSettingsDialog* SeriesDialog = nullptr;
    GaltonWindow* Galton = nullptr;
    MoivreLaplaceWindow* MoivreLaplace = nullptr;
    DecayWindow* Decay = nullptr;
    DecaySettingsDialog* DecayDialog = nullptr;
    MonteCarloWindow* MonteCarlo = nullptr;
    MonteCarloSettingsDialog* MonteCarloDialog = nullptr;
    BuffonWindow* Buffon = nullptr;
    WeakLawWindow* WeakLaw = nullptr;
    WeakLawSettingsDialog* WeakLawDialog = nullptr;
    StatisticsWindow* Statistics = nullptr;
    StatisticsSettingsDialog* StatisticsDialog = nullptr;
    SampleWindow* Sample = nullptr;
};
// The windows of the test's program (EnsureProgramWindows makes it).
extern TestWindows Windows;
// The test's program; null before EnsureProgramWindows.
Program* TestProgram();
// Its shared state.
ProgramContext& Context();
// The nine law windows, in the menu's order.
std::vector<LawWindow*> LawWindows();
