#pragma once
// Creates one bridge wrapper per device family and starts them all at once, each on a thread of
// its own, in factory order (also the order in which adapter lists are merged): Quillet, Alder,
// Birch, Hazel, Juniper, Rowan, Diradov2, CedarDCv2PID0x1101. A family's start returns after its
// first enumeration, which takes seconds where a device is paced between its reports; so the
// factory waits only for the families it is told to (by default the controller family, whose
// library scanned its adapters when it was loaded), and the others join once they have started.
// A family may also tell, later, of an adapter that was there at its start but could be listed
// only once it answered. At the end the families still starting are waited for, every wrapper is
// stopped, in factory order, before any is destroyed, and they are destroyed last to first.

#include "devices/core/AbstractBridgeWrapper.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kelvor {

class BridgeWrapperFactory {
public:
    using Creator = std::function<std::unique_ptr<AbstractBridgeWrapper>()>;
    /** Called on a family's own thread once its start has ended and takeStarted() can take it
     *  in. It must be quick, safe on any thread, and must not call into the factory. */
    using StartedCallback = std::function<void()>;

    static constexpr std::size_t kWaitForAll = std::numeric_limits<std::size_t>::max();
    /** The controller family comes first; its start does not reach a device. */
    static constexpr std::size_t kControllerFamilies = 1;

    /** Builds and starts the eight family wrappers; returns once the controller family has
     *  started, while the others go on with their first enumeration. */
    BridgeWrapperFactory();
    /** The same over the given creators, in their order (tests inject families here); returns
     *  once the first `waitedFor` of them have started. A creator or start() that throws in one
     *  of those makes the constructor throw that error once every family has ended its start; the
     *  wrappers made are then destroyed without stop(). One that throws in a family not waited
     *  for leaves that family out, with a log line. */
    explicit BridgeWrapperFactory(std::vector<Creator> creators, std::size_t waitedFor = kWaitForAll,
                                  StartedCallback started = {});
    ~BridgeWrapperFactory();

    BridgeWrapperFactory(const BridgeWrapperFactory&) = delete;
    BridgeWrapperFactory& operator=(const BridgeWrapperFactory&) = delete;

    /** Takes in the families whose start has ended since the last call: from now on all() lists
     *  them, in their places. Answers those newly listed, in factory order. Call it from the
     *  thread that uses the wrappers; it never waits for a start. */
    std::vector<AbstractBridgeWrapper*> takeStarted();
    /** The serials that families already taken in reported, since the last call, as adapters there
     *  at their start that could be listed only later; each report also calls the started
     *  callback. Call it from the thread that uses the wrappers. */
    std::vector<std::pair<AbstractBridgeWrapper*, std::string>> takeLateStartAdapters();
    /** The families taken in so far, in factory order. */
    const std::vector<AbstractBridgeWrapper*>& all() const;
    /** Whether a family has not been taken in yet. */
    bool starting() const;
    /** Waits until every family has ended its start, then takes them in (what takeStarted()
     *  answers). */
    std::vector<AbstractBridgeWrapper*> waitForAll();

    /** The creators of the eight family wrappers, in factory order. */
    static std::vector<Creator> defaultCreators();

private:
    struct Start;

    static void run(Start& start, const Creator& create, const StartedCallback& started);
    /** Waits for every start, then destroys what they made, last to first, without stop(). */
    void abandon();
    void destroyLastToFirst();

    StartedCallback m_onStarted;
    std::vector<std::unique_ptr<Start>> m_starts; // one per family, in factory order
    std::vector<AbstractBridgeWrapper*> m_all;
};

} // namespace Kelvor
