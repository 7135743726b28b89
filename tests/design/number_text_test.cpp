/*
 * Tests the text-to-number reader, the number-to-text writer and whole-number rounding against
 * tables of inputs and expected results. Each table is walked in a loop that puts the failing
 * input in the message through Shown, so invisible or multi-byte characters appear as hex escapes.
 * The reader cases fix what counts as the number: a sign, a point or a comma, an exponent, and
 * thousands groups split by some blanks. They also fix what is skipped: leading blanks and
 * invisible characters anywhere. Finally they fix what makes the whole text read 0: no number, an
 * overflowing value, more digits after the number, or invalid UTF-8 before it. The writer cases
 * check the shortest digits and that large values read back unchanged.
 */
#include "velkaro/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace velkaro {
namespace {

// Field texts with invisible characters are hard to read in a failure: show every byte
// outside printable ASCII as \xNN.
std::string Shown(std::string_view text) {
    // Each byte is judged on its own, so a multi-byte UTF-8 character shows as several escapes,
    // e.g. U+00A0 as "\xC2\xA0".
    std::string shown = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            // "\xNN" takes four characters plus the null that snprintf writes, hence five bytes;
            // passing sizeof hex keeps snprintf inside the buffer.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            shown += hex;
        }
    }
    return shown + '"';
}

struct ReadCase {
    std::string_view text;
    double expected;
};

void ExpectReadings(std::span<const ReadCase> cases) {
    for (const auto& c : cases) {
        // The comparison is exact, so each expected value must be the very double the reader
        // yields, not merely a close one.
        EXPECT_EQ(TextToNumber(c.text), c.expected) << Shown(c.text);
    }
}

TEST(TextToNumber, ReadsTheNumberAtTheStartOfTheText) {
    // A comma serves as the decimal point, so "1,500" is 1.5, not 1500. An exponent without digits
    // ("1e", "1e+") is dropped and the mantissa stands. Letters, units or non-ASCII digits after
    // the number end it without spoiling it, as in "12 V" or "12 ١٢".
    const ReadCase cases[] = {
        {"12", 12},         {"-5", -5},         {"+7", 7},       {"3.3", 3.3},    {"3,3", 3.3},
        {".5", 0.5},        {",5", 0.5},        {"5.", 5},       {"  44", 44},    {"\t44", 44},
        {"5 V", 5},         {"1e3", 1000},      {"1E-3", 0.001}, {"2.5e+2", 250}, {"1e", 1},
        {"1e+", 1},         {"0.0001", 0.0001}, {"12abc", 12},   {"-0", 0},       {"10.6", 10.6},
        {"1e-310", 1e-310}, {"12 V", 12},       {"3,3В", 3.3},   {"100мВ", 100},  {"1,500", 1.5},
        {"1e3e", 1000},     {"\n12", 12},       {"\r\n12", 12},  {"\v\f12", 12},  {"12\n", 12},
        {" -5", -5},        {"12 ١٢", 12},
    };
    ExpectReadings(cases);
}

TEST(TextToNumber, TextsWithoutANumberReadZero) {
    // Digits of other scripts ("١٢", "１２") are no number either.
    const char* cases[] = {"",   " ",     "abc",    "-",    "+",        ".",    ",",
                           "e5", "inf",   "nan",    "-inf", "infinity", "0x1A", "- 5",
                           "V5", "1e999", "-1e999", "١٢",   "１２",     " ١٢"};
    // "1e999" overflows a double and reads 0 rather than infinity, and the named non-finite words
    // read 0 as well.
    for (const char* c : cases) {
        const double value = TextToNumber(c);
        EXPECT_EQ(value, 0) << Shown(c);
    }
    EXPECT_EQ(TextToNumber("0x1A"), 0);
}

// Reading only the start of these would compute with a figure the user never typed.
TEST(TextToNumber, DigitsAfterTheNumberReadZero) {
    // Any later digit spoils the reading, even across letters ("5 V 2") or a line break ("12\n5"),
    // while "12 V" alone still reads 12.
    const char* cases[] = {"1.2.3", "1,2,3", "1.2,3", "12 5", "1,500.25", "5 V 2",
                           "12-5",  "1e3.5", "1e 3",  "1ex5", "12\n5",    "12\t5"};
    for (const char* c : cases) {
        EXPECT_EQ(TextToNumber(c), 0) << Shown(c);
    }
}

TEST(TextToNumber, ReadsThousandsGroupedWithASpace) {
    // A space, U+00A0 or U+202F joins digits only when exactly three digits follow, but the first
    // group may be of any length ("12345 678" gives 12345678). Trace of "1 500 5000": the first
    // blank joins 1 and 500, the next blank is followed by four digits, so the number ends at 1500
    // and the later digits turn the result into 0. A decimal comma or an exponent may follow the
    // last group ("1 500e3" gives 1500000).
    const ReadCase cases[] = {
        {"1 500", 1500},
        {"1\u00A0500", 1500},
        {"1\u202F500", 1500},
        {"1 500 000,5", 1500000.5},
        {"1 500.25", 1500.25},
        {"-1 500", -1500},
        {"+1 500", 1500},
        {"1 500\u00A0000", 1500000},
        {"1 500e3", 1500000},
        {"1 500 V", 1500},
        {"1 500,", 1500},
        {"1 500 ", 1500},
        {"12345 678", 12345678},
        // Not a group of exactly three: the number ends at the blank, and the digits
        // after it make the text read 0.
        {"1 50", 0},
        {"1 5000", 0},
        {"1  500", 0},
        {"1 500 0", 0},
        {"1 500 5000", 0},
        {" 500", 500},
        {"- 1 500", 0},
        // Groups belong to the whole part only.
        {"1,500 000", 0},
        {".5 000", 0},
        {"1e3 500", 0},
    };
    ExpectReadings(cases);
}

// Each range by its two ends; the same texts with the character left out read the same.
// The bidirectional controls stand alone on purpose, written as escapes, not raw.
// NOLINTBEGIN(misc-misleading-bidirectional)
const char* const kInvisible[] = {
    "\x01",   "\x08",   "\x0E",   "\x1F",   "\x7F",   "\u00AD", "\u061C", "\u180E", "\u200B",
    "\u200F", "\u202A", "\u202E", "\u2060", "\u2064", "\u2066", "\u206F", "\uFEFF",
};
// NOLINTEND(misc-misleading-bidirectional)

struct Around {
    std::string_view before;
    std::string_view after;
    double expected;
};

std::string Between(const Around& around, std::string_view c) {
    return std::string(around.before) + std::string(c) + std::string(around.after);
}

TEST(TextToNumber, InvisibleCharactersCountNowhere) {
    // Each invisible character is tried at each of these places: before the number, between
    // digits, inside a group, on either side of the group blank, after the sign, after the decimal
    // comma, after the e, after a unit, and alone, where the text reads 0.
    const Around places[] = {
        {"", "12", 12},      {"5", "00", 500},    {"4", "4", 44},         {"1 5", "00", 1500},
        {"1", " 500", 1500}, {"1 ", "500", 1500}, {"-", "5", -5},         {"3,", "3", 3.3},
        {"1e", "3", 1000},   {"12 V", "", 12},    {"\u00A0", "500", 500}, {"", "", 0},
    };
    for (const auto& place : places) {
        for (const char* c : kInvisible) {
            const std::string text = Between(place, c);
            EXPECT_EQ(TextToNumber(text), place.expected) << Shown(text);
        }
    }
    // The length 3 passes the NUL byte inside the text, where a C string would end; NUL is skipped
    // like the listed invisible characters, so the text reads 12.
    EXPECT_EQ(TextToNumber(std::string_view("1\0002", 3)), 12);
    // Several invisible characters in a row are skipped together, whatever their kind.
    EXPECT_EQ(TextToNumber("5\u200B\u200B\u00AD00"), 500);
}

TEST(TextToNumber, CharactersBesideTheInvisibleOnesAreText) {
    // C1 control, Arabic semicolon, Mongolian variation selector, hyphen, unassigned.
    for (const char* c : {"\u0080", "\u009F", "\u061B", "\u180D", "\u2010", "\u2065"}) {
        const std::string text = Between({"5", "00", 0}, c);
        EXPECT_EQ(TextToNumber(text), 0) << Shown(text);
        EXPECT_EQ(TextToNumber(std::string(c) + "12"), 0) << Shown(c);
    }
}

struct Blank {
    const char* text;
    bool separates_groups;
};

TEST(TextToNumber, BlanksStandBeforeTheNumberAndSomeBetweenGroups) {
    const Blank blanks[] = {
        {"\t", false},     {"\n", false},    {"\v", false},     {"\f", false},
        {"\r", false},     {" ", true},      {"\u0085", false}, {"\u00A0", true},
        {"\u1680", true},  {"\u2000", true}, {"\u200A", true},  {"\u2028", false},
        {"\u2029", false}, {"\u202F", true}, {"\u205F", true},  {"\u3000", true},
    };
    // Any of these blanks may lead the number, also doubled before a sign, and may trail it; a
    // blank alone reads 0. Only the blanks marked true join thousands groups. With the others, "1"
    // + blank + "500" ends at 1 and reads 0 by the digits-after rule.
    for (const auto& blank : blanks) {
        const std::string b = blank.text;
        EXPECT_EQ(TextToNumber(b + "12"), 12) << Shown(b);
        EXPECT_EQ(TextToNumber(b + b + "-5"), -5) << Shown(b);
        EXPECT_EQ(TextToNumber("12" + b), 12) << Shown(b);
        EXPECT_EQ(TextToNumber(b), 0) << Shown(b);
        EXPECT_EQ(TextToNumber("1" + b + "500"), blank.separates_groups ? 1500 : 0) << Shown(b);
    }
}

TEST(TextToNumber, InvalidUtf8IsTextThatIsNoDigit) {
    struct BytesCase {
        const char* what;
        Around around;
        std::string_view bytes;
    };
    // Bytes that decode to no valid code point are plain text: in front of a number they make the
    // text read 0, and after it they are ignored like a unit. An overlong form never acts as the
    // character it spells, so an overlong blank blocks the number and an overlong digit after "12"
    // is no digit.
    const BytesCase cases[] = {
        {"byte that starts nothing", {"", "12", 0}, "\xFF"},
        {"byte that starts nothing, after", {"12", "", 12}, "\xFF"},
        {"lead byte without its continuation", {"", "12", 0}, "\xC2"},
        {"continuation byte alone", {"", "12", 0}, "\x80"},
        {"overlong space", {"", "12", 0}, "\xC0\xA0"},
        {"overlong no-break space", {"", "500", 0}, "\xE0\x82\xA0"},
        {"surrogate", {"", "12", 0}, "\xED\xA0\x80"},
        {"beyond U+10FFFF", {"", "12", 0}, "\xF4\x90\x80\x80"},
        {"zero-width space cut short", {"5", "00", 0}, "\xE2\x80"},
        {"overlong zero-width space", {"5", "00", 0}, "\xF0\x82\x80\x8B"},
        {"overlong digit", {"12", "", 12}, "\xC0\xB5"},
        {"cut short at the end", {"1 500", "", 1500}, "\xE2\x80"},
    };
    for (const auto& c : cases) {
        const std::string text = Between(c.around, c.bytes);
        EXPECT_EQ(TextToNumber(text), c.around.expected) << c.what << ": " << Shown(text);
    }
}

TEST(TextToNumber, ReadsTheNearestDouble) {
    // The checks and the divider rely on each entry being the double its literal gives.
    EXPECT_EQ(TextToNumber("38.6"), 38.6);
    EXPECT_EQ(TextToNumber("0.1"), 0.1);
    EXPECT_EQ(TextToNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
    EXPECT_EQ(TextToNumber("1 234 567,891"), 1234567.891);
}

struct WriteCase {
    double value;
    const char* expected;
};

TEST(NumberToText, WritesTheShortestDigitsWithoutExponentBelow1e15) {
    // The writer gives the fewest digits that read back as the same double: 300.0 / 1000 is the
    // double nearest 0.3 and writes "0.3". A value one unit off a round number keeps all 17 digits
    // ("1500.0000000000002"), and -0.0 is written without its sign.
    const WriteCase cases[] = {
        {2841, "2841"},
        {300.0 / 1000, "0.3"},
        {263.0 / 1000, "0.263"},
        {1208.0 / 100, "12.08"},
        {1.5, "1.5"},
        {91, "91"},
        {0, "0"},
        {-0.0, "0"},
        {-3.25, "-3.25"},
        {1500.0000000000002, "1500.0000000000002"},
        {1499.9999999999998, "1499.9999999999998"},
        {1701.8181818181818, "1701.8181818181818"},
        {2840909, "2840909"},
        {999999999999999, "999999999999999"},
        {0.000375, "0.000375"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberToText(c.value), c.expected) << c.expected;
    }
}

TEST(NumberToText, LargeValuesReadBackAsTheSameDouble) {
    // From 1e15 up the tests fix no text format, only the read-back. 123456789012345678.0 lies
    // above 2^53, so its literal is already rounded, and that double is what must survive.
    for (double v : {1e15, 1.5e20, 1.7976931348623157e308, 123456789012345678.0}) {
        const std::string text = NumberToText(v);
        EXPECT_EQ(TextToNumber(text), v) << text;
    }
}

TEST(RoundToWhole, RoundsHalvesAwayFromZero) {
    // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. 0.49999999999999994 is the
    // largest double below 0.5 and must give 0; adding 0.5 and flooring would give 1, because that
    // sum rounds to 1.0.
    const std::pair<double, double> cases[] = {
        {430.622, 431},           {0.5, 1},       {1.5, 2},   {2.5, 3}, {-2.5, -3},
        {0.49999999999999994, 0}, {262.999, 263}, {0.375, 0},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(RoundToWhole(in), out) << in;
    }
}

}  // namespace
}  // namespace velkaro
