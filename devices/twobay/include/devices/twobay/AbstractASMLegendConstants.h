#pragma once
// What one LED-controller model states about itself: the SubDevice code its documents carry and
// the USB ids its drives enumerate under.

#include <cstdint>
#include <string>

namespace Kelvor {

class AbstractASMLegendConstants {
public:
    virtual ~AbstractASMLegendConstants() = default;
    /** The SubDevice code of the adapter record. */
    virtual int subDevice() const = 0;
    virtual uint16_t vendorID() const = 0;
    virtual uint16_t productID() const = 0;
    virtual uint8_t packageVDID() const = 0;
    virtual std::string packageVDName() const = 0;
};

} // namespace Kelvor
