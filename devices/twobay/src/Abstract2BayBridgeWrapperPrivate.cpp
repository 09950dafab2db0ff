#include "devices/twobay/Abstract2BayBridgeWrapperPrivate.h"

#include "devices/core/AnswerBuffer.h"
#include "devices/core/HIDEnumerator.h"
#include "devices/core/HIDHotPlugRemovalHandler.h"
#include "devices/core/Logging.h"
#include "devices/core/TimerQueue.h"
#include "devices/twobay/EnclosureInfoRequests.h"
#include "os/WideText.h"
#include "platform/Clock.h"

#include <vocabulary/EnumTypes.h>

#include <chrono>
#include <cstring>
#include <exception>
#include <future>
#include <mutex>

namespace Kelvor {

namespace {

constexpr int64_t kRefreshPeriodUs = 1000000;

using Error = EnumTypes::ErrorType;

std::string narrowPath(const std::wstring& path)
{
    return narrowLow8(path);
}

} // namespace

Abstract2BayBridgeWrapperPrivate::Abstract2BayBridgeWrapperPrivate(
    std::unique_ptr<Abstract2BayConstants>&& constants, std::unique_ptr<Abstract2BayXMLGenerator>&& xmlGenerator,
    std::unique_ptr<Abstract2BayCommandExecutor>&& commandExecutor,
    std::unique_ptr<Abstract2BayConditionExecutor>&& conditionExecutor,
    std::unique_ptr<Abstract2BayEventAggregator>&& eventAggregator)
    : m_constants(std::move(constants)), m_xmlGenerator(std::move(xmlGenerator)),
      m_commandExecutor(std::move(commandExecutor)), m_conditionExecutor(std::move(conditionExecutor)),
      m_eventAggregator(std::move(eventAggregator))
{
}

Abstract2BayBridgeWrapperPrivate::~Abstract2BayBridgeWrapperPrivate()
{
    // Their threads use the cache and the companions, which go before them otherwise.
    m_timerQueue.reset();
    m_hotPlug.reset();
}

const char* Abstract2BayBridgeWrapperPrivate::getBridgeVersion() const
{
    return "1.0.0.0";
}

// Start and stop.

bool Abstract2BayBridgeWrapperPrivate::start()
{
    if (!m_constants)
        return false;
    const uint16_t vendorId = m_constants->vendorID();
    const uint16_t productId = m_constants->productID();

    std::future<AdapterCache> enumeration =
        std::async(std::launch::async, [this, vendorId, productId] { return enumerate(vendorId, productId); });

    m_hotPlug = std::make_unique<HIDHotPlugRemovalHandler>();
    m_hotPlug->registerArrivalHandler(
        vendorId, productId, [this](const std::wstring& path, const std::wstring& serial) { onArrival(path, serial); });
    m_hotPlug->registerRemovalHandler([this](const std::wstring& path) { onRemoval(path); });

    bool listed = true;
    {
        std::unique_lock<std::shared_mutex> lock(m_cacheLock);
        try {
            m_adapters = enumeration.get();
        } catch (const std::exception& error) {
            Logging::error() << "Two-bay enclosures not listed: " << error.what();
            listed = false;
        } catch (...) {
            Logging::error() << "Two-bay enclosures not listed";
            listed = false;
        }
    }
    if (!listed) {
        // A failed listing must not end the program's start: the model stays without enclosures.
        m_hotPlug.reset();
        return false;
    }

    if (m_eventAggregator) {
        m_timerQueue = std::make_unique<TimerQueue>();
        m_timerQueue->schedule(
            platform::Clock::current().steadyNow() + std::chrono::seconds(1),
            [this](TimerQueue::JobId) { refreshAll(); }, kRefreshPeriodUs);
    }
    return true;
}

bool Abstract2BayBridgeWrapperPrivate::stop()
{
    m_timerQueue.reset();
    m_hotPlug.reset();
    m_selectedSerial.clear();
    std::unique_lock<std::shared_mutex> lock(m_cacheLock);
    for (auto entry = m_adapters.begin(); entry != m_adapters.end();) {
        entry->second->safeRelease();
        entry = m_adapters.erase(entry);
    }
    return true;
}

Abstract2BayBridgeWrapperPrivate::AdapterCache Abstract2BayBridgeWrapperPrivate::enumerate(uint16_t vendorId,
                                                                                           uint16_t productId) const
{
    AdapterCache found;
    for (const HIDDeviceInfo& device : HIDEnumerator::enumerate(vendorId, productId)) {
        if (device.serialNumber.empty())
            continue;
        const std::string serial = narrowLow8(device.serialNumber);
        Adapter adapter = makeNewAdapter(device.path);
        if (!adapter)
            continue;
        Logging::error() << "Insert new adapter into cache: " << m_constants->subDevice() << " "
                         << narrowPath(adapter->getHIDPath()) << " " << narrowLow8(adapter->getHIDSerialNumber());
        // Every enclosure present at start is usable when start returns, or on its way to it.
        const std::shared_future<bool> prepared = adapter->safePrepareForFirstUsage();
        if (!prepared.valid())
            continue;
        if (!prepared.get())
            adapter->safeFullInit();
        found.emplace(serial, std::move(adapter));
    }
    return found;
}

// Hot plug.

void Abstract2BayBridgeWrapperPrivate::onArrival(const std::wstring& path, const std::wstring& serialNumber)
{
    if (path.empty() || serialNumber.empty())
        return;
    {
        std::shared_lock<std::shared_mutex> lock(m_cacheLock);
        if (m_adapters.count(narrowLow8(serialNumber))) {
            Logging::error() << "Reconnect adapter: " << narrowPath(path) << " " << narrowLow8(serialNumber);
            return;
        }
    }
    Logging::error() << "Found newly connected adapter: " << narrowPath(path) << " " << narrowLow8(serialNumber);
    Adapter adapter = makeNewAdapter(path);
    if (!adapter)
        return;
    adapter->safeFullInit();
    const std::string serial = narrowLow8(adapter->getHIDSerialNumber());
    Logging::error() << "Insert new adapter into cache: " << narrowPath(adapter->getHIDPath()) << " " << serial;
    std::unique_lock<std::shared_mutex> lock(m_cacheLock);
    m_adapters.emplace(serial, std::move(adapter));
}

void Abstract2BayBridgeWrapperPrivate::onRemoval(const std::wstring& path)
{
    std::vector<Adapter> removed;
    {
        std::unique_lock<std::shared_mutex> lock(m_cacheLock);
        for (auto entry = m_adapters.begin(); entry != m_adapters.end();) {
            const Adapter& adapter = entry->second;
            if (adapter->getHIDPath() == path || !adapter->isHIDOpen()) {
                Logging::error() << "Found disconnected adapter: " << narrowPath(adapter->getHIDPath()) << " "
                                 << narrowLow8(adapter->getHIDSerialNumber());
                removed.push_back(std::move(entry->second));
                entry = m_adapters.erase(entry);
            } else {
                ++entry;
            }
        }
    }
    for (const Adapter& adapter : removed) {
        // Releasing also ends the initialisation, which an unplugged device alone does not.
        adapter->safeRelease();
        if (m_eventAggregator)
            m_eventAggregator->resetCacheAndCheckForChanges(adapter);
    }
}

void Abstract2BayBridgeWrapperPrivate::refreshAll()
{
    std::unique_lock<std::shared_mutex> lock(m_cacheLock);
    for (const auto& entry : m_adapters)
        m_eventAggregator->resetCacheAndCheckForChanges(entry.second);
}

// The cache.

Abstract2BayBridgeWrapperPrivate::Adapter Abstract2BayBridgeWrapperPrivate::makeNewAdapter(const std::wstring&) const
{
    return nullptr;
}

Abstract2BayBridgeWrapperPrivate::Adapter
Abstract2BayBridgeWrapperPrivate::findAdapterPtr(const std::string& serial) const
{
    std::shared_lock<std::shared_mutex> lock(m_cacheLock);
    const auto found = m_adapters.find(serial);
    return found == m_adapters.end() ? nullptr : found->second;
}

uint8_t Abstract2BayBridgeWrapperPrivate::findAdapterID(const std::string& serial) const
{
    std::shared_lock<std::shared_mutex> lock(m_cacheLock);
    const auto found = m_adapters.find(serial);
    if (found == m_adapters.end())
        return 0;
    return static_cast<uint8_t>(std::distance(m_adapters.begin(), found) + 1);
}

std::vector<Abstract2BayBridgeWrapperPrivate::Adapter> Abstract2BayBridgeWrapperPrivate::adaptersList() const
{
    std::shared_lock<std::shared_mutex> lock(m_cacheLock);
    std::vector<Adapter> adapters;
    adapters.reserve(m_adapters.size());
    for (const auto& entry : m_adapters)
        adapters.push_back(entry.second);
    return adapters;
}

// Bridge operations.

bool Abstract2BayBridgeWrapperPrivate::selectAdapter(const char* serial)
{
    m_selectedSerial.clear();
    if (!serial)
        return false;
    m_selectedSerial = serial;
    return findAdapterPtr(m_selectedSerial) != nullptr;
}

void Abstract2BayBridgeWrapperPrivate::getArrayInfo(const char* infoType, char** answer)
{
    if (!answer || !m_xmlGenerator)
        return;
    std::string document;
    if (EnclosureInfoRequests::arrayInfo<Abstract2BayXMLGenerator, Adapter>(
            *m_xmlGenerator, infoType, [this] { return adaptersList(); }, findAdapterPtr(m_selectedSerial),
            &document))
        AnswerBuffer::copy(document.c_str(), answer);
}

bool Abstract2BayBridgeWrapperPrivate::getSingleInfo(const char* infoType, const char* id, char** answer)
{
    if (!answer || !m_xmlGenerator)
        return false;
    std::string document;
    if (!EnclosureInfoRequests::singleInfo<Abstract2BayXMLGenerator, Adapter>(
            *m_xmlGenerator, infoType, id, [this](const std::string& serial) { return findAdapterPtr(serial); },
            [this](const std::string& serial) { return findAdapterID(serial); }, m_selectedSerial, &document))
        return false;
    AnswerBuffer::copy(document.c_str(), answer);
    return true;
}

void Abstract2BayBridgeWrapperPrivate::getCondition(const char* request, char** answer)
{
    if (!request || !answer || !m_conditionExecutor)
        return;
    const Adapter adapter = findAdapterPtr(m_selectedSerial);
    if (adapter)
        m_conditionExecutor->getCondition(adapter, request, answer);
}

int Abstract2BayBridgeWrapperPrivate::runCommand(const char* request, bool withoutDelay)
{
    if (!request || !m_commandExecutor)
        return static_cast<int>(Error::Error_InvalidRequest);
    const Adapter adapter = findAdapterPtr(m_selectedSerial);
    if (!adapter)
        return static_cast<int>(Error::Error_InvalidAdapterId);
    const uint8_t result = m_commandExecutor->startCommand(adapter, request, withoutDelay);
    // The device reports RAID and power changes by itself; any other change shows in the next
    // events only when it is recorded now.
    if (!withoutDelay && m_eventAggregator && result == static_cast<uint8_t>(Error::Error_NoError) &&
        !Abstract2BayCommandExecutor::isCommandGeneratesInputReports(request))
        m_eventAggregator->resetCacheAndCheckForChanges(adapter);
    return result;
}

int Abstract2BayBridgeWrapperPrivate::sendCommand(const char* request)
{
    return runCommand(request, false);
}

int Abstract2BayBridgeWrapperPrivate::sendCommandWithoutDelay(const char* request)
{
    return runCommand(request, true);
}

void Abstract2BayBridgeWrapperPrivate::getEvent(char** answer)
{
    if (!answer || !m_eventAggregator)
        return;
    const uint8_t adapterId = findAdapterID(m_selectedSerial);
    if (const Adapter adapter = findAdapterPtr(m_selectedSerial)) {
        m_eventAggregator->getEvent(adapter, adapterId, answer);
        return;
    }
    // A selected enclosure that has gone: what its history still holds.
    m_eventAggregator->getEvent(widenBytes(m_selectedSerial), adapterId, answer);
}

void Abstract2BayBridgeWrapperPrivate::setLedDirect(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e)
{
    std::shared_lock<std::shared_mutex> lock(m_cacheLock);
    for (const auto& entry : m_adapters)
        entry.second->setLedDirect(a, b, c, d, e);
}

void Abstract2BayBridgeWrapperPrivate::syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration,
                                                     const SyncDevicesArgs& devices)
{
    std::shared_lock<std::shared_mutex> lock(m_cacheLock);
    for (const auto& entry : m_adapters)
        entry.second->syncLedDirect(configuration, devices);
}

} // namespace Kelvor
