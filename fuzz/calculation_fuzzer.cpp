// Feeds arbitrary texts into the five fields and runs a whole press: nothing may crash,
// every field reads as a finite number, and no text the user would see may hold "inf"
// or "nan".
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "entry_texts.h"
#include "recording_window.h"
#include "velkaro/converter.h"
#include "velkaro/design_state.h"
#include "velkaro/number_text.h"

namespace {

void RequireClean(const std::string& text) {
    if (text.find("inf") != std::string::npos || text.find("nan") != std::string::npos) {
        std::fprintf(stderr, "non-finite figure shown: %s\n", text.c_str());
        std::abort();
    }
}

void RequireFiniteReading(const std::string& field) {
    if (!std::isfinite(velkaro::TextToNumber(field))) {
        std::fprintf(stderr, "field read as a non-finite number: %s\n", field.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fields are the input's lines, in the order the window reads them.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    velkaro::testing::RecordingWindow window;
    std::size_t start = 0;
    for (const velkaro::EntryField field : velkaro::testing::kEntryFields) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        window.entries[field] =
            start < input.size() ? std::string(input.substr(start, end - start)) : std::string();
        start = end + 1;
        RequireFiniteReading(window.entries[field]);
    }

    velkaro::DesignState state;
    velkaro::InitDesignState(state);
    velkaro::CalculateConverter(state, window);
    for (const auto& event : window.events) {
        RequireClean(event.text);
        if (event.title) RequireClean(*event.title);
    }
    return 0;
}
