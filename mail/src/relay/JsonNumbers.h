#pragma once
// Whole numbers that the mail relay service sends as JSON numbers or as numeric text.

#include <QJsonValue>

namespace KelvorREST {

/** A value converted as a variant converts it to a whole number (a number rounded, text holding a
 *  64-bit whole number read; anything else 0), then held within [low, high]: the service's values
 *  are outside input, and one beyond the range must not wrap around. */
qint64 jsonNumber(const QJsonValue& value, qint64 low, qint64 high);

} // namespace KelvorREST
