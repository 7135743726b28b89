#pragma once

#include <optional>
#include <string>

#include "velkaro/design_state.h"
#include "velkaro/window_services.h"

namespace velkaro {

// Empties R2, R3 and the report, reads the five fields into the state and checks them.
// Gives Fmin in hertz when accepted; nothing when a check failed and its box was shown.
std::optional<double> ReadAndCheckEntries(DesignState& state, WindowServices& window);

// Chooses R2 and R3 from the series so that 1.25 * (1 + R3 / R2) comes nearest Vout;
// the first pair wins a tie. Gives the voltage reached.
double FindFeedbackDivider(DesignState& state, double Vout);

std::string ComposeReport(Topology topology, double C1, double Ipk, double R1, double L1, double C2,
                          double R2, double R3, double VoutReached);

// One press of the Calculate button.
void CalculateConverter(DesignState& state, WindowServices& window);

}  // namespace velkaro
