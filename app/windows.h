// SPDX-License-Identifier: GPL-3.0-or-later
// The seventeen windows, created once at start-up and kept until the program ends.
#pragma once

// The complete window classes, so a window converts to its Qt base wherever the globals are used.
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

#include <cstdint>
#include <optional>
#include <vector>

// The program's windows: single instances, created once at start-up in this order and kept
// until the program ends (closing one only hides it).
struct ProgramWindows {
    MainMenu* Menu = nullptr; // the main window
    BernoulliWindow* Bernoulli = nullptr;
    BernoulliSettingsDialog* BernoulliDialog = nullptr;
    FrequencyWindow* Frequency = nullptr;
    SeriesSettingsDialog* SeriesDialog = nullptr; // shared by the three series windows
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
// The one set of windows; CreateWindows fills it and DestroyWindows empties it.
extern ProgramWindows Windows;

// Creates all windows in their fixed order, the main window first, then gives each law window
// its settings dialog and connects its way out to the main window. The random stream starts
// from `seed` when one is given, from the clock otherwise.
void CreateWindows(std::optional<uint32_t> seed = std::nullopt);
// The nine law windows, in the menu's order.
std::vector<LawWindow*> LawWindows();
// Destroys them again (tests that build the program's windows more than once).
void DestroyWindows();
