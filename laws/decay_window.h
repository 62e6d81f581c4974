// SPDX-License-Identifier: GPL-3.0-or-later
// The exponential law of radioactive decay: survivors step by step against the exponential curve.
#pragma once

#include "frame/settings_dialog.h"
#include "laws/decay.h"
#include "laws/law_window_with.h"

class QLineEdit;
class QPushButton;

// The dialog's message for settings whose run cannot be done here (DecayRunFits).
inline constexpr const char* DecayTooLongMessage = QT_TRANSLATE_NOOP("DecaySettingsDialog",
    "A bomlás valószínűsége ennyi atommaghoz túl kicsi: a szimuláció túl sokáig tartana!");

// The dialog: p and N0, checked in this order, then whether a run with both can be done here.
class DecaySettingsDialog : public SettingsDialogOf<DecaySettings> {
    Q_OBJECT
public:
    explicit DecaySettingsDialog(ProgramContext& context);

    QLineEdit* ProbabilityField = nullptr; // p
    QLineEdit* NucleusCountField = nullptr; // N0

    std::optional<DecaySettings> Check() override;
};

class DecayWindow : public LawWindowWith<DecayDemo, LawWindow, DecaySettingsDialog> {
    Q_OBJECT
public:
    explicit DecayWindow(ProgramContext& context);

    QPushButton* SetupButton = nullptr; // "Beállítás"
    QPushButton* TheoreticalCurveButton = nullptr; // "Elméleti görbe"
    QPushButton* BackButton = nullptr; // "Másik törvény"
    QPushButton* ExitButton = nullptr; // "Kilépés"

    // "Elméleti görbe": the curve of the last run.
    void ShowTheoreticalCurve();
    // One run with the given settings, drawn on the window as it goes; no other handler runs
    // meanwhile, and Escape stops it after the current step.
    void Simulate(const DecaySettings& settings);

protected:
    void ReadSettingsAndDraw() override;
};
