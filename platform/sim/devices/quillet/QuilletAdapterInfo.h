#pragma once
// The adapter part of the simulated controller: its identity and limits, the 304-byte adapter
// information record built from them, and the handlers of the adapter requests.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::sim {

class QuilletController;

/** PCI vendor id of the controller maker, also the driver's default sub-vendor id. */
constexpr uint16_t kQuilletPciVendor = 0x1D7A;

struct QuilletAdapterIdentity {
    std::array<uint32_t, 4> driverVersion {1, 11, 20, 0};
    std::array<uint16_t, 4> firmwareVersion {3, 2, 0, 41};
    std::array<uint16_t, 4> bootLoaderVersion {1, 0, 0, 7};
    uint16_t vendor = kQuilletPciVendor;
    uint16_t subVendor = kQuilletPciVendor;
    uint16_t device = 0x6320;
    uint16_t subDevice = 0x0001;
    uint8_t portCount = 8;
    uint8_t featureFlags = 0x01;
    uint8_t alarmSupport = 1;
    uint8_t revision = 1;
    uint8_t maxPDPerVD = 8;
    uint16_t supportStripeSize = 0x007F;
    uint32_t advancedFeatures = 0x40002000;
    uint8_t maxPDPerArray = 8;
    uint8_t maxParityDisks = 2;
    uint8_t maxDG = 8;
    uint8_t maxBlock = 64;
    uint8_t maxHD = 8;
    uint8_t maxExpander = 0;
    uint8_t maxPM = 0;
    uint8_t maxVD = 8;
    uint16_t supportRAIDMode = 0x0177;  // RAID 0, 1, 10, 5, 6, 50, 60
    uint16_t maxPD = 8;
    uint16_t maxTransferKB = 64;
    uint16_t maxBlockExt = 0;
    uint8_t crossInfoLimit = 0;
    uint32_t advancedFeatures2 = 0x00000006;
    std::string serial = "QL0000000001";  // at most 20 bytes
};

namespace quillet_adapter_info {
constexpr size_t kSize = 304;
constexpr size_t kSerialLength = 20;
}  // namespace quillet_adapter_info

/** The record as the firmware answers the adapter-information request (F0 01). */
std::vector<uint8_t> buildAdapterInfo(const QuilletAdapterIdentity& identity);

/** Registers the adapter requests' handlers. */
void registerQuilletAdapterHandlers(QuilletController& controller);

}  // namespace platform::sim
