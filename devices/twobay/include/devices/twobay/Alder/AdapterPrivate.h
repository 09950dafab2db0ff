#pragma once
// The device logic of Alder enclosures: the models', with Alder's feature tests.
// Alder asks its enclosure for the link type and the power mode.

#include "devices/twobay/models/ModelAdapterPrivate.h"

#include <string>

namespace Kelvor {
namespace Alder {

class AdapterPrivate : public ModelAdapterPrivate {
public:
    AdapterPrivate(const std::wstring& path, bool readInputReports);

    bool testOnBoardHDDRequest() const override;
    bool testAssociatedHDDRequest() const override;
    bool testUnitSerialNumberRequest() const override;
    bool testSuspendRequest() const override;
};

} // namespace Alder
} // namespace Kelvor
