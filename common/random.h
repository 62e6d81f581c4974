// SPDX-License-Identifier: GPL-3.0-or-later
// The program's source of chance: an MT19937 stream and the draws made from it.
#pragma once

#include <cstdint>
#include <functional>

// One MT19937 stream. The program owns one and hands it to whatever draws; a test makes its own.
class RandomStream {
public:
    // Next 32-bit output of the generator.
    uint32_t Word()
    {
        if (pos_ >= 624) [[unlikely]]
            return NextWordSlow();
        uint32_t y = mt_[pos_++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }

    // k * 2^-32 for the next output k: a multiple of 2^-32 in [0, 1).
    double Uniform() { return static_cast<double>(Word()) * (1.0 / 4294967296.0); }

    // floor(k * n / 2^32) for the next output k.
    int32_t Below(int32_t n)
    {
        return static_cast<int32_t>(
            (static_cast<uint64_t>(Word()) * static_cast<uint32_t>(n)) >> 32);
    }

    // One normal value by the polar method, in extended precision; the companion value is
    // dropped.
    long double Gauss(long double mean, long double sd);

    // Seeds from the calendar clock (whole seconds, low 32 bits). Draws nothing.
    void RandomizeFromClock();
    // Sets the seed directly; the stream restarts from it at the next draw.
    void SetSeed(uint32_t seed);
    // The seed the stream runs on: the clock's value, or the one set since.
    uint32_t Seed() const { return seed_; }
    // How many words have been drawn since the stream was last seeded (or its test seam set or
    // cleared); with the seed, the place in the stream a picture or a sample started from.
    uint64_t WordsDrawn() const;

    // Test seam: while set, every draw takes its word from `source` instead of the generator.
    // Setting an empty function restores the generator, which re-initialises from its seed.
    void SetWordSource(std::function<uint32_t()> source);

private:
    uint32_t NextWordSlow(); // initialisation, twisting and the test seam
    void Initialise();
    void Twist();
    void Restart();

    uint32_t mt_[624] = {};
    int pos_ = 624; // next word to temper; 624 means "twist first"
    bool needsInit_ = true; // seed changed (or never initialised) since last init
    uint32_t seed_ = 0;
    // Counted on the slow path only, so the inlined draw stays as it is: the regenerations of
    // the 624 words since the last seeding, and the words the test seam handed out.
    uint64_t blocks_ = 0;
    uint64_t seamWords_ = 0;
    std::function<uint32_t()> wordSource_;
};

namespace randomsource {
// The polar method's u = 2U - 1 and s = u1^2 + u2^2, in extended precision, and its test.
inline long double PolarU(uint32_t w)
{
    return 2.0L * (static_cast<double>(w) * (1.0 / 4294967296.0)) - 1.0L;
}
inline long double PolarS(long double u1, long double u2)
{
    return u1 * u1 + u2 * u2;
}
inline bool PolarInside(long double s)
{
    return !(s >= 1.0L || s == 0.0L);
}
} // namespace randomsource

// The polar method in its two halves, for callers that draw on one thread and compute on
// others: whether the pair of words (w1 drawn first) is accepted, and the value an accepted
// pair gives. RandomStream::Gauss is made of these, so the decision and the value are the same.
inline bool PolarAccepts(uint32_t w1, uint32_t w2)
{
    using namespace randomsource;
    return PolarInside(PolarS(PolarU(w1), PolarU(w2)));
}
long double PolarValue(uint32_t w1, uint32_t w2, long double mean, long double sd);
