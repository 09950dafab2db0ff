/*
 * Reads the "error" member that marks a relay reply as an error.
 */
#include "mail/relay/AbstractError.h"

#include <QJsonDocument>

namespace KelvorREST {

AbstractError::~AbstractError() = default;

bool AbstractError::fromJSONObj(const QJsonObject& object)
{
    if (!object.contains(QLatin1String("error")))
        return false;
    // A value that is not text leaves the description empty but still counts as an error.
    m_description = object.value(QLatin1String("error")).toString();
    return true;
}

bool AbstractError::fromJSONData(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isNull())
        return false;
    // A JSON array gives an empty object here, hence false.
    return fromJSONObj(document.object());
}

} // namespace KelvorREST
