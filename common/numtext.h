// SPDX-License-Identifier: GPL-3.0-or-later
// Number text: how every window reads numbers from fields and writes them, in the program's
// number format: the decimal comma in Hungarian, the point in English.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The decimal separator of numbers read and written; the language setting holds the program's.
struct NumberFormat {
    char decimal = ','; // Hungarian
};
inline constexpr NumberFormat HungarianNumbers { ',' };
inline constexpr NumberFormat EnglishNumbers { '.' };

// Reads a real. Refuses a text with the other separator anywhere, a second separator, a blank
// inside, or a value beyond the double range. Blanks and control characters at both ends are
// ignored.
bool TextToReal(std::string_view text, double& value, NumberFormat format);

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
std::size_t RealToChars(double value, char* buf, NumberFormat format);
std::size_t RealToChars(long double value, char* buf, NumberFormat format);
std::string RealToText(double value, NumberFormat format);
std::string RealToText(long double value, NumberFormat format);

std::string IntToText(int64_t value);
