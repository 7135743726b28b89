#pragma once

#include <array>

#include "velkaro/design_types.h"

namespace velkaro {

// What a design calculation works on and what outlives it: one per main window.
// Every number starts at 0; InitDesignState gives the device constants and the series.
struct DesignState {
    double Vin = 0;                                 // volt
    double Vout = 0;                                // volt, wanted output
    double Iout = 0;                                // ampere
    double Vripple = 0;                             // volt
    double Vsat = 0;                                // volt, output switch saturation
    double Vf = 0;                                  // volt, rectifier forward drop
    double R2 = 0;                                  // kilohm, pin 5 to ground
    double R3 = 0;                                  // kilohm, output to pin 5
    std::array<double, kSeriesSize> SeriesTable{};  // kilohm, E24 over two decades
};

void InitDesignState(DesignState& state);
void FillSeriesTable(DesignState& state);

}  // namespace velkaro
