// SPDX-License-Identifier: GPL-3.0-or-later
// The random walk of the Galton board.
#pragma once

#include "laws/frequency_window.h"

class GaltonWindow : public SeriesWindow {
    Q_OBJECT
public:
    explicit GaltonWindow(ProgramContext& context);
};
