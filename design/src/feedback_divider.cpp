#include "velkaro/feedback_divider.h"

#include <cmath>
#include <cstddef>

namespace velkaro {

double FindFeedbackDivider(DesignState& state, double Vout) {
    const auto& series = state.SeriesTable;
    double held = 1000 * Vout;
    // A full scan with a strict comparison: among equally near pairs the first visited
    // (smallest R2, then smallest R3) stays.
    for (std::size_t j = 0; j < kSeriesSize; ++j) {
        for (std::size_t i = 0; i < kSeriesSize; ++i) {
            const double candidate = (series[i] / series[j] + 1) * 1.25;
            if (std::fabs(Vout - candidate) < std::fabs(Vout - held)) {
                state.R3 = series[i];
                state.R2 = series[j];
                held = candidate;
            }
        }
    }
    return held;
}

}  // namespace velkaro
