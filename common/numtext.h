// SPDX-License-Identifier: GPL-3.0-or-later
// Number text: how every window reads numbers from fields and writes them, with one decimal
// separator for the whole program: the comma in Hungarian, the point in English.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The decimal separator, ',' (the default) or '.'; set with the language, before any window.
void SetDecimalSeparator(char separator);
namespace numtext_detail {
extern char decimal;
}
// Read once per number written or read, so the per-number cost stays one load.
inline char DecimalSeparator()
{
    return numtext_detail::decimal;
}

// Reads a real. Refuses a text with the other separator anywhere, a second separator, a blank
// inside, or a value beyond the double range. Blanks and control characters at both ends are
// ignored.
bool TextToReal(std::string_view text, double& value);

// Reads a 32-bit signed whole number: blanks and tabs in front, an optional sign, digits to the
// end.
bool TextToInt(std::string_view text, int32_t& value);

// Reads a random seed, 0 ... 4294967295: decimal digits only (no sign), blanks and tabs at both
// ends ignored.
bool TextToSeed(std::string_view text, uint32_t& value);

// Longest text RealToChars can write (sign, 15 digits, comma, exponent, or a zero-padded fraction).
constexpr std::size_t RealTextMax = 32;

// Writes a real in the general format: at most 15 significant digits, positional for
// decimal exponents -5..14, otherwise d,dddE[-]x. Returns the length written into buf.
std::size_t RealToChars(double value, char* buf);
std::size_t RealToChars(long double value, char* buf);
std::string RealToText(double value);
std::string RealToText(long double value);

std::string IntToText(int64_t value);
