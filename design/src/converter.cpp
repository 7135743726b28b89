#include "velkaro/converter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "velkaro/entries.h"
#include "velkaro/feedback_divider.h"
#include "velkaro/number_text.h"
#include "velkaro/report.h"

namespace velkaro {
namespace {

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// An empty table finds no divider and reports "R2=0кОм R3=0кОм" without a word.
[[maybe_unused]] bool SeriesTableFilled(const DesignState& state) {
    return std::ranges::all_of(state.SeriesTable, [](double value) { return value > 0; });
}

}  // namespace

// The data sheet's design equations, each operation in the association written: the
// warning threshold and the reported figures depend on the exact bits.
void CalculateConverter(DesignState& state, WindowServices& window) {
    assert(SeriesTableFilled(state) && "InitDesignState must run before the first press");
    const std::optional<double> accepted = ReadAndCheckEntries(state, window);
    if (!accepted) return;
    const double Fmin = *accepted;
    const double Vin = state.Vin;
    const double Vout = state.Vout;
    const double Iout = state.Iout;
    const double Vripple = state.Vripple;
    const double Vsat = state.Vsat;
    const double Vf = state.Vf;

    const double VoutReached = FindFeedbackDivider(state, Vout);

    const Topology topology = Vout > Vin ? Topology::StepUp : Topology::StepDown;
    const bool step_up = topology == Topology::StepUp;
    window.ShowSchematic(topology);

    const double TonToffRatio =
        step_up ? ((Vout + Vf) - Vin) / (Vin - Vsat) : (Vout + Vf) / ((Vin - Vsat) - Vout);
    const double Period = 1 / Fmin;
    const double Toff = Period / (TonToffRatio + 1);
    const double Ton = Period - Toff;
    const double C1 = ((4.0 * 0.00001) * Ton) * 1000000000000;
    const double Ipk = step_up ? (2.0 * Iout) * (TonToffRatio + 1) : 2.0 * Iout;
    const double R1 = 0.3 / Ipk;
    const double L1 = step_up ? (((Vin - Vsat) / Ipk) * Ton) * 1000000
                              : ((((Vin - Vsat) - Vout) / Ipk) * Ton) * 1000000;
    const double C2 = step_up ? (9 * ((Iout * Ton) / Vripple)) * 1000000
                              : ((Ipk * Period) / (8.0 * Vripple)) * 1000000;
    const double IpkMilliamperes = Ipk * 1000;

    // Entries of absurd magnitude pass the checks and can overflow a figure; an "inf"
    // in the report would be a wrong answer, so the press ends with this box instead.
    // The divider search starts from 1000 * Vout: past the double range it keeps the pair
    // that wins a rounding tie, not the nearest one.
    if (!AllFinite({1000 * Vout, TonToffRatio, Period, Toff, Ton, C1, Ipk, R1, L1, C2,
                    IpkMilliamperes, R1 * 1000, VoutReached * 100})) {
        window.ShowMessage("Результат расчёта вне допустимого диапазона", "Ошибка");
        return;
    }

    if (IpkMilliamperes > 1500) {
        window.ShowMessage(
            "Switch peak current " + NumberToText(IpkMilliamperes) + "mA exceeds 1500mA limit!",
            "Внимание!");
    }

    window.SetReportText(
        ComposeReport(topology, C1, Ipk, R1, L1, C2, state.R2, state.R3, VoutReached));
}

}  // namespace velkaro
