// The weak law of large numbers: running means of a chosen distribution approaching its
// expected value (and, for the Cauchy distribution, which has none, not settling).
#pragma once

#include "frame/settings_dialog.h"
#include "laws/large_numbers.h"
#include "laws/large_numbers_window.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the dialog accepted: the distribution with its parameters, ε, the interval length and
// the distribution's description.
struct WeakLawDialogSettings {
    WeakLawSettings law;
    double epsilon = 0;
    int32_t n = 0;
    QString description;
};

class WeakLawSettingsDialog;

class WeakLawWindow : public LargeNumbersWindow {
    Q_OBJECT
public:
    WeakLawWindow();
    // The settings dialog behind "Beállítás".
    void Bind(WeakLawSettingsDialog& dialog);

    QLabel* Panel4 = nullptr; // the "k =" label
    QLabel* Panel3 = nullptr; // the distribution panel

    // "Várható érték": the expected value's line (drawn again on every press).
    void Button6Click();

    // The module's state: the expected value, the sample sum, the counts and flags.
    static WeakLawDemo& State();

protected:
    void ResetForSetup() override;
    void ReadSettingsAndDraw() override;
    double AcceptedEpsilon() const override;
    bool WithoutCentre() const override;

private:
    WeakLawSettingsDialog* dialog_ = nullptr;
};

// The description of the chosen distribution, built by the dialog at every "Ábrázolás".
extern QString DistributionText;

class WeakLawSettingsDialog : public SettingsDialogOf<WeakLawDialogSettings> {
    Q_OBJECT
public:
    WeakLawSettingsDialog();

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

    void RadioButton4Change() { }

    std::optional<WeakLawDialogSettings> Check() override;

private:
    QLineEdit* Parameter(
        const char* name, const char* caption, const char* text, int left, int top, int labelWidth);
};
