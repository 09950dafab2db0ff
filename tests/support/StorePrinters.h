#pragma once
// How the platform's store outcomes read in a failed assertion: by name, not as a bare number.

#include "platform/Paths.h"

#include <ostream>

namespace platform {

inline void PrintTo(Paths::StoreFound found, std::ostream* out)
{
    switch (found) {
    case Paths::StoreFound::Missing:
        *out << "Missing";
        return;
    case Paths::StoreFound::Own:
        *out << "Own";
        return;
    case Paths::StoreFound::CarriedOver:
        *out << "CarriedOver";
        return;
    case Paths::StoreFound::GaveWay:
        *out << "GaveWay";
        return;
    case Paths::StoreFound::Kept:
        *out << "Kept";
        return;
    case Paths::StoreFound::Unusable:
        *out << "Unusable";
        return;
    }
    *out << "StoreFound(" << static_cast<int>(found) << ")";
}

} // namespace platform
