#pragma once
// What one two-bay model states about itself: the codes and names its documents and events
// carry, and the USB ids its enclosures enumerate under.

#include <cstdint>
#include <string>

namespace Kelvor {

class Abstract2BayConstants {
public:
    virtual ~Abstract2BayConstants() = default;
    /** The SubDevice code of the adapter record. */
    virtual int subDevice() const = 0;
    virtual uint16_t vendorID() const = 0;
    virtual uint16_t productID() const = 0;
    /** The ID of the device's one array. */
    virtual uint8_t packageVDID() const = 0;
    /** The name of that array. */
    virtual std::string packageVDName() const = 0;
    /** The array ID every disk names. */
    virtual uint8_t diskPackageVDID() const = 0;
};

} // namespace Kelvor
