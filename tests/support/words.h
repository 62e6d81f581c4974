// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds chosen 32-bit words to the random source through its test seam and counts the draws.
#pragma once

#include "test_state.h"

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
