#pragma once
// What one HID enclosure model states about itself: the SubDevice code of its records and events,
// the USB ids its enclosures enumerate under, and its one array's id and name.

#include <cstdint>
#include <string>

namespace Kelvor {

class AbstractHIDLegendConstants {
public:
    virtual ~AbstractHIDLegendConstants() = default;
    /** The SubDevice code written into adapter records and events. */
    virtual int getSubDevice() const = 0;
    virtual uint16_t getUSBVendorID() const = 0;
    virtual uint16_t getUSBProductID() const = 0;
    /** The ID of the enclosure's one array ("ID" of its record, "DeviceID" of its events). */
    virtual uint8_t getPackageVDID() const = 0;
    /** The name of that array. */
    virtual std::string getPackageVDName() const = 0;
    /** The array ID every disk record names. */
    virtual uint8_t getPDPackageVDID() const = 0;
};

} // namespace Kelvor
