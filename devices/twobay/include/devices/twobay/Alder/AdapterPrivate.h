#pragma once
// The device logic of Alder enclosures: the family's, with the model's feature tests and cache
// reset. Alder asks its enclosure for the link type and the power mode.

#include "devices/twobay/Abstract2BayAdapterPrivate.h"

#include <string>

namespace Kelvor {
namespace Alder {

class AdapterPrivate : public Abstract2BayAdapterPrivate {
public:
    AdapterPrivate(const std::wstring& path, bool readInputReports);
    /** Ends the tasks before this part goes: they call the model's operations. */
    ~AdapterPrivate() override;

    bool testOnBoardHDDRequest() const override;
    bool testAssociatedHDDRequest() const override;
    bool testUnitSerialNumberRequest() const override;
    bool testSuspendRequest() const override;
    bool resetCacheData(bool* changed) override;
};

} // namespace Alder
} // namespace Kelvor
