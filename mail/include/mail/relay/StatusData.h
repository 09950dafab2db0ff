#pragma once
// One record of a job-status reply of the mail relay service.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace KelvorREST {

class StatusData {
public:
    StatusData() = default;
    explicit StatusData(const QByteArray& body);
    explicit StatusData(const QJsonObject& object);
    virtual ~StatusData();
    StatusData(const StatusData&) = default;
    StatusData& operator=(const StatusData&) = default;

    /** Parses the body and reads its object; false for text that is not JSON. */
    virtual bool fromJSONData(const QByteArray& body);
    /** Reads every key; absent or mistyped values give 0 or empty text. Always true. */
    virtual bool fromJSONObj(const QJsonObject& object);

    int status() const { return m_status; }
    QString productID() const { return m_productID; }
    QString language() const { return m_language; }
    QString eventID() const { return m_eventID; }
    QString installID() const { return m_installID; }
    QString productVersion() const { return m_productVersion; }
    qint64 id() const { return m_id; }
    QString callerIP() const { return m_callerIP; }
    QString data() const { return m_data; }
    QString email() const { return m_email; }
    QString jobID() const { return m_jobID; }

private:
    int m_status = 4;
    QString m_productID;
    QString m_language;
    QString m_eventID;
    QString m_installID;
    QString m_productVersion;
    qint64 m_id = -1;
    QString m_callerIP;
    QString m_data;
    QString m_email;
    QString m_jobID;
};

} // namespace KelvorREST
