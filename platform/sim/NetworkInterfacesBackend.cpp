// platform::NetworkInterfaces served by the simulated machine: the Ethernet addresses its
// description names, else those of the computer it runs on (Linux's packet-family addresses,
// where the system the program was made for lists link-layer ones).
#include "World.h"

#include "platform/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <linux/if_arp.h>
#include <linux/if_packet.h>
#include <sys/socket.h>

namespace platform {

std::optional<std::vector<LinkLayerAddress>> NetworkInterfaces::linkLayerAddresses()
{
    std::vector<LinkLayerAddress> addresses;
    if (const auto described = sim::World::instance().host().state().ethernet) {
        for (const std::vector<uint8_t>& address : *described) {
            if (addresses.size() == kMaxInterfaces)
                break;
            addresses.push_back({"en" + std::to_string(addresses.size()), kEthernet, address});
        }
        return addresses;
    }
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return std::nullopt;
    for (const ifaddrs* entry = list; entry && addresses.size() < kMaxInterfaces; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET)
            continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        const size_t length = std::min<size_t>(link->sll_halen, sizeof link->sll_addr);
        // Only Ethernet gets the system's Ethernet type code; the caller keeps those alone.
        const uint8_t type = link->sll_hatype == ARPHRD_ETHER ? kEthernet : 0;
        addresses.push_back({entry->ifa_name ? entry->ifa_name : "", type,
                             std::vector<uint8_t>(link->sll_addr, link->sll_addr + length)});
    }
    ::freeifaddrs(list);
    return addresses;
}

} // namespace platform
