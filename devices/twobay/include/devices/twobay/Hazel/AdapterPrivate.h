#pragma once
// The device logic of Hazel enclosures: the models', with Hazel's feature tests.
// Hazel is always on USB and never in low power.

#include "devices/twobay/models/ModelAdapterPrivate.h"

#include <string>

namespace Kelvor {
namespace Hazel {

class AdapterPrivate : public ModelAdapterPrivate {
public:
    AdapterPrivate(const std::wstring& path, bool readInputReports);

    bool testOnBoardHDDRequest() const override;
    bool testAssociatedHDDRequest() const override;
    bool testUnitSerialNumberRequest() const override;
    bool testSuspendRequest() const override;
};

} // namespace Hazel
} // namespace Kelvor
