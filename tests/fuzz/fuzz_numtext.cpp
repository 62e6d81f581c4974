// SPDX-License-Identifier: GPL-3.0-or-later
// Any byte string either converts or is refused; the readers never crash, and whatever they
// accept is a finite number that the writers can write and read back.
#include "common/numtext.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr NumberFormat numbers = HungarianNumbers;
    double real = 0;
    if (TextToReal(text, real, numbers)) {
        if (!std::isfinite(real) || text.find('.') != std::string_view::npos)
            std::abort();
        double back = 0;
        if (!TextToReal(RealToText(real, numbers), back, numbers)
            || RealToText(back, numbers) != RealToText(real, numbers))
            std::abort();
    }
    int32_t whole = 0;
    if (TextToInt(text, whole)) {
        int32_t back = 0;
        if (!TextToInt(IntToText(whole), back) || back != whole)
            std::abort();
    }
    return 0;
}
