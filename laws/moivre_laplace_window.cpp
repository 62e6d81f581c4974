// SPDX-License-Identifier: GPL-3.0-or-later
#include "moivre_laplace_window.h"

// The y axis and the y ticks stand at the left edge of the plot.
MoivreLaplaceWindow::MoivreLaplaceWindow(ProgramContext& context)
    : SeriesWindow(context,
        { "MoivreLaplaceWindow", &staticMetaObject, QT_TR_NOOP("Moivre–Laplace-tétel"), 408,
            { 8, 128, 248, 368, 488 }, 742,
            { true, PlotFamily::Base::ZeroOrMin, PlotFamily::Base::FixedMin, nullptr } },
        SeriesRules::Standardised())
{
}
