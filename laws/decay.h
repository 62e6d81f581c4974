// SPDX-License-Identifier: GPL-3.0-or-later
// The exponential law of radioactive decay: N0 nuclei, each decaying with probability p in every
// step; the survivors after each step as red squares, and on request the curve N0 (1 - p)^t.
#pragma once

#include "common/readout.h"

#include <cstdint>
#include <functional>

class PlotFrame;
class RandomStream;

struct DecaySettings {
    double p = 0; // decay probability of one nucleus in one step, 0 < p < 1
    int32_t n0 = 0; // initial number of nuclei, 10 .. 100000
};

// ln(N0) / -ln(1 - p) in extended precision, truncated toward zero: the largest whole number of
// steps after which the expected survivors are still at least one. Not limited to 32 bits; a p so
// small that the logarithm of 1 - p vanishes gives the largest int64_t.
int64_t DecayStepCount(double p, int32_t n0);

// What a run costs in the window: one draw, and one step (its square, its event point, its share
// of the live view). bench_decay measures both on the machine it runs on, from a run that is
// nearly all draws and one that is nearly all steps. On the two-core development machine the
// processor spent 3,4 ns per draw and 31 ns per step; the wall clock, with both cores shared by
// other builds, came out two to three times that (6,6 to 9,1 ns per draw). The bound takes the
// processor's costs doubled, so the longest run it lets start takes about half a minute on an
// idle machine and about a minute on a busy one.
inline constexpr double DecayDrawSeconds = 7e-9;
inline constexpr double DecayStepSeconds = 70e-9;
// The longest run the dialog lets start.
inline constexpr double DecayMaxRunSeconds = 60;
// The expected length of a run at those costs: N0 / p bounds its draws, K its steps.
double DecayRunSeconds(double p, int32_t n0);
// Whether a run with these settings can be done here: its step count fits a 32-bit integer and
// it takes at most DecayMaxRunSeconds.
bool DecayRunFits(double p, int32_t n0);

// Threshold on the raw 32-bit word: a word k gives u = k * 2^-32, and u < p exactly when
// k < ceil(p * 2^32), since p * 2^32 is exact for any p in (0, 1) above 2^-1000 or so.
uint64_t DecayWordThreshold(double p);

class DecayDemo {
public:
    // The window's plot and the program's random stream, which the core draws on and from.
    void Attach(PlotFrame& frame, RandomStream& random)
    {
        frame_ = &frame;
        random_ = &random;
    }

    // Kept from the last run; the curve reads it together with the world rectangle.
    double DecayProbability = 0;
    // The step count of the last run (the unwidened K) and the steps the run will draw.
    int64_t StepCount = 0;
    int32_t Steps = 0;
    // State of the run: survivors after the last step done, and that step's number.
    int32_t Survivors = 0;
    int32_t StepsDone = 0;
    // N0 of the last setup (0: none yet), and the first step after which at most half of the
    // nuclei were left (0: not yet).
    int32_t InitialCount = 0;
    int32_t HalfStep = 0;

    // The readout: the theoretical half-life ln 2 / (−ln(1 − p)) beside the first step with at
    // most half left, and the share left after the last step beside (1 − p)^t.
    Readout ReadoutLines(NumberFormat numbers) const;
    // What the picture shows now, in a sentence or two, for a student who cannot see it.
    QString Description(NumberFormat numbers) const;

    // The world, the axes, the two ticks and the first square, at step 0. The settings must
    // satisfy DecayRunFits. When K is 0 the x range is widened to one step, so the mapping has
    // a width and the run shows its start and one step.
    void Setup(const DecaySettings& settings);
    // The steps: in each, one draw per nucleus present, the decays counted and removed together,
    // then the square. After every step `afterStep` is called; the run stops after the step when
    // it returns false. The run also ends when no nucleus is left. Returns whether all steps
    // were done (or the nuclei ran out) rather than stopped.
    bool Run(const std::function<bool()>& afterStep);
    // The curve N0 (1 - p)^t sampled at every pixel column from t = 0 to the end of the x range.
    void DrawTheoreticalCurve();

    // The red 9 x 9 square at (t, n).
    void DrawSurvivorDot(double t, double n);

private:
    PlotFrame& Frame() { return *frame_; }
    PlotFrame* frame_ = nullptr;
    RandomStream* random_ = nullptr;
    uint64_t threshold_ = 0;
};
