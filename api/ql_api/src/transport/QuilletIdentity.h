#pragma once
// What identifies the controller maker's devices: the vendor text, the PCI vendor id (also the
// driver's default sub-vendor id) and the product texts of its configuration devices and of
// the enclosures' USB bridges.

#include <cstdint>

namespace ql::identity {
constexpr const char* kVendor = "QUILLET";                 // INQUIRY vendor, any case
constexpr const char* kVendorProperty = "Quillet";         // "Vendor Identification", exactly
constexpr uint16_t kPciVendorId = 0x1D7A;
constexpr const char* kChipConfigProduct = "QR3500-1D7A";  // the SATA RAID chip's configuration device
constexpr const char* kChipFamilyConfigProduct = "QR35 Config";
constexpr const char* kBridgeProducts[] = {"Spruce USB3.1", "Sequoia USB3.1", "Hexvane USB3.1", "Dodvane USB3.1"};
constexpr const char* kDextNamePrefix = "com_kelvor_dext_qlumi";
}  // namespace ql::identity
