#include "variates.h"

#include "common/random.h"

#include <cmath>

namespace {
// A standard normal draw, stored as a double before use.
double StandardNormal()
{
    return static_cast<double>(RandomGauss(0.0L, 1.0L));
}

// Sum of n squared standard normals.
double SumOfSquares(int32_t n)
{
    double x = 0;
    for (int32_t i = 0; i < n; ++i) {
        const double z = StandardNormal();
        x = z * z + x;
    }
    return x;
}

// A sum of squares used as a divisor. All its normals can be exactly 0 (each with probability
// about 2^-32), which would divide by zero; the whole sum is then drawn again, which keeps
// the value's distribution that of the sum given that it is positive.
double PositiveSumOfSquares(int32_t n)
{
    double x;
    do
        x = SumOfSquares(n);
    while (x == 0);
    return x;
}

// Hörmann's transformed rejection with squeeze (PTRS, 1993): exact for means of 10 and more,
// with a bounded number of draws (about 1.1 attempts of two uniforms) whatever the mean.
int32_t PoissonRejection(double lambda)
{
    const long double lam = lambda;
    const long double slam = std::sqrt(lam);
    const long double loglam = std::log(lam);
    const long double b = 0.931L + 2.53L * slam;
    const long double a = -0.059L + 0.02483L * b;
    const long double invalpha = 1.1239L + 1.1328L / (b - 3.4L);
    const long double vr = 0.9277L - 3.6224L / (b - 2.0L);
    // Values above this are beyond the 32-bit range; for the accepted means their
    // probability is far below anything a double can hold, so refusing them changes nothing.
    constexpr long double kMax = 2147483647.0L;
    for (;;) {
        const long double u = RandomUniform() - 0.5L;
        const long double v = RandomUniform();
        const long double us = 0.5L - std::fabs(u);
        if (us == 0)
            continue; // u = -0.5 exactly: the transform has a pole there
        const long double k = std::floor((2.0L * a / us + b) * u + lam + 0.43L);
        if (k < 0 || k > kMax)
            continue;
        if (us >= 0.07L && v <= vr)
            return static_cast<int32_t>(k);
        if (us < 0.013L && v > us)
            continue;
        const long double lhs = std::log(v) + std::log(invalpha) - std::log(a / (us * us) + b);
        const long double rhs = -lam + k * loglam - std::lgamma(k + 1.0L);
        if (lhs <= rhs)
            return static_cast<int32_t>(k);
    }
}
} // namespace

int32_t BinomialVariate(int32_t n, double p)
{
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i)
        if (RandomUniform() < p)
            ++count;
    return count;
}

int32_t PoissonVariate(double lambda)
{
    // The multiplication method stops when the product of uniforms falls below e^-lambda.
    // Up to the limit of 500, the product just before the stop is at least e^-500 and one more
    // factor (at least 2^-32, about e^-22.2) keeps it above e^-523, far inside the normal
    // doubles (down to e^-708): every product keeps full precision and the method is exact.
    // Beyond about 708 the product underflows before the stop, and beyond about 11356
    // e^-lambda is 0 even in extended precision and the loop never ends. Its cost also grows
    // with lambda, so large means use an exact method of bounded cost instead.
    if (lambda > PoissonMultiplicationLimit)
        return PoissonRejection(lambda);
    const long double threshold = std::exp(-static_cast<long double>(lambda));
    int32_t k = 0;
    double product = RandomUniform();
    while (product >= threshold) {
        ++k;
        product = product * RandomUniform();
    }
    return k;
}

int32_t DiscreteUniformIndex(int32_t count)
{
    return static_cast<int32_t>(std::floor(static_cast<double>(count) * RandomUniform()));
}

int32_t HypergeometricVariate(int32_t N, int32_t M, int32_t n)
{
    int32_t marked = 0;
    for (int32_t j = 1; j <= n; ++j) {
        const double share = static_cast<double>(M - marked) / static_cast<double>(N - j + 1);
        if (RandomUniform() < share)
            ++marked;
    }
    return marked;
}

int32_t GeometricVariate(double p)
{
    return GeometricVariate(p, {});
}

int32_t GeometricVariate(double p, const std::function<bool()>& keepGoing)
{
    int32_t k = 1;
    while (RandomUniform() > p) {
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

double UniformVariate(double a, double b)
{
    return (b - a) * RandomUniform() + a;
}

long double NormalVariate(double m, double sigma)
{
    return RandomGauss(m, sigma);
}

double GammaVariate(int32_t n, double lambda)
{
    double x = 0;
    for (int32_t i = 0; i < n; ++i) {
        double u = RandomUniform();
        // ln 0 is minus infinity and would make the element infinite; a draw of exactly 0
        // (probability 2^-32) is drawn again, which leaves U uniform on (0, 1).
        while (u == 0)
            u = RandomUniform();
        x = x - std::log(u) / lambda;
    }
    return x;
}

double ChiSquareVariate(int32_t n)
{
    return SumOfSquares(n);
}

double StudentVariate(int32_t n)
{
    const double c = PositiveSumOfSquares(n);
    const double z0 = StandardNormal();
    return std::sqrt(n / c) * z0;
}

double FisherVariate(int32_t n, int32_t m)
{
    const double a = SumOfSquares(n);
    const double b = PositiveSumOfSquares(m);
    return (a / n) / (b / m);
}
