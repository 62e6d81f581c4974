// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a run: a law's quantity after the steps since the setup, for the chart beside
// the picture. Every step up to DenseSteps is kept, then the steps of a grid evenly spaced on a
// logarithmic axis; when these fill their room, every other one goes and the spacing doubles.
// What is kept depends only on the step numbers, never on when the chart is drawn, so a run's
// chart is the same whether it was watched live or drawn after the run. Keeping a step costs one
// comparison; the room is bounded whatever the run's length.
#pragma once

#include <QString>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

inline constexpr double CourseNaN = std::numeric_limits<double>::quiet_NaN();

// The law's quantity after `step` steps, with the band around its limit where the law has one.
struct CoursePoint {
    int64_t step = 0;
    double value = CourseNaN; // NaN: not defined yet (drops / crossings before a crossing)
    double low = CourseNaN, high = CourseNaN; // NaN: no band
};

class CourseRecord {
public:
    // Every step up to this one is kept.
    static constexpr int64_t DenseSteps = 256;
    // The finest logarithmic grid: this many points per doubling of the step.
    static constexpr int FinePerOctave = 16;
    // Points beyond the dense ones; one more and every other one goes.
    static constexpr size_t LogRoom = 192;

    CourseRecord();

    // No steps: a setup (or, in the Buffon window, the opening).
    void Clear();
    // Whether the step, counted from 1 since the setup, is one the course keeps. The law calls
    // it after every step, in order, and Adds the step's point when it is true.
    bool Wants(int64_t step) const { return step >= next_; }
    void Add(const CoursePoint& point);
    // The next step the course keeps.
    int64_t Next() const { return next_; }

    const std::vector<CoursePoint>& Points() const { return points_; }
    // The spacing of the logarithmic grid now, in steps of the finest one (1, 2, 4, ...).
    int32_t Stride() const { return stride_; }
    // The step of index i of the finest grid: ⌈DenseSteps · 2^(i / FinePerOctave)⌉; index 0 is
    // the last dense step. The steps grow by more than one from index to index, so each index
    // has a step of its own.
    static int64_t GridStep(int32_t index);

private:
    std::vector<CoursePoint> points_;
    std::vector<int32_t> index_; // each point's grid index, -1 for the dense steps
    int64_t next_ = 1;
    int32_t nextIndex_ = 0;
    int32_t stride_ = 1;
    size_t logPoints_ = 0;
};

// What a law's course chart shows: the quantity's name, its limit and the course's points
// (those kept, and the step now where that is not one of them).
struct CourseView {
    QString title;
    double limit = CourseNaN;
    std::span<const CoursePoint> points;
    std::optional<CoursePoint> now;

    // The last step shown: the step now, or the last one kept; 0 before the first step.
    int64_t Steps() const;
};

// The vertical range of a course chart: the limit, and the quantity and its band over the right
// half of the logarithmic axis (from √N on), with a margin. Earlier steps, whose values can lie
// far off, are cut at the chart's edge. Falls back to a small range around the limit.
struct CourseRange {
    double low = 0, high = 1;
};
CourseRange CourseYRange(const CourseView& view);
