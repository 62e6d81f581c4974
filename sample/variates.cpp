// SPDX-License-Identifier: GPL-3.0-or-later
#include "variates.h"

#include "common/random.h"

#include <cmath>
#include <limits>

namespace {
// A standard normal draw, stored as a double before use.
double StandardNormal(RandomStream& random)
{
    return static_cast<double>(random.Gauss(0.0L, 1.0L));
}

// Sum of n squared standard normals.
double SumOfSquares(RandomStream& random, int32_t n)
{
    double x = 0;
    for (int32_t i = 0; i < n; ++i) {
        const double z = StandardNormal(random);
        x = z * z + x;
    }
    return x;
}

// A sum of squares used as a divisor. All its normals can be exactly 0 (each with probability
// about 2^-32), which would divide by zero; the whole sum is then drawn again, which keeps
// the value's distribution that of the sum given that it is positive.
double PositiveSumOfSquares(RandomStream& random, int32_t n)
{
    double x;
    do
        x = SumOfSquares(random, n);
    while (x == 0);
    return x;
}

// The multiplication method stops at the first double product of uniforms strictly below
// e^-lambda, so it needs a positive double below e^-lambda. Once e^-lambda is at most the
// smallest positive double, 2^-1074, every positive product is at least e^-lambda: the loop
// ends only when the product underflows to 0, and it counts the factors to the underflow, not a
// Poisson value; beyond about 11399 e^-lambda is 0 even in extended precision and the loop
// never ends. So the method works exactly while e^-lambda > 2^-1074, that is for lambda below
// 1074 ln 2 = 744,440071921381263: up to the double 744,44007192138122, not from the next one,
// 744,44007192138133. Between 1022 ln 2 (about 708,4) and there the products near the
// threshold are subnormal and carry fewer bits, so the stop is coarser (at 744,4 the mean comes
// out about 0,3 low); that is the method's own double product, kept as it is.
bool MultiplicationWorks(long double threshold)
{
    return threshold > static_cast<long double>(std::numeric_limits<double>::denorm_min());
}

long double PoissonThreshold(double lambda)
{
    return std::exp(-static_cast<long double>(lambda));
}

// Hörmann's transformed rejection with squeeze (PTRS, 1993): exact for means of 10 and more,
// with a bounded number of draws (about 1.1 attempts of two uniforms) whatever the mean. The
// one-letter names and vr are the paper's.
int32_t PoissonRejection(RandomStream& random, double lambda)
{
    const long double mean = lambda;
    const long double logMean = std::log(mean);
    const long double b = 0.931L + 2.53L * std::sqrt(mean);
    const long double a = -0.059L + 0.02483L * b;
    const long double inverseAlpha = 1.1239L + 1.1328L / (b - 3.4L);
    const long double vr = 0.9277L - 3.6224L / (b - 2.0L);
    // Values above this are beyond the 32-bit range; for the accepted means their
    // probability is far below anything a double can hold, so refusing them changes nothing.
    constexpr long double kLargest = 2147483647.0L;
    for (;;) {
        const long double u = random.Uniform() - 0.5L;
        const long double v = random.Uniform();
        const long double us = 0.5L - std::fabs(u);
        if (us == 0)
            continue; // u = -0.5 exactly: the transform has a pole there
        const long double k = std::floor((2.0L * a / us + b) * u + mean + 0.43L);
        if (k < 0 || k > kLargest)
            continue;
        if (us >= 0.07L && v <= vr)
            return static_cast<int32_t>(k);
        if (us < 0.013L && v > us)
            continue;
        const long double lhs = std::log(v) + std::log(inverseAlpha) - std::log(a / (us * us) + b);
        const long double rhs = -mean + k * logMean - std::lgamma(k + 1.0L);
        if (lhs <= rhs)
            return static_cast<int32_t>(k);
    }
}
} // namespace

int32_t BinomialVariate(RandomStream& random, int32_t n, double p)
{
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i)
        if (random.Uniform() < p)
            ++count;
    return count;
}

bool PoissonMultiplies(double lambda)
{
    return MultiplicationWorks(PoissonThreshold(lambda));
}

int32_t PoissonVariate(RandomStream& random, double lambda)
{
    const long double threshold = PoissonThreshold(lambda);
    if (!MultiplicationWorks(threshold))
        return PoissonRejection(random, lambda);
    int32_t k = 0;
    double product = random.Uniform();
    while (product >= threshold) {
        ++k;
        product = product * random.Uniform();
    }
    return k;
}

int32_t DiscreteUniformIndex(RandomStream& random, int32_t count)
{
    return static_cast<int32_t>(std::floor(static_cast<double>(count) * random.Uniform()));
}

int32_t HypergeometricVariate(RandomStream& random, int32_t N, int32_t M, int32_t n)
{
    int32_t marked = 0;
    for (int32_t j = 1; j <= n; ++j) {
        const double share = static_cast<double>(M - marked) / static_cast<double>(N - j + 1);
        if (random.Uniform() < share)
            ++marked;
    }
    return marked;
}

int32_t GeometricVariate(RandomStream& random, double p)
{
    return GeometricVariate(random, p, {});
}

int32_t GeometricVariate(RandomStream& random, double p, const std::function<bool()>& keepGoing)
{
    return GeometricVariateFromTrial(random, p, 1, keepGoing);
}

int32_t GeometricVariateFromTrial(
    RandomStream& random, double p, int32_t trial, const std::function<bool()>& keepGoing)
{
    int32_t k = trial;
    while (random.Uniform() > p) {
        if (k == INT32_MAX) {
            // The count has no 32-bit value left. Trials are memoryless, so starting again
            // gives the distribution conditioned on fitting, which for the accepted p differs
            // from the true one by less than e^-214.
            k = 1;
            continue;
        }
        ++k;
        if (k % GeometricPollDraws == 0 && keepGoing && !keepGoing())
            return 0;
    }
    return k;
}

double UniformVariate(RandomStream& random, double a, double b)
{
    return (b - a) * random.Uniform() + a;
}

long double NormalVariate(RandomStream& random, double m, double sigma)
{
    return random.Gauss(m, sigma);
}

double GammaVariate(RandomStream& random, int32_t n, double lambda)
{
    double x = 0;
    for (int32_t i = 0; i < n; ++i) {
        double u = random.Uniform();
        // ln 0 is minus infinity and would make the element infinite; a draw of exactly 0
        // (probability 2^-32) is drawn again, which leaves U uniform on (0, 1).
        while (u == 0)
            u = random.Uniform();
        x = x - std::log(u) / lambda;
    }
    return x;
}

double ChiSquareVariate(RandomStream& random, int32_t n)
{
    return SumOfSquares(random, n);
}

double StudentVariate(RandomStream& random, int32_t n)
{
    const double denominator = PositiveSumOfSquares(random, n);
    const double numerator = StandardNormal(random);
    return std::sqrt(n / denominator) * numerator;
}

double FisherVariate(RandomStream& random, int32_t n, int32_t m)
{
    const double numerator = SumOfSquares(random, n);
    const double denominator = PositiveSumOfSquares(random, m);
    return (numerator / n) / (denominator / m);
}

namespace split {
namespace {
double UniformOf(uint32_t word)
{
    return static_cast<double>(word) * (1.0 / 4294967296.0);
}

// One accepted polar pair, as RandomGauss draws it.
void DrawPair(RandomStream& random, uint32_t* words)
{
    do {
        words[0] = random.Word();
        words[1] = random.Word();
    } while (!PolarAccepts(words[0], words[1]));
}

double StandardNormalOf(const uint32_t* pair)
{
    return static_cast<double>(PolarValue(pair[0], pair[1], 0.0L, 1.0L));
}

double SumOfSquaresOf(const uint32_t* words, int32_t n)
{
    double x = 0;
    for (int32_t i = 0; i < n; ++i) {
        const double z = StandardNormalOf(words + 2 * static_cast<int64_t>(i));
        x = z * z + x;
    }
    return x;
}

void DrawPairs(RandomStream& random, int32_t n, uint32_t* words)
{
    for (int32_t i = 0; i < n; ++i)
        DrawPair(random, words + 2 * static_cast<int64_t>(i));
}

// PositiveSumOfSquares draws the sum again when it is 0. A polar value is 0 exactly when its
// u1 is 0 (the first word is 2^31); any other accepted pair gives |Z| above 2^-62, whose
// square is a normal double, so the sum is 0 exactly when every pair starts with 2^31.
void DrawPositivePairs(RandomStream& random, int32_t n, uint32_t* words)
{
    for (;;) {
        DrawPairs(random, n, words);
        for (int32_t i = 0; i < n; ++i)
            if (words[2 * static_cast<int64_t>(i)] != 0x80000000u)
                return;
    }
}
} // namespace

void DrawUniform(RandomStream& random, uint32_t* words)
{
    words[0] = random.Word();
}

double UniformFromWords(const uint32_t* words, double a, double b)
{
    return (b - a) * UniformOf(words[0]) + a;
}

void DrawNormal(RandomStream& random, uint32_t* words)
{
    DrawPair(random, words);
}

long double NormalFromWords(const uint32_t* words, double m, double sigma)
{
    return PolarValue(words[0], words[1], m, sigma);
}

void DrawGamma(RandomStream& random, int32_t n, uint32_t* words)
{
    for (int32_t i = 0; i < n; ++i) {
        uint32_t word = random.Word();
        while (word == 0)
            word = random.Word();
        words[i] = word;
    }
}

double GammaFromWords(const uint32_t* words, int32_t n, double lambda)
{
    double x = 0;
    for (int32_t i = 0; i < n; ++i)
        x = x - std::log(UniformOf(words[i])) / lambda;
    return x;
}

void DrawChiSquare(RandomStream& random, int32_t n, uint32_t* words)
{
    DrawPairs(random, n, words);
}

double ChiSquareFromWords(const uint32_t* words, int32_t n)
{
    return SumOfSquaresOf(words, n);
}

void DrawStudent(RandomStream& random, int32_t n, uint32_t* words)
{
    DrawPositivePairs(random, n, words);
    DrawPair(random, words + 2 * static_cast<int64_t>(n));
}

double StudentFromWords(const uint32_t* words, int32_t n)
{
    const double denominator = SumOfSquaresOf(words, n);
    const double numerator = StandardNormalOf(words + 2 * static_cast<int64_t>(n));
    return std::sqrt(n / denominator) * numerator;
}

void DrawFisher(RandomStream& random, int32_t n, int32_t m, uint32_t* words)
{
    DrawPairs(random, n, words);
    DrawPositivePairs(random, m, words + 2 * static_cast<int64_t>(n));
}

double FisherFromWords(const uint32_t* words, int32_t n, int32_t m)
{
    const double numerator = SumOfSquaresOf(words, n);
    const double denominator = SumOfSquaresOf(words + 2 * static_cast<int64_t>(n), m);
    return (numerator / n) / (denominator / m);
}
} // namespace split
