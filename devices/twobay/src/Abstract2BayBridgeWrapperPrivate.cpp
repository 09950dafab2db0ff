/*
 * Connects bridge requests to the two-bay enclosures currently plugged in. start lists the devices
 * into the adapter cache, while hot-plug handlers add and remove adapters and a timer refreshes
 * the event aggregator. Requests for information, conditions, commands and events look up the
 * adapter by the serial that selectAdapter stored and hand it to the matching companion object.
 * stop ends the timer and the hot-plug handling before it releases the adapters.
 */
#include "devices/twobay/Abstract2BayBridgeWrapperPrivate.h"

#include "devices/core/AnswerBuffer.h"
#include "devices/core/HIDHotPlugRemovalHandler.h"
#include "devices/core/Logging.h"
#include "devices/core/TimerQueue.h"
#include "devices/twobay/EnclosureInfoRequests.h"
#include "devices/twobay/TwoBayReadings.h"
#include "devices/core/WideText.h"
#include "platform/Clock.h"

#include <vocabulary/EnumTypes.h>

#include <chrono>
#include <cstring>
#include <future>
#include <mutex>

namespace Kelvor {

namespace {

// In microseconds: 1000000 is one second, the same as the delay before the first refresh in start.
constexpr int64_t kRefreshPeriodUs = 1000000;

using Error = EnumTypes::ErrorType;

} // namespace

// Takes ownership of the companions and accepts null for each of them. The operations test for the
// one they need, so a missing companion disables its own requests and not the whole bridge.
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
    // The vendor and product ids come from the constants, so without them there is nothing to look
    // for.
    if (!m_constants)
        return false;
    const uint16_t vendorId = m_constants->vendorID();
    const uint16_t productId = m_constants->productID();

    // The listing runs on its own thread while the hot-plug handlers are registered below, so
    // arrivals can be noticed before it has finished. It collects into a local container and
    // leaves m_adapters to be filled by replaceAllWhenListed. makeNewAdapter can therefore be
    // called from this thread and from the arrival handler, and must cope with both.
    std::future<AdapterCache::Entries> enumeration = std::async(std::launch::async, [this, vendorId, productId] {
        AdapterCache::Entries found;
        m_adapters.listPresent(
            vendorId, productId, m_constants->subDevice(),
            [this](const std::wstring& path) { return makeNewAdapter(path); },
            [&found](const std::string& serial, Adapter adapter) { found.emplace(serial, std::move(adapter)); });
        return found;
    });

    m_hotPlug = std::make_unique<HIDHotPlugRemovalHandler>();
    m_hotPlug->registerArrivalHandler(
        vendorId, productId, [this](const std::wstring& path, const std::wstring& serial) { onArrival(path, serial); });
    m_hotPlug->registerRemovalHandler([this](const std::wstring& path) { onRemoval(path); });

    try {
        m_adapters.replaceAllWhenListed(enumeration);
    } catch (...) {
        // No exception leaves the family: a listing that failed is a start that failed.
        return false;
    }

    // The timer comes last, once the listing has been taken over. It is created only with an
    // aggregator, which is what lets refreshAll use the pointer untested.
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
    // The order matters: with the timer and the hot-plug handler gone, no refresh or arrival can
    // reach the adapters while they are being released, or add one afterwards.
    m_timerQueue.reset();
    m_hotPlug.reset();
    m_selectedSerial.clear();
    m_adapters.releaseAll();
    return true;
}

// Hot plug.

void Abstract2BayBridgeWrapperPrivate::onArrival(const std::wstring& path, const std::wstring& serialNumber)
{
    // A null result means there is nothing to add for this arrival.
    Adapter adapter =
        m_adapters.arrived(path, serialNumber, [this](const std::wstring& device) { return makeNewAdapter(device); });
    if (!adapter)
        return;
    // The key comes from the adapter's own serial, not from the one the arrival reported. It has
    // to be computed before the next line moves the adapter away.
    const std::string serial = narrowLow8(adapter->getHIDSerialNumber());
    m_adapters.insert(serial, std::move(adapter));
}

void Abstract2BayBridgeWrapperPrivate::onRemoval(const std::wstring& path)
{
    // One path can yield several adapters, and takeGone hands them over for release here.
    for (const Adapter& adapter : m_adapters.takeGone(path)) {
        // Releasing also ends the initialisation, which an unplugged device alone does not.
        adapter->safeRelease();
        // Done after the release, so that the aggregator compares its records with a device that
        // is already shut down.
        if (m_eventAggregator)
            m_eventAggregator->resetCacheAndCheckForChanges(adapter);
    }
}

void Abstract2BayBridgeWrapperPrivate::refreshAll()
{
    // Each cached adapter is refreshed, not just the selected one, so its changes are recorded
    // even while another enclosure is selected.
    m_adapters.exclusive([this](const AdapterCache::Entries& adapters) {
        for (const auto& entry : adapters)
            m_eventAggregator->resetCacheAndCheckForChanges(entry.second);
    });
}

// The cache.

Abstract2BayBridgeWrapperPrivate::Adapter Abstract2BayBridgeWrapperPrivate::makeNewAdapter(const std::wstring&) const
{
    // Null whatever the path: no concrete adapter type is known at this level. Both the listing in
    // start and onArrival build their adapters through this method.
    return nullptr;
}

Abstract2BayBridgeWrapperPrivate::Adapter
Abstract2BayBridgeWrapperPrivate::findAdapterPtr(const std::string& serial) const
{
    return m_adapters.find(serial);
}

uint8_t Abstract2BayBridgeWrapperPrivate::findAdapterID(const std::string& serial) const
{
    return m_adapters.idOf(serial);
}

std::vector<Abstract2BayBridgeWrapperPrivate::Adapter> Abstract2BayBridgeWrapperPrivate::adaptersList() const
{
    return m_adapters.list();
}

// Bridge operations.

bool Abstract2BayBridgeWrapperPrivate::selectAdapter(const char* serial)
{
    // The old selection goes first, so a null serial deselects. An unknown serial is still
    // remembered although the result is false: the enclosure can arrive later, and getEvent can
    // use the serial of one that has gone.
    m_selectedSerial.clear();
    if (!serial)
        return false;
    m_selectedSerial = serial;
    return findAdapterPtr(m_selectedSerial) != nullptr;
}

// On a missing generator or a refused request the answer is left untouched, and nothing is
// returned to tell the caller, who should set it to null beforehand. The list of adapters is
// passed as a callable, so it is gathered only if the request asks for it.
void Abstract2BayBridgeWrapperPrivate::getArrayInfo(const char* infoType, char** answer)
{
    if (!answer || !m_xmlGenerator)
        return;
    std::string document;
    if (EnclosureInfoRequests::arrayInfo<Abstract2BayXMLGenerator, Adapter>(
            *m_xmlGenerator, infoType, [this] { return adaptersList(); }, findAdapterPtr(m_selectedSerial), &document))
        AnswerBuffer::copy(document.c_str(), answer);
}

// Unlike getArrayInfo this reports failure through its result; the answer is written only when it
// returns true. The lookups go in as callables because the serial to search for is worked out from
// the id and the selection inside singleInfo.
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

// Without a selected enclosure that is present, the answer stays as the caller left it.
void Abstract2BayBridgeWrapperPrivate::getCondition(const char* request, char** answer)
{
    if (!request || !answer || !m_conditionExecutor)
        return;
    const Adapter adapter = findAdapterPtr(m_selectedSerial);
    if (adapter)
        m_conditionExecutor->getCondition(adapter, request, answer);
}

// Returns an ErrorType value as an int. A null request or missing executor is reported as
// Error_InvalidRequest before the selection is looked at, so it hides a missing adapter; with a
// valid request, an absent enclosure gives Error_InvalidAdapterId.
int Abstract2BayBridgeWrapperPrivate::runCommand(const char* request, bool withoutDelay)
{
    if (!request || !m_commandExecutor)
        return static_cast<int>(Error::Error_InvalidRequest);
    const Adapter adapter = findAdapterPtr(m_selectedSerial);
    if (!adapter)
        return static_cast<int>(Error::Error_InvalidAdapterId);
    // The executor's result goes back to the caller unchanged, whether or not a refresh follows.
    // The withoutDelay flag has two effects: it is passed on to the executor, and it suppresses
    // the refresh, leaving the change to the timer's next round.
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
    // The id is looked up separately from the adapter and goes along in both cases, so the
    // aggregator gets one even when the enclosure is no longer present.
    const uint8_t adapterId = findAdapterID(m_selectedSerial);
    if (const Adapter adapter = findAdapterPtr(m_selectedSerial)) {
        m_eventAggregator->getEvent(adapter, adapterId, answer);
        return;
    }
    // A selected enclosure that has gone: what its history still holds.
    m_eventAggregator->getEvent(widenBytes(m_selectedSerial), adapterId, answer);
}

// Goes to all cached adapters; the selection plays no part.
void Abstract2BayBridgeWrapperPrivate::setLedDirect(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e)
{
    m_adapters.forEach([&](const Adapter& adapter) { adapter->setLedDirect(a, b, c, d, e); });
}

void Abstract2BayBridgeWrapperPrivate::syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration,
                                                     const SyncDevicesArgs& devices)
{
    m_adapters.forEach([&](const Adapter& adapter) { adapter->syncLedDirect(configuration, devices); });
}

} // namespace Kelvor
