#pragma once
// The mail relay service's answer to a send request: the job id, the receivers it refused and the
// hash it gave each address.

#include "mail/relay/JobError.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

namespace KelvorREST {

class SendMessageResponse {
public:
    using EmailHash = QPair<QString, QString>; // e-mail address, hash

    SendMessageResponse() = default;
    explicit SendMessageResponse(const QByteArray& body);
    virtual ~SendMessageResponse();
    SendMessageResponse(const SendMessageResponse&) = default;
    SendMessageResponse& operator=(const SendMessageResponse&) = default;

    /** False, and nothing changed, for text that is not JSON. */
    virtual bool fromJSON(const QByteArray& body);

    QString jobID() const { return m_jobID; }
    QVector<JobError> errorList() const { return m_errorList; }
    QVector<EmailHash> emailList() const { return m_emailList; }

private:
    QString m_jobID;
    QVector<JobError> m_errorList;
    QVector<EmailHash> m_emailList;
};

} // namespace KelvorREST
