// The Bernoulli law of large numbers: relative frequencies of successes approaching p.
#pragma once

#include "app/settings_dialog.h"
#include "laws/large_numbers.h"
#include "laws/large_numbers_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm2 : public LargeNumbersWindow {
    Q_OBJECT
public:
    TForm2();

    QLabel* Panel3; // the "k =" label

    // "Val. szint": draws the probability line, or erases it with white.
    void Button6Click();

    // The module's state: p, ε, the success count, the trajectory count and the two flags.
    static BernoulliDemo& State();

protected:
    void ResetForSetup() override;
    void ReadSettingsAndDraw() override;
    QLineEdit* EpsilonField() const override;
};

class TForm3 : public SettingsDialog {
    Q_OBJECT
public:
    TForm3();

    QLineEdit* Edit1; // p
    QLineEdit* Edit2; // ε
    QLineEdit* Edit3; // n, the interval length

protected:
    bool CheckFields() override;
};
