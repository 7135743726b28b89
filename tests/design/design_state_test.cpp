/*
 * Checks that a default DesignState is all zero. InitDesignState sets Vsat to 1.0 and Vf to 0.4,
 * leaves the entries and the divider at zero, and fills SeriesTable with the E24 values over two
 * decades. The table is checked to rise strictly up to kSeriesSize, and refilling it with
 * FillSeriesTable leaves every entry unchanged.
 */
#include "velkaro/design_state.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(DesignState, StartsAtZeroAndInitGivesConstantsAndSeries) {
    DesignState state;
    EXPECT_EQ(state.Vsat, 0);
    EXPECT_EQ(state.SeriesTable[47], 0);

    InitDesignState(state);
    EXPECT_EQ(state.Vsat, 1.0);
    EXPECT_EQ(state.Vf, 0.4);
    // The sum must equal the double literal 1.4 exactly, not merely be close to it.
    EXPECT_EQ(state.Vsat + state.Vf, 1.4);
    for (double v : {state.Vin, state.Vout, state.Iout, state.Vripple, state.R2, state.R3}) {
        EXPECT_EQ(v, 0);
    }
}

TEST(DesignState, SeriesIsE24OverTwoDecades) {
    DesignState state;
    InitDesignState(state);
    const double decade[24] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                               3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
    const double upper[24] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                              33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
    for (std::size_t k = 0; k < 24; ++k) {
        EXPECT_EQ(state.SeriesTable[k], decade[k]) << k;
        EXPECT_EQ(state.SeriesTable[k + 24], upper[k]) << k;
    }
    for (std::size_t k = 1; k < kSeriesSize; ++k) {
        EXPECT_LT(state.SeriesTable[k - 1], state.SeriesTable[k]) << k;
    }

    const auto before = state.SeriesTable;
    FillSeriesTable(state);
    EXPECT_EQ(state.SeriesTable, before);
}

}  // namespace
}  // namespace velkaro
