/*
 * Adds an error code and an e-mail address to a relay error, both read only when "error" is
 * present.
 */
#include "mail/relay/JobError.h"

namespace KelvorREST {

JobError::JobError(const QByteArray& body)
{
    fromJSONData(body);
}

JobError::JobError(const QJsonObject& object)
{
    fromJSONObj(object);
}

bool JobError::fromJSONObj(const QJsonObject& object)
{
    if (!AbstractError::fromJSONObj(object))
        return false;
    // toInt() gives 0 for text or a fraction, so "12" in quotes becomes 0.
    if (object.contains(QLatin1String("error_code")))
        m_errorCode = object.value(QLatin1String("error_code")).toInt();
    if (object.contains(QLatin1String("email")))
        m_email = object.value(QLatin1String("email")).toString();
    return true;
}

} // namespace KelvorREST
