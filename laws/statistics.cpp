// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics.h"

#include <QCoreApplication>

#include "common/canvas.h"
#include "common/numtext.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/law_samples.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);

// Binomial order and success probability of the binomial row.
constexpr int BinomialTrials = 5;
constexpr double BinomialP = 0.4;

double BinomialDistribution(double x)
{
    if (x < 0)
        return 0;
    // Beyond 5 every term is there already; capping also keeps the loop short for any x.
    const int top = int(std::min(std::trunc(x), double(BinomialTrials)));
    double sum = 0;
    for (int j = 0; j <= top; ++j) {
        double c = 1;
        if (0 < j && j < BinomialTrials)
            for (int m = j; m >= 1; --m)
                c = c * (BinomialTrials - j + m) / m;
        sum += c * std::pow(BinomialP, j) * std::pow(1 - BinomialP, BinomialTrials - j);
    }
    return sum;
}
} // namespace

const char* StatisticsLawSource(StatisticsSettings::Law law)
{
    using Law = StatisticsSettings::Law;
    switch (law) {
    case Law::Binomial:
        return QT_TRANSLATE_NOOP("StatisticsDemo", "Binomiális eloszlás (n = 5, p = 0,4)");
    case Law::Uniform:
        return QT_TRANSLATE_NOOP("StatisticsDemo", "Egyenletes eloszlás [0;1] intervallumon");
    case Law::Exponential:
        return QT_TRANSLATE_NOOP("StatisticsDemo", "Exponenciális eloszlás (lambda = 1)");
    case Law::Cauchy:
        return QT_TRANSLATE_NOOP("StatisticsDemo", "Standard Cauchy-eloszlás");
    }
    return "";
}

QString StatisticsLawCaption(StatisticsSettings::Law law)
{
    return QCoreApplication::translate("StatisticsDemo", StatisticsLawSource(law));
}

double StatisticsSample(StatisticsSettings::Law law, RandomStream& random)
{
    using Law = StatisticsSettings::Law;
    switch (law) {
    case Law::Binomial: {
        int successes = 0;
        for (int j = 0; j < BinomialTrials; ++j)
            successes += random.Uniform() < BinomialP;
        return successes;
    }
    case Law::Uniform:
        return random.Uniform();
    case Law::Exponential:
        return -std::log(random.Uniform()); // u = 0 gives +inf, below no column
    case Law::Cauchy:
        return static_cast<double>(CauchyQuotient(random));
    }
    return 0;
}

double TrueDistribution(StatisticsSettings::Law law, double x)
{
    using Law = StatisticsSettings::Law;
    switch (law) {
    case Law::Binomial:
        return BinomialDistribution(x);
    case Law::Uniform:
        return x <= 0 ? 0 : x < 1 ? x : 1;
    case Law::Exponential:
        return x <= 0 ? 0 : 1 - std::exp(-x);
    case Law::Cauchy:
        return std::atan(x) / std::numbers::pi + 0.5;
    }
    return 0;
}

// --- counting ---

BelowCounter::BelowCounter(std::span<const double> abscissae)
    : abscissae_(abscissae)
    , starts_(abscissae.size() + 1, 0)
{
}

namespace {
// The first of the n abscissae t that exceeds `value` (n for none). Written into Add, where it
// is most of the work per element, as well as called.
[[gnu::always_inline]] inline size_t FirstAbove(const double* t, size_t n, double value)
{
    // None for +inf (or anything at or past the last abscissa), the first for -inf.
    if (n == 0 || !(value < t[n - 1]))
        return n;
    if (value < t[0])
        return 0;
    // Binary search over columns lo..hi, keeping t[lo - 1] <= value < t[hi]. The abscissae are
    // evenly spaced up to rounding, so the first two probes, where interpolation puts the value,
    // nearly always close the range at once.
    size_t lo = 1, hi = n - 1;
    const auto probe = [&](size_t m) {
        m = std::clamp(m, lo, hi - 1);
        if (value < t[m])
            hi = m;
        else
            lo = m + 1;
    };
    const size_t guess = size_t((value - t[0]) / (t[n - 1] - t[0]) * double(n - 1));
    if (lo < hi)
        probe(guess);
    if (lo < hi)
        probe(guess + 1);
    while (lo < hi)
        probe(lo + (hi - lo) / 2);
    return lo;
}
} // namespace

size_t BelowCounter::FirstColumn(double value) const
{
    return FirstAbove(abscissae_.data(), abscissae_.size(), value);
}

void BelowCounter::Add(double value)
{
    ++starts_[FirstAbove(abscissae_.data(), abscissae_.size(), value)];
}

void BelowCounter::AddTo(std::span<int64_t> counts) const
{
    int64_t running = 0;
    for (size_t j = 0; j < abscissae_.size(); ++j) {
        running += starts_[j];
        counts[j] += running;
    }
}

double BelowCounter::Gap(
    std::span<const int64_t> counts, std::span<const double> truth, int64_t n) const
{
    // |C/n − F| is |C − nF| / n: one division for all the columns. Four maxima side by side,
    // so no comparison waits for the one before: this pass is most of what the course costs.
    const double size = double(n);
    const size_t columns = abscissae_.size();
    double gap[4] = {};
    int64_t running = 0;
    size_t j = 0;
    for (; j + 4 <= columns; j += 4)
        for (size_t u = 0; u < 4; ++u) {
            running += starts_[j + u];
            const double far = std::fabs(double(counts[j + u] + running) - size * truth[j + u]);
            gap[u] = std::max(gap[u], far);
        }
    for (; j < columns; ++j) {
        running += starts_[j];
        gap[0] = std::max(gap[0], std::fabs(double(counts[j] + running) - size * truth[j]));
    }
    return std::max({ gap[0], gap[1], gap[2], gap[3] }) / size;
}

namespace {
// Dn of a few elements from their first columns, sorted (the number of columns for an element
// below none). Between two of them every column has the same count below, and F never
// decreases, so a run of columns has its largest gap at one of its two ends.
double EarlyGap(std::span<const size_t> firstColumns, std::span<const double> truth)
{
    const size_t columns = truth.size();
    const double size = double(firstColumns.size());
    double gap = 0, below = 0;
    size_t from = 0;
    const auto run = [&](size_t to) {
        if (to <= from)
            return;
        gap = std::max({ gap, std::fabs(below - size * truth[from]),
            std::fabs(below - size * truth[to - 1]) });
        from = to;
    };
    for (const size_t first : firstColumns) {
        run(std::min(first, columns));
        below += 1;
    }
    run(columns);
    return gap / size;
}
} // namespace

// --- the window's picture ---

double StatisticsDemo::Abscissa(int column) const
{
    const WorldRect& w = frame_->World();
    return double(column - 20) * w.XSpan / double(plotWidth_) + w.XMin;
}

std::vector<double> StatisticsDemo::Abscissae() const
{
    std::vector<double> t(belowCount_.size());
    for (size_t c = 0; c < t.size(); ++c)
        t[c] = Abscissa(firstColumn_ + int(c));
    return t;
}

int StatisticsDemo::ValueColumn(double value) const
{
    const WorldRect& w = frame_->World();
    // Clamped in the world first: a Cauchy element may lie far beyond any pixel.
    if (!(value > w.XMin))
        return FirstColumn();
    if (!(value < w.XMin + w.XSpan))
        return LastColumn();
    return std::clamp(frame_->PixelX(value), FirstColumn(), LastColumn());
}

void StatisticsDemo::PaintColumnDot(int column, int row, QRgb colour)
{
    DrawingSurface& s = Frame().Surface();
    const QColor c = QColor::fromRgb(colour);
    s.SetPixel(column, row, c);
    s.SetPixel(column, row - 1, c);
    s.SetPixel(column + 1, row, c);
    s.SetPixel(column + 1, row - 1, c);
}

void StatisticsDemo::DrawTheoreticalPoint(int column)
{
    PaintColumnDot(column, Frame().PixelY(TrueDistribution(Settings.law, Abscissa(column))), Blue);
}

void StatisticsDemo::SetDistributionRange()
{
    using Law = StatisticsSettings::Law;
    WorldRect& w = Frame().World();
    switch (Settings.law) {
    case Law::Binomial:
        w.XMin = -0.5;
        w.XSpan = 6;
        for (int j = 1; j <= 5; ++j)
            Frame().DrawXTick(j);
        break;
    case Law::Uniform:
        w.XMin = -0.5;
        w.XSpan = 2;
        Frame().DrawXTick(1);
        break;
    case Law::Exponential:
        w.XMin = -0.5;
        w.XSpan = 4.5;
        Frame().DrawXTick(4);
        break;
    case Law::Cauchy:
        w.XMin = -4;
        w.XSpan = 8;
        Frame().DrawXTick(-4);
        Frame().DrawXTick(4);
        break;
    }
}

void StatisticsDemo::Setup(const StatisticsSettings& settings)
{
    Settings = settings;
    WorldRect& w = Frame().World();
    w.YMin = 0;
    w.YSpan = 1;
    SetDistributionRange();
    Frame().DrawXAxis();
    Frame().DrawYAxis();
    Frame().DrawYTick(1);
    SampleSize = 0;
    ElementsDrawn = 0;
    course_.Clear();
    earlyColumns_.clear();
    firstColumn_ = Frame().PixelX(w.XMin);
    const int last = Frame().PixelX(w.XMin + w.XSpan);
    plotWidth_ = Frame().Surface().Width() - 65;
    const size_t columns = size_t(std::max(0, last - firstColumn_ + 1));
    belowCount_.assign(columns, 0);
    shownBelowCount_.assign(columns, 0);
    for (int i = firstColumn_; i <= last; ++i)
        DrawTheoreticalPoint(i);
}

int64_t StatisticsDemo::Batch(int64_t k, const std::function<bool()>& between)
{
    if (k <= 0)
        return 0;
    const std::vector<double> abscissae = Abscissae();
    BelowCounter counter(abscissae);
    // The true distribution at the columns, for the course's steps within the batch (none: the
    // batch ends before the next one).
    std::vector<double> truth;
    if (course_.Next() <= ElementsDrawn + k) {
        truth.resize(abscissae.size());
        for (size_t c = 0; c < truth.size(); ++c)
            truth[c] = TrueDistribution(Settings.law, abscissae[c]);
    }
    int64_t taken = 0;
    bool goOn = true;
    while (goOn && taken < k) {
        // The elements up to the course's next kept step, or to the batch's end: the loop that
        // takes them looks at nothing else.
        const int64_t stop = std::min(k, taken + (course_.Next() - ElementsDrawn));
        while (taken < stop) {
            SampleValue = StatisticsSample(Settings.law, *random_);
            counter.Add(SampleValue);
            ++taken;
            ++ElementsDrawn;
            if (taken < stop && between && !between()) {
                goOn = false;
                break;
            }
        }
        if (ElementsDrawn >= course_.Next())
            KeepCourse(counter, truth);
        if (goOn && taken < k && between)
            goOn = between();
    }
    counter.AddTo(belowCount_);
    const int64_t before = SampleSize;
    SampleSize += taken;
    RedrawEmpirical(before);
    return taken;
}

void StatisticsDemo::KeepCourse(const BelowCounter& batch, std::span<const double> truth)
{
    double gap = 0;
    if (ElementsDrawn <= CourseRecord::DenseSteps) {
        const size_t first = batch.FirstColumn(SampleValue);
        earlyColumns_.insert(
            std::upper_bound(earlyColumns_.begin(), earlyColumns_.end(), first), first);
        gap = EarlyGap(earlyColumns_, truth);
    } else {
        gap = batch.Gap(belowCount_, truth, ElementsDrawn);
    }
    course_.Add({ ElementsDrawn, std::sqrt(double(ElementsDrawn)) * gap });
}

void StatisticsDemo::RedrawEmpirical(int64_t before)
{
    const int yAxisColumn = Frame().PixelX(0);
    const int xAxisRow = Frame().PixelY(0);
    const double n = double(SampleSize);
    for (size_t c = 0; c < belowCount_.size(); ++c) {
        const int i = firstColumn_ + int(c);
        if (before > 0) {
            const int r0 = Frame().PixelY(double(shownBelowCount_[c]) / double(before));
            PaintColumnDot(i, r0, White);
            if (r0 == xAxisRow)
                PaintColumnDot(i, r0, Black);
        }
        if (i == yAxisColumn)
            Frame().DrawYAxis();
        DrawTheoreticalPoint(i);
        PaintColumnDot(i, Frame().PixelY(double(belowCount_[c]) / n), Red);
        shownBelowCount_[c] = belowCount_[c];
    }
}

double StatisticsDemo::ColumnGap() const
{
    if (SampleSize <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    const double n = double(SampleSize);
    double gap = 0;
    for (size_t c = 0; c < belowCount_.size(); ++c) {
        const double f = TrueDistribution(Settings.law, Abscissa(firstColumn_ + int(c)));
        gap = std::max(gap, std::fabs(double(belowCount_[c]) / n - f));
    }
    return gap;
}

Readout StatisticsDemo::ReadoutLines(NumberFormat numbers) const
{
    Readout lines {
        { QCoreApplication::translate("StatisticsDemo", "Mintaelemek száma (n): %1"),
            { ReadoutCount(SampleSize) } },
        { QCoreApplication::translate(
              "StatisticsDemo", "Legnagyobb eltérés az oszlopokon (Dn): %1"),
            { NoValue } },
        { QCoreApplication::translate(
              "StatisticsDemo", "√n · Dn: %1 (Kolmogorov-féle 95 %-os pont: %2)"),
            { NoValue, ReadoutNumber(1.36, numbers) } },
    };
    if (belowCount_.empty()) // no setup yet
        lines[0].values = { NoValue };
    if (SampleSize <= 0)
        return lines;
    const double gap = ColumnGap();
    lines[1].values = { ReadoutFourDecimals(gap, numbers) };
    lines[2].values[0] = ReadoutNumber(std::sqrt(double(SampleSize)) * gap, numbers);
    return lines;
}

CourseView StatisticsDemo::CourseChart() const
{
    CourseView view;
    view.title = QStringLiteral("√n · Dn");
    view.limit = belowCount_.empty() ? CourseNaN : 1.36;
    view.points = course_.Points();
    if (SampleSize > 0 && (view.points.empty() || view.points.back().step < SampleSize))
        view.now = CoursePoint { SampleSize, std::sqrt(double(SampleSize)) * ColumnGap() };
    return view;
}

QString StatisticsDemo::Description(NumberFormat numbers) const
{
    if (belowCount_.empty())
        return QCoreApplication::translate("StatisticsDemo", "Még nincs ábra.");
    if (SampleSize <= 0)
        return QCoreApplication::translate(
            "StatisticsDemo", "Az eloszlásfüggvény grafikonja; még nincs mintaelem.");
    const double gap = ColumnGap();
    return QCoreApplication::translate("StatisticsDemo",
        "Az eloszlásfüggvény és a tapasztalati eloszlásfüggvény %1 mintaelemből; legnagyobb "
        "eltérésük az oszlopokon %2, √n · Dn = %3.")
        .arg(ReadoutCount(SampleSize), ReadoutFourDecimals(gap, numbers),
            ReadoutNumber(std::sqrt(double(SampleSize)) * gap, numbers));
}

QString SampleSizeText(int64_t size)
{
    return QCoreApplication::translate("StatisticsDemo", "Mintaelemek száma = %1")
        .arg(QString::fromStdString(IntToText(size)));
}
