#include "velkaro/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "field_characters.h"

namespace velkaro {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Exactly three digits at pos, with no fourth: one group of "1 500 000".
bool IsGroupAt(std::u32string_view chars, std::size_t pos) {
    if (chars.size() - pos < 3) return false;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!IsDigit(chars[pos + i])) return false;
    }
    return pos + 3 == chars.size() || !IsDigit(chars[pos + 3]);
}

}  // namespace

double TextToNumber(std::string_view text) {
    const std::u32string chars = VisibleCharacters(text);
    std::size_t pos = 0;
    while (pos < chars.size() && IsBlank(chars[pos])) ++pos;

    // Copy the number at the start, ASCII with "." as its mark, for from_chars.
    std::string number;
    const auto take_digits = [&] {
        std::size_t count = 0;
        for (; pos < chars.size() && IsDigit(chars[pos]); ++pos, ++count) {
            number += static_cast<char>(chars[pos]);
        }
        return count;
    };
    if (pos < chars.size() && (chars[pos] == U'+' || chars[pos] == U'-')) {
        if (chars[pos] == U'-') number += '-';
        ++pos;
    }
    const std::size_t whole_digits = take_digits();
    // Thousands grouped with a space, "1 500": a separator counts only before a whole group.
    if (whole_digits > 0) {
        while (pos < chars.size() && IsGroupSeparator(chars[pos]) && IsGroupAt(chars, pos + 1)) {
            ++pos;
            take_digits();
        }
    }
    std::size_t fraction_digits = 0;
    if (pos < chars.size() && (chars[pos] == U'.' || chars[pos] == U',')) {
        number += '.';
        ++pos;
        fraction_digits = take_digits();
    }
    if (whole_digits + fraction_digits == 0) return 0;

    // An exponent counts only when digits follow it: "1e" reads 1.
    if (pos < chars.size() && (chars[pos] == U'e' || chars[pos] == U'E')) {
        const std::size_t mantissa_end = pos;
        const std::size_t mantissa_length = number.size();
        number += 'e';
        ++pos;
        if (pos < chars.size() && (chars[pos] == U'+' || chars[pos] == U'-')) {
            number += static_cast<char>(chars[pos]);
            ++pos;
        }
        if (take_digits() == 0) {
            pos = mantissa_end;
            number.resize(mantissa_length);
        }
    }

    // A digit after the number means the text is not one number ("1.2.3", "12 5"): reading
    // its start alone would compute with a figure the user did not type, so it reads 0.
    if (std::any_of(chars.begin() + static_cast<std::ptrdiff_t>(pos), chars.end(), IsDigit)) {
        return 0;
    }

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    if (error != std::errc{} || end != number.data() + number.size()) return 0;
    return value;
}

std::string NumberToText(double value) {
    if (value == 0) return "0";  // no "-0"
    char buffer[400];
    // Below 1e15 a double's shortest digits fit fixed notation without inventing digits.
    const auto format =
        std::fabs(value) < 1e15 ? std::chars_format::fixed : std::chars_format::general;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return std::string(buffer, result.ptr);
}

double RoundToWhole(double value) { return std::round(value); }

}  // namespace velkaro
