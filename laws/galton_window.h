// The random walk of the Galton board.
#pragma once

#include "laws/frequency_window.h"

class TForm6 : public SeriesWindow {
    Q_OBJECT
public:
    TForm6();
    // The module's state: the step probability, the positions and their tallies.
    static SeriesDemo& State();
};
