#include "velkaro/entries.h"

#include <cmath>
#include <optional>
#include <string>

#include "velkaro/number_text.h"

namespace velkaro {
namespace {

double ReadNumber(WindowServices& window, EntryField field) {
    return TextToNumber(window.ReadEntryField(field));
}

// A plain array: nothing to construct before main or to destroy after it.
constexpr char kErrorTitle[] = "Ошибка";

}  // namespace

std::optional<double> ReadAndCheckEntries(DesignState& state, WindowServices& window) {
    state.R2 = 0;
    state.R3 = 0;
    window.SetReportText("");

    // Every field is read and stored before the first check.
    state.Vin = ReadNumber(window, EntryField::VinT);
    state.Vout = ReadNumber(window, EntryField::VoutT);
    state.Iout = ReadNumber(window, EntryField::ioutT) / 1000;
    state.Vripple = ReadNumber(window, EntryField::vrippleT) / 1000;
    const double Fmin = ReadNumber(window, EntryField::fminT) * 1000;

    const auto reject = [&window](const std::string& prompt,
                                  const std::optional<std::string>& title) {
        window.ShowMessage(prompt, title);
        return std::optional<double>{};
    };
    // The first check that fails is the only one the user hears of.
    if (!(state.Vripple > 0)) {
        return reject("Неправильные данные в поле \"Пульсации\" ", kErrorTitle);
    }
    if (!(Fmin > 0)) {
        return reject("Неправильные данные в поле \"Частота\" ", kErrorTitle);
    }
    if (!(state.Iout > 0)) {
        return reject("Неправильные данные в поле \"Максимальный ток\" ", kErrorTitle);
    }
    if (!(state.Vout > 0)) {
        return reject("Неправильные данные в поле \"Выходное напряжение\" ", kErrorTitle);
    }
    if (!(state.Vin >= 3 && state.Vin <= 40)) {
        return reject("Vin must be 3 to 40 volts", std::nullopt);
    }
    if (!(state.Vsat + state.Vf <= std::fabs(state.Vin - state.Vout))) {
        return reject("No suitable configuration for Vout at this Vin!", std::nullopt);
    }
    return Fmin;
}

}  // namespace velkaro
