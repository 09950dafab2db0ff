#pragma once
// Whole numbers that the mail relay service sends as JSON numbers or as numeric text.

#include <QJsonValue>

namespace KelvorREST {

/** A number, or text holding a whole number, as a whole number held within [low, high]; anything
 *  else gives 0. The service's values are outside input: a huge one must not overflow. */
qint64 jsonNumber(const QJsonValue& value, qint64 low, qint64 high);

} // namespace KelvorREST
