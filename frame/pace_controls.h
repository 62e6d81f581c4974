// SPDX-License-Identifier: GPL-3.0-or-later
// The pace controls of a law window: the keys and menu entries of the run pace ("Szünet" /
// "Folytatás" F5, "Egy lépés" F6, slower F7, faster F8, the "Sebesség" submenu's paces) and the
// small panel of the bottom row that tells a pace other than full speed, or a pause.
#pragma once

#include "frame/shown_texts.h"

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QWidget;
class RunPace;

class PaceControls {
public:
    // The actions and the panel belong to `window`; `rowEnd` tells where the bottom row's last
    // control ends, the panel stands right of it.
    PaceControls(QWidget& window, RunPace& pace, std::function<int()> rowEnd);

    QAction* PauseAction() const { return pause_; }
    QAction* StepAction() const { return step_; }
    QAction* SlowerAction() const { return slower_; }
    QAction* FasterAction() const { return faster_; }
    const std::vector<QAction*>& PaceActions() const { return paces_; }
    QLabel* Panel() const { return panel_; }

    // Places the panel in the bottom row of the window's present size.
    void Place();
    // The "Sebesség" submenu, then the pause and the step.
    void AddTo(QMenu& menu) const;
    // Every text again in the language now in use.
    void Retranslate();

private:
    void Show();

    QWidget& window_;
    RunPace& pace_;
    std::function<int()> rowEnd_;
    QAction* pause_ = nullptr;
    QAction* step_ = nullptr;
    QAction* slower_ = nullptr;
    QAction* faster_ = nullptr;
    std::vector<QAction*> paces_;
    QLabel* panel_ = nullptr;
    ShownTexts texts_ { "LawWindow" }; // the frame's own texts
};
