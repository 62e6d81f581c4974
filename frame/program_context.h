// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's windows share for one run of the program: the random stream, the language
// and its number format, the world rectangle, the run pace, the readout and course choices, the
// folder of saved pictures, the look and the main window. main makes one and hands it to every
// window; a test makes its own.
#pragma once

#include "common/language.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "frame/look.h"
#include "frame/run_pace.h"

#include <QAction>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

struct ProgramContext {
    ProgramContext();

    // The one stream every law window and the sample window draw from, in the order of use.
    RandomStream random;
    LanguageSetting language;
    // The world all law windows share; each window's setup overwrites it before drawing, and
    // only one law window is open at a time.
    WorldRect world;
    // How fast runs go, in every window.
    RunPace pace;
    // "Mérőszámok": the readout shown or hidden in every law window at once (F2 and the
    // picture's right-click menu); off at start.
    QAction readoutChoice;
    // "Menet": the course chart shown or hidden in every law window that has one (F3 and the
    // picture's right-click menu); off at start.
    QAction courseChoice;
    // Where the next picture is saved: the folder of the last save (empty: the pictures folder).
    QString saveFolder;
    // The colours and font of every window, decided once from the desktop's.
    const Look look;
    // The window the dialogs and law windows appear over (null until there is one).
    QPointer<QWidget> mainWindow;
    // Where the windows' messages go (a refused field, a k that is no good): while empty, a
    // message box with OK; a run from the command line collects them for standard error.
    std::function<void(const QString&)> messageTaker;

    // A message of a window, shown as the program shows them now.
    void ShowMessage(const QString& text) const;
};
