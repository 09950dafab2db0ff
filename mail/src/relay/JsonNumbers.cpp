#include "JsonNumbers.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace KelvorREST {

qint64 jsonNumber(const QJsonValue& value, qint64 low, qint64 high)
{
    if (value.isDouble()) {
        // Rounded half up, as a variant rounds a double to a whole number.
        const double number = std::floor(value.toDouble() + 0.5);
        if (std::isnan(number))
            return 0;
        if (number <= static_cast<double>(low))
            return low;
        if (number >= static_cast<double>(high))
            return high;
        return static_cast<qint64>(number);
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok);
        return ok ? std::clamp(number, low, high) : 0;
    }
    return 0;
}

} // namespace KelvorREST
