#pragma once
// A failed step of the mail relay client: the HTTP status (0 when no reply came) and what the
// service put in "error", "error_code" and "delay" (seconds until the step may be tried again).

#include "mail/relay/AbstractError.h"

namespace KelvorREST {

class GeneralResponseError : public AbstractError {
public:
    GeneralResponseError() = default;
    /** Status `status`, then the body read as JSON; a body that is not JSON leaves the defaults. */
    GeneralResponseError(const QByteArray& body, int status);
    GeneralResponseError(const QJsonObject& object, int status);

    /** Reads "error_code" and "delay" only when "error" is there. */
    bool fromJSONObj(const QJsonObject& object) override;

    int responseStatusCode() const { return m_status; }
    void setResponseStatusCode(int status) { m_status = status; }
    int errorCode() const { return m_errorCode; }
    int delay() const { return m_delay; }

private:
    int m_status = -1;
    int m_errorCode = -1;
    int m_delay = 0;
};

} // namespace KelvorREST
