#pragma once
// The device logic of Birch enclosures: the family's, with the model's feature tests and cache
// reset. Birch is always on USB and asks for its power mode.

#include "devices/twobay/Abstract2BayAdapterPrivate.h"

#include <string>

namespace Kelvor {
namespace Birch {

class AdapterPrivate : public Abstract2BayAdapterPrivate {
public:
    AdapterPrivate(const std::wstring& path, bool readInputReports);
    /** Ends the tasks before this part goes: they call the model's operations. */
    ~AdapterPrivate() override;

    uint8_t claimInterfaceType() const override;
    bool testOnBoardHDDRequest() const override;
    bool testAssociatedHDDRequest() const override;
    bool testUnitSerialNumberRequest() const override;
    bool testSuspendRequest() const override;
    bool resetCacheData(bool* changed) override;
};

} // namespace Birch
} // namespace Kelvor
