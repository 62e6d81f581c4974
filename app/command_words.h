// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the command line: the laws with the fields of their settings dialogs and their
// run buttons, and the distributions with the fields of the sample window, each bound to the
// control it fills. Short English words, the same in every language of the program.
#pragma once

#include "app/program.h"

#include <QStringView>
#include <utility>
#include <vector>

class LawWindow;
class QLineEdit;
class QPushButton;
class QRadioButton;

// One value of a choice among radio buttons ("function=sin").
struct ChoiceWord {
    const char* word;
    QRadioButton* (*button)(Program& program);
};

// A field of a law's settings dialog: a text field, or a choice among radio buttons.
struct FieldWord {
    const char* name;
    QLineEdit* (*edit)(Program& program) = nullptr; // null for a choice
    std::vector<ChoiceWord> choices;

    const ChoiceWord* FindChoice(QStringView word) const;
};

struct LawWord {
    const char* name;
    LawChoice law;
    // In the dialog's order.
    std::vector<FieldWord> fields;
    // The button pressed once for each k; null where the setup itself runs the law.
    QPushButton* (*runButton)(Program& program) = nullptr;
    // Whether the window has a setup ("Beállítás" with its dialog); the Buffon window starts
    // drawing when it opens.
    bool setup = true;

    const FieldWord* FindField(QStringView name) const;
};

struct SampleWord {
    const char* name;
    QPushButton* SampleWindow::*button;
    // The fields of the distribution's parameters with their names, in the window's order.
    std::vector<std::pair<const char*, QLineEdit * SampleWindow::*>> params;
    // The discrete uniform distribution: every parameter is one of the possible values.
    bool values = false;
};

// The nine laws in the menu's order.
const std::vector<LawWord>& LawWords();
const LawWord* FindLaw(QStringView name);
// The eleven distributions in the sample window's order.
const std::vector<SampleWord>& SampleWords();
const SampleWord* FindSample(QStringView name);
