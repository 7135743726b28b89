/*
 * Tests ReadAndCheckEntries. It first empties the report, then reads the five fields in a fixed
 * order and converts them to volts, amperes and hertz in DesignState. It returns the frequency
 * only when every check passes. The checks run in a fixed order and only the first failure shows a
 * box, after which nothing else happens. The fixture leaves a divider of 7 and 8 in the state to
 * show that reading always clears it.
 */
#include "velkaro/entries.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "entry_texts.h"
#include "recording_window.h"
#include "velkaro/design_state.h"

namespace velkaro {
namespace {

using testing::EntryTexts;
using testing::RecordingWindow;
using Kind = RecordingWindow::Event::Kind;

// Prompts end with a space and are matched exactly.
const char kRipple[] = "Неправильные данные в поле \"Пульсации\" ";
const char kFrequency[] = "Неправильные данные в поле \"Частота\" ";
const char kCurrent[] = "Неправильные данные в поле \"Максимальный ток\" ";
const char kOutput[] = "Неправильные данные в поле \"Выходное напряжение\" ";
// These two boxes carry no title of their own, as checked below.
const char kVinRange[] = "Vin must be 3 to 40 volts";
const char kNoConfig[] = "No suitable configuration for Vout at this Vin!";

class EntriesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitDesignState(state);
        state.R2 = 7;  // what an earlier press might have left
        state.R3 = 8;
    }
    DesignState state;
    RecordingWindow window;
};

TEST_F(EntriesTest, DefaultEntriesAreAcceptedInDesignUnits) {
    const auto Fmin = ReadAndCheckEntries(state, window);
    ASSERT_TRUE(Fmin);
    // 44 kHz becomes 44000 Hz, 500 mA becomes 0.5 A and 1 mV becomes 0.001 V.
    EXPECT_EQ(*Fmin, 44000);
    EXPECT_EQ(state.Vin, 12);
    EXPECT_EQ(state.Vout, 5);
    EXPECT_EQ(state.Iout, 0.5);
    EXPECT_EQ(state.Vripple, 0.001);
    // The 7 and 8 from SetUp are cleared even on an accepted press.
    EXPECT_EQ(state.R2, 0);
    EXPECT_EQ(state.R3, 0);
    EXPECT_TRUE(window.Messages().empty());
}

TEST_F(EntriesTest, EmptiesTheReportThenReadsEachFieldOnceInOrder) {
    ReadAndCheckEntries(state, window);
    // One emptying report plus five reads, and nothing else on an accepted press.
    ASSERT_EQ(window.events.size(), 6u);
    EXPECT_EQ(window.events[0].kind, Kind::Report);
    EXPECT_EQ(window.events[0].text, "");
    const EntryField order[] = {EntryField::VinT, EntryField::VoutT, EntryField::ioutT,
                                EntryField::vrippleT, EntryField::fminT};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(window.events[k + 1].kind, Kind::Read);
        EXPECT_EQ(window.events[k + 1].field, order[k]);
    }
}

TEST_F(EntriesTest, UnitChangesAreSingleOperationsWith1000) {
    // 9 and 13 are where a division by 1000 and a product with 0.001 part in the last bit.
    ASSERT_NE(9 * 0.001, 9.0 / 1000);
    ASSERT_NE(13 * 0.001, 13.0 / 1000);
    window.entries = {"12", "5", "9", "13", "0.3"};
    const auto Fmin = ReadAndCheckEntries(state, window);
    ASSERT_TRUE(Fmin);
    // Current and ripple are divided by 1000 and frequency is multiplied by 1000. EXPECT_EQ holds
    // only if that same single operation is used.
    EXPECT_EQ(state.Iout, 9.0 / 1000);
    EXPECT_EQ(state.Vripple, 13.0 / 1000);
    EXPECT_EQ(*Fmin, 0.3 * 1000);
}

struct CheckCase {
    EntryTexts entries;
    const char* prompt;  // nullptr: accepted
};

TEST_F(EntriesTest, ChecksRunInOrderAndOnlyTheFirstFailureIsShown) {
    // Checks run as ripple, frequency, current, output, Vin range, configuration. Empty or
    // unparsable text reads as 0. Vin is accepted from 3 to 40 inclusive. There is no upper bound
    // on the output: 12 to 100 passes.
    const CheckCase cases[] = {
        {{"12", "5", "500", "", "44"}, kRipple},
        {{"12", "5", "500", "0", "44"}, kRipple},
        {{"12", "5", "500", "-1", "44"}, kRipple},
        {{"12", "5", "500", "1", ""}, kFrequency},
        {{"12", "5", "500", "1", "-44"}, kFrequency},
        {{"12", "5", "", "1", "44"}, kCurrent},
        {{"12", "5", "0", "1", "44"}, kCurrent},
        {{"12", "", "500", "1", "44"}, kOutput},
        {{"12", "-5", "500", "1", "44"}, kOutput},
        {{"", "5", "500", "1", "44"}, kVinRange},
        {{"0", "5", "500", "1", "44"}, kVinRange},
        {{"2.99", "1", "500", "1", "44"}, kVinRange},
        {{"40.01", "5", "500", "1", "44"}, kVinRange},
        {{"3", "1.6", "500", "1", "44"}, nullptr},
        {{"40", "5", "500", "1", "44"}, nullptr},
        {{"12", "12", "500", "1", "44"}, kNoConfig},
        // Two bad fields: the ripple check comes first.
        {{"50", "5", "500", "0", "44"}, kRipple},
        {{"abc", "x", "y", "z", "w"}, kRipple},
        // Words after a number do not matter.
        {{"12 V", "5 V", "500 mA", "1 mV", "44 kHz"}, nullptr},
        {{"12", "100", "500", "1", "44"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        // Each case gets a fresh window and state, so no case sees another's events or values.
        RecordingWindow w(c.entries);
        DesignState s;
        InitDesignState(s);
        const auto result = ReadAndCheckEntries(s, w);
        const auto messages = w.Messages();
        if (c.prompt == nullptr) {
            EXPECT_TRUE(result);
            EXPECT_TRUE(messages.empty());
            continue;
        }
        EXPECT_FALSE(result);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.prompt);
        const bool own_title = c.prompt != kVinRange && c.prompt != kNoConfig;
        EXPECT_EQ(messages[0].title,
                  own_title ? std::optional<std::string>("Ошибка") : std::nullopt);
        EXPECT_EQ(w.events.back().kind, Kind::Message);  // nothing after the box
    }
}

// Every pair is 1.4 V apart in decimal, but the double differences fall on either side of the
// limit. The failing pairs get the configuration box.
TEST_F(EntriesTest, DifferenceOf1Point4IsJudgedOnDoubles) {
    const std::pair<const char*, const char*> pass[] = {
        {"5", "3.6"}, {"3", "1.6"}, {"12", "10.6"}, {"5", "6.4"}};
    const std::pair<const char*, const char*> fail[] = {
        {"40", "38.6"}, {"20", "18.6"}, {"24", "22.6"}, {"24", "25.4"}};
    for (const auto& [vin, vout] : pass) {
        RecordingWindow w({vin, vout, "500", "1", "44"});
        DesignState s;
        InitDesignState(s);
        EXPECT_TRUE(ReadAndCheckEntries(s, w)) << vin << " to " << vout;
    }
    for (const auto& [vin, vout] : fail) {
        RecordingWindow w({vin, vout, "500", "1", "44"});
        DesignState s;
        InitDesignState(s);
        EXPECT_FALSE(ReadAndCheckEntries(s, w)) << vin << " to " << vout;
        ASSERT_EQ(w.Messages().size(), 1u);
        EXPECT_EQ(w.Messages()[0].text, kNoConfig);
    }
}

TEST_F(EntriesTest, RejectedPressKeepsTheValuesReadAndClearsTheDivider) {
    // All five fields are read before any check. Vin 50 is stored though out of range, "abc" is
    // stored as 0, and the press is rejected.
    window.entries = {"50", "abc", "250", "2", "44"};
    EXPECT_FALSE(ReadAndCheckEntries(state, window));
    EXPECT_EQ(state.Vin, 50);
    EXPECT_EQ(state.Vout, 0);
    EXPECT_EQ(state.Iout, 0.25);
    EXPECT_EQ(state.Vripple, 0.002);
    EXPECT_EQ(state.R2, 0);
    EXPECT_EQ(state.R3, 0);
    EXPECT_EQ(state.Vsat, 1.0);
    EXPECT_EQ(state.Vf, 0.4);
}

}  // namespace
}  // namespace velkaro
