#pragma once
// One stored row of the event store.

#include <cstdint>
#include <string>

namespace Telemetry {

struct Event {
    int32_t id = 0;
    std::string request_type;
    std::string payload;
    std::string status;
    /** Empty for rows of the stream table. */
    std::string optional_headers;
};

} // namespace Telemetry
