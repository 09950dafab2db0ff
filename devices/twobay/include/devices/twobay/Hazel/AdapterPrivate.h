#pragma once
// The device logic of Hazel enclosures: the family's, with the model's feature tests and cache
// reset. Hazel is always on USB and never in low power.

#include "devices/twobay/Abstract2BayAdapterPrivate.h"

#include <string>

namespace Kelvor {
namespace Hazel {

class AdapterPrivate : public Abstract2BayAdapterPrivate {
public:
    AdapterPrivate(const std::wstring& path, bool readInputReports);
    /** Ends the tasks before this part goes: they call the model's operations. */
    ~AdapterPrivate() override;

    uint8_t claimInterfaceType() const override;
    uint8_t claimPowerModeState() const override;
    bool testOnBoardHDDRequest() const override;
    bool testAssociatedHDDRequest() const override;
    bool testUnitSerialNumberRequest() const override;
    bool testSuspendRequest() const override;
    bool resetCacheData(bool* changed) override;
};

} // namespace Hazel
} // namespace Kelvor
