// SPDX-License-Identifier: GPL-3.0-or-later
// Monte Carlo integration: random points under the graph of a function.
#pragma once

#include "frame/settings_dialog.h"
#include "laws/law_window_with.h"
#include "laws/monte_carlo.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The dialog: one of six functions and the interval [a, b], a < b.
class MonteCarloSettingsDialog : public SettingsDialogOf<MonteCarloSettings> {
    Q_OBJECT
public:
    explicit MonteCarloSettingsDialog(ProgramContext& context);

    QRadioButton* ExpChoice; // exp
    QRadioButton* SinChoice; // sin
    QRadioButton* CosChoice; // cos
    QRadioButton* LnChoice; // ln
    QRadioButton* SquareChoice; // x^2
    QRadioButton* ReciprocalChoice; // 1/x
    QLineEdit* LowerEndField = nullptr; // a
    QLineEdit* UpperEndField = nullptr; // b

    std::optional<MonteCarloSettings> Check() override;
};

class MonteCarloWindow : public LawWindowWith<MonteCarloDemo, LawWindow, MonteCarloSettingsDialog> {
    Q_OBJECT
public:
    explicit MonteCarloWindow(ProgramContext& context);

    QPushButton* SetupButton = nullptr; // "Beállítás"
    QPushButton* RepeatButton = nullptr; // "k darab kísérlet"
    QPushButton* BackButton = nullptr; // "Másik törvény"
    QPushButton* ExitButton = nullptr; // "Kilépés"
    QLabel* KLabel = nullptr; // "k ="
    QLineEdit* KField = nullptr; // k
    QLabel* FunctionPanel = nullptr; // the function's caption
    QLabel* PointCountLabel = nullptr; // number of points
    QLabel* EstimateLabel = nullptr; // the estimate
    QLabel* ErrorLabel = nullptr; // its error

    // The range scan and the first picture for the given settings; a refused setup shows its
    // message and leaves the window white with "k darab kísérlet" off.
    void Draw(const MonteCarloSettings& settings);

protected:
    void ResetForSetup() override;
    void ReadSettingsAndDraw() override;
    // k points; no other handler runs meanwhile, and Escape stops after the current point.
    void Repeat(int32_t k) override;
    void Retranslate() override;
    void ShowProgress() override;

private:
    McFunction shownFunction_ = McFunction::Exp; // the function panel's, since the last draw
};
