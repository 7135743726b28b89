/*
 * Builds the plain-text result of one design as CR LF separated lines: each computed value is
 * rounded, turned to text by NumberToText and given its unit, and step-up adds a fixed R4 line and
 * a space before one kOhm unit. The last line, with the reached voltage, has no trailing CR LF.
 */
#include "velkaro/report.h"

#include <string>

#include "velkaro/number_text.h"

namespace velkaro {
namespace {

std::string Rounded(double value) { return NumberToText(RoundToWhole(value)); }

std::string RoundedTo(double value, double scale) {
    // Rounds to a step of 1/scale: with scale 1000, 0.12345 becomes 123 / 1000 = 0.123; with scale
    // 100, a reached 5.127 V shows as 5.13.
    return NumberToText(RoundToWhole(value * scale) / scale);
}

}  // namespace

std::string ComposeReport(Topology topology, double C1, double Ipk, double R1, double L1, double C2,
                          double R2, double R3, double VoutReached) {
    const bool step_up = topology == Topology::StepUp;
    const std::string crlf = "\r\n";
    std::string report;
    report += "C1=" + Rounded(C1) + " пФ" + crlf;
    // The two topologies' milliampere words differ in their last letter: Cyrillic А
    // for step-down, Latin A for step-up.
    report += "Ipk=" + Rounded(Ipk * 1000) + (step_up ? " мA" : " мА") + crlf;
    report += "R1=" + RoundedTo(R1, 1000) + " Ом" + crlf;
    report += "L1=" + Rounded(L1) + " мкГн (минимум)" + crlf;
    report += "C2=" + Rounded(C2) + " мкф" + crlf;
    if (step_up) report += "R4=180 Ом" + crlf;
    report += "R2=" + NumberToText(R2) + "кОм R3=" + NumberToText(R3) +
              (step_up ? " кОм (" : "кОм (") + RoundedTo(VoutReached, 100) + " вольт)";
    return report;
}

}  // namespace velkaro
