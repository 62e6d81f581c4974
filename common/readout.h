// SPDX-License-Identifier: GPL-3.0-or-later
// The readout of a law window: a few numbers that the law says must approach their limit, each
// observed value on its own line of a small panel with its theoretical value beside it. The
// laws' cores compute the lines; the window frame only shows their text.
#pragma once

#include "common/numtext.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct ReadoutLine {
    // The whole line, translated in the core's own context, with %1, %2, ... where the values go.
    QString pattern;
    // The values as text, in the order of their placeholders; NoValue where there is none yet.
    QStringList values;
};
using Readout = std::vector<ReadoutLine>;

// The value of a line with nothing to show yet.
inline const QString NoValue = QStringLiteral("–");

// The panel's text, one line each. `blank`: nothing drawn yet, every value a dash.
QString ReadoutText(const Readout& lines, bool blank = false);

// Numbers in the given number format (its decimal separator, '-' for minus). A value is
// rounded to four significant digits; from 1000 on to a whole number; below 10^-5 and from 10^15
// on in the exponent form d,dddE[-]x. NaN has no value: the dash.
QString ReadoutNumber(double value, NumberFormat numbers);
QString ReadoutCount(int64_t value);
// Shares and probabilities: to four decimals, trailing zeros dropped (NaN: the dash). Down and
// Up round toward minus and plus infinity, for the ends of an interval shown around the computed
// one.
enum class Rounding { Nearest, Down, Up };
QString ReadoutFourDecimals(
    double value, NumberFormat numbers, Rounding rounding = Rounding::Nearest);

// P(|Z| >= x) for a standard normal Z: 2 (1 - Phi(x)) = erfc(x / sqrt 2).
double NormalTwoSidedTail(double x);
