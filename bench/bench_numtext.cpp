// SPDX-License-Identifier: GPL-3.0-or-later
// Writing reals: the program's writer against snprintf, for doubles and extended reals.
#include "bench_util.h"
#include "common/numtext.h"

#include <charconv>
#include <cstdio>
#include <random>
#include <vector>

int main()
{
    // The fixed seed gives every run the same two million standard-normal values.
    std::mt19937_64 gen(1);
    std::normal_distribution<double> normal;
    std::vector<double> values(2'000'000);
    for (double& v : values)
        v = normal(gen);
    char buf[64];
    // The summed lengths are passed to KeepAlive, so none of the formatting loops can be dropped
    // as unused.
    std::size_t total = 0;

    const double ours = BestSeconds([&] {
        for (double v : values)
            total += RealToChars(v, buf, HungarianNumbers);
    });
    const double viaPrintf = BestSeconds([&] {
        for (double v : values)
            total += std::snprintf(buf, sizeof buf, "%.15G", v);
    });
    // Per-value cost is total seconds divided by two million; for example, 0.2 s is 100 ns a
    // value.
    std::printf("double: RealToChars %.0f ns, snprintf %%.15G %.0f ns per value\n",
        ours / values.size() * 1e9, viaPrintf / values.size() * 1e9);
    // The snprintf time is passed first, so this figure is a speed-up rather than a slowdown.
    Report("double writer speed-up over snprintf", viaPrintf, ours, 1.0, true);

    // The same values, widened to long double, so both precisions format equal numbers.
    std::vector<long double> extended(values.begin(), values.end());
    const double ext = BestSeconds([&] {
        for (long double v : extended)
            total += RealToChars(v, buf, HungarianNumbers);
    });
    const double extPrintf = BestSeconds([&] {
        for (long double v : extended)
            total += std::snprintf(buf, sizeof buf, "%.15LG", v);
    });
    const double extToChars = BestSeconds([&] {
        for (long double v : extended)
            total += std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14).ptr
                - buf;
    });
    std::printf(
        "long double: RealToChars %.0f ns, snprintf %%.15LG %.0f ns, to_chars alone %.0f ns\n",
        ext / values.size() * 1e9, extPrintf / values.size() * 1e9,
        extToChars / values.size() * 1e9);
    KeepAlive(total);
    return 0;
}
