// SPDX-License-Identifier: GPL-3.0-or-later
// The Moivre–Laplace theorem: standardised binomial frequencies against the normal density.
#pragma once

#include "laws/frequency_window.h"

class MoivreLaplaceWindow : public SeriesWindow {
    Q_OBJECT
public:
    explicit MoivreLaplaceWindow(ProgramContext& context);
};
