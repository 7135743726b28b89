#pragma once

#include <string>

#include "velkaro/design_types.h"

namespace velkaro {

// The report's lines, joined with CR LF: the five parts, R4 for step-up, then the divider.
std::string ComposeReport(Topology topology, double C1, double Ipk, double R1, double L1, double C2,
                          double R2, double R3, double VoutReached);

}  // namespace velkaro
