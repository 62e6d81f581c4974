// SPDX-License-Identifier: GPL-3.0-or-later
// The Bernoulli law of large numbers: relative frequencies of successes approaching p.
#pragma once

#include "frame/settings_dialog.h"
#include "laws/large_numbers.h"
#include "laws/large_numbers_window.h"

class QLineEdit;
class QPushButton;

// What the dialog accepted: p, ε and the interval length n.
struct BernoulliSettings {
    double p = 0;
    double epsilon = 0;
    int32_t n = 0;
};

class BernoulliSettingsDialog : public SettingsDialogOf<BernoulliSettings> {
    Q_OBJECT
public:
    explicit BernoulliSettingsDialog(ProgramContext& context);

    QLineEdit* ProbabilityField; // p
    QLineEdit* EpsilonField; // ε
    QLineEdit* IntervalLengthField; // n

    std::optional<BernoulliSettings> Check() override;
};

class BernoulliWindow
    : public LawWindowWith<BernoulliDemo, LargeNumbersWindow, BernoulliSettingsDialog> {
    Q_OBJECT
public:
    explicit BernoulliWindow(ProgramContext& context);

    // "Val. szint": draws the probability line, or erases it with white.
    void ToggleLevelLine();

protected:
    void ResetForSetup() override;
    void ReadSettingsAndDraw() override;
    double AcceptedEpsilon() const override;
};
