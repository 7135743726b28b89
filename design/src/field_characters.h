#pragma once

#include <string>
#include <string_view>

namespace velkaro {

// Stands for a byte that is not part of valid UTF-8: a character that is no digit and
// no blank.
inline constexpr char32_t kNotACharacter = 0xFFFFFFFF;

// The characters of a field's UTF-8 text as the number reader sees them: decoded, with
// the invisible ones (format and control characters a paste leaves behind) dropped.
std::u32string VisibleCharacters(std::string_view text);

// Spaces and line breaks that may stand before a number.
bool IsBlank(char32_t c);

// The spaces that may stand between groups of thousands: "1 500".
bool IsGroupSeparator(char32_t c);

}  // namespace velkaro
