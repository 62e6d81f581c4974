// SPDX-License-Identifier: GPL-3.0-or-later
// Buffon's needle: needles of length 1 dropped at random on five horizontal lines two units
// apart. A needle crosses a line with probability 1/pi, so drops / crossings estimates pi.
#pragma once

#include "common/course.h"
#include "common/readout.h"

#include <QString>
#include <cstdint>
#include <functional>

class PlotFrame;
class RandomStream;

// Whether a needle whose centre lies `offset` above the line in the middle of its strip, at
// `angle` against the lines, crosses that line. Touching is not crossing, so a needle parallel
// to the lines (angle 0) never crosses, even lying on one.
bool NeedleCrosses(double offset, double angle);

// drops / crossings and its deviation from pi, both cut toward zero at four decimals.
// `crossings` must not be 0.
long double CrossingRatio(int64_t drops, int64_t crossings);
long double RatioDeviation(int64_t drops, int64_t crossings);

// The 95 % interval for pi from `crossings` of `drops`: the Wilson score interval [q−, q+] of the
// crossing chance 1/pi (z = 1,959963984540054), turned over into [1/q+, 1/q−]. False when no
// needle has crossed (the interval reaches to infinity).
bool PiInterval(int64_t drops, int64_t crossings, double& low, double& high);

class BuffonDemo {
public:
    // The window's plot: its surface's size fixes the world, and the needles are drawn on it.
    // The window's plot and the program's random stream, which the core draws on and from.
    void Attach(PlotFrame& frame, RandomStream& random)
    {
        frame_ = &frame;
        random_ = &random;
    }

    // Counters since the window was opened. 64-bit: a series may drop 2^31 - 1 needles, and
    // series add up.
    int64_t DropCount = 0;
    int64_t CrossCount = 0;
    // The last needle: its strip j (centre between 2j and 2j + 2), centre, height of the centre
    // above the strip's middle line, angle against the lines and end points.
    int32_t StripIndex = 0;
    double NeedleCentreX = 0;
    double CentreOffset = 0;
    double NeedleAngle = 0;
    double NeedleX1 = 0, NeedleY1 = 0, NeedleX2 = 0, NeedleY2 = 0;

    // The opening's reset: no drops, the previous needle a point at the origin, and the world
    // 0..10 high with one unit as many pixels across as up.
    void Open();
    // The opening's picture: white, with the five ruled lines.
    void DrawOpeningPicture();

    // Drops up to `count` needles. Before each one `beforeEach` runs (the window lets events in
    // there, so a series started meanwhile drops into the same counts); the series ends when
    // it returns false. Returns how many this call dropped.
    int64_t Drop(int64_t count, const std::function<bool()>& beforeEach = {});
    // One needle: the previous one turns into a thin blue trace, the new one is drawn in red.
    void DropOne();

    // The panel texts. The ratio and the deviation exist only once a needle has crossed.
    bool HasRatio() const { return CrossCount != 0; }
    QString DropText() const;
    QString CrossText() const;
    QString RatioText(NumberFormat numbers) const;
    QString DeviationText(NumberFormat numbers) const;
    // The readout: the 95 % interval for pi, and whether pi lies in it.
    Readout ReadoutLines(NumberFormat numbers) const;
    // What the picture shows now, in a sentence or two, for a student who cannot see it.
    QString Description(NumberFormat numbers) const;
    // The course over the drops since the opening: drops / crossings beside π, with the
    // readout's 95 % interval as its band (neither before the first crossing).
    CourseView CourseChart() const;
    const CourseRecord& Course() const { return course_; }
    CoursePoint CourseNow() const;

    // The five lines y = 1, 3, ..., 9 across the world, with the current pen.
    void DrawRuledLines();

private:
    // The lines again where a stroke within these pixel bounds may have covered them.
    void RepairRuledLines(int left, int right, int top, int bottom);
    PlotFrame& Frame() { return *frame_; }
    PlotFrame* frame_ = nullptr;
    RandomStream* random_ = nullptr;
    CourseRecord course_;
};
