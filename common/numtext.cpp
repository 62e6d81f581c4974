// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

// Plain ASCII comparison, independent of the C locale.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Lays out rounded significant digits (without trailing zeros) with decimal exponent e.
std::size_t Layout(
    bool negative, const char* digits, int count, int e, char* buf, NumberFormat format)
{
    const char decimal = format.decimal;
    char* out = buf;
    if (negative)
        *out++ = '-';
    // Positional layout for e in -5..14, scientific otherwise. Example: digits "125" with e = -3
    // give "0,00125"; digits "12345" with e = 1 give "12,345".
    if (e >= -5 && e <= 14) {
        if (e < 0) {
            *out++ = '0';
            *out++ = decimal;
            // Writes -e - 1 zeros after the separator: e = -3 gives two zeros before the digits.
            for (int i = -1; i > e; --i)
                *out++ = '0';
            std::memcpy(out, digits, count);
            out += count;
        } else {
            // Digits beyond `count` in the integer part are padded with zeros: digits "15" with e
            // = 2 give "150".
            const int intDigits = e + 1;
            for (int i = 0; i < intDigits; ++i)
                *out++ = i < count ? digits[i] : '0';
            if (count > intDigits) {
                *out++ = decimal;
                std::memcpy(out, digits + intDigits, count - intDigits);
                out += count - intDigits;
            }
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = decimal;
            std::memcpy(out, digits + 1, count - 1);
            out += count - 1;
        }
        *out++ = 'E';
        if (e < 0) {
            *out++ = '-';
            e = -e;
        }
        // The exponent has no plus sign and no leading zeros: 1.5e20 becomes "1,5E20".
        out = std::to_chars(out, buf + RealTextMax, e).ptr;
    }
    return static_cast<std::size_t>(out - buf);
}

std::size_t NonFinite(bool isNan, bool negative, char* buf)
{
    // NaN is written without a sign.
    const char* text = isNan ? "NaN" : (negative ? "-Inf" : "Inf");
    const std::size_t n = std::strlen(text);
    std::memcpy(buf, text, n);
    return n;
}

// Parses "d.dddde±xx" (scientific output with 15 significant digits) and lays it out.
std::size_t FromScientific(const char* sci, const char* end, char* buf, NumberFormat format)
{
    bool negative = false;
    if (*sci == '-') {
        negative = true;
        ++sci;
    }
    char digits[16];
    int count = 0;
    const char* p = sci;
    // Every non-digit before the exponent is skipped, so the input's decimal point is dropped
    // whatever character it is. At most 15 digits arrive, which fit in `digits`.
    for (; p < end && *p != 'e' && *p != 'E'; ++p)
        if (IsDigit(*p))
            digits[count++] = *p;
    int e = 0;
    if (p < end) {
        ++p;
        if (*p == '+')
            ++p;
        // from_chars accepts a minus but no plus, so a '+' is skipped first.
        std::from_chars(p, end, e);
    }
    // Trailing zeros are trimmed: "1.50000000000000e+02" leaves digits "15" with e = 2, written as
    // "150".
    while (count > 1 && digits[count - 1] == '0')
        --count;
    if (count == 1 && digits[0] == '0')
        return buf[0] = '0', 1; // zero, whatever its sign
    return Layout(negative, digits, count, e, buf, format);
}
} // namespace

bool TextToReal(std::string_view text, double& value, NumberFormat format)
{
    std::size_t b = 0, e = text.size();
    // Every byte up to and including the space counts as a blank, so control characters are
    // trimmed too.
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ')
        --e;
    const char decimal = format.decimal;
    // The other language's separator is refused anywhere.
    if (text.find(decimal == ',' ? '.' : ',') != std::string_view::npos)
        return false;
    // Validate the grammar and build a plain C-locale form for from_chars.
    std::string plain;
    plain.reserve(e - b);
    std::size_t i = b;
    auto put = [&](char c) { return plain.push_back(c), true; };
    // A plus sign is validated but not copied into `plain`, since from_chars refuses a leading
    // '+'.
    if (i < e && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-' && !put('-'))
            return false;
        ++i;
    }
    int mantissaDigits = 0;
    for (; i < e && IsDigit(text[i]); ++i, ++mantissaDigits)
        if (!put(text[i]))
            return false;
    // The format's separator becomes '.' in `plain`: Hungarian "-1,5e3" becomes "-1.5e3".
    if (i < e && text[i] == decimal) {
        ++i;
        if (!put('.'))
            return false;
        for (; i < e && IsDigit(text[i]); ++i, ++mantissaDigits)
            if (!put(text[i]))
                return false;
    }
    // At least one digit is needed before or after the separator: ",5" is read, while "," and "e5"
    // are refused.
    if (mantissaDigits == 0)
        return false;
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (!put('e'))
            return false;
        if (i < e && (text[i] == '+' || text[i] == '-')) {
            if (!put(text[i]))
                return false;
            ++i;
        }
        int expDigits = 0;
        for (; i < e && IsDigit(text[i]); ++i, ++expDigits)
            if (!put(text[i]))
                return false;
        // An exponent mark needs digits after it: "1e" and "1e+" are refused.
        if (expDigits == 0)
            return false;
    }
    // Anything left over is refused, such as a blank inside ("1 5") or a second separator
    // ("1,2,3").
    if (i != e)
        return false;
    double v = 0;
    const char* first = plain.data();
    const char* last = first + plain.size();
    const auto res = std::from_chars(first, last, v, std::chars_format::general);
    // Beyond the double range either way (overflow or underflow) is refused.
    if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// Only leading blanks and tabs are skipped; a trailing blank fails the digit test.
bool TextToInt(std::string_view text, int32_t& value)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // An empty text or a lone sign is refused.
    if (i == text.size())
        return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            return false;
        v = v * 10 + (text[i] - '0');
        // Capped at 2^31 so the int64 cannot overflow on long inputs, while "-2147483648" can
        // still be read; "2147483648" passes this check but fails the range test below.
        if (v > 2147483648LL)
            return false;
    }
    if (negative)
        v = -v;
    if (v > INT32_MAX || v < INT32_MIN)
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool TextToSeed(std::string_view text, uint32_t& value)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // An empty or all-blank text is refused.
    if (text.empty())
        return false;
    uint64_t v = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
        // Stops as soon as the value exceeds 32 bits, so the uint64 never overflows: "4294967296"
        // is refused.
        if (v > UINT32_MAX)
            return false;
    }
    value = static_cast<uint32_t>(v);
    return true;
}

std::size_t RealToChars(double value, char* buf, NumberFormat format)
{
    if (!std::isfinite(value))
        return NonFinite(std::isnan(value), std::signbit(value), buf);
    char sci[40];
    // Precision 14 in scientific form gives 15 significant digits, already rounded: 0.1 becomes
    // "1.00000000000000e-01", then digits "1" with e = -1, written as "0,1".
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14);
    return FromScientific(sci, res.ptr, buf, format);
}

std::size_t RealToChars(long double value, char* buf, NumberFormat format)
{
    if (!std::isfinite(value))
        return NonFinite(std::isnan(value), std::signbit(value), buf);
    // snprintf measured faster than to_chars for long double with this toolchain.
    char sci[48];
    // The same shape as the to_chars output; FromScientific skips the point, so the C locale's
    // decimal character does not matter.
    const int n = std::snprintf(sci, sizeof sci, "%.14Le", value);
    return FromScientific(sci, sci + n, buf, format);
}

std::string RealToText(double value, NumberFormat format)
{
    char buf[RealTextMax];
    return std::string(buf, RealToChars(value, buf, format));
}

std::string RealToText(long double value, NumberFormat format)
{
    char buf[RealTextMax];
    return std::string(buf, RealToChars(value, buf, format));
}

std::string IntToText(int64_t value)
{
    // 24 chars hold any int64, including the 20 characters of its minimum.
    char buf[24];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}
