// SPDX-License-Identifier: GPL-3.0-or-later
#include "course.h"

#include <algorithm>
#include <cmath>

CourseRecord::CourseRecord()
{
    points_.reserve(DenseSteps + LogRoom + 1);
    index_.reserve(DenseSteps + LogRoom + 1);
}

void CourseRecord::Clear()
{
    points_.clear();
    index_.clear();
    next_ = 1;
    nextIndex_ = 0;
    stride_ = 1;
    logPoints_ = 0;
}

int64_t CourseRecord::GridStep(int32_t index)
{
    const double step
        = std::ceil(double(DenseSteps) * std::exp2(double(index) / double(FinePerOctave)));
    // Beyond any run: a step never reached.
    if (!(step < 9.2e18))
        return std::numeric_limits<int64_t>::max();
    return int64_t(step);
}

void CourseRecord::Add(const CoursePoint& point)
{
    if (point.step <= DenseSteps) {
        points_.push_back(point);
        index_.push_back(-1);
        next_ = point.step < DenseSteps ? point.step + 1 : GridStep(stride_);
        nextIndex_ = stride_;
        return;
    }
    // The grid index whose step this is (the law reports every step, so it is the one waited
    // for; a step given later than that takes the last index it has passed).
    int32_t index = nextIndex_;
    while (GridStep(index + stride_) <= point.step)
        index += stride_;
    points_.push_back(point);
    index_.push_back(index);
    ++logPoints_;
    if (logPoints_ > LogRoom) {
        // Every other grid point goes: the course is then the one the coarser grid keeps.
        stride_ *= 2;
        size_t kept = 0;
        logPoints_ = 0;
        for (size_t i = 0; i < points_.size(); ++i) {
            if (index_[i] >= 0 && index_[i] % stride_ != 0)
                continue;
            logPoints_ += index_[i] >= 0;
            points_[kept] = points_[i];
            index_[kept] = index_[i];
            ++kept;
        }
        points_.resize(kept);
        index_.resize(kept);
    }
    nextIndex_ = (index / stride_ + 1) * stride_;
    next_ = GridStep(nextIndex_);
}

int64_t CourseView::Steps() const
{
    if (now)
        return now->step;
    return points.empty() ? 0 : points.back().step;
}

CourseRange CourseYRange(const CourseView& view)
{
    const int64_t steps = view.Steps();
    const double from = std::sqrt(double(steps));
    double low = view.limit, high = view.limit;
    bool values = false;
    const auto take = [&](double v) {
        if (!std::isfinite(v))
            return;
        values = true;
        // A NaN limit is replaced by the first value.
        low = std::isnan(low) ? v : std::min(low, v);
        high = std::isnan(high) ? v : std::max(high, v);
    };
    const auto takePoint = [&](const CoursePoint& p) {
        if (double(p.step) < from)
            return;
        take(p.value);
        take(p.low);
        take(p.high);
    };
    for (const CoursePoint& p : view.points)
        takePoint(p);
    if (view.now)
        takePoint(*view.now);
    if (std::isnan(low))
        return {};
    // Nothing drawn yet: the limit in the middle of a range of its own size. A course lying on
    // its limit still gets a range to be seen in.
    const double scale = std::max(1.0, std::fabs(low));
    const double spread = std::max(high - low, (values ? 1e-3 : 0.2) * scale);
    const double middle = (low + high) / 2;
    const double half = spread / 2 * 1.1;
    return { middle - half, middle + half };
}
