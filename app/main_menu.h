// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: pick a law and demonstrate it, generate a sample, or open the description.
#pragma once

#include "frame/shown_texts.h"

#include <QIcon>
#include <QWidget>
#include <cstdint>
#include <optional>

class QMenu;
class QPushButton;
class Program;
class QRadioButton;

// The program's icon: the menu entry's picture, shown by every window.
QIcon ProgramIcon();

class MainMenu : public QWidget {
    Q_OBJECT
public:
    // `program`: the windows the menu opens and the state they share.
    explicit MainMenu(Program& program);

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

    // "Demonstrálás": the checked law's window, modally.
    void ShowDemonstration();
    // "Mintagenerálás": the sample window, modally.
    void ShowSampleWindow();
    // "Leírás": the description document.
    void ShowDescription();
    // "Véletlen mag…": the seed dialog; its "OK" restarts the random stream from the new seed.
    void ChangeSeed();
    // "Nyelv / Language…": the language dialog; its "OK" stores the choice and every window
    // takes the new language at once.
    void ChooseLanguage();
    // The entries of the menu's right-click menu, which keeps the menu's own look untouched.
    void FillContextMenu(QMenu& menu);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Program& program_;
    ShownTexts texts_ { staticMetaObject.className() };
};
