// SPDX-License-Identifier: GPL-3.0-or-later
// The fundamental theorem of mathematical statistics: the empirical distribution function of a
// growing sample approaching the true one. The sample is not stored; every pixel column of the
// plot keeps how many elements lie strictly below its abscissa.
#pragma once

#include "common/course.h"
#include "common/readout.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class PlotFrame;
class RandomStream;

// The distribution the dialog offers (one is always chosen).
struct StatisticsSettings {
    enum class Law { Binomial, Uniform, Exponential, Cauchy };
    Law law = Law::Binomial;
};

// The radio button's caption, also shown in the distribution panel after a setup: its source
// text in the "StatisticsDemo" table, and that translated.
const char* StatisticsLawSource(StatisticsSettings::Law law);
QString StatisticsLawCaption(StatisticsSettings::Law law);

// One sample element, consuming its draws in order. The exponential element of a uniform draw of
// exactly 0 is +inf (it lies below no column); the Cauchy quotient's denominator is drawn after
// its numerator, and a denominator of exactly 0 is drawn again.
double StatisticsSample(StatisticsSettings::Law law, RandomStream& random);

// The true distribution function F(x).
double TrueDistribution(StatisticsSettings::Law law, double x);

// Counting the elements strictly below each column's abscissa for one batch. The abscissae never
// decrease, so the columns an element lies below form a tail starting at its first column found
// by binary search; a difference array marks the tails and prefix sums give the counts.
class BelowCounter {
public:
    // `abscissae` must not decrease.
    explicit BelowCounter(std::span<const double> abscissae);
    void Add(double value);
    // The first column whose abscissa exceeds `value` (the number of columns for none).
    size_t FirstColumn(double value) const;
    // Adds the batch's counts, column by column, to `counts` (as long as the abscissae).
    void AddTo(std::span<int64_t> counts) const;
    // The largest |(counts[j] + the batch's count at j) / n − truth[j]| over the columns: Dn of
    // the sample so far, without adding the batch in.
    double Gap(std::span<const int64_t> counts, std::span<const double> truth, int64_t n) const;

private:
    std::span<const double> abscissae_;
    std::vector<int64_t> starts_; // elements whose first column is j; one slot past the end
};

class StatisticsDemo {
public:
    // The window's plot to draw on.
    // The window's plot and the program's random stream, which the core draws on and from.
    void Attach(PlotFrame& frame, RandomStream& random)
    {
        frame_ = &frame;
        random_ = &random;
    }

    StatisticsSettings Settings;
    // The newest sample element.
    double SampleValue = 0;
    // Elements since the last setup; 64-bit so that no series of batches can overflow it.
    int64_t SampleSize = 0;
    // Elements drawn since the last setup, the batch in progress included: SampleSize catches up
    // when the batch's red curve is drawn.
    int64_t ElementsDrawn = 0;

    // Setup after the dialog: world rectangle, x ticks, axes, the blue true curve, empty sample.
    // The per-column counts follow the plot's width at this moment.
    void Setup(const StatisticsSettings& settings);

    // "k új mintaelem": adds up to k elements; after each one `between` runs (the window lets
    // events in at a bounded rate) and the batch stops early when it returns false. Then the red
    // curve is redrawn for the whole sample so far. Returns how many elements were added.
    int64_t Batch(int64_t k, const std::function<bool()>& between = {});

    // The pixel columns of the plot (those of XMin and XMin + XSpan at the last setup).
    int FirstColumn() const { return firstColumn_; }
    int LastColumn() const { return firstColumn_ + int(belowCount_.size()) - 1; }
    // The abscissa of column i, evaluated as the drawing does it.
    double Abscissa(int column) const;
    // Elements strictly below the abscissa of column i (a column of the plot).
    int64_t BelowCount(int column) const { return belowCount_[size_t(column - firstColumn_)]; }
    // The abscissae of all columns, first to last.
    std::vector<double> Abscissae() const;
    // The column where `value` stands on the x axis; values left or right of the plot (the
    // infinite ones too) at its first or last column.
    int ValueColumn(double value) const;

    // Dn over the columns: the largest |BelowCount(i) / n − F(abscissa of i)|, the red curve's
    // gap from the blue one as drawn after the last batch. NaN before the first element.
    double ColumnGap() const;
    // The readout: n, Dn and √n·Dn beside Kolmogorov's 95 % point 1,36.
    Readout ReadoutLines(NumberFormat numbers) const;
    // The course over the elements since the setup: √n·Dn beside Kolmogorov's 95 % point. Dn
    // is taken over the columns, as the readout's; a step the course keeps costs one pass over
    // them, and there are a bounded number of such steps.
    CourseView CourseChart() const;
    const CourseRecord& Course() const { return course_; }
    // What the picture shows now, in a sentence or two, for a student who cannot see it.
    QString Description(NumberFormat numbers) const;

    // The 2 x 2 dot of a column: pixels (i, r), (i, r - 1), (i + 1, r), (i + 1, r - 1).
    void PaintColumnDot(int column, int row, QRgb colour);
    // The blue dot of the true distribution function at column i.
    void DrawTheoreticalPoint(int column);

private:
    PlotFrame& Frame() { return *frame_; }
    void SetDistributionRange();
    // The course's point of the element just taken (SampleValue), from the batch so far and
    // the true distribution at the columns.
    void KeepCourse(const BelowCounter& batch, std::span<const double> truth);
    // Erases the previous red dot of each column and draws the new one, repairing the axes and
    // the blue curve, for a sample that grew from `before` to SampleSize elements.
    void RedrawEmpirical(int64_t before);

    PlotFrame* frame_ = nullptr;
    RandomStream* random_ = nullptr;
    int firstColumn_ = 0;
    int plotWidth_ = 1; // W - 65 at the last setup
    std::vector<int64_t> belowCount_;
    std::vector<int64_t> shownBelowCount_; // the counts the red curve on show was drawn from
    CourseRecord course_;
    // The first columns of the course's dense steps' elements, sorted: their Dn without a pass
    // over every column.
    std::vector<size_t> earlyColumns_;
};

// "Mintaelemek száma = %1" with the sample size.
QString SampleSizeText(int64_t size);
