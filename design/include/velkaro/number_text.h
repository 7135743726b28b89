#pragma once

#include <string>
#include <string_view>

namespace velkaro {

// Reads the number at the start of a field's UTF-8 text: blanks, sign, digits with one "."
// or "," and an optional exponent; thousands may be grouped with a space ("1 500").
// Invisible characters count nowhere; the rest is ignored unless it holds a digit.
// No number, more than one, or one beyond the range of a double reads 0. Independent
// of the process locale.
double TextToNumber(std::string_view text);

// "." as decimal mark, no grouping; the shortest digits that read back as the same double.
std::string NumberToText(double value);

// Nearest whole number, halves away from zero.
double RoundToWhole(double value);

}  // namespace velkaro
