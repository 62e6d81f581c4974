// SPDX-License-Identifier: GPL-3.0-or-later
// Small timing helpers shared by the benchmarks: best of several runs, side by side.
#pragma once

#include "common/plot_frame.h"
#include "common/random.h"

#include <chrono>
#include <cstdio>

// The stream and the world a benchmark program draws with, as the program's windows do.
inline RandomStream& Random()
{
    static RandomStream stream;
    return stream;
}
inline WorldRect& World()
{
    static WorldRect world;
    return world;
}

template <typename F> double BestSeconds(F&& body, int runs = 5)
{
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        body();
        const std::chrono::duration<double> dt = std::chrono::steady_clock::now() - t0;
        if (dt.count() < best)
            best = dt.count();
    }
    return best;
}

// Keeps a value alive so the optimiser cannot drop the loop that made it.
template <typename T> inline void KeepAlive(const T& value)
{
    asm volatile("" : : "g"(&value) : "memory");
}

inline void Report(
    const char* what, double ours, double baseline, double target, bool higherIsBetter)
{
    const double ratio = ours / baseline;
    const bool met = higherIsBetter ? ratio >= target : ratio <= target;
    std::printf("%-48s ratio %.3f (target %s %.2f) %s\n", what, ratio,
        higherIsBetter ? ">=" : "<=", target, met ? "met" : "NOT MET");
}
