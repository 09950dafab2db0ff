/*
 * Parses a JSON array of status records, turning each element into one StatusData.
 */
#include "mail/relay/MailStatusResponse.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace KelvorREST {

MailStatusResponse::MailStatusResponse(const QByteArray& body)
{
    fromJSON(body);
}

MailStatusResponse::~MailStatusResponse() = default;

bool MailStatusResponse::fromJSON(const QByteArray& body)
{
    // Cleared first, so a failed parse leaves no old records; a document that is not an array
    // gives an empty list and true.
    m_data.clear();
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isNull())
        return false;
    const QJsonArray records = document.array();
    for (const QJsonValue& element : records)
        m_data.append(StatusData(element.toObject()));
    return true;
}

} // namespace KelvorREST
