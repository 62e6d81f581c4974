// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows that run k series of trials, over one SeriesDemo each: the frequency
// distribution (the frequency window), the random walk (the Galton window) and the Moivre–Laplace
// theorem (the Moivre–Laplace window), and the settings dialog they share (the series settings
// dialog).
#pragma once

#include "frame/settings_dialog.h"
#include "laws/law_window_with.h"
#include "laws/series.h"

class QLabel;
class QLineEdit;
class QPushButton;

// What the series settings dialog accepted: the probability and the number of trials per series.
struct SeriesSettings {
    double p = 0;
    int32_t n = 0;
};

class SeriesSettingsDialog : public SettingsDialogOf<SeriesSettings> {
    Q_OBJECT
public:
    explicit SeriesSettingsDialog(ProgramContext& context);

    QLineEdit* ProbabilityField = nullptr; // p
    QLineEdit* TrialCountField = nullptr; // n

    std::optional<SeriesSettings> Check() override;
};

// Where the frames of the three series windows differ.
struct SeriesLayout {
    const char* name;
    // The window's class (its staticMetaObject), whose table holds the title: the frame is built
    // before the window's own constructor runs.
    const QMetaObject* textsOf;
    const char* title;
    int titleDesignWidth;
    int buttonLefts[5]; // "Beállítás", "k darab sorozat", "Eloszlás", "Másik törvény", "Kilépés"
    int seriesPanelLeft;
    PlotFamily family;
};

// The window layer the three share. A run lets events in once after each series; a setup
// pressed then lets the remaining series run with the new settings, the distribution view
// pressed then ends the run there (its picture stays), and Escape ends it after the current
// series.
class SeriesWindow : public LawWindowWith<SeriesDemo> {
    Q_OBJECT
public:
    // The settings dialog behind "Beállítás", shared by the three windows.
    void Bind(SeriesSettingsDialog& dialog);

    QPushButton* SetupButton = nullptr; // "Beállítás"
    QPushButton* RepeatButton = nullptr; // "k darab sorozat"
    QPushButton* DistributionButton = nullptr; // "Eloszlás"
    QPushButton* BackButton = nullptr; // "Másik törvény"
    QPushButton* ExitButton = nullptr; // "Kilépés"
    QLabel* KLabel = nullptr; // the "k =" label
    QLabel* CountPanel = nullptr; // the series label
    QLineEdit* KField = nullptr; // the k field

    // "Eloszlás"
    void ShowDistribution();
    // Whether a "k darab sorozat" run is in progress (nested runs included).
    bool Running() { return Runs().Running(); }

protected:
    SeriesWindow(ProgramContext& context, const SeriesLayout& layout, SeriesRules rules);

    void ResetForSetup() override;
    void ReadSettingsAndDraw() override;
    void Repeat(int32_t k) override;
    void Retranslate() override;

private:
    SeriesSettingsDialog* dialog_ = nullptr;
};

class FrequencyWindow : public SeriesWindow {
    Q_OBJECT
public:
    explicit FrequencyWindow(ProgramContext& context);
};
