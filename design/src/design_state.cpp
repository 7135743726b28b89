#include "velkaro/design_state.h"

namespace velkaro {

void InitDesignState(DesignState& state) {
    state.Vsat = 1.0;
    state.Vf = 0.4;
    FillSeriesTable(state);
}

void FillSeriesTable(DesignState& state) {
    // E24 over two decades, in kilohm. Written as decimal literals so each entry is the
    // double nearest its nominal value: the divider search depends on those exact bits.
    // clang-format off
    state.SeriesTable = {
        1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
        3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1,
        10,  11,  12,  13,  15,  16,  18,  20,  22,  24,  27,  30,
        33,  36,  39,  43,  47,  51,  56,  62,  68,  75,  82,  91,
    };
    // clang-format on
}

}  // namespace velkaro
