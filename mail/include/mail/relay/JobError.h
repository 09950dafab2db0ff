#pragma once
// A refusal of one receiver of a send request: the service's "error", "error_code" and "email".

#include "mail/relay/AbstractError.h"

namespace KelvorREST {

class JobError : public AbstractError {
public:
    JobError() = default;
    explicit JobError(const QByteArray& body);
    explicit JobError(const QJsonObject& object);

    /** Reads "error_code" and "email" only when "error" is there. */
    bool fromJSONObj(const QJsonObject& object) override;

    int errorCode() const { return m_errorCode; }
    QString email() const { return m_email; }

private:
    int m_errorCode = -1;
    QString m_email;
};

} // namespace KelvorREST
