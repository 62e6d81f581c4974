// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <cmath>
#include <ctime>

void RandomStream::Initialise()
{
    mt_[0] = seed_;
    for (uint32_t i = 1; i < 624; ++i) {
        const uint32_t prev = mt_[i - 1];
        mt_[i] = 1812433253u * (prev ^ (prev >> 30)) + i;
    }
    pos_ = 624;
    needsInit_ = false;
    blocks_ = 0;
}

void RandomStream::Twist()
{
    constexpr uint32_t upper = 0x80000000u, lower = 0x7FFFFFFFu, matrix = 0x9908B0DFu;
    uint32_t* mt = mt_;
    for (int i = 0; i < 624; ++i) {
        const uint32_t y = (mt[i] & upper) | (mt[(i + 1) % 624] & lower);
        mt[i] = mt[(i + 397) % 624] ^ (y >> 1) ^ ((y & 1u) ? matrix : 0u);
    }
    pos_ = 0;
    ++blocks_;
}

// The stream starts again: nothing drawn yet.
void RandomStream::Restart()
{
    needsInit_ = true;
    pos_ = 624;
    blocks_ = 0;
    seamWords_ = 0;
}

uint32_t RandomStream::NextWordSlow()
{
    if (wordSource_) {
        ++seamWords_; // pos stays at 624, so every draw comes back here
        return wordSource_();
    }
    if (needsInit_)
        Initialise();
    if (pos_ >= 624)
        Twist();
    return Word();
}

void RandomStream::SetSeed(uint32_t seed)
{
    seed_ = seed;
    Restart();
}

uint64_t RandomStream::WordsDrawn() const
{
    // Block b (counted from 1) holds words (b - 1) * 624 ... b * 624 - 1 of the stream; pos is
    // how many of the current block have been used. Before the first draw there is no block.
    const uint64_t fromGenerator
        = blocks_ == 0 ? 0 : (blocks_ - 1) * 624 + static_cast<uint64_t>(pos_);
    return fromGenerator + seamWords_;
}

void RandomStream::RandomizeFromClock()
{
    SetSeed(static_cast<uint32_t>(static_cast<uint64_t>(std::time(nullptr))));
}

void RandomStream::SetWordSource(std::function<uint32_t()> source)
{
    wordSource_ = std::move(source);
    // Leaving the seam restarts the stream from the seed, as a fresh seeding would.
    Restart();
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

long double RandomStream::Gauss(long double mean, long double sd)
{
    long double u1, s;
    do {
        u1 = PolarU(Word());
        s = PolarS(u1, PolarU(Word()));
    } while (!PolarInside(s));
    return Transform(u1, s, mean, sd);
}
