#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velkaro::testing {

// A report as the calculation writes it: its lines joined with CR LF, none after the last.
inline std::string ReportLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) text += "\r\n";
        text += lines[k];
    }
    return text;
}

}  // namespace velkaro::testing
