#pragma once
// An HID model's constants read where the documents, conditions and events this family shares
// with the two-bay family read a two-bay model's.

#include "devices/hid/AbstractHIDLegendConstants.h"
#include "devices/twobay/Abstract2BayConstants.h"

namespace Kelvor {

class HIDLegendConstantsView final : public Abstract2BayConstants {
public:
    /** `constants` outlives the view. */
    explicit HIDLegendConstantsView(const AbstractHIDLegendConstants& constants) : m_constants(constants) {}

    int subDevice() const override { return m_constants.getSubDevice(); }
    uint16_t vendorID() const override { return m_constants.getUSBVendorID(); }
    uint16_t productID() const override { return m_constants.getUSBProductID(); }
    uint8_t packageVDID() const override { return m_constants.getPackageVDID(); }
    std::string packageVDName() const override { return m_constants.getPackageVDName(); }
    uint8_t diskPackageVDID() const override { return m_constants.getPDPackageVDID(); }

private:
    const AbstractHIDLegendConstants& m_constants;
};

} // namespace Kelvor
