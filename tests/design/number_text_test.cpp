#include "velkaro/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velkaro {
namespace {

struct ReadCase {
    const char* text;
    double expected;
};

TEST(TextToNumber, ReadsTheNumberAtTheStartOfTheText) {
    const ReadCase cases[] = {
        {"12", 12},    {"-5", -5},     {"+7", 7},       {"3.3", 3.3},       {"3,3", 3.3},
        {".5", 0.5},   {",5", 0.5},    {"5.", 5},       {"  44", 44},       {"\t44", 44},
        {"5 V", 5},    {"1e3", 1000},  {"1E-3", 0.001}, {"2.5e+2", 250},    {"1e", 1},
        {"1e+", 1},    {"1.2.3", 1.2}, {"1,2,3", 1.2},  {"1.2,3", 1.2},     {"0.0001", 0.0001},
        {"12abc", 12}, {"-0", 0},      {"10.6", 10.6},  {"1e-310", 1e-310},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextToNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(TextToNumber, TextsWithoutANumberReadZero) {
    const char* cases[] = {"",    " ",    "abc",      "-",    "+",   ".",  ",",     "e5",    "inf",
                           "nan", "-inf", "infinity", "0x1A", "- 5", "V5", "1e999", "-1e999"};
    for (const char* c : cases) {
        const double value = TextToNumber(c);
        EXPECT_EQ(value, 0) << '"' << c << '"';
    }
    EXPECT_EQ(TextToNumber("0x1A"), 0);
}

TEST(TextToNumber, ReadsTheNearestDouble) {
    // The checks and the divider rely on each entry being the double its literal gives.
    EXPECT_EQ(TextToNumber("38.6"), 38.6);
    EXPECT_EQ(TextToNumber("0.1"), 0.1);
    EXPECT_EQ(TextToNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

struct WriteCase {
    double value;
    const char* expected;
};

TEST(NumberToText, WritesTheShortestDigitsWithoutExponentBelow1e15) {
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
    for (double v : {1e15, 1.5e20, 1.7976931348623157e308, 123456789012345678.0}) {
        const std::string text = NumberToText(v);
        EXPECT_EQ(TextToNumber(text), v) << text;
    }
}

TEST(RoundToWhole, RoundsHalvesAwayFromZero) {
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
