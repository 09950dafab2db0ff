#pragma once
// The device logic of Birch enclosures: the models', with Birch's feature tests.
// Birch is always on USB and asks for its power mode.

#include "devices/twobay/models/ModelAdapterPrivate.h"

#include <string>

namespace Kelvor {
namespace Birch {

class AdapterPrivate : public ModelAdapterPrivate {
public:
    AdapterPrivate(const std::wstring& path, bool readInputReports);

    bool testOnBoardHDDRequest() const override;
    bool testAssociatedHDDRequest() const override;
    bool testUnitSerialNumberRequest() const override;
    bool testSuspendRequest() const override;
};

} // namespace Birch
} // namespace Kelvor
