// SPDX-License-Identifier: GPL-3.0-or-later
// The running program: its shared state (ProgramContext) and its windows. main makes one; a test
// makes its own. The main menu is made with the program; every other window when it is first
// asked for, and then kept until the program ends (closing one only hides it), so a dialog's
// texts and choices stay from one opening to the next.
#pragma once

#include "frame/program_context.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class BernoulliSettingsDialog;
class BernoulliWindow;
class BuffonWindow;
class DecaySettingsDialog;
class DecayWindow;
class FrequencyWindow;
class GaltonWindow;
class LawWindow;
class MainMenu;
class MoivreLaplaceWindow;
class MonteCarloSettingsDialog;
class MonteCarloWindow;
class QObject;
class SampleWindow;
class SeriesSettingsDialog;
class StatisticsSettingsDialog;
class StatisticsWindow;
class WeakLawSettingsDialog;
class WeakLawWindow;

// The nine laws in the menu's order.
enum class LawChoice {
    Bernoulli,
    WeakLaw,
    Frequency,
    Galton,
    MoivreLaplace,
    Decay,
    MonteCarlo,
    Buffon,
    Statistics
};
inline constexpr int LawCount = 9;

class Program {
public:
    // The language of texts and numbers is `language`; the random stream starts from `seed`
    // when one is given, from the clock otherwise (a given seed stands just where the clock's
    // value would: a run started with the seed of a known second is the run started then).
    explicit Program(
        Language language = Language::Hungarian, std::optional<uint32_t> seed = std::nullopt);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ProgramContext& Context() { return context_; }

    MainMenu* Menu() const { return menu_.get(); }
    BernoulliWindow* Bernoulli();
    BernoulliSettingsDialog* BernoulliDialog();
    WeakLawWindow* WeakLaw();
    WeakLawSettingsDialog* WeakLawDialog();
    FrequencyWindow* Frequency();
    GaltonWindow* Galton();
    MoivreLaplaceWindow* MoivreLaplace();
    SeriesSettingsDialog* SeriesDialog(); // shared by the three series windows
    DecayWindow* Decay();
    DecaySettingsDialog* DecayDialog();
    MonteCarloWindow* MonteCarlo();
    MonteCarloSettingsDialog* MonteCarloDialog();
    BuffonWindow* Buffon();
    StatisticsWindow* Statistics();
    StatisticsSettingsDialog* StatisticsDialog();
    SampleWindow* Sample();

    // The law's window, made now if it was not yet.
    LawWindow* WindowOf(LawChoice law);
    // The nine law windows in the menu's order (every one made).
    std::vector<LawWindow*> LawWindows();

private:
    // Made on first use; a law window gets its settings dialog and its way out (closing the
    // main menu) when it is made.
    template <typename W> W* Made(std::unique_ptr<W>& slot);
    template <typename W> W* MadeLaw(std::unique_ptr<W>& slot);
    template <typename W, typename D> W* MadeLaw(std::unique_ptr<W>& slot, D* dialog);

    ProgramContext context_;
    std::unique_ptr<QObject> helpKey_;
    // Destroyed in the reverse order: the windows before the menu they were opened over.
    std::unique_ptr<MainMenu> menu_;
    std::unique_ptr<BernoulliSettingsDialog> bernoulliDialog_;
    std::unique_ptr<WeakLawSettingsDialog> weakLawDialog_;
    std::unique_ptr<SeriesSettingsDialog> seriesDialog_;
    std::unique_ptr<DecaySettingsDialog> decayDialog_;
    std::unique_ptr<MonteCarloSettingsDialog> monteCarloDialog_;
    std::unique_ptr<StatisticsSettingsDialog> statisticsDialog_;
    std::unique_ptr<BernoulliWindow> bernoulli_;
    std::unique_ptr<WeakLawWindow> weakLaw_;
    std::unique_ptr<FrequencyWindow> frequency_;
    std::unique_ptr<GaltonWindow> galton_;
    std::unique_ptr<MoivreLaplaceWindow> moivreLaplace_;
    std::unique_ptr<DecayWindow> decay_;
    std::unique_ptr<MonteCarloWindow> monteCarlo_;
    std::unique_ptr<BuffonWindow> buffon_;
    std::unique_ptr<StatisticsWindow> statistics_;
    std::unique_ptr<SampleWindow> sample_;
};
