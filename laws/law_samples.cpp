// SPDX-License-Identifier: GPL-3.0-or-later
#include "law_samples.h"

#include "common/random.h"

long double CauchyQuotient(RandomStream& random)
{
    // Two statements: the order of the operands' evaluation in one expression is unspecified.
    const long double numerator = random.Gauss(0, 1);
    long double denominator;
    do
        denominator = random.Gauss(0, 1);
    while (denominator == 0.0L);
    return numerator / denominator;
}
