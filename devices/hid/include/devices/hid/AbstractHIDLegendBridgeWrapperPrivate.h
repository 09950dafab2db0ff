#pragma once
// The bridge interface of one HID enclosure model: the table of the model's connected enclosures
// (filled at start, kept by hot plug) and every bridge operation answered for the selected
// enclosure by the model's companions. Each adapter signals the event aggregator by itself.
//
// Threads: bridge operations come from the GUI thread; the start-up enumeration and the hot-plug
// observer run on threads of their own; adapters call their callbacks from theirs. The table
// lock is taken before an adapter's own lock, never after; the callbacks take no lock of ours.

#include "devices/core/AbstractBridgeWrapperPrivate.h"
#include "devices/core/Logging.h"
#include "devices/hid/AbstractHIDLegendAdapter.h"
#include "devices/hid/AbstractHIDLegendCommandExecutor.h"
#include "devices/hid/AbstractHIDLegendConditionExecutor.h"
#include "devices/hid/AbstractHIDLegendConstants.h"
#include "devices/hid/AbstractHIDLegendEventAggregator.h"
#include "devices/hid/AbstractHIDLegendXMLGenerator.h"
#include "devices/twobay/EnclosureAdapterTable.h"
#include "devices/twobay/EnclosureInfoRequests.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kelvor {

class HIDHotPlugRemovalHandler;

class AbstractHIDLegendBridgeWrapperPrivate : public AbstractBridgeWrapperPrivate {
public:
    using Adapter = std::shared_ptr<AbstractHIDLegendAdapter>;
    using AdapterTable = EnclosureAdapterTable<AbstractHIDLegendAdapter>;

    AbstractHIDLegendBridgeWrapperPrivate(std::unique_ptr<AbstractHIDLegendConstants>&& constants,
                                          std::unique_ptr<AbstractHIDLegendXMLGenerator>&& xmlGenerator,
                                          std::unique_ptr<AbstractHIDLegendCommandExecutor>&& commandExecutor,
                                          std::unique_ptr<AbstractHIDLegendConditionExecutor>&& conditionExecutor,
                                          std::unique_ptr<AbstractHIDLegendEventAggregator>&& eventAggregator);
    /** Ends the observer and disconnects the adapters before the companions go. */
    ~AbstractHIDLegendBridgeWrapperPrivate() override;
    AbstractHIDLegendBridgeWrapperPrivate(const AbstractHIDLegendBridgeWrapperPrivate&) = delete;
    AbstractHIDLegendBridgeWrapperPrivate& operator=(const AbstractHIDLegendBridgeWrapperPrivate&) = delete;

    const char* getBridgeVersion() const override;
    void getArrayInfo(const char* infoType, char** answer) override;
    /** The serial stays selected even when it is not in the table. */
    bool selectAdapter(const char* serial) override;
    /** "Adapter" takes a serial; the other types a decimal id, of which the low 8 bits count. An id
     *  that is no number answers false and leaves `answer` untouched. */
    bool getSingleInfo(const char* infoType, const char* id, char** answer) override;
    void getCondition(const char* request, char** answer) override;
    /** 6 without a request, 13 without a selected enclosure in the table. */
    int sendCommand(const char* request) override;
    int sendCommandWithoutDelay(const char* request) override;
    /** The selected enclosure's events; those still held for it when it has gone. */
    void getEvent(char** answer) override;
    void setLedDirect(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e) override;
    void syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration, const SyncDevicesArgs& devices) override;
    /** Lists the present enclosures (each prepared for first use), then follows hot plug; false
     *  without constants. */
    bool start() override;
    /** Ends the observer and releases every enclosure. */
    bool stop() override;

    /** A new adapter for the device at `path`; none here, the models make theirs. */
    virtual Adapter makeNewAdapter(const std::wstring& path) const;

    Adapter findAdapterPtr(const std::string& serial) const;
    /** The 1-based position of the serial in the table; 0 when it is not there. */
    uint8_t findAdapterID(const std::string& serial) const;
    std::vector<Adapter> adaptersList() const;

private:
    void enumerate(uint16_t vendorId, uint16_t productId);
    void onArrival(const std::wstring& path, const std::wstring& serialNumber);
    void onRemoval(const std::wstring& path);
    /** Connects every adapter of the table to the event aggregator; with the table locked. */
    void attachEventHandlerToAdapter(const AdapterTable::Entries& adapters);

    std::string m_selectedSerial;
    std::unique_ptr<HIDHotPlugRemovalHandler> m_hotPlug;
    std::unique_ptr<AbstractHIDLegendConstants> m_constants;
    std::unique_ptr<AbstractHIDLegendXMLGenerator> m_xmlGenerator;
    std::unique_ptr<AbstractHIDLegendCommandExecutor> m_commandExecutor;
    std::unique_ptr<AbstractHIDLegendConditionExecutor> m_conditionExecutor;
    std::unique_ptr<AbstractHIDLegendEventAggregator> m_eventAggregator;
    AdapterTable m_adapters{Logging::info};
};

} // namespace Kelvor
