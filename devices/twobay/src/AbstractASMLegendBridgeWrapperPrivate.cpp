/*
 * Keeps a cache of adapters keyed by drive serial and serves information queries, commands and
 * direct lighting from it. start fills the cache from a discovery and registers hot-plug handlers
 * that rebuild it through updateAdapters; stop ends the observer, then empties the cache. m_lock
 * guards the map: lookups and lighting share it, while replacing the cache takes it exclusively.
 * Lookups return shared references, so callers work on an adapter after the lock is released.
 * sendCommand acts on the serial stored by selectAdapter, so a selection has to come first.
 */
#include "devices/twobay/AbstractASMLegendBridgeWrapperPrivate.h"

#include "devices/core/AnswerBuffer.h"
#include "devices/core/DeviceDiscovery.h"
#include "devices/core/DriveHotPlugRemovalHandler.h"
#include "devices/core/Logging.h"
#include "devices/core/WideText.h"

#include <vocabulary/EnumTypes.h>

#include <cstring>
#include <future>
#include <mutex>
#include <set>

namespace Kelvor {

namespace {

using Error = EnumTypes::ErrorType;

const std::set<std::string>& arrayInfoTypes()
{
    // Schedule is accepted only here and UpdateProcess only for single queries; the other five
    // names are in both sets.
    static const std::set<std::string> types = {"Adapter", "PackageVD", "PD", "Schedule", "Buzzer", "VDDistribution"};
    return types;
}

const std::set<std::string>& singleInfoTypes()
{
    static const std::set<std::string> types = {"Adapter",       "PackageVD", "PD",
                                                "UpdateProcess", "Buzzer",    "VDDistribution"};
    return types;
}

} // namespace

AbstractASMLegendBridgeWrapperPrivate::AbstractASMLegendBridgeWrapperPrivate(
    std::unique_ptr<AbstractASMLegendConstants> constants, std::unique_ptr<AbstractASMLegendXMLGenerator> generator,
    std::unique_ptr<AbstractASMLegendCommandExecutor> executor)
    : m_constants(std::move(constants)), m_generator(std::move(generator)), m_executor(std::move(executor))
{
}

AbstractASMLegendBridgeWrapperPrivate::~AbstractASMLegendBridgeWrapperPrivate()
{
    // The observer ends before the cache it refreshes goes.
    m_hotPlug.reset();
}

const char* AbstractASMLegendBridgeWrapperPrivate::getBridgeVersion() const
{
    return "1.0.0.0";
}

bool AbstractASMLegendBridgeWrapperPrivate::selectAdapter(const char* serial)
{
    m_selectedSerial.clear();
    if (!serial)
        return false;
    // The serial stays stored even when no adapter has it yet, so a matching drive that arrives
    // later is usable without a second selection. A null serial leaves the selection cleared.
    m_selectedSerial = serial;
    return findAdapterPtr(m_selectedSerial) != nullptr;
}

void AbstractASMLegendBridgeWrapperPrivate::getArrayInfo(const char* infoType, char** answer)
{
    // The null test on infoType must precede the lookup, which builds a std::string from the
    // pointer. An unknown type returns with the answer untouched.
    if (!answer || !m_generator || !infoType || !arrayInfoTypes().count(infoType))
        return;
    if (std::strcmp(infoType, "Adapter") == 0) {
        AnswerBuffer::copy(m_generator->getAdapterArrayInfo(adaptersList()).c_str(), answer);
        return;
    }
    // A listed type other than Adapter still gets its answer written, which sets it apart from an
    // unknown one.
    AnswerBuffer::copy("", answer);
}

bool AbstractASMLegendBridgeWrapperPrivate::getSingleInfo(const char* infoType, const char* id, char** answer)
{
    if (!answer || !m_generator || !infoType || !singleInfoTypes().count(infoType))
        return false;
    if (std::strcmp(infoType, "Adapter") == 0) {
        const std::string serial = id ? id : "";
        // An unknown serial passes a null adapter and ID 0 to the generator. The result is still
        // true, which tells only that the type was accepted.
        AnswerBuffer::copy(m_generator->getSingleAdapterInfo(findAdapterPtr(serial), findAdapterID(serial)).c_str(),
                           answer);
        return true;
    }
    AnswerBuffer::copy("", answer);
    return true;
}

void AbstractASMLegendBridgeWrapperPrivate::getCondition(const char*, char**) {}

int AbstractASMLegendBridgeWrapperPrivate::sendCommand(const char* request)
{
    if (!request || !m_executor)
        return static_cast<int>(Error::Error_InvalidRequest);
    // A removal during the command only drops the cache's reference.
    const Adapter adapter = findAdapterPtr(m_selectedSerial);
    // The serial is looked up afresh for each command, so a cleared selection, an unknown serial
    // and a drive removed since its selection all end here.
    if (!adapter)
        return static_cast<int>(Error::Error_InvalidAdapterId);
    return m_executor->startCommand(adapter, request);
}

int AbstractASMLegendBridgeWrapperPrivate::sendCommandWithoutDelay(const char* request)
{
    return sendCommand(request);
}

void AbstractASMLegendBridgeWrapperPrivate::getEvent(char** answer)
{
    AnswerBuffer::emptyElement("Events", answer);
}

void AbstractASMLegendBridgeWrapperPrivate::setLedDirect(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e)
{
    // Shared access is enough, as the loop leaves the map alone. It is held across the whole loop,
    // so a refresh waits until each adapter has been called.
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& entry : m_adapters)
        entry.second->setLedDirect(a, b, c, d, e);
}

void AbstractASMLegendBridgeWrapperPrivate::syncLedDirect(const LEDGroupRGBConfigurationArgs& args,
                                                          const SyncDevicesArgs& devices)
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& entry : m_adapters)
        entry.second->syncLedDirect(args, devices);
}

// Works on a local map and takes no lock: start waits for the result while holding m_lock
// exclusively, so locking here would deadlock.
AbstractASMLegendBridgeWrapperPrivate::Cache AbstractASMLegendBridgeWrapperPrivate::discover()
{
    Cache cache;
    const DriveList drives = DeviceDiscovery::getAllDrives(m_constants->vendorID(), m_constants->productID(),
                                                           IEntryPoint::AccessMode(1), IEntryPoint::Shared);
    for (const auto& drive : drives) {
        const std::string serial = narrowLow8(drive->getSerialNumber());
        // The serial is the cache key, so a drive without one cannot be stored.
        if (serial.empty())
            continue;
        Adapter adapter = makeNewAdapter(drive);
        if (!adapter)
            continue;
        Logging::error() << "Insert new adapter into cache: " << m_constants->subDevice() << " "
                         << narrowLow8(adapter->getPath()) << " " << serial;
        // The first drive with a serial wins.
        cache.emplace(serial, std::move(adapter));
    }
    return cache;
}

bool AbstractASMLegendBridgeWrapperPrivate::start()
{
    if (!m_constants)
        return false;
    try {
        // launch::async puts the discovery on its own thread, so it runs while the handlers are
        // being registered.
        auto discovery = std::async(std::launch::async, [this] { return discover(); });
        m_hotPlug = std::make_unique<DriveHotPlugRemovalHandler>();
        m_hotPlug->registerArrivalHandler([this] { updateAdapters(); });
        m_hotPlug->registerRemovalHandler([this] { updateAdapters(); });
        // A callback that reaches updateAdapters from here on waits until the discovered cache is
        // in place, then rebuilds from it.
        std::unique_lock<std::shared_mutex> lock(m_lock);
        // get rethrows what discover threw on its thread, and the catch below turns that into
        // false.
        m_adapters = discovery.get();
    } catch (...) {
        // No exception leaves the family: a discovery that failed is a start that failed.
        return false;
    }
    return true;
}

void AbstractASMLegendBridgeWrapperPrivate::updateAdapters()
{
    // Held for the whole refresh, the reading of a controller that has just arrived included, so
    // the cache changes in one step: a lookup made meanwhile waits and then sees the drives as they
    // are, and the calls that light every controller under the lock never reach one while it is
    // being read. The wait is that one read, a round trip for each of its LEDs and groups.
    std::unique_lock<std::shared_mutex> lock(m_lock);
    const DriveList drives = DeviceDiscovery::getAllDrives(m_constants->vendorID(), m_constants->productID(),
                                                           IEntryPoint::AccessMode(1), IEntryPoint::Shared);
    Cache fresh;
    for (const auto& drive : drives) {
        const std::string serial = narrowLow8(drive->getSerialNumber());
        if (serial.empty() || !SCSIEntryPoint::checkDrive(drive))
            continue;
        const auto known = m_adapters.find(serial);
        // A known serial keeps its adapter object, so only a new controller is read. With A and B
        // cached and B and C present, B is carried over, C is built, and A stays behind in the old
        // map after the swap.
        Adapter adapter = known != m_adapters.end() ? known->second : makeNewAdapter(drive);
        if (adapter)
            fresh.emplace(serial, std::move(adapter));
    }
    m_adapters.swap(fresh);
    // What left the cache is released here, still under the lock, before the next refresh.
}

bool AbstractASMLegendBridgeWrapperPrivate::stop()
{
    // Done without holding m_lock, because a callback still inside updateAdapters needs that lock
    // to finish.
    m_hotPlug.reset();
    m_selectedSerial.clear();
    // Declared outside the locked block, so the adapters are released after the lock is given up.
    Cache gone;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        gone.swap(m_adapters);
    }
    return true;
}

// This base makes no adapter, and discover and updateAdapters skip a drive for which they get
// null.
AbstractASMLegendBridgeWrapperPrivate::Adapter
AbstractASMLegendBridgeWrapperPrivate::makeNewAdapter(const std::shared_ptr<AbstractDriveEntryPoint>&) const
{
    return nullptr;
}

AbstractASMLegendBridgeWrapperPrivate::Adapter
AbstractASMLegendBridgeWrapperPrivate::findAdapterPtr(const std::string& serial) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const auto found = m_adapters.find(serial);
    return found == m_adapters.end() ? nullptr : found->second;
}

uint8_t AbstractASMLegendBridgeWrapperPrivate::findAdapterID(const std::string& serial) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const auto found = m_adapters.find(serial);
    if (found == m_adapters.end())
        return 0;
    // The ID is the position in the cache counted from 1, which leaves 0 for an unknown serial:
    // the third entry gives 3. It can change when a refresh adds or drops entries, so it does not
    // identify a drive for long.
    return static_cast<uint8_t>(std::distance(m_adapters.begin(), found) + 1);
}

std::vector<AbstractASMLegendBridgeWrapperPrivate::Adapter> AbstractASMLegendBridgeWrapperPrivate::adaptersList() const
{
    // Copies the references under the lock, so the generator builds its text without blocking a
    // refresh.
    std::shared_lock<std::shared_mutex> lock(m_lock);
    std::vector<Adapter> adapters;
    adapters.reserve(m_adapters.size());
    for (const auto& entry : m_adapters)
        adapters.push_back(entry.second);
    return adapters;
}

} // namespace Kelvor
