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

class TForm17;

class TForm16 : public LawWindow {
    Q_OBJECT
public:
    TForm16();
    // The settings dialog behind "Beállítás".
    void Bind(TForm17& dialog);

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
    TForm17* dialog_ = nullptr;
};

class TForm17 : public SettingsDialogOf<StatisticsSettings> {
    Q_OBJECT
public:
    TForm17();

    QRadioButton* RadioButton5; // binomial
    QRadioButton* RadioButton1; // uniform
    QRadioButton* RadioButton2; // exponential
    QRadioButton* RadioButton4; // Cauchy

    // Nothing to check: exactly one distribution is always chosen.
    std::optional<StatisticsSettings> Check() override;
};
