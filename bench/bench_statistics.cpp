// SPDX-License-Identifier: GPL-3.0-or-later
// "k új mintaelem" with k = 1 000 000 on a 1366-pixel screen: the batch as the statistics window
// runs it (abscissae once per batch, binary search, difference array, prefix sums, then the red
// curve) against counting one comparison per column per element, the abscissa evaluated for
// every comparison. Both take the same elements from the same seed and must give the same counts.
// A batch includes drawing its elements, which the two ways share; the last line times the
// counting alone.
#include "bench_util.h"
#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/random.h"
#include "laws/statistics.h"

#include <QGuiApplication>
#include <cstdlib>
#include <vector>

namespace {
constexpr int64_t K = 1'000'000;
constexpr uint32_t Seed = 20240611;

// The counts of one batch, one comparison per column per element.
std::vector<int64_t> CountByColumn(StatisticsSettings::Law law, int first, int last, int width)
{
    std::vector<int64_t> counts(size_t(last - first + 1), 0);
    for (int64_t e = 0; e < K; ++e) {
        const double value = StatisticsSample(law, Random());
        for (int i = first; i <= last; ++i) {
            const double t = double(i - 20) * World().XSpan / double(width - 65) + World().XMin;
            if (value < t)
                ++counts[size_t(i - first)];
        }
    }
    return counts;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QSize screen(1366, 768);
    DrawingSurface surface(screen);
    PlotFrame frame(surface, PlotFamily {}, World());
    StatisticsDemo demo;
    demo.Attach(frame, Random());

    struct Case {
        const char* name;
        StatisticsSettings::Law law;
    };
    const Case cases[] = {
        { "statistics_batch_1e6_binomial", StatisticsSettings::Law::Binomial },
        { "statistics_batch_1e6_uniform", StatisticsSettings::Law::Uniform },
        { "statistics_batch_1e6_exponential", StatisticsSettings::Law::Exponential },
        { "statistics_batch_1e6_cauchy", StatisticsSettings::Law::Cauchy },
    };
    bool allEqual = true;
    for (const Case& c : cases) {
        std::vector<int64_t> fast;
        const double ours = BestSeconds([&] {
            Random().SetSeed(Seed);
            frame.ClearPlot();
            demo.Setup({ c.law });
            demo.Batch(K);
            surface.Flush();
            fast.clear();
            for (int i = demo.FirstColumn(); i <= demo.LastColumn(); ++i)
                fast.push_back(demo.BelowCount(i));
        });
        std::vector<int64_t> rule;
        const double baseline = BestSeconds(
            [&] {
                Random().SetSeed(Seed);
                rule = CountByColumn(c.law, demo.FirstColumn(), demo.LastColumn(), screen.width());
            },
            2);
        if (rule != fast) {
            std::printf("%s: counts differ from the column-by-column rule\n", c.name);
            allEqual = false;
        }
        Report(c.name, baseline, ours, 50, true);
    }

    // The counting alone, on one million Cauchy elements drawn beforehand (scattered over the
    // whole plot and beyond, so the search cannot be predicted): what the batch's sampling cost
    // hides in the lines above.
    Random().SetSeed(Seed);
    std::vector<double> values(static_cast<size_t>(K));
    for (double& v : values)
        v = StatisticsSample(StatisticsSettings::Law::Cauchy, Random());
    frame.ClearPlot();
    demo.Setup({ StatisticsSettings::Law::Cauchy });
    const int first = demo.FirstColumn(), last = demo.LastColumn();
    std::vector<int64_t> fast, rule;
    const double ours = BestSeconds([&] {
        const std::vector<double> abscissae = demo.Abscissae();
        BelowCounter counter(abscissae);
        for (double v : values)
            counter.Add(v);
        fast.assign(abscissae.size(), 0);
        counter.AddTo(fast);
    });
    const double baseline = BestSeconds(
        [&] {
            rule.assign(size_t(last - first + 1), 0);
            for (double v : values)
                for (int i = first; i <= last; ++i) {
                    const double t = double(i - 20) * World().XSpan / double(screen.width() - 65)
                        + World().XMin;
                    if (v < t)
                        ++rule[size_t(i - first)];
                }
        },
        2);
    if (rule != fast) {
        std::printf("counting: counts differ from the column-by-column rule\n");
        allEqual = false;
    }
    Report("statistics_counting_1e6_cauchy", baseline, ours, 50, true);
    return allEqual ? EXIT_SUCCESS : EXIT_FAILURE;
}
