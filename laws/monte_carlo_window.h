// Monte Carlo integration: random points under the graph of a function.
#pragma once

#include "frame/law_window.h"
#include "frame/settings_dialog.h"
#include "laws/monte_carlo.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The dialog: one of six functions and the interval [a, b], a < b.
class MonteCarloSettingsDialog : public SettingsDialogOf<MonteCarloSettings> {
    Q_OBJECT
public:
    MonteCarloSettingsDialog();

    QRadioButton* RadioButton1; // exp
    QRadioButton* RadioButton2; // sin
    QRadioButton* RadioButton3; // cos
    QRadioButton* RadioButton4; // ln
    QRadioButton* RadioButton5; // x^2
    QRadioButton* RadioButton6; // 1/x
    QLineEdit* Edit1 = nullptr; // a
    QLineEdit* Edit2 = nullptr; // b

    std::optional<MonteCarloSettings> Check() override;
};

class MonteCarloWindow : public LawWindow {
    Q_OBJECT
public:
    MonteCarloWindow();
    // The settings dialog behind "Beállítás".
    void Bind(MonteCarloSettingsDialog& dialog);

    QPushButton* Button1 = nullptr; // "Beállítás"
    QPushButton* Button2 = nullptr; // "k darab kísérlet"
    QPushButton* Button5 = nullptr; // "Másik törvény"
    QPushButton* Button6 = nullptr; // "Kilépés"
    QLabel* Panel3 = nullptr; // "k ="
    QLineEdit* Edit1 = nullptr; // k
    QLabel* Panel2 = nullptr; // the function's caption
    QLabel* Label1 = nullptr; // number of points
    QLabel* Label2 = nullptr; // the estimate
    QLabel* Label3 = nullptr; // its error

    // The range scan and the first picture for the given settings; a refused setup shows its
    // message and leaves the window white with "k darab kísérlet" off.
    void Draw(const MonteCarloSettings& settings);

    // The module's state: the interval, m and M, the counters.
    static MonteCarloDemo& State();

protected:
    void ResetForSetup() override;
    void ReadSettingsAndDraw() override;
    // k points; no other handler runs meanwhile, and Escape stops after the current point.
    void Repeat(int32_t k) override;

private:
    MonteCarloSettingsDialog* dialog_ = nullptr;
};
