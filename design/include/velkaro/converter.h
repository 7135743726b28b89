#pragma once

#include "velkaro/design_state.h"
#include "velkaro/window_services.h"

namespace velkaro {

// One press of the Calculate button. The state must have been through InitDesignState.
void CalculateConverter(DesignState& state, WindowServices& window);

}  // namespace velkaro
