/*
 * Adds the HTTP status, error code and retry delay to a relay error; the status is kept even when
 * the body cannot be parsed.
 */
#include "mail/relay/GeneralResponseError.h"

#include "JsonNumbers.h"

#include <climits>

namespace KelvorREST {

GeneralResponseError::GeneralResponseError(const QByteArray& body, int status) : m_status(status)
{
    fromJSONData(body);
}

GeneralResponseError::GeneralResponseError(const QJsonObject& object, int status) : m_status(status)
{
    fromJSONObj(object);
}

bool GeneralResponseError::fromJSONObj(const QJsonObject& object)
{
    if (!AbstractError::fromJSONObj(object))
        return false;
    if (object.contains(QLatin1String("error_code")))
        m_errorCode = object.value(QLatin1String("error_code")).toInt();
    // Unlike error_code, the delay may also come as text: "30" gives 30, and 2.5 rounds to 3.
    if (object.contains(QLatin1String("delay")))
        m_delay = static_cast<int>(jsonNumber(object.value(QLatin1String("delay")), INT_MIN, INT_MAX));
    return true;
}

} // namespace KelvorREST
