// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout.h"

#include "common/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

QString ReadoutText(const Readout& lines, bool blank)
{
    QString text;
    for (const ReadoutLine& line : lines) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        QString shown = line.pattern;
        // One placeholder at a time: each call fills the lowest-numbered one left. The values
        // are numbers, dashes and words, never a placeholder themselves.
        for (const QString& value : line.values)
            shown = shown.arg(blank ? NoValue : value);
        text += shown;
    }
    return text;
}

namespace {
// Drops trailing zeros of a fraction, and the point with them, and puts in the separator.
QString WithSeparator(std::string text, NumberFormat numbers)
{
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        std::size_t end = text.find_last_not_of('0');
        if (end == point)
            --end;
        text.erase(end + 1);
        if (point < text.size())
            text[point] = numbers.decimal;
    }
    return QString::fromStdString(text);
}
} // namespace

QString ReadoutNumber(double value, NumberFormat numbers)
{
    if (std::isnan(value))
        return NoValue;
    if (value == 0)
        return QStringLiteral("0"); // -0 too
    if (!std::isfinite(value))
        return QString::fromStdString(RealToText(value, numbers));
    // Four significant digits; the exponent after rounding (9,99996 is 1,000E1).
    char sci[32];
    const char* sciEnd
        = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 3).ptr;
    const char* e = std::find(static_cast<const char*>(sci), sciEnd, 'e');
    const std::string mantissa(static_cast<const char*>(sci), e);
    const char* exponentText = e + 1;
    if (exponentText < sciEnd && *exponentText == '+')
        ++exponentText; // from_chars takes a minus only
    int exponent = 0;
    std::from_chars(exponentText, sciEnd, exponent);
    if (exponent < -5 || exponent >= 15)
        return WithSeparator(mantissa, numbers) + QStringLiteral("E") + QString::number(exponent);
    char fixed[32];
    const int decimals = exponent >= 3 ? 0 : 3 - exponent;
    const char* fixedEnd
        = std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed, decimals).ptr;
    return WithSeparator(std::string(static_cast<const char*>(fixed), fixedEnd), numbers);
}

QString ReadoutCount(int64_t value)
{
    return QString::fromStdString(IntToText(value));
}

QString ReadoutFourDecimals(double value, NumberFormat numbers, Rounding rounding)
{
    if (std::isnan(value))
        return NoValue;
    const double scaled = value * 10000;
    if (!(std::fabs(scaled) < 9e15))
        return ReadoutNumber(value, numbers);
    // c / 10^4 is the shown value. value * 10^4 - c by fma has the sign of the exact difference,
    // so the steps below make c the exact floor or ceiling, whatever the product rounded to.
    double c = 0;
    switch (rounding) {
    case Rounding::Nearest:
        c = std::round(scaled);
        break;
    case Rounding::Down:
        c = std::floor(scaled);
        while (std::fma(value, 10000, -c) < 0)
            c -= 1;
        while (std::fma(value, 10000, -(c + 1)) >= 0)
            c += 1;
        break;
    case Rounding::Up:
        c = std::ceil(scaled);
        while (std::fma(value, 10000, -c) > 0)
            c += 1;
        while (std::fma(value, 10000, -(c - 1)) <= 0)
            c -= 1;
        break;
    }
    // Written from the whole number, so the digits are exact and 0 has no sign.
    const auto units = static_cast<int64_t>(c);
    const uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : units;
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(magnitude / 10000);
    const std::string fraction = std::to_string(10000 + magnitude % 10000).substr(1);
    return WithSeparator(text + '.' + fraction, numbers);
}

double NormalTwoSidedTail(double x)
{
    return std::erfc(x / std::numbers::sqrt2);
}
