#include "velkaro/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace velkaro {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

double TextToNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;

    // Copy the longest number at the start, with "." as its mark, for from_chars.
    std::string number;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-') number += '-';
        ++pos;
    }
    bool seen_digit = false;
    bool seen_mark = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            number += c;
            seen_digit = true;
        } else if ((c == '.' || c == ',') && !seen_mark) {
            number += '.';
            seen_mark = true;
        } else {
            break;
        }
    }
    if (!seen_digit) return 0;

    // An exponent counts only when digits follow it: "1e" reads 1.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exp = pos + 1;
        std::string exponent = "e";
        if (exp < text.size() && (text[exp] == '+' || text[exp] == '-')) {
            exponent += text[exp];
            ++exp;
        }
        if (exp < text.size() && IsDigit(text[exp])) {
            while (exp < text.size() && IsDigit(text[exp])) exponent += text[exp++];
            number += exponent;
        }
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
