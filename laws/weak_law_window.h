// The weak law of large numbers: running means of a chosen distribution approaching its
// expected value (and, for the Cauchy distribution, which has none, not settling).
#pragma once

#include "app/settings_dialog.h"
#include "laws/large_numbers.h"
#include "laws/large_numbers_window.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TForm13 : public LargeNumbersWindow {
    Q_OBJECT
public:
    TForm13();

    QLabel* Panel4;
    QLabel* Panel3;

    // "Várható érték": the expected value's line (drawn again on every press).
    void Button6Click();

    // The module's state: the expected value, the sample sum, the counts and flags.
    static WeakLawDemo& State();

protected:
    void ResetForSetup() override;
    void ReadSettingsAndDraw() override;
    QLineEdit* EpsilonField() const override;
    bool WithoutCentre() const override;
};

// The description of the chosen distribution, built by the dialog at every "Ábrázolás".
extern QString DistributionText;

class TForm14 : public SettingsDialog {
    Q_OBJECT
public:
    TForm14();

    QLineEdit* Edit2; // ε
    QLineEdit* Edit3; // n
    QLineEdit* Edit1; // binomial r
    QLineEdit* Edit9; // binomial p
    QLineEdit* Edit4; // uniform a
    QLineEdit* Edit5; // uniform b
    QLineEdit* Edit6; // exponential lambda
    QLineEdit* Edit7; // normal m
    QLineEdit* Edit8; // normal szigma
    QLineEdit* Edit10; // Cauchy h
    QRadioButton* RadioButton5; // binomial
    QRadioButton* RadioButton1; // uniform
    QRadioButton* RadioButton2; // exponential
    QRadioButton* RadioButton3; // normal
    QRadioButton* RadioButton4; // Cauchy

    // The chosen distribution and its parameters; only for fields the checks accepted.
    WeakLawSettings Settings() const;
    // The interval length; only after the checks accepted it.
    int32_t IntervalLength() const;

    void RadioButton4Change() { }

protected:
    bool CheckFields() override;

private:
    QLineEdit* Parameter(
        const char* name, const char* caption, const char* text, int left, int top, int labelWidth);
};
