#pragma once
// The device logic both HID enclosure models share: the family's, with the models' feature tests
// (read from the cache alone) and their full cache refresh.

#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"

#include <string>

namespace Kelvor {

class HIDLegendModelAdapterPrivate : public AbstractHIDLegendAdapterPrivate {
public:
    using AbstractHIDLegendAdapterPrivate::AbstractHIDLegendAdapterPrivate;

    /** Not in low power. */
    bool testOnBoardHDDRequest() const override;
    /** JBOD with a unit serial. */
    bool testAssociatedHDDRequest() const override;
    /** Not in low power, and not an offline RAID 0. */
    bool testUnitSerialNumberRequest() const override;
    /** Not in low power, and JBOD, or RAID 0 or 1 whose array is neither offline nor unknown. */
    bool testSuspendRequest() const override;
    /** The whole cache read again; false, with the cache untouched, while the controller's
     *  description is incomplete or the RAID state cannot be read. Under cacheMutex, exclusive. */
    bool resetCacheData(bool* changed) override;
};

} // namespace Kelvor
