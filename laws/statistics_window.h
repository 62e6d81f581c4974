// The fundamental theorem of mathematical statistics: the empirical distribution function
// approaching the true one.
#pragma once

#include "frame/law_window.h"
#include "frame/settings_dialog.h"
#include "laws/statistics.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class StatisticsSettingsDialog;

class StatisticsWindow : public LawWindow {
    Q_OBJECT
public:
    StatisticsWindow();
    // The settings dialog behind "Beállítás".
    void Bind(StatisticsSettingsDialog& dialog);

    QPushButton* Button2 = nullptr; // "Beállítás"
    QPushButton* Button4 = nullptr; // "k új mintaelem"
    QPushButton* Button1 = nullptr; // "Másik törvény"
    QPushButton* Button7 = nullptr; // "Kilépés"
    QLabel* Panel3 = nullptr; // "k ="
    QLabel* Panel2 = nullptr; // the sample size
    QLabel* Panel4 = nullptr; // the distribution
    QLineEdit* Edit1 = nullptr; // k

    // The module's state: the sample size and the per-column counts.
    static StatisticsDemo& State();

protected:
    void ResetForSetup() override;
    void ReadSettingsAndDraw() override;
    // "k új mintaelem": k new elements, the red curve redrawn for the whole sample.
    void Repeat(int32_t k) override;

private:
    StatisticsSettingsDialog* dialog_ = nullptr;
};

class StatisticsSettingsDialog : public SettingsDialogOf<StatisticsSettings> {
    Q_OBJECT
public:
    StatisticsSettingsDialog();

    QRadioButton* RadioButton5; // binomial
    QRadioButton* RadioButton1; // uniform
    QRadioButton* RadioButton2; // exponential
    QRadioButton* RadioButton4; // Cauchy

    // Nothing to check: exactly one distribution is always chosen.
    std::optional<StatisticsSettings> Check() override;
};
