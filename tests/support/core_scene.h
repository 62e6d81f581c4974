// SPDX-License-Identifier: GPL-3.0-or-later
// Law cores drawing without a window, as a window's setup leaves them: on a cleared plot of the
// laptop's screen, the series laws with their windows' rules and plot.
#pragma once

#include "laws/series.h"
#include "support/picture.h"

#include <utility>

// A core on a cleared plot; `args` make the core.
template <typename Demo> struct SetupScene : picture::CoreScene<Demo> {
    template <typename... Args>
    explicit SetupScene(PlotFamily family = {}, Args&&... args)
        : picture::CoreScene<Demo>(QSize(1366, 768), family, std::forward<Args>(args)...)
    {
        this->frame.ClearPlot();
    }
};

// A series law's plot: in the walks' windows the y axis and the y ticks stand at the left edge
// of the plot.
inline PlotFamily SeriesFamily(SeriesRules::Law law)
{
    if (law == SeriesRules::Law::Frequency)
        return {};
    return { true, PlotFamily::Base::ZeroOrMin, PlotFamily::Base::FixedMin, nullptr };
}

inline SeriesRules SeriesRulesOf(SeriesRules::Law law)
{
    switch (law) {
    case SeriesRules::Law::Frequency:
        return SeriesRules::Frequency();
    case SeriesRules::Law::Walk:
        return SeriesRules::Walk();
    case SeriesRules::Law::Standardised:
        break;
    }
    return SeriesRules::Standardised();
}

// A series law's core as its window sets it up.
struct SeriesScene : SetupScene<SeriesDemo> {
    explicit SeriesScene(SeriesRules::Law law)
        : SetupScene<SeriesDemo>(SeriesFamily(law), SeriesRulesOf(law))
    {
    }
};
