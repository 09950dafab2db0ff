#pragma once
// The HTTPS posts of request bodies to the telemetry services. Certificates and host names are
// always verified; every post is bounded by a connect and a transfer time-out, and the start-up
// and TelemetryFlush runs by a moment of their own (SenderControl.h).

#include <string>

namespace Telemetry {

/** The endpoint address of the stream service (`kinesis`) or the data-collection service. */
std::string getURL(const std::string& requestType, const std::string& environment, bool kinesis);

/** Posts the body (PUT to the stream service, POST to the data-collection service) and returns
 *  the HTTP status code, 0 when no answer arrived, -1 when an error interrupted the request. */
long sendPostRequest(std::string requestType, std::string body, std::string environment, bool kinesis);

/** Whether something answers plain HTTP on the loopback proxy port; probed on every call. */
bool isProxyEnabled();

} // namespace Telemetry
