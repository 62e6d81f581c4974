// SPDX-License-Identifier: GPL-3.0-or-later
// Draw rates of the random source against a bare std::mt19937 loop doing the same arithmetic.
#include "bench_util.h"
#include "common/random.h"

#include <cmath>
#include <random>

// Times the shared stream against a bare std::mt19937 in two pairs, uniform draws and then
// Gaussian ones, keeping each side's best of five runs from BestSeconds.
int main()
{
    constexpr int n = 20'000'000;
    double sink = 0;

    // Seeded once before timing, so each of the five runs continues the stream; it is not reset
    // between them.
    Random().SetSeed(5489);
    const double ours = BestSeconds([&] {
        double s = 0;
        for (int i = 0; i < n; ++i)
            s += Random().Uniform();
        sink += s;
    });
    std::mt19937 bare(5489);
    const double base = BestSeconds([&] {
        double s = 0;
        for (int i = 0; i < n; ++i)
            s += static_cast<double>(bare()) * (1.0 / 4294967296.0);
        sink += s;
    });
    std::printf(
        "RandomUniform: %.1f M/s, bare std::mt19937: %.1f M/s\n", n / ours / 1e6, n / base / 1e6);
    // Passing seconds as (base, ours) makes Report's ratio base / ours, which equals our rate over
    // the bare rate; the target is met at 0.9 or more.
    Report("RandomUniform rate / bare loop rate", base, ours, 0.9, true);

    constexpr int g = 5'000'000;
    const double oursGauss = BestSeconds([&] {
        long double s = 0;
        for (int i = 0; i < g; ++i)
            s += Random().Gauss(0.0L, 1.0L);
        sink += static_cast<double>(s);
    });
    auto uniform = [&bare] { return static_cast<double>(bare()) * (1.0 / 4294967296.0); };
    const double baseGauss = BestSeconds([&] {
        long double s = 0;
        for (int i = 0; i < g; ++i) {
            long double u1, u2, q;
            do {
                u1 = 2.0L * uniform() - 1.0L;
                u2 = 2.0L * uniform() - 1.0L;
                q = u1 * u1 + u2 * u2;
            } while (q >= 1.0L || q == 0.0L);
            s += u1 * std::sqrt(-2.0L * std::log(q) / q);
        }
        sink += static_cast<double>(s);
    });
    std::printf("RandomGauss: %.1f M/s, bare polar loop: %.1f M/s\n", g / oursGauss / 1e6,
        g / baseGauss / 1e6);
    Report("RandomGauss rate / bare loop rate", baseGauss, oursGauss, 0.9, true);
    KeepAlive(sink);
    return 0;
}
