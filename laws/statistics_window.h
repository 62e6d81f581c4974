// SPDX-License-Identifier: GPL-3.0-or-later
// The fundamental theorem of mathematical statistics: the empirical distribution function
// approaching the true one.
#pragma once

#include "frame/settings_dialog.h"
#include "laws/law_window_with.h"
#include "laws/statistics.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class StatisticsSettingsDialog;

class StatisticsWindow : public LawWindowWith<StatisticsDemo, LawWindow, StatisticsSettingsDialog> {
    Q_OBJECT
public:
    explicit StatisticsWindow(ProgramContext& context);

    QPushButton* SetupButton = nullptr; // "Beállítás"
    QPushButton* RepeatButton = nullptr; // "k új mintaelem"
    QPushButton* BackButton = nullptr; // "Másik törvény"
    QPushButton* ExitButton = nullptr; // "Kilépés"
    QLabel* KLabel = nullptr; // "k ="
    QLineEdit* KField = nullptr;
    QLabel* SampleSizePanel = nullptr;
    QLabel* DistributionPanel = nullptr; // the chosen distribution

protected:
    void ResetForSetup() override;
    void ReadSettingsAndDraw() override;
    // "k új mintaelem": k new elements, the red curve redrawn for the whole sample.
    void Repeat(int32_t k) override;
    void Retranslate() override;
    void ShowProgress() override;

private:
    // A run at a slower pace, or stepped, marks its newest element on the x axis and counts it
    // in the sample-size panel; the batch's red curve and count replace both at its end.
    QWidget* stepMark_ = nullptr;
};

class StatisticsSettingsDialog : public SettingsDialogOf<StatisticsSettings> {
    Q_OBJECT
public:
    explicit StatisticsSettingsDialog(ProgramContext& context);

    QRadioButton* BinomialChoice;
    QRadioButton* UniformChoice;
    QRadioButton* ExponentialChoice;
    QRadioButton* CauchyChoice;

    // Nothing to check: exactly one distribution is always chosen.
    std::optional<StatisticsSettings> Check() override;
};
