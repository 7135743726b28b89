/*
 * Times the feedback divider search and a whole Calculate press on the default entries, both on a
 * state prepared by InitDesignState, whose filled series table each of them needs.
 */
#include <benchmark/benchmark.h>

#include "recording_window.h"
#include "velkaro/converter.h"
#include "velkaro/design_state.h"
#include "velkaro/feedback_divider.h"

namespace {

void BM_FindFeedbackDivider(benchmark::State& run) {
    velkaro::DesignState state;
    velkaro::InitDesignState(state);
    double wanted = 5;
    for (auto _ : run) {
        benchmark::DoNotOptimize(wanted);
        benchmark::DoNotOptimize(velkaro::FindFeedbackDivider(state, wanted));
    }
}
BENCHMARK(BM_FindFeedbackDivider);

// A whole press on the default entries, against a window that only records.
void BM_CalculateConverter(benchmark::State& run) {
    velkaro::DesignState state;
    velkaro::InitDesignState(state);
    velkaro::testing::RecordingWindow window;
    for (auto _ : run) {
        // Cleared each round so the recording does not grow across iterations and every press is
        // timed from the same start.
        window.events.clear();
        velkaro::CalculateConverter(state, window);
        benchmark::DoNotOptimize(window.events.data());
    }
}
BENCHMARK(BM_CalculateConverter);

}  // namespace
