/*
 * Checks the design report that ComposeReport writes from the topology and the computed part
 * values. The worked examples compare the whole report with the expected lines joined by
 * ReportLines. Further tests fix the report's length in code points, its last character, and the
 * one letter by which the milliampere unit differs between step-down and step-up.
 */
#include "velkaro/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_lines.h"

namespace velkaro {
namespace {

// Counts code points by counting every byte whose top two bits are not 10, i.e. every byte that is
// not a UTF-8 continuation byte; a two-byte Cyrillic letter counts once.
std::size_t CodePoints(const std::string& utf8) {
    std::size_t n = 0;
    for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

TEST(ComposeReport, WorkedExamples) {
    struct Case {
        Topology topology;
        double C1, Ipk, R1, L1, C2, R2, R3, VoutReached;
        std::vector<std::string> lines;
    };
    // Traced rounding: C1 and L1 become whole numbers (64.593 gives 65). Ipk is written in
    // milliamperes (1.14 gives 1140). R1 keeps up to three decimals (0.263158 gives 0.263,
    // 0.000375 gives 0). The reached voltage keeps up to two (12.0833 gives 12.08). Only the
    // step-up report has the R4 line.
    const Case cases[] = {
        {Topology::StepDown,
         430.622,
         1,
         0.3,
         64.593,
         2840.909,
         1,
         3,
         5,
         {"C1=431 пФ", "Ipk=1000 мА", "R1=0.3 Ом", "L1=65 мкГн (минимум)", "C2=2841 мкф",
          "R2=1кОм R3=3кОм (5 вольт)"}},
        {Topology::StepUp,
         590.112,
         1.14,
         0.263158,
         51.764,
         531.100,
         1.5,
         13,
         12.0833,
         {"C1=590 пФ", "Ipk=1140 мA", "R1=0.263 Ом", "L1=52 мкГн (минимум)", "C2=531 мкф",
          "R4=180 Ом", "R2=1.5кОм R3=13 кОм (12.08 вольт)"}},
        {Topology::StepDown,
         37.563,
         2,
         0.15,
         16.763,
         125,
         11,
         18,
         3.29545,
         {"C1=38 пФ", "Ipk=2000 мА", "R1=0.15 Ом", "L1=17 мкГн (минимум)", "C2=125 мкф",
          "R2=11кОм R3=18кОм (3.3 вольт)"}},
        // A sense resistor under half a milliohm, a huge capacitor, no divider found.
        {Topology::StepDown,
         1,
         0.001,
         0.000375,
         1,
         2840909.09,
         0,
         0,
         1,
         {"C1=1 пФ", "Ipk=1 мА", "R1=0 Ом", "L1=1 мкГн (минимум)", "C2=2840909 мкф",
          "R2=0кОм R3=0кОм (1 вольт)"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            ComposeReport(c.topology, c.C1, c.Ipk, c.R1, c.L1, c.C2, c.R2, c.R3, c.VoutReached),
            testing::ReportLines(c.lines));
    }
}

TEST(ComposeReport, DefaultReportIs95Characters) {
    const std::string report =
        ComposeReport(Topology::StepDown, 430.622, 1, 0.3, 64.593, 2840.909, 1, 3, 5);
    // The count is of code points, not bytes, since each Cyrillic letter of the units takes two
    // bytes.
    EXPECT_EQ(CodePoints(report), 95u);
    EXPECT_EQ(report.back(), ')');
}

TEST(ComposeReport, MilliampereWordsDifferInTheirLastLetter) {
    const std::string down = ComposeReport(Topology::StepDown, 1, 1, 1, 1, 1, 1, 1, 5);
    const std::string up = ComposeReport(Topology::StepUp, 1, 1, 1, 1, 1, 1, 1, 5);
    EXPECT_NE(down.find("Ipk=1000 \xD0\xBC\xD0\x90\r\n"), std::string::npos);  // U+0410
    EXPECT_NE(up.find("Ipk=1000 \xD0\xBC"
                      "A\r\n"),
              std::string::npos);  // U+0041
}

}  // namespace
}  // namespace velkaro
