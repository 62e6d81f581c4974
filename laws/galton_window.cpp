// SPDX-License-Identifier: GPL-3.0-or-later
#include "galton_window.h"

// The y axis and the y ticks stand at the left edge of the plot.
GaltonWindow::GaltonWindow(ProgramContext& context)
    : SeriesWindow(context,
        { "GaltonWindow", &staticMetaObject, QT_TR_NOOP("Bolyongás (Galton-deszka)"), 504,
            { 8, 130, 252, 374, 496 }, 742,
            { true, PlotFamily::Base::ZeroOrMin, PlotFamily::Base::FixedMin, nullptr } },
        SeriesRules::Walk())
{
}
