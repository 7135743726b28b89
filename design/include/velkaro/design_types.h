#pragma once

#include <cstddef>

namespace velkaro {

// The five entry fields, in the order a press reads them.
enum class EntryField { VinT, VoutT, ioutT, vrippleT, fminT };

enum class Topology { StepDown, StepUp };

// E24 over two decades.
inline constexpr std::size_t kSeriesSize = 48;

}  // namespace velkaro
