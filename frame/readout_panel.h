// SPDX-License-Identifier: GPL-3.0-or-later
// The readout of a law window ("Mérőszámok", F2 and the right-click menu): a panel in the
// top-right corner with the law's converging quantities. Shown or hidden in every law window at
// once for the rest of the program's run; hidden at start, and then nothing of it is drawn or
// computed.
#pragma once

#include "common/readout.h"

#include <functional>

class QAction;
class QLabel;
class QWidget;

class ReadoutPanel {
public:
    // The panel belongs to `window`; `choice` is the program's one checkable "Mérőszámok"
    // entry, which every law window answers; `lines` gives the law's readout lines.
    ReadoutPanel(QWidget& window, QAction& choice, std::function<Readout()> lines);

    // Whether the readout is on: the program's one choice.
    bool On() const;
    QAction* Action() const { return action_; }
    QLabel* Panel() const { return panel_; }
    // The window's title, which the panel keeps clear of.
    void SetTitle(const QLabel* title) { title_ = title; }

    // Writes the law's readout into the panel and places it: the values are dashes from the
    // opening (or a setup) until something is drawn. Hides the panel while the readout is off.
    void Refresh();
    // A refresh once the handler now running has returned, for drawing outside the long runs.
    void Queue();
    // The opening or a setup: dashes, and the panel's width starts again.
    void Blank();
    // Something of the present settings is drawn (or a run starts drawing it).
    void Drawn() { blank_ = false; }
    // The lines as the panel shows them while the readout is on; empty while it is off.
    QString Text() const;
    // The panel's name and lines again in the language and decimal mark now in use.
    void Retranslate();

private:
    void Place();

    QWidget& window_;
    std::function<Readout()> lines_;
    const QLabel* title_ = nullptr;
    QAction* action_ = nullptr;
    QLabel* panel_ = nullptr;
    int width_ = 0; // the widest text since the opening or the setup: the panel only grows
    bool blank_ = true; // nothing drawn since the opening
    bool queued_ = false;
};
