/*
 * Connects the callers of the bridge with the enclosures found on USB. start fills the adapter
 * table by enumeration and then registers for hot plug, so arrivals and removals keep the table
 * current. Each adapter in the table gets callbacks that pass its events and set-up states to the
 * aggregator. Information, condition, command and event requests act on the enclosure chosen with
 * selectAdapter, looked up again by serial number each time, while the LED calls go to all
 * adapters. stop ends hot plug before it releases the adapters.
 */
#include "devices/hid/AbstractHIDLegendBridgeWrapperPrivate.h"

#include "devices/core/AnswerBuffer.h"
#include "devices/core/HIDHotPlugRemovalHandler.h"
#include "devices/core/Logging.h"
#include "devices/core/WideText.h"
#include "devices/hid/HIDLegendReadings.h"
#include "devices/twobay/EnclosureInfoRequests.h"

#include <vocabulary/EnumTypes.h>

#include <future>

namespace Kelvor {

namespace {

using Error = EnumTypes::ErrorType;

} // namespace

// Takes ownership of the five parts. A missing one is tolerated: start and each request test the
// part they need, and then return without doing their work.
AbstractHIDLegendBridgeWrapperPrivate::AbstractHIDLegendBridgeWrapperPrivate(
    std::unique_ptr<AbstractHIDLegendConstants>&& constants,
    std::unique_ptr<AbstractHIDLegendXMLGenerator>&& xmlGenerator,
    std::unique_ptr<AbstractHIDLegendCommandExecutor>&& commandExecutor,
    std::unique_ptr<AbstractHIDLegendConditionExecutor>&& conditionExecutor,
    std::unique_ptr<AbstractHIDLegendEventAggregator>&& eventAggregator)
    : m_constants(std::move(constants)), m_xmlGenerator(std::move(xmlGenerator)),
      m_commandExecutor(std::move(commandExecutor)), m_conditionExecutor(std::move(conditionExecutor)),
      m_eventAggregator(std::move(eventAggregator))
{
}

AbstractHIDLegendBridgeWrapperPrivate::~AbstractHIDLegendBridgeWrapperPrivate()
{
    Logging::info() << "AbstractHIDLegendBridgeWrapper destructor";
    // The hot-plug handlers capture this wrapper, so they are dropped before the callbacks are
    // emptied. Otherwise an arrival could attach new ones behind the loop.
    m_hotPlug.reset();
    // An adapter may outlive the table (a request or the aggregator's queue holds it): its
    // callbacks must not reach this wrapper once it is gone.
    m_adapters.exclusive([](const AdapterTable::Entries& adapters) {
        for (const auto& entry : adapters) {
            entry.second->addEventCallback({});
            entry.second->addRaidSetupSMCallback({});
        }
    });
}

const char* AbstractHIDLegendBridgeWrapperPrivate::getBridgeVersion() const
{
    return "1.0.0.0";
}

// Start and stop.

bool AbstractHIDLegendBridgeWrapperPrivate::start()
{
    // Checked before the thread is launched, because enumerate uses m_constants without a test of
    // its own.
    if (!m_constants)
        return false;
    const uint16_t vendorId = m_constants->getUSBVendorID();
    const uint16_t productId = m_constants->getUSBProductID();

    // The enumeration runs on a thread of its own, and start waits for it. A failure ends it where
    // it was raised and stays in the future, which nobody asks: the enclosures not yet handled are
    // left out.
    std::async(std::launch::async, [this, vendorId, productId] { enumerate(vendorId, productId); }).wait();

    // Created only after the enumeration has finished, so the adapters listed at start are already
    // in the table when the first arrival or removal is handled.
    m_hotPlug = std::make_unique<HIDHotPlugRemovalHandler>();
    m_hotPlug->registerArrivalHandler(
        vendorId, productId, [this](const std::wstring& path, const std::wstring& serial) { onArrival(path, serial); });
    m_hotPlug->registerRemovalHandler([this](const std::wstring& path) { onRemoval(path); });
    return true;
}

bool AbstractHIDLegendBridgeWrapperPrivate::stop()
{
    // Hot plug ends first, so that no arrival refills the table while it is being emptied. With
    // the selection cleared as well, later requests no longer refer to an earlier enclosure.
    m_hotPlug.reset();
    m_selectedSerial.clear();
    m_adapters.releaseAll();
    return true;
}

// Two steps: the present devices are turned into adapters and inserted, then the callbacks are
// attached in one pass over the table. If listing throws, that pass is not reached.
void AbstractHIDLegendBridgeWrapperPrivate::enumerate(uint16_t vendorId, uint16_t productId)
{
    m_adapters.listPresent(
        vendorId, productId, m_constants->getSubDevice(),
        [this](const std::wstring& path) { return makeNewAdapter(path); },
        [this](const std::string& serial, Adapter adapter) { m_adapters.insert(serial, std::move(adapter)); });
    m_adapters.exclusive([this](const AdapterTable::Entries& adapters) { attachEventHandlerToAdapter(adapters); });
}

// Hot plug.

void AbstractHIDLegendBridgeWrapperPrivate::onArrival(const std::wstring& path, const std::wstring& serialNumber)
{
    // Both texts are needed, the path to open the device and the serial number to identify it, so
    // an arrival lacking either is ignored.
    if (path.empty() || serialNumber.empty())
        return;
    Logging::info() << "AbstractHIDLegendBridge: arrival handler";
    Adapter adapter =
        m_adapters.arrived(path, serialNumber, [this](const std::wstring& device) { return makeNewAdapter(device); });
    if (!adapter)
        return;
    // Must be read before the adapter is moved into the table, since the pointer is empty
    // afterwards. The key comes from the adapter's own serial number, not from the one in the
    // notification.
    const std::string serial = narrowLow8(adapter->getHIDSerialNumber());
    // The callbacks are attached as part of the insertion. The function goes over all entries it
    // is handed, not only the new one, so it has to tolerate adapters that already have callbacks.
    m_adapters.insert(serial, std::move(adapter),
                      [this](const AdapterTable::Entries& adapters) { attachEventHandlerToAdapter(adapters); });
}

void AbstractHIDLegendBridgeWrapperPrivate::onRemoval(const std::wstring& path)
{
    Logging::info() << "AbstractHIDLegendBridge: remove handler";
    // The returned list holds a reference to each adapter, which keeps it alive until safeRelease
    // has returned.
    for (const Adapter& adapter : m_adapters.takeGone(path)) {
        Logging::info() << "AbstractHIDLegendBridge: safe release";
        adapter->safeRelease();
    }
}

void AbstractHIDLegendBridgeWrapperPrivate::attachEventHandlerToAdapter(const AdapterTable::Entries& adapters)
{
    if (!m_eventAggregator)
        return;
    // A plain pointer, valid because the aggregator belongs to this wrapper: the destructor
    // empties the callbacks in its body, before the members are destroyed.
    AbstractHIDLegendEventAggregator* aggregator = m_eventAggregator.get();
    for (const auto& entry : adapters) {
        // A weak reference: the adapter holds its callbacks, which must not keep it alive after
        // it has left the table.
        const std::weak_ptr<AbstractHIDLegendAdapter> weak = entry.second;
        entry.second->addEventCallback([aggregator, weak] {
            // The lock gives a strong reference for the length of the call. If the adapter is
            // already gone it yields null and the event is dropped.
            if (const Adapter adapter = weak.lock())
                aggregator->doEventSignal(adapter);
        });
        entry.second->addRaidSetupSMCallback([aggregator, weak] {
            if (const Adapter adapter = weak.lock())
                aggregator->pushRAIDSetupState(adapter);
        });
    }
}

// The table.

AbstractHIDLegendBridgeWrapperPrivate::Adapter
AbstractHIDLegendBridgeWrapperPrivate::makeNewAdapter(const std::wstring&) const
{
    // No adapter is made at this level. With a null result onArrival stops before it touches the
    // table.
    return nullptr;
}

AbstractHIDLegendBridgeWrapperPrivate::Adapter
AbstractHIDLegendBridgeWrapperPrivate::findAdapterPtr(const std::string& serial) const
{
    return m_adapters.find(serial);
}

uint8_t AbstractHIDLegendBridgeWrapperPrivate::findAdapterID(const std::string& serial) const
{
    return m_adapters.idOf(serial);
}

std::vector<AbstractHIDLegendBridgeWrapperPrivate::Adapter> AbstractHIDLegendBridgeWrapperPrivate::adaptersList() const
{
    return m_adapters.list();
}

// Bridge operations.

bool AbstractHIDLegendBridgeWrapperPrivate::selectAdapter(const char* serial)
{
    // The old selection is lost in every case. An unknown serial number is kept although false is
    // returned, which lets getEvent still ask for the history of an enclosure that is no longer
    // present; null leaves nothing selected.
    m_selectedSerial.clear();
    if (!serial)
        return false;
    m_selectedSerial = serial;
    return findAdapterPtr(m_selectedSerial) != nullptr;
}

// Writes to answer only when a document was produced, so callers should set it beforehand to tell
// the cases apart. The selected adapter may be null and is passed on as such.
void AbstractHIDLegendBridgeWrapperPrivate::getArrayInfo(const char* infoType, char** answer)
{
    if (!answer || !m_xmlGenerator)
        return;
    std::string document;
    if (EnclosureInfoRequests::arrayInfo<AbstractHIDLegendXMLGenerator, Adapter>(
            *m_xmlGenerator, infoType, [this] { return adaptersList(); }, findAdapterPtr(m_selectedSerial), &document))
        AnswerBuffer::copy(document.c_str(), answer);
}

// True means that answer was filled. On false it has not been touched.
bool AbstractHIDLegendBridgeWrapperPrivate::getSingleInfo(const char* infoType, const char* id, char** answer)
{
    if (!answer || !m_xmlGenerator)
        return false;
    std::string document;
    if (!EnclosureInfoRequests::singleInfo<AbstractHIDLegendXMLGenerator, Adapter>(
            *m_xmlGenerator, infoType, id, [this](const std::string& serial) { return findAdapterPtr(serial); },
            [this](const std::string& serial) { return findAdapterID(serial); }, m_selectedSerial, &document))
        return false;
    AnswerBuffer::copy(document.c_str(), answer);
    return true;
}

void AbstractHIDLegendBridgeWrapperPrivate::getCondition(const char* request, char** answer)
{
    if (!request || !answer || !m_conditionExecutor)
        return;
    // Without a selected enclosure the call ends silently and answer keeps its value.
    if (const Adapter adapter = findAdapterPtr(m_selectedSerial))
        m_conditionExecutor->getCondition(adapter, request, answer);
}

// The request is checked before the adapter, so a null request reports Error_InvalidRequest even
// when nothing is selected. Past both checks the result is whatever startCommand returns.
int AbstractHIDLegendBridgeWrapperPrivate::sendCommand(const char* request)
{
    if (!request || !m_commandExecutor)
        return static_cast<int>(Error::Error_InvalidRequest);
    const Adapter adapter = findAdapterPtr(m_selectedSerial);
    if (!adapter)
        return static_cast<int>(Error::Error_InvalidAdapterId);
    return m_commandExecutor->startCommand(adapter, request);
}

// Behaves exactly as sendCommand, return codes included.
int AbstractHIDLegendBridgeWrapperPrivate::sendCommandWithoutDelay(const char* request)
{
    return sendCommand(request);
}

void AbstractHIDLegendBridgeWrapperPrivate::getEvent(char** answer)
{
    if (!answer || !m_eventAggregator)
        return;
    // Looked up before the branch because both ways of asking the aggregator need it, also when
    // the adapter itself is no longer found.
    const uint8_t adapterId = findAdapterID(m_selectedSerial);
    if (const Adapter adapter = findAdapterPtr(m_selectedSerial)) {
        m_eventAggregator->getEvent(adapter, adapterId, answer);
        return;
    }
    // A selected enclosure that has gone: what its history still holds.
    m_eventAggregator->getEvent(widenBytes(m_selectedSerial), adapterId, answer);
}

// Goes to each adapter in the table; the selection plays no part. The five values are passed on
// unchecked.
void AbstractHIDLegendBridgeWrapperPrivate::setLedDirect(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e)
{
    m_adapters.forEach([&](const Adapter& adapter) { adapter->setLedDirect(a, b, c, d, e); });
}

// As with setLedDirect, all adapters receive the same configuration and device list.
void AbstractHIDLegendBridgeWrapperPrivate::syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration,
                                                          const SyncDevicesArgs& devices)
{
    m_adapters.forEach([&](const Adapter& adapter) { adapter->syncLedDirect(configuration, devices); });
}

} // namespace Kelvor
