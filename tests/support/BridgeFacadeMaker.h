#pragma once
// How tests put the gateway over device families of their own: the facade that Bridge::init() and
// every later re-creation build. An empty maker restores the default factory of all families.

#include <bridgeclient/Bridge.h>

#include <devices/core/UniversalAdapterWrapper.h>

#include <functional>
#include <memory>
#include <utility>

class BridgeFacadeMaker {
public:
    using Maker = std::function<std::unique_ptr<Kelvor::UniversalAdapterWrapper>()>;

    static void install(Maker maker) { Bridge::setWrapperMaker(std::move(maker)); }
};
