#include "JsonNumbers.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>

namespace KelvorREST {

qint64 jsonNumber(const QJsonValue& value, qint64 low, qint64 high)
{
    if (value.isDouble()) {
        const double number = std::trunc(value.toDouble());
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
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return std::clamp(number, low, high);
        // Digits beyond the 64-bit range still name a very large (or very small) number.
        const QString text = value.toString().trimmed();
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        if (digits.match(text).hasMatch())
            return text.startsWith(QLatin1Char('-')) ? low : high;
    }
    return 0;
}

} // namespace KelvorREST
