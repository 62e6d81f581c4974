// SPDX-License-Identifier: GPL-3.0-or-later
// Samples that several law windows draw the same way.
#pragma once

class RandomStream;

// A standard Cauchy sample: the quotient of two standard normal draws, the numerator drawn
// first. A denominator of exactly 0 is discarded and drawn again, so one unlucky draw cannot
// turn a running mean or an empirical curve into an infinity.
long double CauchyQuotient(RandomStream& random);
