#pragma once
// One request to the enclosure firmware's OEM data, as the bridge keeps it between requests.

#include <cstdint>

struct _Kelvor_Data {
    uint8_t type;
    uint8_t value;
    uint8_t id;
    uint8_t force;
};
