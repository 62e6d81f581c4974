// SPDX-License-Identifier: GPL-3.0-or-later
// The readout of a law window: a few named numbers that the law says must approach their limit,
// each on its own line of a small panel. The laws' cores compute the lines; the window frame only
// shows their text.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

struct ReadoutLine {
    QString name; // what the line shows, in plain Hungarian
    QString value; // its value as text, NoValue where there is none yet
};
using Readout = std::vector<ReadoutLine>;

// The value of a line with nothing to show yet.
inline const QString NoValue = QStringLiteral("–");

// The panel's text: "name: value" lines. `blank`: nothing drawn yet, every value a dash.
QString ReadoutText(const Readout& lines, bool blank = false);

// Numbers in the program's own text: the general format with the decimal comma, and the same
// cut toward zero to four decimals (for windows that already cut their numbers so).
QString ReadoutNumber(double value);
QString ReadoutCount(int64_t value);
QString ReadoutFourDecimals(double value);

// P(|Z| >= x) for a standard normal Z: 2 (1 - Phi(x)) = erfc(x / sqrt 2).
double NormalTwoSidedTail(double x);
