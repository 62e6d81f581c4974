// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <cmath>
#include <ctime>

namespace randomsource {
State g_state;

namespace {
std::function<uint32_t()> g_wordSource;

void Initialise(uint32_t seed)
{
    g_state.mt[0] = seed;
    for (uint32_t i = 1; i < 624; ++i) {
        const uint32_t prev = g_state.mt[i - 1];
        g_state.mt[i] = 1812433253u * (prev ^ (prev >> 30)) + i;
    }
    g_state.pos = 624;
    g_state.needsInit = false;
    g_state.blocks = 0;
}

void Twist()
{
    constexpr uint32_t upper = 0x80000000u, lower = 0x7FFFFFFFu, matrix = 0x9908B0DFu;
    uint32_t* mt = g_state.mt;
    for (int i = 0; i < 624; ++i) {
        const uint32_t y = (mt[i] & upper) | (mt[(i + 1) % 624] & lower);
        mt[i] = mt[(i + 397) % 624] ^ (y >> 1) ^ ((y & 1u) ? matrix : 0u);
    }
    g_state.pos = 0;
    ++g_state.blocks;
}

// The stream starts again: nothing drawn yet.
void Restart()
{
    g_state.needsInit = true;
    g_state.pos = 624;
    g_state.blocks = 0;
    g_state.seamWords = 0;
}
} // namespace

uint32_t NextWordSlow()
{
    if (g_wordSource) {
        ++g_state.seamWords; // pos stays at 624, so every draw comes back here
        return g_wordSource();
    }
    if (g_state.needsInit)
        Initialise(g_state.seed);
    if (g_state.pos >= 624)
        Twist();
    return RandomWord();
}
} // namespace randomsource

using randomsource::g_state;

void RandomSetSeed(uint32_t seed)
{
    g_state.seed = seed;
    randomsource::Restart();
}

uint32_t RandomSeed()
{
    return g_state.seed;
}

uint64_t RandomWordsDrawn()
{
    // Block b (counted from 1) holds words (b - 1) * 624 ... b * 624 - 1 of the stream; pos is
    // how many of the current block have been used. Before the first draw there is no block.
    const uint64_t fromGenerator
        = g_state.blocks == 0 ? 0 : (g_state.blocks - 1) * 624 + static_cast<uint64_t>(g_state.pos);
    return fromGenerator + g_state.seamWords;
}

void RandomizeFromClock()
{
    RandomSetSeed(static_cast<uint32_t>(static_cast<uint64_t>(std::time(nullptr))));
}

void RandomSetWordSource(std::function<uint32_t()> source)
{
    randomsource::g_wordSource = std::move(source);
    // Leaving the seam restarts the stream from the seed, as a fresh seeding would.
    randomsource::Restart();
}

using randomsource::PolarInside;
using randomsource::PolarS;
using randomsource::PolarU;

namespace {
inline long double Transform(long double u1, long double s, long double mean, long double sd)
{
    return mean + sd * (u1 * std::sqrt(-2.0L * std::log(s) / s));
}
} // namespace

long double PolarValue(uint32_t w1, uint32_t w2, long double mean, long double sd)
{
    const long double u1 = PolarU(w1);
    return Transform(u1, PolarS(u1, PolarU(w2)), mean, sd);
}

long double RandomGauss(long double mean, long double sd)
{
    long double u1, s;
    do {
        u1 = PolarU(RandomWord());
        s = PolarS(u1, PolarU(RandomWord()));
    } while (!PolarInside(s));
    return Transform(u1, s, mean, sd);
}
