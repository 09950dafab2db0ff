#pragma once
// The mail relay service's answer to a job-status request: one record per message of the job.

#include "mail/relay/StatusData.h"

#include <QByteArray>
#include <QVector>

namespace KelvorREST {

class MailStatusResponse {
public:
    MailStatusResponse() = default;
    explicit MailStatusResponse(const QByteArray& body);
    virtual ~MailStatusResponse();
    MailStatusResponse(const MailStatusResponse&) = default;
    MailStatusResponse& operator=(const MailStatusResponse&) = default;

    /** Reads the records of a top-level array (an object gives none); false for text that is not
     *  JSON. */
    virtual bool fromJSON(const QByteArray& body);

    QVector<StatusData> data() const { return m_data; }

private:
    QVector<StatusData> m_data;
};

} // namespace KelvorREST
