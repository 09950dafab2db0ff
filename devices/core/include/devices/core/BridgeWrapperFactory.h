#pragma once
// Creates one bridge wrapper per device family and starts them all at once, each on a thread of
// its own, in factory order (also the order in which adapter lists are merged): Quillet, Alder,
// Birch, Hazel, Juniper, Rowan, Diradov2, CedarDCv2PID0x1101. A family's start returns after its
// first enumeration, so once the constructor returns every device present at start-up is known.
// At the end every wrapper is stopped, in factory order, before any is destroyed, and they are
// destroyed last to first.

#include "devices/core/AbstractBridgeWrapper.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kelvor {

class BridgeWrapperFactory {
public:
    using Creator = std::function<std::unique_ptr<AbstractBridgeWrapper>()>;

    /** Builds and starts the eight family wrappers; returns when all have started. A creator or
     *  start() that throws makes the constructor throw that error once the families not yet
     *  collected have finished their start; every wrapper made is then destroyed without stop(). */
    BridgeWrapperFactory();
    ~BridgeWrapperFactory();

    BridgeWrapperFactory(const BridgeWrapperFactory&) = delete;
    BridgeWrapperFactory& operator=(const BridgeWrapperFactory&) = delete;

    /** The wrappers, in factory order. */
    const std::vector<AbstractBridgeWrapper*>& all() const;

private:
    friend class UniversalAdapterWrapper;
    friend class FamilyInjection; // tests: families of their own
    /** The same over the given creators, in their order. */
    explicit BridgeWrapperFactory(std::vector<Creator> creators);
    /** The creators of the eight family wrappers, in factory order. */
    static std::vector<Creator> defaultCreators();

    std::vector<std::unique_ptr<AbstractBridgeWrapper>> m_wrappers;
    std::vector<AbstractBridgeWrapper*> m_all;
};

} // namespace Kelvor
