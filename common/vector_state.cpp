// SPDX-License-Identifier: GPL-3.0-or-later
#include "vector_state.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

namespace {
__attribute__((target("avx"))) void ZeroUpper()
{
    _mm256_zeroupper();
}
} // namespace

void ClearUpperVectorState()
{
    // The CPU is asked once, on the first call; ZeroUpper's AVX instruction runs only where the
    // CPU supports it.
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        ZeroUpper();
}
#else
void ClearUpperVectorState() { }
#endif
