#pragma once
// The machine's network interfaces: the link-layer (hardware) address of each, with the
// interface's type code as the system numbers it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct LinkLayerAddress {
    std::string interfaceName;
    /** The interface type code: NetworkInterfaces::kEthernet for Ethernet. */
    uint8_t interfaceType = 0;
    std::vector<uint8_t> address;
};

class NetworkInterfaces {
public:
    static constexpr uint8_t kEthernet = 6;
    static constexpr size_t kMaxInterfaces = 256;

    /** The link-layer addresses in the system's order, at most kMaxInterfaces; nothing when the
     *  list cannot be read. */
    static std::optional<std::vector<LinkLayerAddress>> linkLayerAddresses();
};

} // namespace platform
