// SPDX-License-Identifier: GPL-3.0-or-later
// Generators of one sample element each, for the sample window. They draw only from the
// stream they are given (the program's, so a sample continues the stream the law windows use),
// and they keep no state between calls. Parameters are checked by the caller; preconditions are
// noted.
#pragma once

#include <cstdint>
#include <functional>

class RandomStream;

// n >= 1, 0 < p < 1. n uniform draws; a trial succeeds on U < p.
int32_t BinomialVariate(RandomStream& random, int32_t n, double p);
// lambda > 0. Where PoissonMultiplies: the multiplication method, result + 1 uniform draws;
// beyond it an exact rejection method with two draws per attempt. Results beyond the 32-bit
// range are never returned, so the caller must keep lambda well below it (see
// PoissonLambdaMax).
int32_t PoissonVariate(RandomStream& random, double lambda);
// Whether PoissonVariate uses the multiplication method for this mean: below 1074 ln 2, about
// 744,44 (see variates.cpp).
bool PoissonMultiplies(double lambda);
// Largest mean the window accepts: its variates stay far inside the 32-bit range.
constexpr double PoissonLambdaMax = 1e9;
// count >= 1. One uniform draw; an index 0 .. count - 1.
int32_t DiscreteUniformIndex(RandomStream& random, int32_t count);
// 1 <= M < N, 1 <= n < N. n uniform draws, sequential drawing without replacement.
int32_t HypergeometricVariate(RandomStream& random, int32_t N, int32_t M, int32_t n);
// 0 < p < 1. Trials counted from 1; a trial succeeds on U <= p. A count that would pass the
// 32-bit range starts the element again, so every result is 1 .. 2^31 - 1.
int32_t GeometricVariate(RandomStream& random, double p);
// The same, asking `keepGoing` after every GeometricPollDraws failed trials; 0 when it says
// stop, so a single long element can be cancelled.
int32_t GeometricVariate(RandomStream& random, double p, const std::function<bool()>& keepGoing);
constexpr int32_t GeometricPollDraws = 1 << 20;
// The same element with `trial` - 1 trials already failed (1 <= trial <= 2^31 - 1): the two
// above start at trial 1. Lets a test reach the end of the 32-bit range without 2^31 draws.
int32_t GeometricVariateFromTrial(
    RandomStream& random, double p, int32_t trial, const std::function<bool()>& keepGoing);
// Smallest p the window accepts: a value beyond 2^31 - 1 then has probability
// (1 - p)^(2^31 - 1) < e^-214, and one element takes 10^7 draws on average.
constexpr double GeometricPMin = 1e-7;
// a < b. One uniform draw; from a (inclusive) towards b (exclusive).
double UniformVariate(RandomStream& random, double a, double b);
// sigma > 0. One RandomStream::Gauss call, returned at its full precision.
long double NormalVariate(RandomStream& random, double m, double sigma);
// n >= 1, lambda > 0 (the rate). n uniform draws, one more for each draw of exactly 0.
double GammaVariate(RandomStream& random, int32_t n, double lambda);
// n >= 1. n standard normal draws.
double ChiSquareVariate(RandomStream& random, int32_t n);
// n >= 1. n standard normals for the denominator, then the numerator's.
double StudentVariate(RandomStream& random, int32_t n);
// n >= 1, m >= 1. n standard normals for the numerator, then m for the denominator.
double FisherVariate(RandomStream& random, int32_t n, int32_t m);

// The generators with arithmetic after their draws, in two halves, so a report can make the
// draws on one thread in stream order and the arithmetic on others. Draw… takes exactly the
// words the generator would take and makes every decision that consumes the stream (a
// rejected polar pair, a uniform of exactly 0, an all-zero divisor drawn again); it keeps
// the words the value is made of. …FromWords gives from them the value the generator would
// have returned, bit for bit. Word counts per element: uniform 1, normal 2, gamma n,
// chi-square 2n, Student 2n + 2, Fisher 2n + 2m.
namespace split {
void DrawUniform(RandomStream& random, uint32_t* words);
double UniformFromWords(const uint32_t* words, double a, double b);
void DrawNormal(RandomStream& random, uint32_t* words);
long double NormalFromWords(const uint32_t* words, double m, double sigma);
void DrawGamma(RandomStream& random, int32_t n, uint32_t* words);
double GammaFromWords(const uint32_t* words, int32_t n, double lambda);
void DrawChiSquare(RandomStream& random, int32_t n, uint32_t* words);
double ChiSquareFromWords(const uint32_t* words, int32_t n);
void DrawStudent(RandomStream& random, int32_t n, uint32_t* words);
double StudentFromWords(const uint32_t* words, int32_t n);
void DrawFisher(RandomStream& random, int32_t n, int32_t m, uint32_t* words);
double FisherFromWords(const uint32_t* words, int32_t n, int32_t m);
} // namespace split
