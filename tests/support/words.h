// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds chosen 32-bit words to the random source through its test seam and counts the draws.
#pragma once

#include "test_state.h"

#include <QList>
#include <cstdint>
#include <deque>

struct Words {
    explicit Words(std::deque<uint32_t> words = {}, uint32_t fallbackWord = 0x40000000u)
        : queue(std::move(words))
        , fallback(fallbackWord)
    {
        Random().SetWordSource([this] {
            ++taken;
            if (queue.empty())
                return fallback;
            const uint32_t w = queue.front();
            queue.pop_front();
            return w;
        });
    }
    ~Words() { Random().SetWordSource({}); }
    Words(const Words&) = delete;
    Words& operator=(const Words&) = delete;
    std::deque<uint32_t> queue;
    uint32_t fallback; // given once the chosen words are used up
    int64_t taken = 0;
};

// Words that decide a trial against any probability strictly between 0 and 1.
constexpr uint32_t Yes = 0; // u = 0: below every p > 0
constexpr uint32_t No = 0xFFFFFFFFu; // u = 1 - 2^-32: below no p < 1

// The words of trajectories or series of n trials whose first successes[s] trials succeed.
inline std::deque<uint32_t> TrialWords(int n, const QList<int>& successes)
{
    std::deque<uint32_t> words;
    for (int s : successes)
        for (int j = 0; j < n; ++j)
            words.push_back(j < s ? Yes : No);
    return words;
}
