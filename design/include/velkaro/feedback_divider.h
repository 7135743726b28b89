#pragma once

#include "velkaro/design_state.h"

namespace velkaro {

// Chooses R2 and R3 from the series so that 1.25 * (1 + R3 / R2) comes nearest Vout;
// the first pair wins a tie. Gives the voltage reached.
double FindFeedbackDivider(DesignState& state, double Vout);

}  // namespace velkaro
