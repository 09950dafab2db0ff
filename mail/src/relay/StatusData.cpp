/*
 * Fills one status record from a JSON object, given either parsed or as raw bytes; both ways end
 * in fromJSONObj().
 */
#include "mail/relay/StatusData.h"

#include "JsonNumbers.h"

#include <QJsonDocument>

#include <limits>

namespace KelvorREST {

StatusData::StatusData(const QByteArray& body)
{
    fromJSONData(body);
}

StatusData::StatusData(const QJsonObject& object)
{
    fromJSONObj(object);
}

StatusData::~StatusData() = default;

bool StatusData::fromJSONData(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // Unreadable JSON leaves the fields unchanged. Valid JSON that is not an object counts as an
    // empty one: the text fields are emptied and the result is true.
    if (document.isNull())
        return false;
    return fromJSONObj(document.object());
}

bool StatusData::fromJSONObj(const QJsonObject& object)
{
    // A missing key or a value that is not a string gives an empty string, so old text does not
    // survive a second call.
    const auto text = [&object](const char* key) { return object.value(QLatin1String(key)).toString(); };
    m_status = object.value(QLatin1String("status")).toInt();
    m_productID = text("product_id");
    m_language = text("language");
    m_eventID = text("event_id");
    m_installID = text("install_id");
    m_productVersion = text("product_version");
    m_id = jsonNumber(object.value(QLatin1String("id")), std::numeric_limits<qint64>::min(),
                      std::numeric_limits<qint64>::max());
    m_callerIP = text("caller_ip");
    m_data = text("data");
    m_email = text("email");
    m_jobID = text("job_id");
    return true;
}

} // namespace KelvorREST
