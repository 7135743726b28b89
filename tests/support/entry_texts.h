#pragma once

#include <ostream>
#include <string>

#include "velkaro/design_types.h"

namespace velkaro::testing {

// The fields in the order the window lays them out and a press reads them.
inline constexpr EntryField kEntryFields[] = {EntryField::VinT, EntryField::VoutT,
                                              EntryField::ioutT, EntryField::vrippleT,
                                              EntryField::fminT};

// The five texts of one press, as typed; unless given, the ones the window starts with.
struct EntryTexts {
    std::string vin = "12";
    std::string vout = "5";
    std::string iout = "500";
    std::string ripple = "1";
    std::string fmin = "44";

    std::string& operator[](EntryField field) {
        switch (field) {
            case EntryField::VinT:
                return vin;
            case EntryField::VoutT:
                return vout;
            case EntryField::ioutT:
                return iout;
            case EntryField::vrippleT:
                return ripple;
            case EntryField::fminT:
                break;
        }
        return fmin;
    }
    const std::string& operator[](EntryField field) const {
        return const_cast<EntryTexts&>(*this)[field];
    }

    // How a failing case names itself: "12 | 5 | 500 | 1 | 44".
    friend std::ostream& operator<<(std::ostream& out, const EntryTexts& e) {
        return out << e.vin << " | " << e.vout << " | " << e.iout << " | " << e.ripple << " | "
                   << e.fmin;
    }
};

}  // namespace velkaro::testing
