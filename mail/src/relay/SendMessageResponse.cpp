/*
 * Reads the service's answer to a send request: a job id, a list of errors and a list of addresses
 * with their hashes.
 */
#include "mail/relay/SendMessageResponse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace KelvorREST {

SendMessageResponse::SendMessageResponse(const QByteArray& body)
{
    fromJSON(body);
}

SendMessageResponse::~SendMessageResponse() = default;

bool SendMessageResponse::fromJSON(const QByteArray& body)
{
    // Nothing is touched until the parse has succeeded, so unreadable JSON leaves the earlier
    // values in place.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isNull())
        return false;
    const QJsonObject object = document.object();
    // Without the key the earlier job id stays, while both lists below are rebuilt even when their
    // keys are missing.
    if (object.contains(QLatin1String("job_id")))
        m_jobID = object.value(QLatin1String("job_id")).toString();

    m_errorList.clear();
    const QJsonArray errors = object.value(QLatin1String("error_list")).toArray();
    for (const QJsonValue& element : errors) {
        JobError error;
        // Entries that JobError refuses are skipped, so the list can be shorter than the array.
        if (error.fromJSONObj(element.toObject()))
            m_errorList.append(error);
    }

    m_emailList.clear();
    const QJsonArray emails = object.value(QLatin1String("email_list")).toArray();
    for (const QJsonValue& element : emails) {
        const QJsonObject entry = element.toObject();
        m_emailList.append(
            {entry.value(QLatin1String("email")).toString(), entry.value(QLatin1String("hash")).toString()});
    }
    return true;
}

} // namespace KelvorREST
