/*
 * Turns a field's UTF-8 bytes into the code points the number reader works on, dropping the
 * characters that show nothing, and classifies the spaces it may skip or find between groups of
 * thousands. DecodeAt reads one sequence at a time; VisibleCharacters drives it over the whole
 * text and filters what it returns.
 */
#include "field_characters.h"

#include <cstddef>

namespace velkaro {
namespace {

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Characters that show nothing, so the user cannot see them in the field.
bool IsInvisible(char32_t c) {
    return InRange(c, 0x00, 0x08) || InRange(c, 0x0E, 0x1F) || c == 0x7F || c == 0xAD ||
           c == 0x61C || c == 0x180E || InRange(c, 0x200B, 0x200F) || InRange(c, 0x202A, 0x202E) ||
           InRange(c, 0x2060, 0x2064) || InRange(c, 0x2066, 0x206F) || c == 0xFEFF;
}

struct Decoded {
    char32_t c;
    std::size_t length;
};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. A byte that
// starts no valid sequence is one kNotACharacter, and decoding goes on after it.
Decoded DecodeAt(std::string_view text, std::size_t pos) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return {lead, 1};

    std::size_t length = 0;
    char32_t c = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong two-byte forms, and F5 to FF would reach past U+10FFFF,
    // so these leads fall to the last branch.
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2;
        c = lead & 0x1Fu;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3;
        c = lead & 0x0Fu;
        // E0 with a second byte below A0 would be overlong; ED with one above 9F would decode to a
        // surrogate, e.g. ED A0 80 gives U+D800.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4;
        c = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {kNotACharacter, 1};
    }
    // A cut-off sequence gives one kNotACharacter for its lead; each of its continuation bytes
    // then fails as a lead and gives one more.
    if (text.size() - pos < length) return {kNotACharacter, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if (next < low || next > high) return {kNotACharacter, 1};
        c = (c << 6) | (next & 0x3Fu);
        // Only the second byte has narrowed bounds; every later byte takes the whole continuation
        // range.
        low = 0x80;
        high = 0xBF;
    }
    return {c, length};
}

}  // namespace

std::u32string VisibleCharacters(std::string_view text) {
    std::u32string chars;
    // Each character takes at least one byte, so the byte count bounds the result's length.
    chars.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded decoded = DecodeAt(text, pos);
        // kNotACharacter is not invisible, so it stays in the result as a character that is
        // neither digit nor blank.
        if (!IsInvisible(decoded.c)) chars += decoded.c;
        pos += decoded.length;
    }
    return chars;
}

bool IsGroupSeparator(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || InRange(c, 0x2000, 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool IsBlank(char32_t c) {
    return IsGroupSeparator(c) || c == 0x09 || InRange(c, 0x0A, 0x0D) || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

}  // namespace velkaro
