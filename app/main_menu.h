// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: pick a law and demonstrate it, generate a sample, or open the description.
#pragma once

#include <QIcon>
#include <QWidget>

class QPushButton;
class QRadioButton;

// The program's icon: the menu entry's picture, shown by every window.
QIcon ProgramIcon();

class MainMenu : public QWidget {
    Q_OBJECT
public:
    MainMenu();

    // The nine laws, one checked at any time, in the menu's order.
    QRadioButton* BernoulliChoice;
    QRadioButton* WeakLawChoice;
    QRadioButton* FrequencyChoice;
    QRadioButton* GaltonChoice;
    QRadioButton* MoivreLaplaceChoice;
    QRadioButton* DecayChoice;
    QRadioButton* MonteCarloChoice;
    QRadioButton* BuffonChoice;
    QRadioButton* StatisticsChoice;
    QPushButton* DemonstrateButton; // "Demonstrálás"
    QPushButton* SampleButton; // "Mintagenerálás"
    QPushButton* DescriptionButton; // "Leírás"

    // The decimal comma for every window and the clock's seed for the random stream.
    void SetUpNumbersAndRandom();
    // "Demonstrálás": the checked law's window, modally.
    void ShowDemonstration();
    // "Mintagenerálás": the sample window, modally.
    void ShowSampleWindow();
    // "Leírás": the description document.
    void ShowDescription();

protected:
    void closeEvent(QCloseEvent* event) override;
};
