/*
 * Runs CalculateConverter on a RecordingWindow seeded with the five entry texts. It checks the
 * report text, the divider left in DesignState, the schematic topology, the message boxes and the
 * order of what the user sees. The cases cover both topologies, the 1500 mA warning threshold, the
 * 1.4 V boundary between topologies and a divider search that finds nothing. Further tests cover a
 * rejected press, a repeated press, figures that overflow a double, and a state that never had
 * InitDesignState.
 */
#include "velkaro/converter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_texts.h"
#include "recording_window.h"
#include "report_lines.h"
#include "velkaro/design_state.h"

namespace velkaro {
namespace {

using testing::EntryTexts;
using testing::RecordingWindow;
using testing::ReportLines;
using Kind = RecordingWindow::Event::Kind;

struct Outcome {
    RecordingWindow window;
    DesignState state;
};

// InitDesignState must run first; without it CalculateConverter stops in debug builds, as the
// death test below shows.
Outcome Design(const EntryTexts& press) {
    Outcome out{RecordingWindow(press), {}};
    InitDesignState(out.state);
    CalculateConverter(out.state, out.window);
    return out;
}

// The events after the five reads: what the user sees, in order.
std::vector<Kind> Visible(const RecordingWindow& window) {
    // Drops every Read wherever it falls, not only the first five.
    std::vector<Kind> kinds;
    for (const auto& e : window.events) {
        if (e.kind != Kind::Read) kinds.push_back(e.kind);
    }
    return kinds;
}

struct DesignCase {
    EntryTexts press;
    Topology topology;
    // Compared as text, so it must match the printed digits of the double, e.g.
    // "1500.0000000000002".
    const char* warning;  // the number in the warning, or nullptr
    std::string report;
    // Checked with EXPECT_EQ, so the divider must be exactly these series values.
    double R2, R3;
};

TEST(CalculateConverter, DesignsBothTopologiesExactly) {
    // In these expectations, step-down Ipk is twice Iout (500 mA gives 1000 mA). R1 is 0.3 over
    // Ipk in amperes (1000 mA gives 0.3 ohm, 2000 mA gives 0.15). A warning needs a product above
    // 1500: 750 mA gives exactly 1500 and no box, 751 mA gives 1502. In the 13.8 V case the
    // product is 1500.0000000000002, which triggers the warning though the report shows 1500.
    const DesignCase cases[] = {
        {{"12", "5", "500", "1", "44"},
         Topology::StepDown,
         nullptr,
         ReportLines({"C1=431 пФ", "Ipk=1000 мА", "R1=0.3 Ом", "L1=65 мкГн (минимум)",
                      "C2=2841 мкф", "R2=1кОм R3=3кОм (5 вольт)"}),
         1.0,
         3.0},
        {{"5", "12", "200", "50", "44"},
         Topology::StepUp,
         nullptr,
         ReportLines({"C1=590 пФ", "Ipk=1140 мA", "R1=0.263 Ом", "L1=52 мкГн (минимум)",
                      "C2=531 мкф", "R4=180 Ом", "R2=1.5кОм R3=13 кОм (12.08 вольт)"}),
         1.5,
         13},
        {{"9", "24", "300", "100", "30"},
         Topology::StepUp,
         "1755",
         ReportLines({"C1=877 пФ", "Ipk=1755 мA", "R1=0.171 Ом", "L1=100 мкГн (минимум)",
                      "C2=592 мкф", "R4=180 Ом", "R2=1.1кОм R3=20 кОм (23.98 вольт)"}),
         1.1,
         20},
        {{"40", "3.3", "1000", "20", "100"},
         Topology::StepDown,
         "2000",
         ReportLines({"C1=38 пФ", "Ipk=2000 мА", "R1=0.15 Ом", "L1=17 мкГн (минимум)", "C2=125 мкф",
                      "R2=11кОм R3=18кОм (3.3 вольт)"}),
         11,
         18},
        // The threshold is strict, and taken on the double product.
        {{"12", "5", "750", "1", "44"},
         Topology::StepDown,
         nullptr,
         ReportLines({"C1=431 пФ", "Ipk=1500 мА", "R1=0.2 Ом", "L1=43 мкГн (минимум)",
                      "C2=4261 мкф", "R2=1кОм R3=3кОм (5 вольт)"}),
         1.0,
         3.0},
        {{"12", "5", "751", "1", "44"},
         Topology::StepDown,
         "1502",
         ReportLines({"C1=431 пФ", "Ipk=1502 мА", "R1=0.2 Ом", "L1=43 мкГн (минимум)",
                      "C2=4267 мкф", "R2=1кОм R3=3кОм (5 вольт)"}),
         1.0,
         3.0},
        {{"12", "13.8", "625", "50", "44"},
         Topology::StepUp,
         "1500.0000000000002",
         ReportLines({"C1=152 пФ", "Ipk=1500 мA", "R1=0.2 Ом", "L1=28 мкГн (минимум)", "C2=426 мкф",
                      "R4=180 Ом", "R2=1кОм R3=10 кОм (13.75 вольт)"}),
         1.0,
         10},
        {{"4", "13.1", "180", "50", "44"},
         Topology::StepUp,
         nullptr,
         ReportLines({"C1=691 пФ", "Ipk=1500 мA", "R1=0.2 Ом", "L1=35 мкГн (минимум)", "C2=560 мкф",
                      "R4=180 Ом", "R2=1.6кОм R3=15 кОм (12.97 вольт)"}),
         1.6,
         15},
        // The warning shows the unrounded product; the report rounds its own copy.
        {{"12", "24", "400", "100", "44"},
         Topology::StepUp,
         "1701.8181818181818",
         ReportLines({"C1=482 пФ", "Ipk=1702 мA", "R1=0.176 Ом", "L1=78 мкГн (минимум)",
                      "C2=434 мкф", "R4=180 Ом", "R2=1.1кОм R3=20 кОм (23.98 вольт)"}),
         1.1,
         20},
        // 1.4 V apart either way: step-up above, step-down below.
        {{"12", "13.4", "500", "1", "44"},
         Topology::StepUp,
         nullptr,
         ReportLines({"C1=128 пФ", "Ipk=1164 мA", "R1=0.258 Ом", "L1=30 мкГн (минимум)",
                      "C2=14382 мкф", "R4=180 Ом", "R2=1кОм R3=10 кОм (13.75 вольт)"}),
         1.0,
         10},
        {{"12", "10.6", "500", "1", "44"},
         Topology::StepDown,
         nullptr,
         ReportLines({"C1=877 пФ", "Ipk=1000 мА", "R1=0.3 Ом", "L1=9 мкГн (минимум)", "C2=2841 мкф",
                      "R2=9.1кОм R3=68кОм (10.59 вольт)"}),
         9.1,
         68},
        // No divider comes nearer than the start value: R2 and R3 stay 0.
        {{"12", "0.001", "500", "1", "44"},
         Topology::StepDown,
         nullptr,
         ReportLines({"C1=32 пФ", "Ipk=1000 мА", "R1=0.3 Ом", "L1=9 мкГн (минимум)", "C2=2841 мкф",
                      "R2=0кОм R3=0кОм (1 вольт)"}),
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        const Outcome out = Design(c.press);
        EXPECT_EQ(out.window.Report(), c.report);
        // For the 0.001 V case the report's 1 volt is the search's start value returned unchanged,
        // 1000 × 0.001, and both resistors stay 0.
        EXPECT_EQ(out.state.R2, c.R2);
        EXPECT_EQ(out.state.R3, c.R3);

        const auto schematics = out.window.OfKind(Kind::Schematic);
        // An ASSERT ends the whole test, so a case that does not give exactly one schematic stops
        // the later cases from running.
        ASSERT_EQ(schematics.size(), 1u);
        EXPECT_EQ(schematics[0].topology, c.topology);

        const auto messages = out.window.Messages();
        // The first Report is the emptying done before the five reads; the second carries the new
        // figures.
        if (c.warning == nullptr) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(Visible(out.window),
                      (std::vector{Kind::Report, Kind::Schematic, Kind::Report}));
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text,
                  std::string("Switch peak current ") + c.warning + "mA exceeds 1500mA limit!");
        EXPECT_EQ(messages[0].title, "Внимание!");
        // The new picture is up before the box, the report comes after it.
        EXPECT_EQ(Visible(out.window),
                  (std::vector{Kind::Report, Kind::Schematic, Kind::Message, Kind::Report}));
    }
}

// Equal voltages fail the configuration check, so only the emptied report and the box appear. The
// divider was cleared while the entries were read.
TEST(CalculateConverter, RejectedPressShowsNoPictureAndNoReport) {
    const Outcome out = Design({"12", "12", "500", "1", "44"});
    EXPECT_EQ(Visible(out.window), (std::vector{Kind::Report, Kind::Message}));
    EXPECT_EQ(out.window.Report(), "");
    EXPECT_EQ(out.state.R2, 0);
}

// The second call starts from the state the first left, including its divider. Only the event
// texts are compared.
TEST(CalculateConverter, SamePressTwiceGivesTheSameResult) {
    Outcome out = Design({"9", "24", "300", "100", "30"});
    const auto first = out.window.events;
    out.window.events.clear();
    CalculateConverter(out.state, out.window);
    ASSERT_EQ(out.window.events.size(), first.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(out.window.events[k].text, first[k].text) << k;
    }
}

// Each case pushes one figure past the double range. The schematic is already up when the failure
// is found, and the error box takes the place of the final report.
TEST(CalculateConverter, FiguresBeyondTheDoubleRangeEndWithOneBox) {
    const EntryTexts cases[] = {
        {"12", "5", "500", "1", "1e-305"},    // period 1e302 s: C1, L1, C2 overflow
        {"12", "1e306", "500", "1", "44"},    // the divider search starts beyond the range
        {"12", "1e305", "1e305", "1", "44"},  // peak current overflows
        {"12", "5", "1e-305", "1", "44"},     // R1 fits, R1 x 1000 does not
        {"12", "5", "1e308", "1", "44"},      // the warning's product overflows
        {"12", "5", "500", "1e-305", "44"},   // C2 overflows
    };
    for (const auto& press : cases) {
        SCOPED_TRACE(press);
        const Outcome out = Design(press);
        const auto messages = out.window.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Результат расчёта вне допустимого диапазона");
        EXPECT_EQ(messages[0].title, "Ошибка");
        EXPECT_EQ(Visible(out.window), (std::vector{Kind::Report, Kind::Schematic, Kind::Message}));
        EXPECT_EQ(out.window.Report(), "");
        EXPECT_NE(out.state.R2, 0);  // the new divider stays
    }
}

// A front end that skips InitDesignState would be shown "R2=0кОм R3=0кОм (5000 вольт)".
TEST(CalculateConverterDeathTest, StopsInDebugBuildsWithoutTheSeriesTable) {
    // A default state has an all-zero series table. EXPECT_DEBUG_DEATH expects the stop, with
    // "InitDesignState" in its output, only in debug builds; in other builds it just runs the
    // call.
    DesignState state;
    RecordingWindow window;
    EXPECT_DEBUG_DEATH(CalculateConverter(state, window), "InitDesignState");
}

}  // namespace
}  // namespace velkaro
