// SPDX-License-Identifier: GPL-3.0-or-later
// The weak law of large numbers: running means of a chosen distribution approaching its
// expected value (and, for the Cauchy distribution, which has none, not settling).
#pragma once

#include <QStringList>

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
    // What the description is made of: its sentence in the "WeakLawWindow" table and the
    // parameters as typed, so it can be told again in another language.
    const char* descriptionSource = "";
    QStringList descriptionArgs;
    QString Description() const;
};

class WeakLawSettingsDialog;

class WeakLawWindow : public LawWindowWith<WeakLawDemo, LargeNumbersWindow, WeakLawSettingsDialog> {
    Q_OBJECT
public:
    explicit WeakLawWindow(ProgramContext& context);

    QLabel* DistributionPanel = nullptr; // the chosen distribution's description

    // "Várható érték": the expected value's line (drawn again on every press).
    void ShowExpectedLine();

protected:
    void ResetForSetup() override;
    void ReadSettingsAndDraw() override;
    double AcceptedEpsilon() const override;
    bool WithoutCentre() const override;
    void Retranslate() override;
};

class WeakLawSettingsDialog : public SettingsDialogOf<WeakLawDialogSettings> {
    Q_OBJECT
public:
    explicit WeakLawSettingsDialog(ProgramContext& context);

    QLineEdit* EpsilonField; // ε
    QLineEdit* IntervalLengthField; // n
    QLineEdit* BinomialRField;
    QLineEdit* BinomialPField;
    QLineEdit* UniformAField;
    QLineEdit* UniformBField;
    QLineEdit* ExponentialLambdaField;
    QLineEdit* NormalMeanField; // m
    QLineEdit* NormalSigmaField; // szigma
    QLineEdit* CauchyHField; // h: the y axis runs over [-h, h]
    QRadioButton* BinomialChoice;
    QRadioButton* UniformChoice;
    QRadioButton* ExponentialChoice;
    QRadioButton* NormalChoice;
    QRadioButton* CauchyChoice;

    std::optional<WeakLawDialogSettings> Check() override;
    // The description of the chosen distribution, built at every "Ábrázolás", refused or not.
    const QString& LastDescription() const { return lastDescription_; }

private:
    QString lastDescription_;
    // The field `stem`Field with its caption in the label `stem`Label.
    QLineEdit* Parameter(
        const char* stem, const char* caption, const char* text, int left, int top, int labelWidth);
};
