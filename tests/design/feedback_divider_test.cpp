#include "velkaro/feedback_divider.h"

#include <gtest/gtest.h>

#include "velkaro/design_state.h"

namespace velkaro {
namespace {

struct DividerCase {
    double wanted;
    double R2;
    double R3;
    double reached;
};

TEST(FindFeedbackDivider, ChoosesTheNearestPairFirstOnATie) {
    const DividerCase cases[] = {
        {3.3, 11, 18, 3.295454545454546},  // beats 1.1/1.8 by the last bit
        {5, 1.0, 3.0, 5.0},                // first of seven exact pairs
        {12, 1.5, 13, 12.083333333333332},
        {24, 1.1, 20, 23.977272727272727},
        {150, 1.0, 91, 115.0},
        {1000, 1.0, 91, 115.0},
        {2.5, 1.0, 1.0, 2.5},
        {9, 1.0, 6.2, 9.0},  // not 10/62
        {15, 1.0, 11, 15.0},
        {0.5, 91, 1.0, 1.2637362637362637},
        {1.25, 91, 1.0, 1.2637362637362637},
        {0.0012637362637362638, 91, 1.0, 1.2637362637362637},
    };
    for (const auto& c : cases) {
        DesignState state;
        InitDesignState(state);
        EXPECT_EQ(FindFeedbackDivider(state, c.wanted), c.reached) << c.wanted;
        EXPECT_EQ(state.R2, c.R2) << c.wanted;
        EXPECT_EQ(state.R3, c.R3) << c.wanted;
    }
}

TEST(FindFeedbackDivider, TooLowAVoltageKeepsNoPair) {
    // At or below a thousandth of the lowest reachable voltage nothing is nearer than the
    // start value, so the divider keeps what it held and the start value comes back.
    for (double wanted : {0.001, 0.0012637362637362636, 1e-300}) {
        DesignState state;
        InitDesignState(state);
        EXPECT_EQ(FindFeedbackDivider(state, wanted), 1000 * wanted) << wanted;
        EXPECT_EQ(state.R2, 0) << wanted;
        EXPECT_EQ(state.R3, 0) << wanted;
    }
}

TEST(FindFeedbackDivider, ChangesNothingButTheDivider) {
    DesignState state;
    InitDesignState(state);
    state.Vin = 12;
    state.Vout = 5;
    const auto series = state.SeriesTable;
    FindFeedbackDivider(state, 3.3);
    EXPECT_EQ(state.Vin, 12);
    EXPECT_EQ(state.Vout, 5);
    EXPECT_EQ(state.SeriesTable, series);
}

}  // namespace
}  // namespace velkaro
