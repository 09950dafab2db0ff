#pragma once
// The device logic of Juniper enclosures: the models', with Juniper's feature tests.
// Juniper is always on USB, never in low power, and locks encrypted disks.

#include "devices/twobay/models/ModelAdapterPrivate.h"

#include <string>

namespace Kelvor {
namespace Juniper {

class AdapterPrivate : public ModelAdapterPrivate {
public:
    AdapterPrivate(const std::wstring& path, bool readInputReports);

    bool testOnBoardHDDRequest() const override;
    bool testAssociatedHDDRequest() const override;
    bool testUnitSerialNumberRequest() const override;
    bool testSuspendRequest() const override;
};

} // namespace Juniper
} // namespace Kelvor
