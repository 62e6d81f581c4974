// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout.h"

#include "common/numtext.h"

#include <cmath>
#include <numbers>

QString ReadoutText(const Readout& lines, bool blank)
{
    QString text;
    for (const ReadoutLine& line : lines) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += line.name + QStringLiteral(": ") + (blank ? NoValue : line.value);
    }
    return text;
}

QString ReadoutNumber(double value)
{
    return QString::fromStdString(RealToText(value));
}

QString ReadoutCount(int64_t value)
{
    return QString::fromStdString(IntToText(value));
}

QString ReadoutFourDecimals(double value)
{
    // Through a whole number, so a value just below 0 is written as 0, not -0.
    const double cut = std::trunc(value * 10000);
    if (!(std::fabs(cut) < 9.2e18))
        return ReadoutNumber(value);
    return ReadoutNumber(static_cast<double>(static_cast<int64_t>(cut)) / 10000);
}

double NormalTwoSidedTail(double x)
{
    return std::erfc(x / std::numbers::sqrt2);
}
