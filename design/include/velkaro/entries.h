#pragma once

#include <optional>

#include "velkaro/design_state.h"
#include "velkaro/window_services.h"

namespace velkaro {

// Empties R2, R3 and the report, reads the five fields into the state and checks them.
// Gives Fmin in hertz when accepted; nothing when a check failed and its box was shown.
std::optional<double> ReadAndCheckEntries(DesignState& state, WindowServices& window);

}  // namespace velkaro
