#pragma once
// The tests' way to a device facade or a factory over families of their own making, which the
// program itself never builds.

#include "devices/core/BridgeWrapperFactory.h"
#include "devices/core/UniversalAdapterWrapper.h"

#include <memory>
#include <utility>
#include <vector>

namespace Kelvor {

class FamilyInjection {
public:
    static std::unique_ptr<UniversalAdapterWrapper> facade(std::vector<BridgeWrapperFactory::Creator> creators)
    {
        return std::unique_ptr<UniversalAdapterWrapper>(new UniversalAdapterWrapper(std::move(creators)));
    }
    static std::unique_ptr<BridgeWrapperFactory> factory(std::vector<BridgeWrapperFactory::Creator> creators)
    {
        return std::unique_ptr<BridgeWrapperFactory>(new BridgeWrapperFactory(std::move(creators)));
    }
    static std::vector<BridgeWrapperFactory::Creator> defaultCreators()
    {
        return BridgeWrapperFactory::defaultCreators();
    }
};

} // namespace Kelvor
